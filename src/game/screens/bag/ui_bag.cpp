/*
 * Shows the bag as tabs of entries, and puts the clicked one into the player's hand or plays an ad
 * for it while it is locked. UIBag owns the locks, the current tab and the remembered scroll
 * places; its scroll list asks ProvideData to fill a cell for an index. Each UIBagItem keeps its
 * entry and lock count from the last SetData, and sends a finished ad back to the bag, which saves
 * the new count and refreshes the cells.
 */
#include "game/screens/bag/ui_bag.h"

#include <algorithm>

#include "base/table.h"
#include "engine/scene/packaged_table.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player.h"
#include "game/screens/bag/item_count_display.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/screen_actions.h"
#include "game/village/stock/backpack.h"
#include "game/village/stock/equip.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/item.h"

namespace {

// As Item::FromString, but a plant must be in the catalogue, which gives it its id.
std::shared_ptr<Item> ItemOf(const std::string& entry) {
    std::shared_ptr<Item> item = Item::FromString(entry);
    if (item->Info.Type != "Plant") return item;
    const auto& plants = TemplateManager::Instance->Plants;
    const auto plant = std::ranges::find(plants, item->Info.MetaInfoStr, &TemplateManager::Plant::Name);
    // A plant that is not in the catalogue turns into the empty hand, so its cell stays usable.
    if (plant == plants.end()) return Item::Hand;
    item->Info.MetaInfo = plant->Id;
    return item;
}

}  // namespace

std::vector<UIBag::BagItem> UIBag::PackagedTabs() {
    constexpr const char* kTable = "bag/tabs.csv";
    std::vector<BagItem> tabs;
    for (const TableRow& row : PackagedTable(kTable)) {
        // A row with an empty tab name adds its entries to the tab above, so a long tab can span
        // several rows. The first row must have a name: with no tab yet, at() throws.
        if (const std::string name = row.Text("tab"); !name.empty()) tabs.push_back({name, {}});
        std::vector<std::string>& entries = tabs.at(tabs.size() - 1).blockItem;
        std::ranges::move(SplitNonEmpty(row.Text("entries"), ' '), std::back_inserter(entries));
    }
    return tabs;
}

void UIBag::SetupUI() {
    BasePopup::SetupUI();
    initBlockState();
    // The locks and the places must be ready before SetCurrent, which reads the tab's place and
    // fills cells that look up their locks.
    places_.resize(allBlockList.size());
    SetCurrent(Base_1);
    for (int tab = 0; tab < std::ssize(bagPage); ++tab) {
        bagPage[tab]->clicked.Add(this, [this, tab] { OnClickPage(tab); });
    }
}

void UIBag::initBlockState() { locks_ = BagLocks::Load(); }

void UIBag::OnShowFinish() {
    if (UIInGame::Instance) UIInGame::Instance->SetToolBarOverlay(true);
    BasePopup::OnShowFinish();
}

void UIBag::Hide() {
    if (UIInGame::Instance) UIInGame::Instance->SetToolBarOverlay(false);
    BasePopup::Hide();
}

void UIBag::OnClickPage(int tab) {
    // The place in All is not kept, so that tab opens at its initial place each time.
    if (current_ != All) places_[current_] = scrollRect->FirstVisible();
    SetCurrent(tab);
}

void UIBag::SetCurrent(int tab) { OnFilterChanged(tab); }

void UIBag::OnFilterChanged(int tab) {
    const int count = std::ssize(allBlockList.at(tab).blockItem);
    // Must be set before Fill, because ProvideData picks the entry from the current tab.
    current_ = tab;
    bagPage[tab]->Select();
    scrollRect->Clear();
    scrollRect->Fill(
        count, bagObject, [this](Object& cell, int index) { ProvideData(cell, index); }, places_[tab]);
}

void UIBag::ProvideData(Object& cell, int index) const {
    const std::string& entry = allBlockList[current_].blockItem[index];
    cell.Get<UIBagItem>()->SetData(entry, locks_.AdsNeeded(entry));
}

void UIBag::changeStatusBlock(const std::string& entry, int count) {
    locks_.Change(entry, count);
    scrollRect->Refresh();
}

void UIBagItem::AtCreation() { selectBtn->clicked.Add(this, &UIBagItem::OnClickBlock); }

void UIBagItem::SetData(const std::string& entry, int status) {
    typeBlock_ = entry;
    // The empty entry stands for the hand and can't be locked.
    statusBlock_ = entry.empty() ? 0 : status;
    reInitItem();

    const std::shared_ptr<Item> item = ItemOf(entry);
    // Entry "12" names the cell "Block-12", while an entry that is not a number is used as it is.
    container->object.name = entry.empty() ? "Hand" : TryParseInt(entry) ? "Block-" + entry : entry;
    container->SetCurrent(item);
    count->SetItem(item);
}

void UIBagItem::reInitItem() {
    obLock->SetActive(statusBlock_ > 0);
    // The lock and the stock count exclude each other: a locked cell shows the ads left, such as
    // X3, and an open one how many the player has.
    count->object.SetActive(statusBlock_ == 0);
    textAds->SetText(Format("X{0}", statusBlock_));
}

void UIBagItem::OnClickBlock() {
    if (statusBlock_ > 0) {
        // By the end of the ad this cell may show another entry.
        const Ref<UIBag> bag = UIBag::Instance;
        // The entry and the new count are copied at the click. With 3 ads left the callback stores
        // 2; with 1 left it stores 0, which opens the entry. The ad doesn't select the item, so
        // that takes another click.
        WatchAdFor(*bag, "block_buy",
                   [bag, entry = typeBlock_, left = statusBlock_ - 1] { bag->changeStatusBlock(entry, left); });
        return;
    }
    const std::shared_ptr<Item> item = container->Current();
    Equip& hotbar = *Player::Instance->Equip;
    hotbar.Set(hotbar.OnHand(), item);
    // The item goes into the hand even when none are left, and the backpack is then asked to check
    // it. The hand has no stock, so it is left out.
    if (item != Item::Hand && item->Count() <= 0) Backpack::Instance().CheckItem(item.get());
}
