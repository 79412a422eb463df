/*
 * Keeps the clocks, counts and outcomes of interstitial and rewarded ads. Show asks a source for
 * an ad and, if it accepts, whenShowFullOk raises the counts and starts the clocks; Relay later
 * receives the ad's states, settles the counts at the end and passes states to the caller.
 * WithAnswersHeld delays states that arrive while the request still runs. Beside this path, stored
 * totals feed analytics, and the watch methods give the caller an outcome when the ad has reported
 * none.
 */
#include "game/ads/manager/full_screen.h"

#include "base/fault.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/fir_helper.h"
#include "game/services/trackers/analytic_common_param.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/stored_setting.h"
#include "platform/attribution.h"

namespace {

const StoredInt kFirstLaunch{"mem_topen_game", -1};  // seconds since the epoch
const StoredInt kTotalShown{"mem_count_to_show"};
const StoredInt kInterstitialsShown{"count_full_4_point"};
const StoredInt kRewardedShown{"count_gift_4_point"};
const StoredInt kPointsReported{"point_last_log_vipads"};
const StoredInt kDaysReturned{"analy_pr_dayReturn", -1};

constexpr int64_t kLongestAd = 30'000;  // ms
constexpr int kPointsPerInterstitial = 2;
constexpr int kPointsPerRewarded = 3;
constexpr float kCoverSeconds = 1;

bool IsEnd(AD_State state) { return state == AD_CLOSE || state == AD_SHOW_FAIL; }
// Gives 3, 5, 10, 15, 20, 30, 40 and so on; 25 is not one.
bool IsMilestone(int count) { return count == 3 || count == 5 || count == 15 || count % 10 == 0; }

// AD_NONE for what the caller does not hear of a second ad.
AD_State AsSecond(AD_State state) {
    switch (state) {
        case AD_SHOW: return AD_SHOW2;
        case AD_SHOW_FAIL: return AD_SHOW_FAIL2;
        case AD_CLOSE: return AD_CLOSE2;
        default: return AD_NONE;
    }
}

void CloseWaitOverlay() {
    if (SDKManager::Instance) SDKManager::Instance->closeWaitShowFull();
}

// Whether the watch was in that state; it is idle afterwards if so.
bool TakeWatch(int& watch, AdsHelper::Watch state) {
    if (watch != state) return false;
    watch = AdsHelper::kWatchIdle;
    return true;
}

}  // namespace

// ---- Clocks and counts

void DailyAllowance::Open(int total, bool isNewDay) {
    // Within a day the stored remainder counts: with a total of 20 and 3 spent, reopening gives
    // 17. A new day first writes the total over it.
    if (isNewDay) Settings::SetInt(key_, total);
    left_ = Settings::GetInt(key_, total);
}

void DailyAllowance::Spend() {
    if (left_ > 0) Settings::SetInt(key_, --left_);
}

void AdsHelper::FullScreen::BeginSession() {
    countTotalShowAds = kTotalShown();
    timeOpenSession = GameHelper::CurrentTimeMilisReal();
    timeOpenGame = int64_t{kFirstLaunch()} * 1000;
    // The default of -1 second gives -1000 and so marks a first launch. A stored time at or after
    // now, as when the clock was set back, is replaced too.
    if (timeOpenGame < 0 || timeOpenGame >= timeOpenSession) MoveFirstLaunchToNow();
    countFullShowOfDay.Open(ads_.currConfig->fullTotalOfday, false);
    countGiftShowOfDay.Open(ads_.currConfig->giftTotalOfday, false);
}

void AdsHelper::FullScreen::checkTotalShowGiftFull() {
    const bool isNewDay = SDKManager::Instance && SDKManager::Instance->flagNewDay;
    countFullShowOfDay.Open(ads_.currConfig->fullTotalOfday, isNewDay);
    countGiftShowOfDay.Open(ads_.currConfig->giftTotalOfday, isNewDay);
    if (isNewDay) kDaysReturned.Set(kDaysReturned() + 1);
}

int64_t AdsHelper::FullScreen::Since(int64_t time) { return GameHelper::CurrentTimeMilisReal() - time; }

int64_t AdsHelper::FullScreen::SinceFirstLaunch() {
    const int64_t elapsed = Since(timeOpenGame);
    // The caller still gets the zero or negative span this time; the next call counts from the new
    // start.
    if (elapsed <= 0) MoveFirstLaunchToNow();
    return elapsed;
}

void AdsHelper::FullScreen::MoveFirstLaunchToNow() {
    timeOpenGame = GameHelper::CurrentTimeMilisReal();
    kFirstLaunch.Set(static_cast<int>(timeOpenGame / 1000));
}

