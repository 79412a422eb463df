/*
 * Adds rewards to what the player owns and shows them in the UIReward popup. ShowReward first
 * grants through AddItem and then shows the list that AddItem returns, so doubled amounts appear
 * as they were given. ShowGranted does only the second half.
 */
#include "game/village/rewards/item_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text.h"
#include "engine/ui/kit/theme.h"
#include "game/screens/sounds.h"
#include "game/startup/pages/popup_manager.h"
#include "game/village/rewards/ui_reward.h"
#include "game/world/item.h"

namespace {

const std::map<RES_type, std::string_view> allGift = {
    {RES_type::NONE, "gift"},          {RES_type::GOLD, "coin"},
    {RES_type::CRYSTAL, "gem"},        {RES_type::HEART, "heart"},
    {RES_type::SPIN_TICKET, "ticket"}, {RES_type::ANIMAL, "paw"},
    {RES_type::SKIN, "shirt"},         {RES_type::EGG, "egg"},
};

}  // namespace

ItemInfo ItemManager::AddItem(Ref<Sprite> icon, RES_type type, const std::string& itemName, int count) {
    if (type == RES_type::GOLD || type == RES_type::CRYSTAL) {
        GameRes::AddRes(type, count, "daily");
    } else if (type == RES_type::SKIN) {
        // An outfit is either unlocked or not, so the count plays no part.
        UnlockOutfit(ParseInt(itemName));
    } else if (const std::shared_ptr<Item> item = Item::FromString(itemName); item != Item::Hand) {
        // Adds to the count there was; a name that reads as Item::Hand does not get here.
        item->SetCount(item->Count() + count);
    }
    return {std::move(icon), type, count, itemName};
}

std::vector<ItemInfo> ItemManager::AddItem(bool isX2, const std::vector<ItemInfo>& data) {
    std::vector<ItemInfo> granted;
    for (const ItemInfo& entry : data) {
        // With isX2 an entry of 50 gold is added, and returned, as 100.
        granted.push_back(AddItem(entry.itemIcon, entry.itemType, entry.itemName, entry.itemAmount * (isX2 ? 2 : 1)));
    }
    return granted;
}

void ItemManager::UnlockOutfit(int id) const {
    const auto piece = std::ranges::find(equipmentData.allEquipments, id, &Equipment::id);
    if (piece == equipmentData.allEquipments.end()) throw std::out_of_range(Format("There is no outfit {0}", id));
    piece->SetUnlock(true);
}

void ItemManager::ShowReward(const std::vector<ItemInfo>& reward, bool isX2, bool isShowX2, Action hideCompleted) {
    Sounds::PlayOneShot("system_gift");
    // Granted before the popup opens, so the reward does not depend on how or when that is closed.
    std::vector<ItemInfo> granted = AddItem(isX2, reward);
    PopupManager::ShowPopup<UIReward>({}, std::move(hideCompleted), /*overlay=*/true)
        .ShowGift(isShowX2, std::move(granted));
}

void ItemManager::ShowGranted(std::vector<ItemInfo> granted, Action hideCompleted) {
    Sounds::PlayOneShot("system_gift");
    // There is no AddItem here, or the goods would be given twice.
    PopupManager::ShowPopup<UIReward>({}, std::move(hideCompleted), /*overlay=*/true)
        .ShowGift(/*isShowX2=*/false, std::move(granted));
}

void ItemManager::ShowReward(const ItemInfo& reward, bool isX2, bool isShowX2, Action hideCompleted) {
    ShowReward(std::vector{reward}, isX2, isShowX2, std::move(hideCompleted));
}

// A type without an entry in allGift throws.
Ref<Sprite> ItemManager::GetIcon(RES_type type) { return theme::GetSprite(allGift.at(type)); }
