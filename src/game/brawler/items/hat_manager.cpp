/*
 * Links a hat's record to the player's stored choice, and dresses new hat models in the record's
 * texture.
 */
#include "game/brawler/items/hat_manager.h"

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {

namespace {
// The eight hats join the draw list as long as the idle entries number 28 or fewer, since 28 + 8 =
// 36.
constexpr size_t kMostHatsForBots = 36;
}  // namespace

std::string ItemHat::getKey() const { return HatManager::getKeyHat(idxItem); }

bool ItemHat::isItemSelected() const { return idxItem == PrefsBrawlix::CurrIdxHat(); }

void ItemHat::setSelectedItem() {
    // A locked hat is ignored, and the earlier choice stays.
    if (checkUnlock()) PrefsBrawlix::SetCurrIdxHat(idxItem);
}

void ItemHat::PrepareNewModel(Object& model) {
    const Ref<MeshRenderer> first = model.GetInChildren<MeshRenderer>(Inactive::Include);
    // Without a renderer or a material the model keeps the look it was built with.
    if (!first || !matHat) return;
    matHat->texture = textureHat;
    first->SetMaterial(matHat);
}

std::string HatManager::getKeyHat(int idx) { return fmt::format("hat_{}", idx); }

void HatManager::setListHatFree() { listHatForBot = MakeDrawList(ArrHats, kMostHatsForBots); }

}  // namespace brawlix
