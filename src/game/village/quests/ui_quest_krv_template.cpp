/*
 * Builds the task card and fills the references that UIQuestKRV draws into; the parts that mark a
 * done task stay hidden until Initialized decides.
 */
#include "engine/ui/ui.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/village/quests/ui_quest_krv.h"
#include "game/village/rewards/flourishes.h"

ui::Built<UIQuestKRV> UIQuestKRV::AddTo(ui::Parent parent) {
    auto card = ui::Panel(parent, "CityQuest", theme::Glass).Size(296, 120);
    auto& widget = card->object.Add<UIQuestKRV>();
    widget.button = card->object.Add<ui::ButtonWidget>();
    // The button is on the card itself, so a tap anywhere on the card claims; the green Claim
    // picture below has no click handler of its own.
    widget.button->clicked.Add(&widget, &UIQuestKRV::ClaimGift);

    widget.trail = ui::Picture(card, "Trail", "selection").Fill(-3).Hidden();
    widget.desc = ui::Label(card, "Task", theme::SmallOutlined.Sized(20).Aligned(ui::Left)).Along(ui::Top, 50, {16, 6});
    widget.listItem = GiftRow(card, "Gifts", {.size = 56, .background = false}, 4).At(ui::BottomLeft, 12, 6);

    auto claim = ui::Picture(card, "Complete", "button_green").Pin(ui::BottomRight, -68, 36).Size(104, 48);
    ui::Label(claim, "Text", theme::Outlined.Sized(22), "Claim").Fill({0, 6, 0, 0});
    claim->object.Add<Bounce>();
    widget.completeText = claim.Hidden();
    return ui::Built(widget);
}