// Called at the opening and again at the end, so the time between ads runs from the close. A
// second ad sets tFull2Show besides the clocks of its format; an image replacement moves
// tFullImgShow but leaves tFullShow.
void AdsHelper::FullScreen::Stamp(const ShownAd& ad) {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    if (ad.isSecond) tFull2Show = now;
    if (!ad.isFull) {
        tGiftShow = now;
    } else if (ad.isSetTimeFull) {
        tFullImgShow = now;
        if (!ad.isImageReplacement) tFullShow = now;
    }
}

int AdsHelper::FullScreen::CountShown(Kind format) {
    return format == kRewarded ? kRewardedShown() : kInterstitialsShown();
}

void AdsHelper::FullScreen::logCountTotal() {
    kTotalShown.Set(++countTotalShowAds);
    const std::string event = "show_ads_total_" + ToText(countTotalShowAds, "000");
    FIRhelper::logEvent(event);
    if (IsMilestone(countTotalShowAds)) platform::Attribution::Get().SendEvent(event, {});
}

void AdsHelper::FullScreen::AddPoints(Kind format) {
    const int count = CountShown(format) + 1;
    if (format == kRewarded) {
        kRewardedShown.Set(count);
        AnalyticCommonParam::countShowAdsGift.Set(count);
    } else {
        kInterstitialsShown.Set(count);
        AnalyticCommonParam::countShowAdsFull.Set(count);
    }
    checkLogVipAds();
}

void AdsHelper::FullScreen::checkLogVipAds() {
    const int points = kRewardedShown() * kPointsPerRewarded + kInterstitialsShown() * kPointsPerInterstitial;
    if (points <= ads_.LowPoint4LogVipAds) return;
    const int step = ads_.StepPoint4LogVipAds;
    // Rounds down to a whole step; a step of 0 gives 0 instead of a division by zero. Four
    // rewarded ads and five interstitials make 22 points, which a step of 5 turns into 20. That is
    // reported once, and the next event comes at 25.
    const int reached = step == 0 ? 0 : points / step * step;
    if (reached == kPointsReported()) return;
    kPointsReported.Set(reached);
    FIRhelper::logEvent("SR_" + ToText(reached, "000"));
}

// ---- Showing

bool AdsHelper::FullScreen::IsAnotherAdShowing() {
    if (ads_.count4AdShowing <= 0) return false;
    if (Since(tShowAdsCheckContinue) < kLongestAd) return true;
    // No end has come within 30 seconds, so one ad is taken off the count and the new request may
    // go ahead. Otherwise a lost close would block later ads.
    ads_.setIsAdsShowing(false);
    return false;
}

FullSource AdsHelper::FullScreen::SourceOf(AdsBase& adapter, const StepCode* code) const {
    if (!code) return {adapter, FullFormat::Plain};
    const bool withIcon = code->code == step_code::kAdmobNative && ads_.currConfig->fullNtIsIc == 1;
    return {adapter, withIcon ? FullFormat::NativeIcon : code->format};
}

void AdsHelper::FullScreen::WithAnswersHeld(const Action& request) {
    // Answers that arrive while the request runs wait until it returns, because whenShowFullOk has
    // to raise the counts before Relay lowers them. A nested call leaves the flag set and the list
    // alone; the outermost one runs the answers.
    const bool wasHolding = std::exchange(isHolding_, true);
    Guard("an ad request", request);
    isHolding_ = wasHolding;
    if (wasHolding) return;
    // The list is emptied first, so an answer that starts another request fills a list of its own.
    for (const Action& answer : std::exchange(heldAnswers_, {})) answer();
}

bool AdsHelper::FullScreen::Show(const FullSource& source, Name placement, const FullShow& show, const ShownAd& ad) {
    const size_t answersBefore = heldAnswers_.size();
    const AdCallBack answer = Bind(ads_, [this, ad](AD_State state) {
        if (!isHolding_) return Relay(ad, state);
        heldAnswers_.push_back([this, ad, state] { Relay(ad, state); });
    });
    if (!source.Show(placement, show, answer)) {
        heldAnswers_.resize(answersBefore);  // the walk goes on, so this is no outcome
        return false;
    }
    whenShowFullOk(ad);
    return true;
}

void AdsHelper::FullScreen::whenShowFullOk(const ShownAd& ad) {
    // A second ad takes the first one's place in the count.
    ads_.setIsAdsShowing(false);
    // The count is clamped at 0, so lowering and raising it gives 1 from either 0 or 1.
    ads_.setIsAdsShowing(true);
    // Ads of this request that are still to end, 2 when a second one is up; Relay counts it down.
    ++statusAds2;
    if (ad.armsCloseWatch) ads_.statuschekAdsFullCloseErr = kWatchArmed;

    // While it opens, a second ad counts as an interstitial even after a rewarded ad.
    const bool isInterstitial = ad.isFull || ad.isSecond;
    (isInterstitial ? isFullCallMissCB : isGiftCallMissCB) = false;
    if (isInterstitial) {
        ads_.isShowFulled = true;
        deltaloverCountFull = 0;
    }
    ShownAd opening = ad;
    opening.isFull = isInterstitial;
    Stamp(opening);
    if (ad.isSetTimeFull) tShowAdsCheckContinue = GameHelper::CurrentTimeMilisReal();

    ads_.showTransFullGift();
    if (ad.isWaitAd && SDKManager::Instance) SDKManager::Instance->showWait4ShowFull();
}

