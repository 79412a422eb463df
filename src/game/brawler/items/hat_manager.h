// The catalogue's hats.
#pragma once

#include "game/brawler/items/item_lists.h"
#include "game/startup/util/singletons.h"

class Material;
class Texture;

namespace brawlix {

class ItemHat : public BaseItemChild {
public:
    // Set by the template.
    Template templateHat;
    // Copied onto matHat each time a new model is prepared.
    Ref<Texture> textureHat;
    Ref<Material> matHat;

    ItemHat() : BaseItemChild(T_HAT) {}

    std::string getKey() const override;
    bool isItemSelected() const override;
    void setSelectedItem() override;

    Object& getFreeHat(std::string_view layer) { return TakeModel(templateHat, layer); }
    void freeHat(Object& model) { ParkModel(model, true); }

private:
    void PrepareNewModel(Object& model) override;
};

class HatManager : public SingletonBehaviour<HatManager> {
public:
    // A hat's place here becomes its number and so part of its stored key. Moving a hat would give
    // it another hat's unlock.
    ItemList<ItemHat> ArrHats;  // set by the template
    // Filled by setListHatFree and used up by getRandomHat, which removes the entry it draws. Once
    // it is empty, draws come from ArrHats and remove nothing.
    ItemList<ItemHat> listHatForBot;

    static std::string getKeyHat(int idx);

    const ItemList<ItemHat>& getArrayHats() const { return ArrHats; }
    Ref<ItemHat> GetHatFromBase(const BaseItemChild& item) const { return FindItem(ArrHats, item); }
    // Empty when no hat has the stored index.
    Ref<ItemHat> GetHatSelected() const { return FindSelected(ArrHats); }
    Ref<ItemHat> getRandItemLock() const { return DrawLocked(ArrHats); }

    // For the bots.
    void setListHatFree();
    Ref<ItemHat> getRandomHat() { return DrawForBot(listHatForBot, ArrHats); }

private:
    // Keys and the selected check go by idxItem, so the numbering has to come before either is
    // used.
    void AtCreation() override { NumberItems(ArrHats); }
};

}  // namespace brawlix
