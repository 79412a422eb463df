/*
 * Lays out two popups that share one wheel dialog: one marks its slots with sums of money and
 * animals, the other puts the same gift picture on each. The shared dialog hands back the wheel, a
 * column for the buttons and the slots in order of their index. Each builder then fills the slots,
 * stacks its labels and buttons in the column, and gives the popup the parts and click handlers
 * that it works with.
 */
#include <cmath>

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/item_display.h"
#include "game/startup/pages/page_template.h"
#include "game/village/rewards/item_manager.h"
#include "game/village/rewards/wheel/prize_wheel.h"
#include "game/village/rewards/wheel/ui_spin.h"
#include "game/village/rewards/wheel/ui_spin_pre.h"

namespace {

constexpr float kWheelSize = 496;
// From the middle of the disc to the middle of a slot. A slot is 96 wide, so an upright one
// reaches 158 + 48 = 206 outwards, within the disc's half size of 248.
constexpr float kPrizeRadius = 158;

struct WheelDialog {
    PrizeWheel& wheel;
    ui::Built<ui::LineLayout> side;  // a column for the buttons
    std::vector<Ref<Object>> slots;  // upright while under the pointer
};

WheelDialog BuildWheelDialog(BasePopup& popup) {
    auto dialog = PopupDialog(popup, {.title = "Lucky wheel", .size = {920, 608}});
    auto stand = ui::Box(dialog.body, "Stand").At(ui::Left, 8, -4).Size(kWheelSize);
    auto disc = ui::Icon(stand, "Wheel", "sprites/rewards/wheel", kWheelSize);
    // The hub, star and pointer hang on the stand and the slots on the disc, so turning the disc
    // carries the prizes past a pointer that stays put.
    ui::Icon(stand, "Hub", "round_gold", 88);
    ui::Icon(stand, "Star", "star", 52).Pin(ui::Center, 0, 4);
    ui::Icon(stand, "Pointer", "sprites/rewards/pointer", 72).Pin(ui::Top, 0, -20);

    WheelDialog parts{disc->object.Add<PrizeWheel>(), ui::Column(dialog.body).Named("Side").At(ui::Right, 16), {}};
    parts.wheel.sound = disc->object.Add<AudioSource>("Sounds/wheel_spin");
    for (int slot = 0; slot < PrizeWheel::kSlots; ++slot) {
        const float degrees = PrizeWheel::kSlotDegrees * static_cast<float>(slot);
        // Sine gives x and cosine y, so angles count from the pointer's side: slot 0 lands at (0,
        // 158), and an angle of 90 degrees would give (158, 0).
        const Vec2 place = kPrizeRadius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        parts.slots.push_back(
            ui::Box(disc, Concat("Slot", slot)).Pin(ui::Center, place.x, place.y).Size(96).Turned(-degrees));
    }
    return parts;
}

ui::Built<ui::ButtonWidget> SpinButton(ui::Parent side, std::string name, const ui::ButtonOptions& options) {
    return ui::Button(side, std::move(name), options).Size(272, 76);
}

// It is never destroyed, so that a spin pays even when the popup is closed in the middle of it.
void BuildLuckyWheel(Object& root) {
    auto& popup = AddPopup<UISpinPre>(root, {.cache = Cache::Fixed});
    const auto [wheel, side, slots] = BuildWheelDialog(popup);
    popup.SpinMc = wheel;

    // One iterator serves both loops: money prizes take the first slots in the order of their
    // table, and the animals carry on from there. Together they may number at most
    // PrizeWheel::kSlots, or the iterator would run past the end.
    auto slot = slots.begin();
    for (const auto& [currency, amount] : UISpinPre::kMoneyPrizes) {
        ui::Icon(*slot, "Icon", {}, 60).Pin(ui::Center, 0, 16)->SetSprite(ItemManager::GetIcon(currency));
        // Only the label moves the iterator on, so the icon before it lands in the same slot.
        ui::Label(*slot++, "Amount", theme::Outlined, ToText(amount)).Pin(ui::Center, 0, -32);
    }
    for (auto& icon : popup.animalIcons) icon = ItemIcon(*slot++, "Animal", {}, 96);

    BalanceCounter(side, RES_type::CRYSTAL);
    ui::Label(side, "Hint", theme::Body, "Every spin wins!\nGold, gems or a new\nfriend for your village.");
    ui::Space(side, 8);
    popup.btSpinAds = SpinButton(side, "SpinAds", {.text = "Free spin", .icon = "ad", .look = theme::Neutral})
                          .OnClick(&popup, &UISpinPre::OnClickSpinAds);
    popup.btSpinTicket = SpinButton(side, "SpinTicket", {.text = "Spin for 1", .icon = "ticket"})
                             .OnClick(&popup, &UISpinPre::OnClickSpinTicket);
    popup.btSpinGem = SpinButton(side, "SpinGem", {.text = Concat("Spin for ", UISpinPre::kGemPrice), .icon = "gem"})
                          .OnClick(&popup, &UISpinPre::OnClickSpinGem);
}

void BuildTimedWheel(Object& root) {
    auto& popup = AddPopup<UISpin>(root, {.cache = Cache::Fixed});
    const auto [wheel, side, slots] = BuildWheelDialog(popup);
    popup.wheel = wheel;
    for (const Ref<Object>& slot : slots) ui::Icon(slot, "Icon", "gift", 72);

    popup.waitText = ui::Label(side, "Wait");
    popup.freeBtn = SpinButton(side, "Free", {.text = "Free spin"}).OnClick(&popup, &UISpin::OnClickFree);
    popup.adsBtn = SpinButton(side, "Ads", {.text = "Free", .icon = "ad", .look = theme::Neutral})
                       .OnClick(&popup, &UISpin::OnClickAds);
    popup.ticketBtn =
        SpinButton(side, "Ticket", {.text = "1", .icon = "ticket"}).OnClick(&popup, &UISpin::OnClickTicket);
    // The label reads its price from the popup class, so a new price needs no change here.
    popup.gemBtn = SpinButton(side, "Gem", {.text = ToText(UISpin::priceSpin), .icon = "gem"})
                       .OnClick(&popup, &UISpin::OnClickGem);
}

const PopupRegistration<UISpinPre> kLuckyWheel("Popup/UISpinPre", BuildLuckyWheel);
const PopupRegistration<UISpin> kTimedWheel("Popup/UISpin", BuildTimedWheel);

}  // namespace
