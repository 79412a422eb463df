/*
 * Plays the part of a mediation service with test ads, and logs requests and events through
 * Record. Banners and interstitials are objects with their own load state, and they hand their
 * events to Raise, which maps them to the handlers. Rewarded ads have no object: the client holds
 * one state for them and loads again by itself after a show or an unfilled load. Interstitial and
 * rewarded loads need a successful initialization first, which banners do not check.
 */
#include "desktop/ads/local_level_play.h"

#include <fmt/format.h>

#include "base/text.h"
#include "desktop/ads/banner.h"
#include "desktop/ads/full_screen_ad.h"
#include "platform/device.h"

namespace desktop {
namespace {

// The wait after an unfilled load. Loads after initialization or after a show start without it.
constexpr float kRewardedRetrySeconds = 5;
constexpr int kInitErrorCode = 1, kLoadErrorCode = 2, kShowErrorCode = 3;

// In the order of AdEvent.
constexpr std::string_view kEventNames[] = {"loaded", "loadFailed", "displayFailed", "displayed", "impression",
                                            "paid",   "clicked",    "rewarded",      "closed"};

}  // namespace

// Adapts a Banner to the mediation interface. After Destroy, the other calls are still logged but
// do nothing more.
class LocalLevelPlay::BannerAd : public platform::MediatedBanner, public std::enable_shared_from_this<BannerAd> {
public:
    BannerAd(LocalLevelPlay& client, const Options& options)
        : client_(client),
          unit_{"banner", options.adUnitId, options.placement},
          place_{.atTop = options.position == Position::TopCenter} {
        banner_.emplace(client.context_, client.network_);
        // Asking for the place now lets the banner appear as soon as a load is filled. Otherwise
        // it waits for Show.
        if (options.displayOnLoad) banner_->Show(place_);
    }

    void Load() override {
        client_.Record("banner.Load", {unit_.id});
        if (banner_) banner_->Load([this](AdEvent event) { OnEvent(event); });
    }
    void Show() override {
        client_.Record("banner.Show", {unit_.id});
        if (banner_) banner_->Show(place_);
    }
    void Hide() override {
        client_.Record("banner.Hide", {unit_.id});
        if (banner_) banner_->Hide();
    }
    void Destroy() override {
        client_.Record("banner.Destroy", {unit_.id});
        banner_.reset();
    }

private:
    void OnEvent(AdEvent event) {
        // A handler may let go of the last other reference to this ad, which must last until both
        // raises are done.
        const auto keptWhileHandlersRun = shared_from_this();
        // A plain Banner does not report Showed, so its impression, which comes once for each
        // loaded ad, stands in for it.
        if (event == AdEvent::Impression) client_.Raise(*this, unit_, AdEvent::Showed);
        client_.Raise(*this, unit_, event);
    }

    LocalLevelPlay& client_;
    const Unit unit_;
    const BannerPlace place_;
    std::optional<Banner> banner_;  // none once destroyed
};

// The posted tasks and the show listener hold a shared pointer to the ad, so it lives until its
// last event even if the game drops it at once.
class LocalLevelPlay::InterstitialAd : public platform::MediatedInterstitial,
                                       public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(LocalLevelPlay& client, std::string_view id)
        : client_(client), unit_{"interstitial", std::string(id)} {}

    void Load() override {
        client_.Record("interstitial.Load", {unit_.id});
        client_.context_.Later([this, self = shared_from_this()] {
            // Tested when the task runs, so initialization may finish after the call to Load. A
            // failed load also gives up an ad that was loaded before, unlike a banner's.
            isLoaded_ = client_.initialized_ && client_.context_.switches.Fills(client_.network_);
            client_.Raise(*this, unit_, isLoaded_ ? AdEvent::Loaded : AdEvent::LoadFailed);
        });
    }

    void Show(std::string_view placement) override {
        // Kept in the unit, so that the events of this show carry the placement.
        unit_.placement = placement;
        client_.Record("interstitial.Show", {unit_.id, unit_.placement});
        const auto listener = [this, self = shared_from_this()](AdEvent event) {
            client_.Raise(*this, unit_, event);
            // Raise handles only what banners and interstitials share, and closing is not part of
            // that.
            if (event == AdEvent::Dismissed) closed.Raise(client_.InfoOf(unit_));
        };
        // Clearing the flag makes a load good for one show.
        if (std::exchange(isLoaded_, false)) return ShowFullScreenAd(client_.context_, client_.network_, {}, listener);
        // Posted, so that the failure reaches the handlers after Show has returned, as other
        // events do.
        client_.context_.Later([listener] { listener(AdEvent::ShowFailed); });
    }

private:
    LocalLevelPlay& client_;
    Unit unit_;
    bool isLoaded_ = false;
};

void LocalLevelPlay::SetMetaData(std::string_view key, std::string_view value) {
    Record("SetMetaData", {std::string(key), std::string(value)});
}

void LocalLevelPlay::SetConsent(bool consent) { Record("SetConsent", {fmt::to_string(consent)}); }
void LocalLevelPlay::TrackNetworkState(bool track) { Record("TrackNetworkState", {fmt::to_string(track)}); }
void LocalLevelPlay::ValidateIntegration() { Record("ValidateIntegration"); }
void LocalLevelPlay::SetPaused(bool paused) { Record("SetPaused", {fmt::to_string(paused)}); }

// Only the user id is used, and only for the log. The outcome comes from a later task, so handlers
// attached right after this call still hear it.
void LocalLevelPlay::Initialize(std::string_view /*appKey*/, std::string_view userId, const std::vector<Format>&) {
    Record("Initialize", {std::string(userId)});
    context_.Later([this] { FinishInitialization(); });
}

