/*
 * Builds the bar's objects and hands their references to UIToolBar and UIToolBarItem, which hold
 * the behaviour. AddTo makes the frame, the tray and the bag button but no cells: BuildSlot is
 * kept as a template, and UIToolBar::Initialized instantiates it into the tray.
 */
#include "engine/ui/ui.h"
#include "game/screens/bag/item_count_display.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/screens/hud/ui_tool_bar.h"
#include "game/startup/pages/canvas_order.h"

namespace {

void BuildSlot(Object& root) {
    auto& cell = root.Add<UIToolBarItem>();
    auto slot = ui::Cell(ui::On(root), {}, {.slot = true}).Size(84, 80);
    cell.slectButton = slot;
    cell.hint = ui::Picture(slot, "Selected", "slot_selected").Fill(-3).Hidden();
    cell.container = ItemPicture(slot, 58).Pin(ui::Center, 0, 2);
    cell.red = ui::Picture(slot, "Refused", "rounded").Fill(3).Tint(theme::Red.WithAlpha(0.5f)).Hidden();

    // The amount label came with the cell, before the pictures added above. Moved last among its
    // siblings, it is drawn over them.
    slot->amount->object.MoveToLast();
    cell.count = root.Add<ItemCountDisplay>();
    cell.count->text = slot->amount;
}

}  // namespace

UIToolBar& UIToolBar::AddTo(Object& hud) {
    Object& root = ui::Box(hud, "ToolBar").At(ui::Bottom, 0, 12).Size(568, 96);
    auto& toolBar = root.Add<UIToolBar>();
    toolBar.canvas = ui::MakeCanvas(root, {.order = canvas_order::kRaisedToolbar});
    toolBar.toolBarItem = Template("Slot", BuildSlot);
    // Five cells of 84 with four gaps of 8 take 452 of the tray's 472. A sixth would need 544, so
    // the widths here must grow with the number of slots.
    toolBar.tray = ui::Row(ui::On(ui::Panel(root, "Tray", theme::Glass)), {.gap = 8}).At(ui::Left).Size(472, 96);
    toolBar.bagBtn = ui::IconButton(root, "Bag", {.icon = "bag"}).At(ui::Right).Size(84, 88);
    return toolBar;
}
