/*
 * Passes ownership, ad counts and gift progress on to PrefsBrawlix, and finds locked items across
 * the four kinds of catalogue. Both searches go through LockedOfKind, so a kind without a manager
 * counts as one with nothing left to win.
 */
#include "game/brawler/items/base_item_manager.h"

#include <vector>

#include "base/random.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/item_lists.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {
namespace {

constexpr int kFullGift = 100;

// A locked record of one kind; none when that kind is all owned, or has no manager.
Ref<BaseItemChild> LockedOfKind(TYPE_ITEM kind) {
    // Generic because the managers are of different types; each offers getRandItemLock.
    const auto ask = [](const auto& manager) -> Ref<BaseItemChild> {
        if (!manager) return {};
        return manager->getRandItemLock();
    };
    switch (kind) {
        case T_WEAPON: return ask(WeaponManager::Instance());
        case T_SKIN: return ask(SkinTextureManager::Instance());
        case T_HAT: return ask(HatManager::Instance());
        case T_PET: return ask(PetManager::Instance());
        case T_NONE: break;
    }
    return {};
}

}  // namespace

void BaseItemManager::UnlockItem(std::string_view key) { PrefsBrawlix::setStateUnLockItem(key, true); }
bool BaseItemManager::CheckUnlockItem(std::string_view key) { return PrefsBrawlix::getStateUnLockItem(key); }
int BaseItemManager::GetTimesWatchAds(std::string_view key) { return PrefsBrawlix::getTimesWatchAdsUnlock(key); }
void BaseItemManager::SetTimesWatchAds(std::string_view key, int times) {
    PrefsBrawlix::setTimesWatchAdsUnlock(key, times);
}

int BaseItemManager::GetPercentProgressGift() { return PrefsBrawlix::CurrPercentProgressGift(); }

bool BaseItemManager::IncreaseProgressGift(int percent) {
    const int progress = GetPercentProgressGift() + percent;
    const bool full = progress >= kFullGift;
    // A full gift starts again from 0 and the surplus is lost: 80 + 30 stores 0, not 10. Exactly
    // 100 is full as well.
    PrefsBrawlix::SetCurrPercentProgressGift(full ? 0 : progress);
    return full;
}

Ref<BaseItemChild> BaseItemManager::getRandSecretGift() {
    std::vector<TYPE_ITEM> kinds{T_WEAPON, T_SKIN, T_PET, T_HAT};
    while (!kinds.empty()) {
        // The kind is drawn before the record, so a kind with one locked record isn't put behind
        // one with twenty. The loop relies on TakeAtRandom removing the kind it draws; an empty
        // result means that nothing is locked.
        if (const Ref<BaseItemChild> gift = LockedOfKind(TakeAtRandom(kinds))) return gift;
    }
    return {};
}

bool BaseItemManager::checkHaveItemLock() {
    for (const TYPE_ITEM kind : {T_SKIN, T_PET, T_WEAPON, T_HAT}) {
        // The record drawn is thrown away, so a later getRandSecretGift may well give another.
        if (LockedOfKind(kind)) return true;
    }
    return false;
}

}  // namespace brawlix
