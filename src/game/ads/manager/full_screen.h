// What interstitials, rewarded ads and second ads share: the clocks and counts that pace them, and the relay that
// carries the outcome of a request's ads to its caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_codes.h"

// How an ad on screen came to be there.
struct ShownAd {
    bool isFull = true;  // the request is for an interstitial, not for a reward
    bool isSecond = false;
    bool isWaitAd = false;
    bool isSetTimeFull = true;        // it counts towards the gap between interstitials
    bool isImageReplacement = false;  // a lighter ad within that gap, which does not restart it
    bool armsCloseWatch = false;
    Action afterClose;  // may show a second ad
};

// The ads of one kind that may still be shown today.
class DailyAllowance {
public:
    explicit DailyAllowance(const char* key) : key_(key) {}

    int Left() const { return left_; }
    void Open(int total, bool isNewDay);
    void Spend();

private:
    const char* key_;
    int left_ = 0;
};

class AdsHelper::FullScreen {
public:
    static constexpr float kWaitOverlaySeconds = 1;

    explicit FullScreen(AdsHelper& ads) : ads_(ads) {}

    // In ms by the device's clock. Each is set when an ad opens and again when it closes.
    int64_t tFullShow = 0, tFullImgShow = 0, tFull2Show = 0, tGiftShow = 0;
    int64_t timeOpenSession = 0;
    DailyAllowance countFullShowOfDay{"mem_ads_count_showFull"};
    DailyAllowance countGiftShowOfDay{"mem_ads_count_showGift"};
    int deltaloverCountFull = 100;  // requests since the last interstitial; high, so that the first passes

    // The request in progress.
    AdCallBack _cbFullShow, _cbFull2Show, _cbGiftShow;
    std::string nameShowFullGift;                             // the network behind its first ad
    int statusAds2 = 0;                                       // its ads that have not closed yet
    bool isFullCallMissCB = false, isGiftCallMissCB = false;  // the watchdog has nothing to report

    void BeginSession();
    void checkTotalShowGiftFull();
    // A first launch in the future, after the clock has been set back, moves to now.
    int64_t SinceFirstLaunch();
    static int64_t Since(int64_t time);

    // Gives up on an ad that has been on screen for too long.
    bool IsAnotherAdShowing();
    FullSource SourceOf(AdsBase& adapter, const StepCode* code) const;

    // Runs a request. What adapters answer meanwhile waits until it is over, when their ads are on the books.
    void WithAnswersHeld(const Action& request);
    // Offers the ad. When the adapter takes it, it is on the books and its outcome will be relayed.
    bool Show(const FullSource& source, Name placement, const FullShow& show, const ShownAd& ad);

    // The stored number of interstitials or rewarded ads ever shown.
    static int CountShown(Kind format);
    // Adds a first ad to the totals, and reports them.
    void logCountTotal();
    void AddPoints(Kind format);
    void checkLogVipAds();

private:
    void whenShowFullOk(const ShownAd& ad);
    void Stamp(const ShownAd& ad);
    void Relay(const ShownAd& ad, AD_State state);
    void onclickCloseFullGift(const ShownAd& ad);
    void HideBackdrop();
    void MoveFirstLaunchToNow();

    AdsHelper& ads_;
    int64_t timeOpenGame = 0;
    int64_t tShowAdsCheckContinue = 0;
    bool isHolding_ = false;
    std::vector<Action> heldAnswers_;
};
