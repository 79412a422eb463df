/*
 * Offers one wheel for four kinds of payment: a free spin, an ad, a ticket or gems. Each click
 * handler settles its payment and then calls Spin, which blocks further spins until the wheel
 * stops and reports the slot through `landed`. EachFrame works out the texts and buttons afresh,
 * so the handlers change only the stored values and never the widgets.
 */
#include "game/village/rewards/wheel/ui_spin.h"

#include "base/clock.h"
#include "base/date_time.h"
#include "engine/ui/ui.h"
#include "game/screens/screen_actions.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/services/fir_helper.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/stored_setting.h"
#include "game/startup/settings/stored_time.h"
#include "game/village/rewards/wheel/prize_wheel.h"

namespace {

constexpr double kHoursBetweenFreeSpins = 20;
constexpr StoredTime kLastFreeSpin{"last_spin_time"};
constexpr StoredInt kAdSpinsLeft{"count_ads_spin_in_day", UISpin::MaxAdsSpinInDay, StoredIn::Scrambled};

// A last spin that lies ahead of the clock, as after the clock was turned back, counts as one just now: the wait begins
// again rather than running past its twenty hours.
TimeSpan WaitForFreeSpin() {
    if (kLastFreeSpin() > Clock::UnixMilliseconds()) kLastFreeSpin.Set(Clock::UnixMilliseconds());
    return DateTime::FromUnixMilliseconds(kLastFreeSpin()).AddHours(kHoursBetweenFreeSpins) - Clock::UtcNow();
}

// After a spin at 10:00 the wait reaches zero at 06:00 the next day, and the spin is free from
// that moment.
bool IsFree() { return WaitForFreeSpin() <= TimeSpan(); }

}  // namespace

void UISpin::EachFrame() {
    const TimeSpan wait = WaitForFreeSpin();
    waitText->object.SetActive(!IsFree());
    if (!IsFree()) {
        UIExtention::SetText(waitText, "Free_in_x", StateCapText::None, FormatText::F_String, {ToClockText(wait)});
    }
    UIExtention::SetText(adsBtn->label, "Free_x", StateCapText::None, FormatText::F_String,
                         {Format("{0}/{1}", kAdSpinsLeft(), MaxAdsSpinInDay)});

    freeBtn->SetInteractable(!isSpinning_ && IsFree());
    adsBtn->SetInteractable(!isSpinning_ && kAdSpinsLeft() > 0);
    ticketBtn->SetInteractable(!isSpinning_ && GameRes::isAddRes(RES_type::SPIN_TICKET, -1));
    // Stays on even when the gems don't suffice, because the click then opens the money page.
    gemBtn->SetInteractable(!isSpinning_);
}

void UISpin::OnClickFree() {
    FIRhelper::logEvent("spin_free_click");
    // The handler does not check the wait itself but relies on EachFrame having switched the
    // button off. The new wait starts at the click, not when the wheel stops.
    kLastFreeSpin.Set(Clock::UnixMilliseconds());
    Spin();
}

void UISpin::OnClickAds() {
    FIRhelper::logEvent("spin_ads_click");
    // Runs as the ad's reward, so an ad that is not rewarded uses up none of the spins.
    const auto spin = [this] {
        kAdSpinsLeft.Set(kAdSpinsLeft() - 1);
        Spin();
    };
    WatchAdFor(this, "spin", spin, GameRes::GetLevel());
}

void UISpin::OnClickTicket() {
    FIRhelper::logEvent("spin_ticket_click");
    GameRes::AddRes(RES_type::SPIN_TICKET, -1, "spin");
    Spin();
}

void UISpin::OnClickGem() {
    FIRhelper::logEvent("spin_gold_click");
    if (!GameRes::isAddRes(RES_type::CRYSTAL, -priceSpin)) return OpenMoneyPage(/*overlay=*/true);
    GameRes::AddRes(RES_type::CRYSTAL, -priceSpin, "spin");
    Spin();
}

void UISpin::Spin() {
    isSpinning_ = true;
    wheel->Spin([this](int slot) {
        // Cleared before the event, so that a listener already finds the popup ready for another
        // spin.
        isSpinning_ = false;
        landed.Raise(slot);
    });
}
