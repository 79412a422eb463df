#include "game/screens/bag/item_count_display.h"

#include "base/text.h"
#include "engine/ui/text/text.h"
#include "game/village/stock/backpack.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/item.h"

void ItemCountDisplay::AtStart() {
    Backpack& stock = Backpack::Instance();
    // An egg's or an animal's number is not a place in the block stock.
    stock.BlockCountChanged.Add(this, [this](int id, int count) {
        if (IsInBlockStock() && id == item_->Info.MetaInfo) Show(count);
    });
    stock.ItemCountChanged.Add(this, [this](const Item& changed, int count) {
        if (item_ && changed.Info.MetaInfoStr == item_->Info.MetaInfoStr) Show(count);
    });
    // A label that was hidden until now has missed the changes so far.
    Refresh();
}

void ItemCountDisplay::SetItem(std::shared_ptr<Item> item) {
    item_ = item && item->Info.Type != "Hand" ? std::move(item) : nullptr;
    Refresh();
}

void ItemCountDisplay::Refresh() {
    if (!item_) return text->SetText("");
    const std::string& type = item_->Info.Type;
    if (IsInBlockStock() || type == "Egg" || type == "Plant" || type == "Animal") Show(item_->Count());
}

void ItemCountDisplay::Show(int count) {
    // There is one flag, which is moved and never used up.
    text->SetText(ToText(item_->Info.MetaInfo == block_id::kSaveFlag ? 1 : count));
}

bool ItemCountDisplay::IsInBlockStock() const {
    return item_ && (item_->Info.Type == "Block" || item_->Info.Type == "Item");
}
