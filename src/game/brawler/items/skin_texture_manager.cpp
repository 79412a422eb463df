/*
 * Stores which skin the player has chosen and lends out skin models. A choice is an index plus a
 * flag for the special type, and the same pair makes up the unlock key. A lent model remembers its
 * record, so that it can return itself to the right pool.
 */
#include "game/brawler/items/skin_texture_manager.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/brawler/items/base_item_manager.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {

namespace {
// With eight skins, the whole catalogue joins the list while there are at most 28 idle entries.
constexpr size_t kMostSkinsForBots = 36;
}  // namespace

void SkinCharacterCtrl::setParent(SkinPlayer& skin) { parentSkinPlayer = skin; }

void SkinCharacterCtrl::setDefaultIdle(float speedRun) {
    if (!animatorSkin) return;
    animatorSkin->SetFloat("SpeedMultiplier", speedRun);
    animatorSkin->SetBool("Run", false);
    animatorSkin->Play("Idle");
}

void SkinCharacterCtrl::changeLayerRender(std::string_view nameLayer) {
    for (const Ref<Renderer>& renderer : arrRenderSkin) {
        if (renderer) renderer->object.SetLayer(nameLayer);
    }
}

void SkinCharacterCtrl::free() {
    // A model without a record has no pool to return to and is left as it is.
    if (parentSkinPlayer) parentSkinPlayer->freeSkin(*this);
}

std::string SkinPlayer::getKey() const { return SkinTextureManager::getKeySkin(typeSkin, idxItem); }

bool SkinPlayer::isItemSelected() const {
    // Both stored values must match: skin_ninja is selected when the index is 5 and the flag is
    // true.
    return idxItem == PrefsBrawlix::CurrIdxSkin() && (typeSkin == TYPE_SKIN::SPECIAL) == PrefsBrawlix::CurrTypeSkin();
}

void SkinPlayer::setSelectedItem() {
    if (!checkUnlock()) return;
    PrefsBrawlix::SetCurrIdxSkin(idxItem);
    PrefsBrawlix::SetCurrTypeSkin(typeSkin == TYPE_SKIN::SPECIAL);
}

SkinCharacterCtrl& SkinPlayer::getFreeSkinCtrl(std::string_view layer) {
    SkinCharacterCtrl& skin = *TakeModel(templateSkin, {}).Get<SkinCharacterCtrl>();
    // The pool is given no layer above; a named one is applied here, to the listed renderers.
    if (NamesLayer(layer)) skin.changeLayerRender(layer);
    return skin;
}

std::string SkinTextureManager::getKeySkin(TYPE_SKIN type, int idx) {
    return fmt::format("skin_{}_{}", type == TYPE_SKIN::SPECIAL ? "special" : "common", idx);
}

void SkinTextureManager::UnlockSkin(TYPE_SKIN type, int idx) {
    BaseItemManager::UnlockItem(getKeySkin(type, idx));
    PrefsBrawlix::SetCurrIdxSkin(idx);
    PrefsBrawlix::SetCurrTypeSkin(type == TYPE_SKIN::SPECIAL);
}

bool SkinTextureManager::CheckUnlockSkin(TYPE_SKIN type, int idx) {
    return BaseItemManager::CheckUnlockItem(getKeySkin(type, idx));
}

Ref<SkinPlayer> SkinTextureManager::getMainSkin() const {
    const Ref<SkinPlayer> selected = GetSkinPlayerSelected();
    // With an empty list, at(0) throws instead of returning an invalid record.
    return selected ? selected : ArrSkins.at(0);
}

void SkinTextureManager::setListSkinFree() { listSkinForBot = MakeDrawList(ArrSkins, kMostSkinsForBots); }

void SkinTextureManager::AtCreation() {
    NumberItems(ArrSkins);
    // Needs the numbering above. The test matters because UnlockSkin also selects: without it,
    // each start would put the player back on the first skin.
    if (!CheckUnlockSkin(TYPE_SKIN::COMMON, 0)) UnlockSkin(TYPE_SKIN::COMMON, 0);
}

}  // namespace brawlix
