/*
 * Plays the part of two audio ad networks with timers: calls are recorded, and results come back
 * as events raised from tasks given to Context::Later. An Odeeo placement goes from created to
 * available, showing, closed and available again, and each delayed task carries the placement's id
 * and generation to check that it still concerns the same ad. Audiomob has one ad at a time, known
 * by its sequence number in playing_. The tasks hold a bare pointer to their network object, which
 * must therefore still exist when they run.
 */
#include "desktop/audio/local_audio_ads.h"

#include <regex>

#include <fmt/format.h>

#include "desktop/audio/audio_ad_views.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"

namespace desktop {
namespace {

// The whole text must match: groups of 8, 4, 4, 4 and 12 hexadecimal digits in lower case. Capital
// letters are refused. The expression is compiled once, on the first call.
bool IsAppKey(std::string_view key) {
    static const std::regex kForm("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(std::string(key), kForm);
}

// Counts up for all placements together and is not reset. If an id is created as generation 1,
// removed and created again as 2, a task still waiting with 1 no longer matches.
int nextGeneration = 0;

}  // namespace

// ---- Odeeo

void LocalOdeeo::Record(std::string_view name, std::vector<std::string> args) {
    context_.calls.Add("odeeo", name, args);
}

// The pointer goes straight into the map. Adding other placements leaves it valid, but removing
// this one doesn't, so delayed tasks keep the id and look it up afresh.
LocalOdeeo::Placement* LocalOdeeo::Find(std::string_view placementId) {
    const auto found = placements_.find(placementId);
    return found == placements_.end() ? nullptr : &found->second;
}

void LocalOdeeo::Initialize(std::string_view appKey) {
    Record("Initialize", {std::string(appKey)});
    // Decided at the call, so changing the switch during the delay doesn't alter the outcome.
    const bool works = !switches.failsInit && IsAppKey(appKey);
    context_.Later(
        [this, works] {
            initialized_ = works;
            if (works) return initializationSucceeded.Raise();
            initializationFailed.Raise(1, "the application key was refused");
        },
        kInitSeconds);
}

void LocalOdeeo::SetDoNotSell(std::string_view text) { Record("SetDoNotSell", {std::string(text)}); }
void LocalOdeeo::OnApplicationPause(bool paused) { Record("OnApplicationPause", {fmt::to_string(paused)}); }

void LocalOdeeo::CreateAudioIconAd(std::string_view placementId) {
    Record("CreateAudioIconAd", {std::string(placementId)});
    // Before a successful start no placement comes into being, so PlacementCallbacks gives null
    // for this id and ShowAd does nothing beyond its record.
    if (!initialized_) return;
    Placement& placement = placements_[std::string(placementId)];
    // Creating an id again puts its fields back to their defaults, so the events, anchor and
    // colour have to be set up anew. The generation must be assigned after this.
    placement = {};
    placement.generation = ++nextGeneration;
    BecomeAvailable(std::string(placementId), placement.generation, kAvailableSeconds);
}

void LocalOdeeo::LinkIconToRect(std::string_view placementId, Ref<ui::Canvas>, Ref<ui::Element> anchor,
                                platform::OdeeoIconPosition, platform::OdeeoSizing) {
    Record("LinkIconToRect", {std::string(placementId), anchor ? anchor->object.name : ""});
    // Has an effect only after CreateAudioIconAd, as an unknown id is ignored here.
    if (Placement* placement = Find(placementId)) placement->anchor = anchor;
}

void LocalOdeeo::SetIconPosition(std::string_view placementId, platform::OdeeoIconPosition, int x, int y) {
    Record("SetIconPosition", {std::string(placementId), fmt::to_string(x), fmt::to_string(y)});
}

void LocalOdeeo::SetProgressBarColor(std::string_view placementId, Color color) {
    if (Placement* placement = Find(placementId)) placement->progress = color;
}

void LocalOdeeo::SetActionButtonPosition(std::string_view, platform::OdeeoActionButtonPosition) {}

// Null for an unknown id. The pointer must not be kept past RemoveAd, which destroys the events
// with the placement.
platform::OdeeoPlacementEvents* LocalOdeeo::PlacementCallbacks(std::string_view placementId) {
    Placement* placement = Find(placementId);
    return placement ? &placement->events : nullptr;
}

void LocalOdeeo::BecomeAvailable(const std::string& placementId, int generation, float delay) {
    context_.Later(
        [this, placementId, generation] {
            Placement* placement = Find(placementId);
            // The switch is read when the delay ends, not when it starts. A withheld ad isn't
            // tried again by itself.
            if (!placement || placement->generation != generation || switches.withholds) return;
            // Set before the event, so that a handler may call ShowAd straight away.
            placement->available = true;
            placement->events.availabilityChanged.Raise(true, R"({"placement":")" + placementId + R"("})");
        },
        delay);
}

void LocalOdeeo::ShowAd(std::string_view placementId) {
    Record("ShowAd", {std::string(placementId)});
    Placement* placement = Find(placementId);
    if (!placement) return;
    const std::string id(placementId);
    const int generation = placement->generation;
    // A refusal is reported from a later task, not from inside this call, and an ad already
    // showing carries on undisturbed.
    if (!placement->available || placement->showing) {
        return context_.Later([this, id, generation] {
            Placement* again = Find(id);
            if (again && again->generation == generation)
                again->events.showFailed.Raise(id, "NotAvailable", "no ad is ready");
        });
    }
    // An ad is used up by showing it. The next can be ready 8 seconds after this call at the
    // earliest: 6.5 until Finish and 1.5 until it is available.
    placement->available = false;
    placement->showing = true;
    const int turn = adsPlayed_++;
    // Without an anchor there is no icon and no jingle, yet the ad runs its full time and raises
    // its events.
    if (placement->anchor) {
        const auto tapped = [this, id, generation] {
            Record("click", {id});
            context_.Later([this, id, generation] {
                if (Placement* again = Find(id); again && again->generation == generation) again->events.click.Raise();
            });
        };
        placement->icon = &AudioAdView::AddIcon(placement->anchor->object, TestProduct::InTurn(turn),
                                                placement->progress, kAdSeconds, turn, tapped)
                               .object;
    }
    context_.Later([this, id, generation, turn] {
        Placement* again = Find(id);
        if (!again || again->generation != generation) return;
        again->events.show.Raise();
        again->events.impression.Raise({.sessionId = fmt::format("desktop-{}", turn),
                                        .placementType = "AudioIconAd",
                                        .placementId = id,
                                        .country = "us",
                                        .transactionId = fmt::format("test-{}", turn),
                                        .payableAmount = 0.002});
        // Handlers of the events above may remove or recreate the placement, so it is looked up
        // again before its events are used.
        if (Placement* still = Find(id); still && still->generation == generation)
            still->events.availabilityChanged.Raise(false, "");
    });
    context_.Later([this, id, generation] { Finish(id, generation); }, kAdSeconds);
}

void LocalOdeeo::Finish(const std::string& placementId, int generation) {
    Placement* placement = Find(placementId);
    // Drops the timer of an ad that has been removed or recreated in the meantime.
    if (!placement || placement->generation != generation || !placement->showing) return;
    placement->showing = false;
    if (placement->icon) placement->icon->Destroy();
    // The placement isn't touched after this event, since a handler may remove it; BecomeAvailable
    // checks the id and generation again.
    placement->events.close.Raise("Finished");
    BecomeAvailable(placementId, generation, kAvailableSeconds);
}

// Takes the icon away without raising a close event. Tasks still waiting for this placement then
// find nothing and end.
void LocalOdeeo::RemoveAd(std::string_view placementId) {
    Record("RemoveAd", {std::string(placementId)});
    Placement* placement = Find(placementId);
    if (!placement) return;
    if (placement->icon) placement->icon->Destroy();
    placements_.erase(placements_.find(placementId));
}

// ---- Audiomob

void LocalAudiomob::Record(std::string_view name, std::vector<std::string> args) {
    context_.calls.Add("audiomob", name, args);
}

void LocalAudiomob::PlayAd(std::string_view adUnitId) {
    Record("PlayAd", {std::string(adUnitId)});
    // The conditions are checked when the delay is over, so a banner enabled during it still
    // counts. Withholding is tested first and decides which failure is reported.
    context_.Later(
        [this, unit = std::string(adUnitId)] {
            if (switches.withholds) return adFailed.Raise(unit, platform::AudiomobFailure::RequestFailed);
            if (!banner_ || playing_ != 0) return adFailed.Raise(unit, platform::AudiomobFailure::PlaybackFailed);
            Start(unit);
        },
        kStartSeconds);
}

void LocalAudiomob::Start(const std::string& /*adUnitId*/) {
    const int sequence = ++sequence_;
    playing_ = sequence;
    const int turn = adsPlayed_++;
    // The offsets set this network apart from Odeeo: its first ad shows the product at index 3
    // with jingle 1, Odeeo's the one at index 0 with jingle 0.
    view_ = &AudioAdView::AddBanner(banner_->object, TestProduct::InTurn(turn + 3), kAdSeconds, kSkippableAfter,
                                    turn + 1, [this] { Skip(); })
                 .object;
    playbackStatusChanged.Raise(sequence, platform::AudiomobStatus::Started);
    context_.Later(
        [this, sequence] {
            // If ad 1 was skipped and ad 2 now plays, the timer of ad 1 compares 2 with 1 and
            // leaves ad 2 alone.
            if (playing_ == sequence) End(platform::AudiomobStatus::Finished);
        },
        kAdSeconds);
}

void LocalAudiomob::Skip() {
    Record("Skip");
    if (playing_ != 0) End(platform::AudiomobStatus::Skipped);
}

void LocalAudiomob::BannerDisabled(platform::AudiomobBanner& banner) {
    // Only the banner in use stops the ad; disabling another one changes nothing.
    if (banner_.Get() == &banner && playing_ != 0) End(platform::AudiomobStatus::Stopped);
}

// Callers make sure that an ad is playing. Clearing playing_ first keeps the ad's timer from
// ending it a second time, and the number is saved for the status, which is raised from a later
// task when the view is already destroyed.
void LocalAudiomob::End(platform::AudiomobStatus status) {
    const int sequence = std::exchange(playing_, 0);
    if (view_) view_->Destroy();
    context_.Later([this, sequence, status] { playbackStatusChanged.Raise(sequence, status); });
}

}  // namespace desktop
