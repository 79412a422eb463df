#include "game/screens/widgets/reward_cells.h"
#include "game/startup/pages/page_template.h"
#include "game/village/rewards/flourishes.h"
#include "game/village/rewards/ui_first_gift.h"
#include "game/village/rewards/ui_reward.h"

namespace {

// No dialog: the gifts shine over the dimmed screen, and a tap anywhere closes it.
void BuildReward(Object& root) {
    auto& popup = AddPopup<UIReward>(root, {.cache = Cache::UntilRelease});
    auto screen = ui::Shade(root, "Close", Color::Hex(0x1C2638, 0.7f)).Fill(-400);
    popup.backBtn = screen->object.Add<ui::ButtonWidget>();
    popup.backBtn->dips = false;

    Sunburst(screen, 620).Pin(ui::Center, 0, 16);
    auto ribbon = ui::Picture(screen, "Ribbon", "ribbon").Pin(ui::Center, 0, 184).Size(360, 84);
    ui::Label(ribbon, "Title", theme::Title.Sized(40), "You got").Pin(ui::Center, 0, 3);
    popup.rewardList = GiftRow(screen, "Gifts", {.size = 152}, 24).Pin(ui::Center, 0, 16);
    popup.x2Button = DoubleButton(root).Pin(ui::Center, 0, -160).Size(264, 76).OnClick(&popup, &UIReward::OnX2Click);

    // The popup places the text by its distance from here. It sits on a dark chip of its own, so that it reads over
    // whatever popup lies beneath, whose buttons may stand right behind it on some screens.
    auto origin = ui::Box(screen, "Caption").Pin(ui::Center, 0, 144).Size(0);
    auto chip = ui::Panel(origin, "Claim", {"pill"}).Tint(Color::Hex(0x1C2638, 0.9f));
    popup.textClam = ui::Row(ui::On(chip), {.padding = {30, 8}}).Pin(ui::Center);
    ui::Label(popup.textClam, "Text", theme::Outlined.Sized(30), "Tap to claim");
}

void BuildReceiveGift(Object& root) {
    auto& popup = AddPopup<UIReceiveGift>(root);
    auto dialog = PopupDialog(popup, {.title = "Reward"});
    popup.nameItem = dialog.title;
    popup.listItem = GiftRow(dialog.body, "Gifts", {.size = 128});
    popup.x2Button = DoubleButton(dialog.body).OnClick(&popup, &UIReceiveGift::OnX2Click);
}

void BuildFirstGift(Object& root) {
    auto& popup = AddPopup<UIFirstGift>(root);
    auto dialog = PopupDialog(popup, {.title = "Welcome!", .closable = false});
    ui::Label(dialog.body, "Greeting", theme::Body, "Here is a little something\nto get your village started.");

    auto stage = ui::Box(dialog.body, "Stage").Size(480, 208);
    Sunburst(stage, 400).GetObject().SetLocalScale(0.8f);
    GiftRow(stage, "Gifts", {.size = 152}, 24)
        ->Initialized({{RES_type::GOLD, UIFirstGift::kGold}, {RES_type::EGG, 1, UIFirstGift::kEgg}});
    popup.backBtn = ui::Button(dialog.body, "Claim", {.text = "Claim"});
}

const PopupRegistration<UIReward> kReward("Popup/UIReward", BuildReward);
const PopupRegistration<UIReceiveGift> kReceiveGift("Popup/UIReceiveGift", BuildReceiveGift);
const PopupRegistration<UIFirstGift> kFirstGift("Popup/UIFirstGift", BuildFirstGift);

}  // namespace
