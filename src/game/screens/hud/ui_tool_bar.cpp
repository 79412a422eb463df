/*
 * Keeps the row of cells in step with the player's Equip and turns input into changes to it. A
 * tap, a digit key and a wheel turn all end in a click on a cell's button, which writes the slot
 * in hand to Equip; the cells redraw from Equip's events rather than from the click itself.
 * UIToolBar::Initialized has to run before there are cells to choose from, since it makes them and
 * gives each its slot number.
 */
#include "game/screens/hud/ui_tool_bar.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player.h"
#include "game/screens/bag/item_count_display.h"
#include "game/screens/bag/ui_bag.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/editing/city_rule.h"
#include "game/world/editing/input_controllor.h"

namespace {

Equip& Hotbar() { return *Player::Instance->Equip; }

}  // namespace

void UIToolBarItem::AtStart() {
    slectButton->clicked.Add(this, &UIToolBarItem::Selector);
    // A change in one slot redraws only the cell that shows it. The hand event is not filtered,
    // because the cell that loses the hand must drop its highlight too.
    Hotbar().EquipChanged.Add(this, [this](int slot, const Equip::Slot&) {
        if (slot == index_) ShowItem();
    });
    Hotbar().OnHandChanged.Add(this, [this](int, const Equip::Slot&) { ShowSelection(); });
}

// The index is set first, as both calls after it read it. Events are joined in AtStart, so calling
// this again refreshes the cell without a second subscription.
void UIToolBarItem::Initialized(int slot) {
    index_ = slot;
    ShowItem();
    ShowSelection();
}

void UIToolBarItem::Selector() {
    Hotbar().SetOnHand(index_);
    Hotbar().SetInBuilding(false);
}

void UIToolBarItem::ShowItem() {
    container->SetCurrent(Hotbar()[index_]);
    count->SetItem(Hotbar()[index_]);
}

// In building mode no cell is highlighted, though Equip still has a slot in hand.
void UIToolBarItem::ShowSelection() { hint->SetActive(Hotbar().OnHand() == index_ && !Hotbar().InBuilding()); }

void UIToolBar::AtStart() {
    bagBtn->clicked.Add(this, &UIToolBar::OnClickBag);
    InputControllor::OnWheelNotches.Add(this, &UIToolBar::TurnSlots);
    SetOverlay(false);
}

void UIToolBar::Initialized() {
    for (int slot = 0; slot < Equip::kSlots; ++slot) {
        // Cells are made only when the loop reaches the end of the list. The first call adds one
        // per slot; a later call finds them there and just refreshes them.
        if (slot == std::ssize(allItems_)) {
            allItems_.push_back(toolBarItem.Instantiate({.parent = tray}).Get<UIToolBarItem>());
        }
        allItems_[slot]->Initialized(slot);
    }
}

// The digit keys take the slots as a tap does, while no popup covers the bar.
void UIToolBar::EachFrame() {
    // A bar lifted by SetOverlay lies over the popups, so its keys go on working while one is
    // open.
    if (PopupManager::HasPopup() && !overlay_) return;
    for (int slot = 0; slot < std::ssize(allItems_); ++slot) {
        if (Input::KeyPressed(Digit(slot + 1))) allItems_[slot]->slectButton->Click();
    }
}

// Turning the wheel toward the player takes the next slot, as a tap on it does, and goes round past the ends.
void UIToolBar::TurnSlots(int notches) {
    const int count = static_cast<int>(std::ssize(allItems_));
    if (count == 0) return;
    // The % of a negative number is negative or zero in C++, hence the added count. With 5 slots,
    // slot 0 in hand and 1 notch: -1 % 5 is -1, plus 5 is 4, the last slot. From slot 4 with -1
    // notch, 5 % 5 gives 0. The check above keeps count from being zero here.
    const int slot = ((Hotbar().OnHand() - notches) % count + count) % count;
    allItems_[slot]->slectButton->Click();
}

void UIToolBar::SetOverlay(bool state) {
    overlay_ = state;
    canvas->SetOverridesOrder(state);
}

void UIToolBar::SetControlState(bool state) {
    bagBtn->SetEnabled(state);
    for (const Ref<UIToolBarItem>& cell : allItems_) cell->slectButton->SetEnabled(state);
}

void UIToolBar::SetItemRed(Vec3 point) {
    // Refusal takes all three: a point in the city, outside the player's own house, with the
    // building preference off. It depends on the place and not on the item, so every cell gets the
    // same mark.
    const bool isRefused = BlockWorld::Instance->HasInCityPoint(point) && !city_rule::IsInOwnHouse(point) &&
                           !PlayerPrefsUtil::EnableBuildInCity();
    for (const Ref<UIToolBarItem>& cell : allItems_) cell->SetRedActive(isRefused);
}

void UIToolBar::OnClickBag() {
    // The bag button can be pressed while the bag is open, as the bar may lie over popups. Leaving
    // early also skips the ad request.
    if (PopupManager::HasPopup<UIBag>()) return;
    PopupManager::ShowPopup<UIBag>();
    ApplicationManager::Instance->ShowFullIfDelay("tool_bar");
}
