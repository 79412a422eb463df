/*
 * Keeps text labels fitted, timed or blinking. Fitting sets the largest size, measures the text
 * against its element and searches downwards for a smaller one, laying out anew before each
 * measurement. The timer rewrites its label on every physics step from the UTC clock, so it keeps
 * no count of its own. The blinking text swaps two colours once SetColor has found its label.
 */
#include "game/runner/widgets/text_widgets.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "game/runner_platform/localization/localization_manager.h"

namespace runner {

// ---- Best fit

ui::Text& BestFitStaticFont::Label() { return *object.Get<ui::Text>(); }

void BestFitStaticFont::AtStart() {
    hasStarted_ = true;
    UpdateSize();
}

void BestFitStaticFont::AtEnable() {
    // The first fit is left to AtStart; later enablings fit again.
    if (hasStarted_) UpdateSize();
}

void BestFitStaticFont::UpdateSize() {
    ui::Text& text = Label();
    // Starting from the top lets a label grow back when its text gets shorter.
    text.SetFontSize(static_cast<float>(MaxSize));
    switch (FitType) {
        case FittingType::FitWidth: Fit(true); break;
        case FittingType::FitHeight: Fit(false); break;
        case FittingType::FitBoth:
            text.SetWraps(false);
            Fit(true);
            ui::UpdateLayouts();
            // Still too wide here means that even MinSize does not fit on one line, so the text
            // wraps and its height decides instead.
            if (text.PreferredWidth() > text.element.Size().x) {
                text.SetWraps(true);
                Fit(false);
            }
            break;
    }
}

void BestFitStaticFont::Fit(bool widthwise) {
    ui::Text& text = Label();
    const auto tooLarge = [&] {
        ui::UpdateLayouts();
        return widthwise ? text.PreferredWidth() > text.element.Size().x
                         : text.PreferredHeight() > text.element.Size().y;
    };
    if (!tooLarge()) return;
    int lo = MinSize;
    int hi = MaxSize;
    // Halves the range, with lo moving only to sizes that fit. From 10 to 20 where 12 is the
    // largest fit: 15 fails, 12 fits, 13 fails, and 12 is left. If nothing fits, MinSize is used.
    for (int tries = 0; lo < hi; ++tries) {
        if (tries == kMostTries) {
            Log::Warning(widthwise ? "Huge calculations in height" : "Huge calculations in width");
            break;
        }
        const int mid = (lo + hi) / 2;
        text.SetFontSize(static_cast<float>(mid));
        if (tooLarge()) {
            hi = mid - 1;
        } else if (lo == mid) {
            // With neighbours such as 12 and 13, mid rounds down to 12 again, so going on would
            // repeat the same step.
            break;
        } else {
            lo = mid;
        }
    }
    text.SetFontSize(static_cast<float>(lo));
}

void BestFitStaticFont::UpdateFontSizes(Object& root) {
    for (const Ref<BestFitStaticFont>& fit : root.GetAllInChildren<BestFitStaticFont>(Inactive::Include)) {
        if (fit->object.Get<ui::Text>()) fit->UpdateSize();
    }
}

void BestFitStaticFont::UpdateFontSize(ui::Text& text) {
    if (const Ref<BestFitStaticFont> fit = text.object.Get<BestFitStaticFont>()) fit->UpdateSize();
}

// ---- Timer

void TimerText::EachPhysicsStep() {
    if (!TextComponent) return;
    const DateTime now = Clock::UtcNow();
    const TimeSpan diff = CountUp ? now - referenceDate_ : referenceDate_ - now;
    const LocalizationManager& texts = LocalizationManager::Instance();
    if (diff > TimeSpan() || TextAtTimeUp.empty()) {
        // Without a text for the end, a countdown that has run out stays at zero instead of going
        // negative.
        const std::string time = texts.LocalizeTime(std::max(diff, TimeSpan()), ShortTime, false);
        TextComponent->SetText(TextTemplate.empty() ? time : texts.FormatVerbatim(TextTemplate, {time}));
    } else {
        TextComponent->SetText(texts.Localize(TextAtTimeUp));
    }
}

// ---- Popping text

void PoppingTextScript::SetColor(Color color, bool blink) {
    textComponent_ = nullptr;
    for (const Ref<ui::Text>& text : object.GetAllInChildren<ui::Text>(Inactive::Include)) {
        if (text->object.name == "Text") {
            textComponent_ = text;
            break;
        }
    }
    blink_ = blink;
    color_ = color;
    if (textComponent_) textComponent_->SetColor(color);
}

void PoppingTextScript::EachFrame() {
    if (!blink_ || !textComponent_) return;
    lastBlink_ += Time::Delta();
    if (lastBlink_ < kBlinkSeconds) return;
    textComponent_->SetColor(blinking_ ? color_ : BlinkColor);
    // Time beyond the interval is dropped, so a slow frame gives one colour change, not several.
    lastBlink_ = 0;
    blinking_ = !blinking_;
}

}  // namespace runner
