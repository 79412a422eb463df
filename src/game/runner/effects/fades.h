// Fades, flashes and sparkles of a picture or a text.
#pragma once

#include <functional>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ui {
class Graphic;
}

namespace runner {

// Fades the colour of its object's picture or text, or flashes it; may fade in by itself at the start.
class FadingScript : public Component {
public:
    using FadingEndCallback = std::function<void()>;

    bool LaunchFadeInOnStart = false;
    float DelayOfFadeInAtStart = 0;
    float FadeInAtStartDuration = 0.5f;

    bool FadingOut() const { return fadingOut_; }
    // From the colour that it has now. With `FadeOut`, the object is switched off at the end.
    void FadeTo(Color color, float duration, bool FadeOut = false, FadingEndCallback callback = {});
    void FadeFromTo(Color colorStart, Color colorEnd, float duration, FadingEndCallback callback = {},
                    bool FadeOut = false);
    // There and back, and then it is hidden, in the end colour.
    void Flash(Color colorStart, Color colorEnd, float durationA, float durationB);
    void ApplyFadeOnStart();

private:
    void AtStart() override;
    // The picture, else the text; null for neither.
    ui::Graphic* Target();
    // Shows the object and stops its fade; null, with a warning, when there is nothing to fade.
    ui::Graphic* Begin(bool fadeOut);
    void OnFadeOutComplete(Color end, const FadingEndCallback& callback);

    bool fadingOut_ = false;
};

// A short yellow flash on its picture.
class Flash : public Component {
public:
    void FlashNow();

private:
    void AtStart() override;

    Ref<ui::Graphic> flashImage_;
};

// A sparkle that grows and vanishes now and then.
class BlingScript : public Component {
public:
    void ScheduleNextBling();
    void OnActivate() { ScheduleNextBling(); }

private:
    void AtStart() override;
    void EachFrame() override;

    double nextBling_ = 1e300;
    Tween blingSequence_;
};

}  // namespace runner
