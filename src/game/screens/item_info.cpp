/*
 * Fetches a missing icon by item type and keeps it.
 */
#include "game/screens/item_info.h"

#include "game/village/rewards/item_manager.h"

Ref<Sprite> ItemInfo::Icon() const {
    if (!itemIcon) itemIcon = ItemManager::GetIcon(itemType);
    return itemIcon;
}
