// The catalogue's pets.
#pragma once

#include "base/event.h"
#include "game/brawler/items/item_lists.h"
#include "game/startup/util/singletons.h"

namespace brawlix {

class PetController;

class PetItem : public BaseItemChild {
public:
    Template templatePet;  // of a PetController

    PetItem() : BaseItemChild(T_PET) {}

    std::string getKey() const override;
    bool isItemSelected() const override;
    void setSelectedItem() override;

    PetController& getFreePet(std::string_view layer);
    void freePet(PetController& pet);
    void freeAllPet();

private:
    void PrepareNewModel(Object& model) override;

    std::vector<Ref<PetController>> listPetObjUsing;
};

class PetManager : public SingletonBehaviour<PetManager> {
public:
    ItemList<PetItem> ArrPets;  // set by the template
    // Raised by freeAllPet: whoever held a pet holds it no more.
    Event<> allFreed;

    static std::string getKeyPet(int idx);

    const ItemList<PetItem>& getArrayPets() const { return ArrPets; }
    Ref<PetItem> GetPetFromBase(const BaseItemChild& item) const { return FindItem(ArrPets, item); }
    Ref<PetItem> GetPetSelected() const { return FindSelected(ArrPets); }
    Ref<PetItem> getRandItemLock() const { return DrawLocked(ArrPets); }

    // For a bot: among the idle pets, when there are a few.
    Ref<PetItem> getRandomPet() const;
    void freeAllPet();

private:
    void AtCreation() override { NumberItems(ArrPets); }
};

}  // namespace brawlix
