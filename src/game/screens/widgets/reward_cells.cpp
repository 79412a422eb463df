/*
 * Fills reward cells from ItemInfo lines. A row adds cells until it has one for each line, fills
 * those it needs and hides the rest. Each cell chooses between a named sprite from the atlas and
 * the item's own icon, and switches the other picture off.
 */
#include "game/screens/widgets/reward_cells.h"

#include "base/text.h"
#include "engine/ui/text/text.h"
#include "game/screens/widgets/atlas_image.h"

namespace {

// The name of the line's picture in the item atlas; nothing for the kinds that have an icon of their own.
std::optional<std::string> AtlasNameOf(const ItemInfo& item) {
    // "Egg-Cow" becomes "Cow".
    if (item.itemType == RES_type::NONE) return ReplaceAll(item.itemName, "Egg-", "");
    if (item.itemType != RES_type::ANIMAL && item.itemType != RES_type::EGG) return std::nullopt;
    const std::vector<std::string> pieces = Split(item.itemName, '-');
    // The second piece counts: "Animal-Cow-2" gives "Cow", and a name without a dash is used
    // whole.
    return pieces.size() > 1 ? pieces[1] : item.itemName;
}

}  // namespace

void UIGiftItem::Initialized(const ItemInfo& item) {
    amountText->SetText(ToText(item.itemAmount));
    if (imageBg) {
        imageBg->SetSprite(icBG[item.itemType == RES_type::GOLD ? 0 : item.itemType == RES_type::CRYSTAL ? 1 : 2]);
    }

    // A cell without the second picture gets no atlas name, so even an animal then shows its own
    // icon.
    const std::optional<std::string> atlasName = iconImageOther ? AtlasNameOf(item) : std::nullopt;
    if (iconImageOther) iconImageOther->object.SetActive(atlasName.has_value());
    iconImage->object.SetActive(!atlasName);
    if (atlasName) {
        iconImageOther->SetSpriteName(*atlasName);
    } else {
        iconImage->SetSprite(item.Icon());
        // Set for the other kinds too, because a reused cell may still be at half size from a
        // skin.
        iconImage->object.SetLocalScale(item.itemType == RES_type::SKIN ? 0.5f : 1.0f);
    }
}

void UIListItem::Initialized(const std::vector<ItemInfo>& giftData) {
    while (allItems_.size() < giftData.size()) {
        allItems_.push_back(uiItem.Instantiate({.parent = object}).Get<UIGiftItem>());
    }
    for (size_t index = 0; index < allItems_.size(); ++index) {
        if (index < giftData.size()) allItems_[index]->Initialized(giftData[index]);
        allItems_[index]->object.SetActive(index < giftData.size());
    }
}
