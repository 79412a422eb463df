/*
 * Builds the calendar popup and registers it by name. The gifts are loaded first, because each
 * day's cell shows its own as it is built; six plain days then fill a grid and the last gets a
 * large cell beside it. Along the way the builder fills in the references that UIDailyGift later
 * switches on and off, and leaves the handlers of the three lower buttons to its SetupUI.
 */
#include "base/text.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/startup/pages/page_template.h"
#include "game/village/rewards/flourishes.h"
#include "game/village/rewards/reward_tables.h"
#include "game/village/rewards/ui_daily_gift.h"

namespace {

constexpr Vec2 kDaySize{152, 152};
constexpr float kGap = 16;

// The caller fills it, and then adds the cell's `doneObject` on top.
ui::Built<ui::Image> AddDay(UIDailyGift& popup, ui::Parent parent, int day) {
    auto cell = ui::Panel(parent, Concat("Day", day));
    popup.days[day - 1].dayBg = ui::Picture(cell, "Today", "cell_selected").Fill(-4).Hidden();
    ui::Label(cell, "Caption", theme::Body.Sized(22), Concat("Day ", day)).Along(ui::Top, 44);
    return cell;
}

void AddPlainDay(UIDailyGift& popup, ui::Parent grid, int day) {
    auto cell = AddDay(popup, grid, day);
    GiftRow(cell, "Gifts", {.size = 112, .background = false})
        .At(ui::Bottom, 0, 4)
        ->Initialized(popup.rewardData[day - 1].reward);
    popup.days[day - 1].doneObject = ClaimedMark(cell);
    // `day` is captured by value, as the caller's loop moves on. The cell can stay clickable on
    // other days, since ClaimGift ignores them.
    cell->object.Add<ui::ButtonWidget>().clicked.Add(&popup, [&popup, day] { popup.ClaimGift(day); });
}

void AddLastDay(UIDailyGift& popup, ui::Parent row) {
    // As tall as the two grid rows with the gap between them: 152 * 2 + 16 = 320.
    auto cell = AddDay(popup, row, DailyManager::kCalendarDays).Size(288, kDaySize.y * 2 + kGap);
    Sunburst(cell, 240).Pin(ui::Center, 0, 36);
    ui::Icon(cell, "Chest", "sprites/rewards/chest", 152).Pin(ui::Center, 0, 36);
    GiftRow(cell, "Gifts", {.size = 84}, 6).At(ui::Bottom, 0, 14)->Initialized(popup.rewardData.back().reward);
    popup.days.back().doneObject = ClaimedMark(cell);
}

void BuildCalendar(Object& root) {
    auto& popup = AddPopup<UIDailyGift>(root);
    // The series needs a gift for every day: the plain cells index this list by day, and the last
    // cell takes its final entry.
    for (auto& gift : PackagedGifts("calendar")) popup.rewardData.push_back({std::move(gift)});

    auto dialog = PopupDialog(popup, {.title = "Daily gift", .size = {864, 0}, .closable = false});
    auto week = ui::Row(dialog.body, {.gap = kGap});
    auto grid = ui::Grid(week, {.cellSize = kDaySize, .columns = 3, .gap = kGap});
    for (int day = 1; day < DailyManager::kCalendarDays; ++day) AddPlainDay(popup, grid, day);
    AddLastDay(popup, week);

    auto buttons = ui::Row(dialog.body);
    popup.claim = ui::Button(buttons, "Claim", {.text = "Claim"});
    popup.claimX2 = DoubleButton(buttons);
    popup.close = ui::Button(buttons, "Close", {.text = "See you tomorrow!"}).Width(304).Hidden();
}

const PopupRegistration<UIDailyGift> kCalendar("Popup/UIDailyGift", BuildCalendar);

}  // namespace
