// The second ad, which may follow an interstitial or a rewarded ad within the same request: right behind it, or when it
// closes. It has its own gates and its own list.
#pragma once

#include <optional>
#include <string>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/full_screen.h"
#include "game/ads/manager/step_walks.h"

class AdsHelper::SecondAds {
public:
    // A moment at which one could follow.
    struct Chance {
        std::string placement;
        int level = 0;
        bool isFull = true;  // the first ad is an interstitial
        bool atClose = false;
        bool isAllowed = true;  // by the caller
        bool isHideBtClose = false;
        bool isDuringPlay = false;
        bool isWaitAd = false;
        bool ischecknumover = false;
        bool isAutoCloseWhenClick = true;
        bool followsMultiNative = false;
    };

    explicit SecondAds(AdsHelper& ads) : ads_(ads) {}

    void Offer(const Chance& chance);
    // The network behind the ad that would follow; empty for none, and for native ads that need no head start.
    std::string full2WillShow(Name placement, int level);

    // Along with a first ad, when a second is to come right behind it. False when none is.
    bool LoadAhead(Name placement, int level, bool isFull);
    void Load(Name placement, int level, const AdCallBack& cb);

private:
    enum class Verdict { Refused, TooEarly, Due };

    bool FollowsAt(bool isFull, bool atClose) const;
    Verdict checkShowFull2(int level);
    bool Admit(const Chance& chance, Name placement);
    void showFull2(const Chance& chance);
    bool showFull2Circle(const Chance& chance, Name placement);
    bool TryShow(const Chance& chance, Name placement, int code);
    std::optional<FullSource> Source(int code) const;
    void loadFull2Circle(Name placement, const AdCallBack& cb);

    AdsHelper& ads_;
    int deltaloverCountFull2 = 100;  // chances since the last one shown; high, so that the first passes
    StepCursor loadCursor_;
};
