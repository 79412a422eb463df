// The catalogue's skins. Fighters wear a skin as the texture of their body; it also comes as a model of its own.
#pragma once

#include "game/brawler/items/item_lists.h"
#include "game/startup/util/singletons.h"

class Animator;
class Renderer;
class Texture;

namespace brawlix {

class SkinPlayer;

enum class TYPE_SKIN { COMMON, SPECIAL };

// On a skin's model.
class SkinCharacterCtrl : public Component {
public:
    // Set by the template.
    std::vector<Ref<Renderer>> arrRenderSkin;
    Ref<Animator> animatorSkin;

    Ref<SkinPlayer> parentSkinPlayer;  // whose pool it came from

    void setParent(SkinPlayer& skin);
    void setDefaultIdle(float speedRun);
    // The model keeps the texture that its skin was made with.
    void changeTextureRender(const Ref<Texture>& /*texture*/) {}
    void changeLayerRender(std::string_view nameLayer);
    void free();
};

class SkinPlayer : public BaseItemChild {
public:
    // Set by the template.
    Ref<Texture> textureSkin;
    TYPE_SKIN typeSkin = TYPE_SKIN::COMMON;
    Template templateSkin;  // of a SkinCharacterCtrl

    SkinPlayer() : BaseItemChild(T_SKIN) {}

    std::string getKey() const override;
    bool isItemSelected() const override;
    void setSelectedItem() override;

    SkinCharacterCtrl& getFreeSkinCtrl(std::string_view layer);
    void freeSkin(SkinCharacterCtrl& model) { ParkModel(model.object, true); }

private:
    void PrepareNewModel(Object& model) override { model.Get<SkinCharacterCtrl>()->setParent(*this); }
};

class SkinTextureManager : public SingletonBehaviour<SkinTextureManager> {
public:
    ItemList<SkinPlayer> ArrSkins;  // set by the template; the first is common, and owned from the start
    ItemList<SkinPlayer> listSkinForBot;

    static std::string getKeySkin(TYPE_SKIN type, int idx);
    // Also selects it.
    static void UnlockSkin(TYPE_SKIN type, int idx);
    static bool CheckUnlockSkin(TYPE_SKIN type, int idx);

    const ItemList<SkinPlayer>& getArraySkins() const { return ArrSkins; }
    Ref<SkinPlayer> GetSkinPlayerFromBase(const BaseItemChild& item) const { return FindItem(ArrSkins, item); }
    Ref<SkinPlayer> GetSkinPlayerSelected() const { return FindSelected(ArrSkins); }
    Ref<SkinPlayer> getRandItemLock() const { return DrawLocked(ArrSkins); }
    // The selected one, or else the first.
    Ref<SkinPlayer> getMainSkin() const;
    Ref<Texture> getMainSkinTexture() const { return getMainSkin()->textureSkin; }

    // For the bots.
    void setListSkinFree();
    Ref<SkinPlayer> getRandomSkin() { return DrawForBot(listSkinForBot, ArrSkins); }
    Ref<Texture> getRandomSkinTexture() const { return Random::Pick(ArrSkins)->textureSkin; }

private:
    void AtCreation() override;
};

}  // namespace brawlix
