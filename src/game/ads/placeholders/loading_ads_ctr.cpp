/*
 * Keeps a callback until the placement's interstitial is ready or three seconds have passed, then
 * answers it and hides the panel together with its parent.
 */
#include "game/ads/placeholders/loading_ads_ctr.h"

#include "engine/scene/object.h"
#include "game/ads/ads_helper.h"

namespace {

constexpr float kWaitSeconds = 3;

}  // namespace

void LoadingAdsCtr::showPgr(std::string placement, onSHowPgr cb) {
    placement_ = std::move(placement);
    cb_ = std::move(cb);
    // AtEnable starts the countdown, so the placement and the callback are stored before the panel
    // is turned on.
    SetShown(true);
}

void LoadingAdsCtr::EachFrame() {
    if (cb_ && AdsHelper::Instance->isFull4Show(placement_)) Finish(1);
}

Routine LoadingAdsCtr::GiveUpLater() {
    co_await Seconds(kWaitSeconds);
    Finish(0);
}

void LoadingAdsCtr::Finish(int outcome) {
    CallOnce(cb_, outcome);
    SetShown(false);
}

void LoadingAdsCtr::SetShown(bool shown) {
    object.SetActive(shown);
    object.Parent()->SetActive(shown);
}
