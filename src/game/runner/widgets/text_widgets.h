// Small helpers that the runner's screens can put beside a label: a font size that fits, a count-down or count-up to
// a date, and a colour that can blink.
#pragma once

#include <string>

#include "base/color.h"
#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace runner {

enum class FittingType { FitHeight, FitWidth, FitBoth };

// Shrinks the label beside it from MaxSize until its text fits its rectangle, down to MinSize.
class BestFitStaticFont : public Component {
public:
    static constexpr int kMostTries = 1000;

    FittingType FitType = FittingType::FitWidth;
    int MinSize = 10;
    int MaxSize = 30;

    void UpdateSize();
    // Every one beside a label below the root, inactive ones too.
    static void UpdateFontSizes(Object& root);
    static void UpdateFontSize(ui::Text& text);

private:
    void AtStart() override;
    void AtEnable() override;
    ui::Text& Label();
    // The largest size at which the text is no larger than its rectangle along the axis; MinSize when none is.
    void Fit(bool widthwise);

    bool hasStarted_ = false;
};

// Shows the time left until a date, or the time since one, at every physics step.
class TimerText : public Component {
public:
    Ref<ui::Text> TextComponent;
    std::string TextTemplate;  // a text key with one placeholder; without one, the time alone
    bool CountUp = false;
    std::string TextAtTimeUp;  // a text key; without one, the time stops at zero
    bool ShortTime = false;

    void SetReferenceDate(DateTime date) { referenceDate_ = date.ToUtc(); }

private:
    void EachPhysicsStep() override;

    DateTime referenceDate_;
};

// Colours a label named "Text" below it, and can make it blink.
class PoppingTextScript : public Component {
public:
    static constexpr float kBlinkSeconds = 0.1f;

    Color BlinkColor{1, 1, 0, 1};

    void SetColor(Color color, bool blink);

private:
    void EachFrame() override;

    Ref<ui::Text> textComponent_;
    Color color_ = kWhite;
    bool blink_ = false, blinking_ = false;
    float lastBlink_ = 0;
};

}  // namespace runner
