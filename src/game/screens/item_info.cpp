#include "game/screens/item_info.h"

#include "engine/ui/kit/theme.h"

Ref<Sprite> ItemInfo::Icon() const {
    // TODO: if (!itemIcon) itemIcon = ItemManager::GetIcon(itemType); in place of these two lines, once it exists
    constexpr const char* kByKind[] = {"gift", "coin", "gem", "heart", "ticket", "paw", "shirt", "egg"};
    if (!itemIcon) itemIcon = theme::GetSprite(kByKind[static_cast<int>(itemType) + 1]);
    return itemIcon;
}
