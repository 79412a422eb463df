// Cells that show reward lines, and a row of them.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/kit/built.h"
#include "game/screens/item_info.h"

namespace UIExtensions {
class AtlasImage;
}

class UIGiftItem : public Component {
public:
    // Set by the template.
    std::array<Ref<Sprite>, 3> icBG;  // behind gold, gems and all else
    Ref<ui::Text> amountText;
    Ref<ui::Image> imageBg;  // optional
    Ref<ui::Image> iconImage;
    Ref<UIExtensions::AtlasImage> iconImageOther;  // for animals and eggs

    void Initialized(const ItemInfo& item);
};

class UIListItem : public Component {
public:
    // Set by the template. The cells are children of this object.
    Template uiItem;

    // Keeps its cells for the next time, and hides those that it does not need.
    void Initialized(const std::vector<ItemInfo>& giftData);
    const std::vector<Ref<UIGiftItem>>& allItems() const { return allItems_; }

private:
    std::vector<Ref<UIGiftItem>> allItems_;
};

struct GiftCellOptions {
    float size = 112;  // of the square; the amount lies over its lower edge
    bool background = true;
};

ui::Built<UIGiftItem> GiftCell(ui::Parent parent, std::string name, const GiftCellOptions& options = {});
// A ui::Row that makes such cells as it needs them.
ui::Built<UIListItem> GiftRow(ui::Parent parent, std::string name, const GiftCellOptions& options = {}, float gap = 16);
