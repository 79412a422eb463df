// Interstitials: when one is due, which network shows it, and loading the next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/full_screen.h"
#include "game/ads/manager/step_walks.h"

struct StepLevelShowfull;

// Serves one request at a time, with the outcome relayed through FullScreen. It keeps a reference
// to its AdsHelper, which must outlive it.
class AdsHelper::Interstitials {
public:
    explicit Interstitials(AdsHelper& ads) : ads_(ads) {}

    // Show and Load expect the placement with its "full_" prefix, which the manager's entries add;
    // WouldShow expects it without.
    bool Show(Name placement, int level, AdCallBack cb, FullOptions options);
    bool WouldShow(Name placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover);
    void Load(Name placement, int level, FullLoadOptions options, AdCallBack cb);
    void LoadRewardedFormat(Name placement, int level, const AdCallBack& cb);
    bool IsAnyLoaded(const std::vector<int>& codes, Name placement, bool withLowFloor = true) const;

private:
    // TooEarly means that only the gap is in the way, so Admit starts a load; Refused ends the
    // request without one.
    enum class Verdict { Refused, TooEarly, Due, DueAsImage };

    // Owns its placement as a string, since a copy lives on in the ad's close action.
    struct Request {
        std::string placement;
        // Starts as the caller's wishes; Admit may change typeShowImg and isAllowShow2 before the
        // walk reads them.
        FullOptions options;
        // Set when the ad fills in within the gap between interstitials.
        bool isReplaceimgtime = false;
        bool isDelayShow = false;  // to let a second ad get ready
    };

    // In interstitials.cpp.
    bool Admit(Request& request, int level);
    Verdict checkShowFull(bool isSplash, int level, bool isCheckDeltaTime);
    bool HasStarted(int level) const;
    int EveryNth(int level) const;
    bool Serve(const Request& request, int level);
    const StepLevelShowfull* LevelLists(int level) const;
    // Not const, because entering another level range restarts the shared rotation.
    std::vector<int> ConfiguredOrder(int level, size_t& circleSize);
    std::string fullWillShow(Name placement, int level);
    bool showFullCircle(const Request& request, int level);
    bool TryShow(const Request& request, int code);
    void Report(const FullSource& source, int code, Name placement);
    void OfferSecondAd(const Request& request, bool atClose);
    std::optional<FullSource> Source(int code) const;

    // In interstitial_loads.cpp.
    bool MayLoad(int level, FullLoadOptions options);
    void LoadNative(Name placement);
    void loadFullCircle(Name placement, int level);

    // Rewarded formats in an interstitial's place, in rewarded_interstitials.cpp.
    bool checkShowLogicFullRw(int secondsAhead = 0);
    void checkLoadLogicFullRw(Name placement);
    void loadFullRwCircle(Name placement, int typeAds);
    std::vector<int> RewardedCodes(int type) const;
    void CountRewardedFormat();

    AdsHelper& ads_;
    int lvFullStepStart = -1, lvFullStepEnd = -1;  // the level range whose lists were used last
    // Whether the ad taken last was multi-native; kept here for the offer of a second ad at its
    // close.
    bool isShowMultinativeFull = false;
    // Load begins it and loadFullCircle moves it on, across the answers of the adapters.
    StepCursor loadCursor_;
    // The caller waiting for the circle; replaced by each new load that gets past the init check.
    AdCallBack _cbFullLoad;
    int fullRwNumSession = 0;
};
