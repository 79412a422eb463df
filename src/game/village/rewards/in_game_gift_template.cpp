/*
 * Builds the HUD's timer button and the popup with the playtime gifts. The popup gets one cell for
 * each row of the packaged online series, in the table's order, and keeps each cell's parts in
 * rewardInfo beside its reward.
 */
#include "game/screens/widgets/reward_cells.h"
#include "game/startup/pages/page_template.h"
#include "game/village/rewards/flourishes.h"
#include "game/village/rewards/in_game_gift.h"
#include "game/village/rewards/reward_tables.h"
#include "game/village/rewards/ui_in_game_gift.h"

namespace {

UIInGameGift::OnlineRewardInfo AddStep(ui::Parent row, std::vector<ItemInfo> reward) {
    auto cell = ui::Panel(row, "Step").Size(144, 184);
    auto time = ui::Label(cell, "Time", theme::Body.Sized(21)).Along(ui::Top, 48);
    // The gifts are drawn before the reward is moved into the result, since the list can't be
    // relied on after the move.
    GiftRow(cell, "Gifts", {.size = 112}).At(ui::Bottom, 0, 18)->Initialized(reward);
    // The mark is made last, so that its veil lies over the time and the gifts.
    return {std::move(reward), cell, time, ClaimedMark(cell)};
}

// It must not be cached: it opens by itself only while there is no instance.
void BuildOnlineGift(Object& root) {
    auto& popup = AddPopup<UIInGameGift>(root);
    auto dialog = PopupDialog(popup, {.title = "Playtime gifts", .size = {864, 0}});
    ui::Label(dialog.body, "Hint", theme::Body, "The longer you play today, the more you get!");
    auto steps = ui::Row(dialog.body);
    for (auto& gift : PackagedGifts("online")) popup.rewardInfo.push_back(AddStep(steps, std::move(gift)));

    auto buttons = ui::Row(dialog.body);
    popup.getGift = ui::Button(buttons, "Claim", {.text = "Claim"}).OnClick(&popup, &UIInGameGift::OnGetGift);
    popup.getX2Gift = DoubleButton(buttons).OnClick(&popup, &UIInGameGift::OnGetX2Gift);
}

const PopupRegistration<UIInGameGift> kOnlineGift("Popup/UIInGameGift", BuildOnlineGift);

}  // namespace

ui::Built<InGameGift> InGameGift::AddTo(ui::Parent parent) {
    // The button is a child, so that hiding it does not stop the count.
    auto& gift = ui::Box(parent, "OnlineGift").Size(76, 78)->object.Add<InGameGift>();
    gift.previewButton =
        ui::IconButton(gift, "Button", {.icon = "gift", .text = "00:00"}).OnClick(&gift, &InGameGift::OnClick);
    // The button's own label is the timer, so ShowTime overwrites the 00:00 it was made with.
    gift.timeText = gift.previewButton->label;
    return ui::Built(gift);
}
