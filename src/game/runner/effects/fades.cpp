/*
 * Fades, flashes and sparkles run as tweens on a component's own object. The fading methods pass
 * through Begin, which picks the picture or text and shows the object, and they end in
 * OnFadeOutComplete, which fixes the colour and may hide the object again. The one-colour flash
 * and the sparkle work apart from that path: the first switches its picture on and off, the second
 * runs on a timer checked each frame.
 */
#include "game/runner/effects/fades.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace runner {

namespace {

constexpr const char* kNothingToFade = "No component found to fade or flash";

// Sparkles draw from a sequence of their own, so that they leave the game's chance as it is.
RandomGenerator& SparkleChance() {
    static RandomGenerator chance(0xB1196);
    return chance;
}

}  // namespace

void FadingScript::AtStart() {
    if (!LaunchFadeInOnStart) return;
    Tween::DelayedCall(this, DelayOfFadeInAtStart, [this] { ApplyFadeOnStart(); }).Unscaled();
}

void FadingScript::ApplyFadeOnStart() { FadeFromTo({1, 1, 1, 0}, {1, 1, 1, 1}, FadeInAtStartDuration, {}, false); }

ui::Graphic* FadingScript::Target() {
    if (Ref<ui::Image> image = object.Get<ui::Image>()) return image.Get();
    if (Ref<ui::Text> text = object.Get<ui::Text>()) return text.Get();
    return nullptr;
}

void FadingScript::OnFadeOutComplete(Color end, const FadingEndCallback& callback) {
    if (ui::Graphic* graphic = Target()) graphic->SetColor(end);
    // The callback comes last, so it finds the final colour set and the object already switched
    // off, and may itself start a new fade.
    if (fadingOut_) object.SetActive(false);
    if (callback) callback();
}

ui::Graphic* FadingScript::Begin(bool fadeOut) {
    fadingOut_ = fadeOut;
    object.SetActive(true);
    ui::Graphic* graphic = Target();
    if (!graphic) {
        Log::Warning(kNothingToFade);
        return nullptr;
    }
    // A fade still running would go on writing the same colour as the new one.
    Tweens::Kill(*graphic);
    return graphic;
}

void FadingScript::FadeFromTo(Color colorStart, Color colorEnd, float duration, FadingEndCallback callback,
                              bool FadeOut) {
    ui::Graphic* graphic = Begin(FadeOut);
    if (!graphic) return;
    graphic->SetColor(colorStart);
    TweenColor(*graphic, colorEnd, duration).WithEase(Ease::Linear).OnComplete([this, colorEnd, callback] {
        OnFadeOutComplete(colorEnd, callback);
    });
}

void FadingScript::FadeTo(Color color, float duration, bool FadeOut, FadingEndCallback callback) {
    ui::Graphic* graphic = Begin(FadeOut);
    if (!graphic) return;
    TweenColor(*graphic, color, duration).WithEase(Ease::Linear).OnComplete([this, color, callback] {
        OnFadeOutComplete(color, callback);
    });
}

void FadingScript::Flash(Color colorStart, Color colorEnd, float durationA, float durationB) {
    ui::Graphic* graphic = Begin(true);
    if (!graphic) return;
    graphic->SetColor(colorStart);
    TweenColor(*graphic, colorEnd, durationA).WithEase(Ease::Linear);
    // The way back waits for the way out: with durations 0.1 and 0.3 it starts at 0.1 s and ends
    // at 0.4 s.
    TweenColor(*graphic, colorStart, durationB)
        .WithEase(Ease::Linear)
        .WithDelay(durationA)
        .OnComplete([this, colorEnd] { OnFadeOutComplete(colorEnd, {}); });
}

// Between flashes the picture is not drawn at all: even clear, it left a pale square over what lies behind the panel.
void Flash::AtStart() {
    flashImage_ = object.Get<ui::Image>();
    if (flashImage_) flashImage_->SetEnabled(false);
}

void Flash::FlashNow() {
    if (!flashImage_) return;
    flashImage_->SetEnabled(true);
    flashImage_->SetColor({1, 1, 0, 0.15f});
    Tweens::Kill(*flashImage_);
    // The lambda holds the picture rather than this component, and tests it in case it has gone by
    // then.
    TweenColor(*flashImage_, {1, 1, 1, 0}, 0.07f).WithEase(Ease::OutQuad).OnComplete([image = flashImage_] {
        if (image) image->SetEnabled(false);
    });
}

void BlingScript::AtStart() {
    object.SetLocalScale(0);
    ScheduleNextBling();
}

void BlingScript::ScheduleNextBling() { nextBling_ = Time::Now() + SparkleChance().Range(0.45f, 6.0f); }

void BlingScript::EachFrame() {
    // The start value of 1e300 keeps the sparkle still until a time has been drawn.
    if (Time::Now() <= nextBling_ || !object.IsActive()) return;
    blingSequence_.Kill();
    // Growing and shrinking take 0.15 + 0.3 = 0.45 s, which is also the shortest wait that
    // ScheduleNextBling draws.
    blingSequence_ = Tween::Sequence(this)
                         .Append(TweenScale(object, SparkleChance().Range(0.5f, 1.0f), 0.15f))
                         .Append(TweenScale(object, 0.0f, 0.3f));
    ScheduleNextBling();
}

}  // namespace runner
