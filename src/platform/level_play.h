// The LevelPlay mediation client: banners and interstitials as objects, and one shared rewarded video. Every event is
// raised on the main thread in a later frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "platform/service.h"

namespace platform {

struct MediatedAdInfo {
    std::string adUnitId;
    std::string adNetwork;
    std::string adFormat;           // "banner", "interstitial" or "rewarded"
    std::optional<double> revenue;  // USD
};

struct MediatedAdError {
    std::string adUnitId;
    int code = 0;
    std::string message;
};

struct MediatedImpression {
    std::string adFormat;
    std::optional<double> revenue;  // USD
    std::string placement;
    std::string adNetwork;
    std::string mediationAdUnitId;
    std::string mediationAdUnitName;
    std::string instanceName;
    std::string country;
};

// What banners and interstitials share.
class MediatedAd {
public:
    virtual ~MediatedAd() = default;
    virtual void Load() = 0;

    Event<const MediatedAdInfo&> loaded, displayed, clicked;
    Event<const MediatedAdError&> loadFailed, displayFailed;
};

// A banner leaves the screen when it is destroyed or released.
class MediatedBanner : public MediatedAd {
public:
    enum class Size { Standard, Adaptive };
    enum class Position { TopCenter, BottomCenter };

    struct Options {
        std::string adUnitId;
        Size size = Size::Standard;
        Position position = Position::BottomCenter;
        std::string placement;
        bool displayOnLoad = false;
        bool respectSafeArea = false;
    };

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Event<const MediatedAdInfo&> collapsed, expanded, leftApplication;
};

class MediatedInterstitial : public MediatedAd {
public:
    virtual void Show(std::string_view placement) = 0;

    Event<const MediatedAdInfo&> closed, infoChanged;
};

class LevelPlay : public Service<LevelPlay> {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Initialize(std::string_view appKey, std::string_view userId, const std::vector<Format>& formats) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual std::shared_ptr<MediatedBanner> NewBanner(MediatedBanner::Options options) = 0;
    virtual std::shared_ptr<MediatedInterstitial> NewInterstitial(std::string_view adUnitId) = 0;

    // The client loads rewarded videos by itself.
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;

    Event<> initSucceeded;
    Event<const MediatedAdError&> initFailed;
    Event<const MediatedImpression&> impression;

    Event<const MediatedAdInfo&> rewardedAvailable, rewardedOpened, rewardedClicked, rewarded, rewardedClosed;
    Event<> rewardedUnavailable;
    Event<const MediatedAdError&> rewardedShowFailed;
};

}  // namespace platform
