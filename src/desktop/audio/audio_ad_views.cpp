/*
 * Builds the two audio ad views from UI parts and moves their progress bar forward frame by frame.
 * AddIcon and AddBanner both add an AudioAdView to a new box, fill in its length and its
 * references, and start the jingle; EachFrame then works from those fields alone. The view doesn't
 * end itself when its time is up: whoever made it must destroy it.
 */
#include "desktop/audio/audio_ad_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "desktop/views/ad_parts.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

constexpr int kJingles = 3;
constexpr float kTrackHeight = 8;
constexpr float kLargestIcon = 104;

// Numbers past the last clip wrap round, so jingle 4 plays jingle_1. The number must not be
// negative, since the remainder would be negative too and name no clip of the set.
void PlayJingle(Object& view, int jingle) {
    auto& source = view.Add<AudioSource>();
    source.clip = Resources::Load<AudioClip>(fmt::format("desktop/ads/jingle_{}", jingle % kJingles));
    source.volume = 0.8f;
    source.Play();
}

// Returns the bar, not the track, because the bar is what EachFrame scales. Its pivot sits at x 0
// and its width scale starts at 0, so it grows from that end instead of from its middle.
Ref<Object> AddTrack(ui::Parent parent, Color color, float height) {
    auto track = ui::Picture(parent, "Track", "white").Along(ui::Bottom, height).Tint(kBlack.WithAlpha(0.3f));
    auto progress = ui::Picture(track, "Progress", "white").Fill().Tint(color);
    progress.GetElement().SetPivot({0, 0.5f});
    progress.GetObject().SetLocalScale(Vec3(0, 1, 1));
    return progress;
}

}  // namespace

AudioAdView& AudioAdView::AddIcon(Object& anchor, const TestProduct& product, Color progressColor, float seconds,
                                  int jingle, std::function<void()> tapped) {
    const ui::Element& room = ui::Element::Of(anchor);
    // The box is a square that fits the anchor and has an upper limit: an anchor of 160 by 90
    // gives 90, one of 300 by 200 gives 104.
    const float side = std::min({room.Width(), room.Height(), kLargestIcon});
    auto box = ui::Box(anchor, "OdeeoAudioAd").At(ui::TopLeft).Size(side);
    auto& view = box.GetObject().Add<AudioAdView>();
    view.seconds = seconds;
    ui::Icon(box, "Picture", product.Picture("_icon")).Fill();
    ui::Icon(box, "Note", "music", 36).Pin(ui::TopRight, -4, -4);
    view.progress = AddTrack(box, progressColor, kTrackHeight);
    auto& taps = ui::TouchArea(box, "Tap").GetObject().Add<ui::PointerEvents>();
    taps.clicked.Add(view, [tapped](ui::PointerEvent&) { tapped(); });
    PlayJingle(box, jingle);
    return view;
}

AudioAdView& AudioAdView::AddBanner(Object& area, const TestProduct& product, float seconds, float skippableAfter,
                                    int jingle, std::function<void()> skipped) {
    auto box = ui::Box(area, "AudiomobBanner").Fill();
    box.GetObject().Add<ui::Mask>();
    auto& view = box.GetObject().Add<AudioAdView>();
    view.seconds = seconds;
    view.skippableAfter = skippableAfter;
    AddBackdrop(box, product);
    AddShowpiece(box, product, 150).Pin(ui::Center, 0, 22);
    ui::Label(box, "Brand", kSloganStyle.Sized(30), product.name).Along(ui::Bottom, 44, {12, 22, 12, 0});
    auto mark = AddPill(box, "Mark", 18).At(ui::TopLeft, 8, 8);
    ui::Icon(mark, "Note", "music", 20);
    ui::Label(mark, "Text", {.size = 18}, "Ad");
    auto skip = ui::Button(box, "SkipAudioAd", {.text = "Skip", .look = theme::Neutral})
                    .At(ui::TopRight, 6, 6)
                    .Size(84, 56)
                    .OnClick(view, [skipped] { skipped(); });
    skip->label->SetFontSize(22);
    // Starts hidden and is stored in the view, so that EachFrame can show it once skippableAfter
    // has passed.
    view.skip = skip.Hidden();
    view.progress = AddTrack(box, theme::Gold, kTrackHeight);
    PlayJingle(box, jingle);
    return view;
}

void AudioAdView::EachFrame() {
    // Unscaled time keeps the bar in step with the ad's real length when the game slows or stops
    // its own clock.
    played_ += Time::UnscaledDelta();
    // After 3.25 of 6.5 seconds the scale is 0.5, and the clamp holds it at 1 if the view outlives
    // its time. The length must not be 0.
    if (progress) progress->SetLocalScale(Vec3(Clamp01(played_ / seconds), 1, 1));
    // A negative skippableAfter, the default, means the ad can't be skipped. Icons keep that
    // default and have no skip button.
    if (skip && skippableAfter >= 0 && played_ >= skippableAfter) skip->SetActive(true);
}

}  // namespace desktop