// ---- Outcomes

void AdsHelper::FullScreen::Relay(const ShownAd& ad, AD_State state) {
    // With two ads up, the first end takes statusAds2 from 2 to 1 and returns without telling the
    // caller. The other end brings it to 0, lowers the count of showing ads and passes its state
    // on.
    if (IsEnd(state)) {
        onclickCloseFullGift(ad);
        // Runs before statusAds2 goes down, so that an ad it opens still belongs to this request.
        Call(ad.afterClose);
        // Only the request's last ad ends it.
        if (--statusAds2 > 0) return;
        ads_.setIsAdsShowing(false);
    } else if (state == AD_SHOW && !ad.isSecond) {
        HideBackdrop();
        if (ad.isFull) CloseWaitOverlay();
    }

    if (!ad.isSecond) {
        Call(ad.isFull ? _cbFullShow : _cbGiftShow, state);
    } else if (AsSecond(state) != AD_NONE) {
        Call(_cbFull2Show, AsSecond(state));
    }
}

void AdsHelper::FullScreen::onclickCloseFullGift(const ShownAd& ad) {
    if (ad.isFull || ad.isSecond) {
        // Marks the end as given, so waitCheckCbFullErr has nothing left to report.
        isFullCallMissCB = true;
        CloseWaitOverlay();
    } else {
        isGiftCallMissCB = true;
    }
    // The end of a second ad leaves these watches alone, as they belong to the request's first ad.
    if (!ad.isSecond) (ad.isFull ? ads_.statuschekAdsFullOpenErr : ads_.statuschekAdsGiftErr) = kWatchIdle;
    if (ad.armsCloseWatch) ads_.statuschekAdsFullCloseErr = kWatchIdle;
    HideBackdrop();
    Stamp(ad);
}

void AdsHelper::FullScreen::HideBackdrop() {
    if (ads_.bgFullGift) ads_.bgFullGift->SetActive(false);
}

// ---- The manager's entries

void AdsHelper::setIsAdsShowing(bool isshow) {
    count4AdShowing = std::max(count4AdShowing + (isshow ? 1 : -1), 0);
    if (GameHelper::Instance) GameHelper::Instance->setFlagAdShowing();
}

// Despite its name, it hides the cover; that gets its content back only if somebody else has raised it again.
void AdsHelper::showTransFullGift() {
    if (!bgFullGift) return;
    bgFullGift->SetActive(false);
    bgFullGift->Child(0).SetActive(false);
    const auto restore = [cover = bgFullGift] {
        if (cover->IsActive()) cover->Child(0).SetActive(true);
    };
    AdsProcessCB::Instance().Enqueue(Bind(bgFullGift, restore), kCoverSeconds);
}

void AdsHelper::setTimeShowFull() {
    fullScreen_->tFullShow = fullScreen_->tFullImgShow = GameHelper::CurrentTimeMilisReal();
}

void AdsHelper::waitCheckCbFullErr() {
    // The exchange marks the answer as given, so AD_SHOW_MISS_CB goes out at most once for an
    // opening.
    if (!std::exchange(fullScreen_->isFullCallMissCB, true)) Call(fullScreen_->_cbFullShow, AD_SHOW_MISS_CB);
}

void AdsHelper::waitCheckCbGiftErr() {
    if (!std::exchange(fullScreen_->isGiftCallMissCB, true)) Call(fullScreen_->_cbGiftShow, AD_SHOW_MISS_CB);
}

void AdsHelper::waitStatusAdsShowErr() {
    if (TakeWatch(statuschekAdsFullOpenErr, kWatchArmed)) waitCheckCbFullErr();
    if (TakeWatch(statuschekAdsGiftErr, kWatchArmed)) waitCheckCbGiftErr();
}

void AdsHelper::waitStatusAdsCloseErr() {
    // An interstitial is reported as closed, which lets a callback such as ResumeWhenAdEnds
    // restart the game. A rewarded ad gives AD_SHOW_MISS_CB instead, or nothing if its end has
    // already been noted.
    if (TakeWatch(statuschekAdsFullCloseErr, kWatchInBackground)) Call(fullScreen_->_cbFullShow, AD_CLOSE);
    if (TakeWatch(statuschekAdsGiftErr, kWatchInBackground)) waitCheckCbGiftErr();
}

void AdsHelper::subCountShowFull() { fullScreen_->countFullShowOfDay.Spend(); }
void AdsHelper::subCountShowGift() { fullScreen_->countGiftShowOfDay.Spend(); }
void AdsHelper::checkLogVipAds() { fullScreen_->checkLogVipAds(); }
