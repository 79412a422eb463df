// The figure beside the shop's lists. It wears what the player is looking at, and shows a weapon off every few seconds.
#pragma once

#include "engine/scene/component.h"

class MeshRenderer;
class Texture;

namespace brawlix {

class AnimationCharacter;
class CharacterWeapon;
class ItemHat;
class PetController;
class PetItem;
class SkinCharacterCtrl;
class SkinPlayer;
class WeaponItem;

class DemoCharacter : public Component {
public:
    // Set by the template.
    Ref<MeshRenderer> renderChar;
    Ref<AnimationCharacter> mAnimCtrl;
    Ref<CharacterWeapon> mWeaponCtrl;
    Ref<Object> transfHat, transfPet, transfSkin;

    // What it shows.
    Ref<ItemHat> currHatItem;
    Ref<PetItem> currPetItem;
    Ref<WeaponItem> currWeaponItem;
    Ref<SkinCharacterCtrl> currSkinCtrl;

    void setTexture(const Ref<Texture>& texture);
    void setItemHat(ItemHat& hat);
    void setItemPet(PetItem& itemPet);
    void setItemWeapon(WeaponItem& item);
    void setItemSkin(SkinPlayer& skin);

    void PlayAnimIdle(bool isStopAtk);
    void Attack();
    // At the moment when a swing hits.
    void Damage();

private:
    void AtCreation() override;
    void AtStart() override { PlayAnimIdle(false); }

    void ShowBody(bool shown);
    void HoldBomb();
    Routine delaySetItem();

    Ref<Object> objHat;
    Ref<PetController> petCtrl;
    bool watchesPets_ = false;
};

}  // namespace brawlix
