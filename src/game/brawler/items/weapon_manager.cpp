/*
 * Numbers the weapons of the six job lists, gathers them into one list for the game and one for
 * the shop, and draws weapons for the player and the bots. Unlocking a weapon also stores its key,
 * which the player's next draw uses up.
 */
#include "game/brawler/items/weapon_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/text.h"
#include "game/brawler/constant.h"
#include "game/brawler/items/base_item_manager.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {

namespace {

// The 14 weapons join the draw list while there are at most 56 idle entries.
constexpr size_t kMostWeaponsForBots = 70;
// How much likelier the player is to fight with a weapon that they bought than with a job's default one.
constexpr int kOwnedWeaponWeight = 3;

}  // namespace

std::string WeaponItem::getKey() const { return WeaponManager::getKeyWeapon(idxItem, typeWeapon); }

void WeaponItem::unlockItem() {
    // Remembered so that getRandomWeaponUnlock hands out this weapon next.
    WeaponManager::setKeyNewWeaponUnlock(getKey());
    BaseItemManager::UnlockItem(getKey());
}

void WeaponItem::AtStart() {
    Init();
    // Goes past unlockItem on purpose, so that a default weapon is not remembered as newly
    // unlocked.
    if (IsUseDefault) BaseItemManager::UnlockItem(getKey());
}

void WeaponItem::Init() {
    if (!templateWeapon) return Log::Info("WeaponItem iconWeapon = null");
    // The model that tells how the weapon is carried becomes the first of its pool.
    Object& model = getFreeWeapon({});
    const Ref<WeaponInform> inform = model.Get<WeaponInform>();
    if (inform) {
        soundEffAttack = inform->soundWeapon;
        posInBack = inform->PosInBack;
        rotInBack = inform->RotInBack;
        rotInHand = inform->RotInHand;
    } else {
        Log::Info("WeaponItem iconWeapon = null");
    }
    // The model was taken just to be read; without this it would count as in use.
    freeWeapon(model);
}

// Indices restart in each list, so the job's name keeps keys apart: the trident and the flame
// sword both have index 1. Changing a name or an index cuts a weapon off from its stored unlock.
std::string WeaponManager::getKeyWeapon(int idx, Type_Job type) {
    return fmt::format("weapon_{}_{}", ToLower(Constant::getNameJob(type)), idx);
}

void WeaponManager::setKeyNewWeaponUnlock(std::string_view key) { PrefsBrawlix::SetKeyLastWeaponUnlock(key); }

std::string WeaponManager::getKeyNewWeaponUnlock() { return PrefsBrawlix::KeyLastWeaponUnlock(); }

Ref<WeaponItem> WeaponManager::getRandomWeaponUnlock(Type_Job type) {
    const std::string justUnlocked = getKeyNewWeaponUnlock();
    ItemList<WeaponItem> candidates;
    for (const Ref<WeaponItem>& weapon : listAllWeaponGame) {
        // This comes before the job filter, so a new weapon is returned even when another job was
        // asked for. Clearing the key makes that happen once.
        if (!justUnlocked.empty() && weapon->getKey() == justUnlocked) {
            setKeyNewWeaponUnlock({});
            return weapon;
        }
        if (type != Type_Job::None && weapon->typeWeapon != type) continue;
        if (weapon->IsUseDefault) {
            candidates.push_back(weapon);
        } else if (weapon->checkUnlock()) {
            // With the flame sword owned and the ice sword locked, a Swordman draw has four
            // places: one for the sword and three for the flame sword.
            candidates.insert(candidates.end(), kOwnedWeaponWeight, weapon);
        }
    }
    return candidates.empty() ? Ref<WeaponItem>() : Random::Pick(candidates);
}

void WeaponManager::setListWeaponForBot() { listWeaponsForBot = MakeDrawList(listAllWeaponGame, kMostWeaponsForBots); }

void WeaponManager::AtCreation() {
    listAllWeaponGame.clear();
    listWeaponInShop.clear();
    for (const ItemList<WeaponItem>* weapons : {&arrWeaponCaptain, &arrWeaponSwordman, &arrWeaponAssasin,
                                                &arrWeaponClawer, &arrWeaponGunner, &arrWeaponHunter}) {
        initListWeapon(*weapons);
    }
    // A stable sort keeps list order at equal prices, so the bomb stays ahead of the crossbow at
    // 100. An empty reference would sort first.
    std::ranges::stable_sort(listWeaponInShop, {}, [](const Ref<WeaponItem>& weapon) {
        return weapon ? weapon->priceGold : std::numeric_limits<int>::min();
    });
}

void WeaponManager::initListWeapon(const ItemList<WeaponItem>& weapons) {
    for (int index = 0; const Ref<WeaponItem>& weapon : weapons) {
        weapon->idxItem = index++;
        listAllWeaponGame.push_back(weapon);
        // A default weapon still uses up its index, so the first one for sale in a list has index
        // 1.
        if (!weapon->IsUseDefault) listWeaponInShop.push_back(weapon);
    }
}

}  // namespace brawlix