void LocalLevelPlay::FinishInitialization() {
    if (context_.switches.levelPlayDown) {
        Record("initFailed");
        return initFailed.Raise({.code = kInitErrorCode, .message = "The mediation service cannot be reached"});
    }
    // Must be set before LoadRewarded, which returns at once without it.
    initialized_ = true;
    Record("initSucceeded");
    initSucceeded.Raise();
    LoadRewarded();
}

std::shared_ptr<platform::MediatedBanner> LocalLevelPlay::NewBanner(platform::MediatedBanner::Options options) {
    return std::make_shared<BannerAd>(*this, options);
}

std::shared_ptr<platform::MediatedInterstitial> LocalLevelPlay::NewInterstitial(std::string_view adUnitId) {
    return std::make_shared<InterstitialAd>(*this, adUnitId);
}

// Takes the state to Loading at once, and to Available or Idle when the task runs. A call during
// Loading is ignored, so no more than one load or retry is waiting at a time.
void LocalLevelPlay::LoadRewarded(float delay) {
    if (!initialized_ || rewardedState_ == RewardedState::Loading) return;
    rewardedState_ = RewardedState::Loading;
    const auto finish = [this] {
        const bool filled = context_.switches.Fills(network_);
        rewardedState_ = filled ? RewardedState::Available : RewardedState::Idle;
        Record(filled ? "rewarded.available" : "rewarded.unavailable");
        if (filled) return rewardedAvailable.Raise(InfoOf({"rewarded"}));
        // Accepted because the state is Idle by now. It becomes Loading again before the handlers
        // run, and stays so through the wait of 5 seconds.
        LoadRewarded(kRewardedRetrySeconds);
        rewardedUnavailable.Raise();
    };
    context_.Later(finish, delay);
}

void LocalLevelPlay::ShowRewarded(std::string_view placement) {
    const Unit unit{.format = "rewarded", .placement = std::string(placement)};
    Record("rewarded.Show", {unit.placement});
    const auto listener = [this, unit](AdEvent event) { OnRewardedEvent(unit, event); };
    // The failure takes the same path as a real show, so it also asks for a load, which is ignored
    // if one is under way.
    if (!IsRewardedAvailable()) return context_.Later([listener] { listener(AdEvent::ShowFailed); });
    // The ad is used up from here on, and the load that follows its dismissal starts from Idle.
    rewardedState_ = RewardedState::Idle;
    ShowFullScreenAd(context_, network_, {.kind = AdScreen::Kind::Rewarded}, listener);
}

void LocalLevelPlay::OnRewardedEvent(const Unit& unit, AdEvent event) {
    Record(unit, event);
    // Comes before the handlers, so that they already find the next load under way.
    if (event == AdEvent::Dismissed || event == AdEvent::ShowFailed) LoadRewarded();
    switch (event) {
        case AdEvent::Showed: return rewardedOpened.Raise(InfoOf(unit));
        case AdEvent::Paid: return RaiseImpression(unit);
        case AdEvent::Clicked: return rewardedClicked.Raise(InfoOf(unit));
        case AdEvent::Rewarded: return rewarded.Raise(InfoOf(unit));
        case AdEvent::Dismissed: return rewardedClosed.Raise(InfoOf(unit));
        case AdEvent::ShowFailed: return rewardedShowFailed.Raise({unit.id, kShowErrorCode, kShowError});
        default: return;
    }
}

// Events without a case here, such as Impression, are only logged.
void LocalLevelPlay::Raise(platform::MediatedAd& ad, const Unit& unit, AdEvent event) {
    Record(unit, event);
    switch (event) {
        case AdEvent::Loaded: return ad.loaded.Raise(InfoOf(unit));
        case AdEvent::LoadFailed: return ad.loadFailed.Raise({unit.id, kLoadErrorCode, kNoFillError});
        case AdEvent::ShowFailed: return ad.displayFailed.Raise({unit.id, kShowErrorCode, kShowError});
        case AdEvent::Showed: return ad.displayed.Raise(InfoOf(unit));
        case AdEvent::Paid: return RaiseImpression(unit);
        case AdEvent::Clicked: return ad.clicked.Raise(InfoOf(unit));
        default: return;
    }
}

// Called for Paid and not for Impression, since it carries the revenue, in whole dollars and
// fractions without scaling.
void LocalLevelPlay::RaiseImpression(const Unit& unit) {
    impression.Raise({.adFormat = unit.format,
                      .revenue = network_.usdPerImpression,
                      .placement = unit.placement,
                      .adNetwork = std::string(network_.id),
                      .mediationAdUnitId = unit.id,
                      .mediationAdUnitName = unit.format,
                      .instanceName = "Test ad",
                      .country = ToUpper(platform::DeviceSetting("country"))});
}

// The event's value is the index of its name, so a new AdEvent needs a name at the same place.
// Clicked is 6, which gives "banner.clicked" for a banner.
void LocalLevelPlay::Record(const Unit& unit, AdEvent event) {
    Record(fmt::format("{}.{}", unit.format, kEventNames[static_cast<int>(event)]), {unit.id});
}

void LocalLevelPlay::Record(std::string_view name, const std::vector<std::string>& args) {
    context_.calls.Add(network_.id, name, args);
}

platform::MediatedAdInfo LocalLevelPlay::InfoOf(const Unit& unit) const {
    return {unit.id, std::string(network_.id), unit.format, network_.usdPerImpression};
}

}  // namespace desktop
