/*
 * Lends out pet models and remembers those in use, so that they can be called back one by one or
 * all at once.
 */
#include "game/brawler/items/pet_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {

namespace {
// Below this many idle pets, a bot's pet is drawn from the whole catalogue.
constexpr size_t kFewestIdlePets = 3;
}  // namespace

std::string PetItem::getKey() const { return PetManager::getKeyPet(idxItem); }

bool PetItem::isItemSelected() const { return idxItem == PrefsBrawlix::CurrIdxPet(); }

void PetItem::setSelectedItem() {
    if (checkUnlock()) PrefsBrawlix::SetCurrIdxPet(idxItem);
}

PetController& PetItem::getFreePet(std::string_view layer) {
    PetController& pet = *TakeModel(templatePet, layer).Get<PetController>();
    // freeAllPet reaches lent pets through this list alone, so a pet taken without this entry
    // would stay out.
    listPetObjUsing.push_back(pet);
    return pet;
}

void PetItem::freePet(PetController& pet) {
    ParkModel(pet.object);
    std::erase(listPetObjUsing, Ref<PetController>(pet));
}

void PetItem::freeAllPet() {
    while (!listPetObjUsing.empty()) {
        // The entry is removed before the test, so the loop ends even when a reference is empty.
        const Ref<PetController> pet = listPetObjUsing.front();
        listPetObjUsing.erase(listPetObjUsing.begin());
        if (pet) ParkModel(pet->object);
    }
}

void PetItem::PrepareNewModel(Object& model) { model.Get<PetController>()->setPetItem(this); }

std::string PetManager::getKeyPet(int idx) { return fmt::format("pet_{}", idx); }

Ref<PetItem> PetManager::getRandomPet() const {
    const Ref<PetItem> fallback = Random::Pick(ArrPets);
    // A pet fills one place for each fighter its idle models would equip. With two for the chick
    // and one for the puppy there are three places, and the chick holds two of them. With fewer
    // than three, the fallback is used.
    const ItemList<PetItem> idle = ByIdleModels(ArrPets);
    return idle.size() >= kFewestIdlePets ? Random::Pick(idle) : fallback;
}

void PetManager::freeAllPet() {
    for (const Ref<PetItem>& pet : ArrPets) pet->freeAllPet();
    // Raised after the last pet is parked, so listeners find the pets already back.
    allFreed.Raise();
}

}  // namespace brawlix
