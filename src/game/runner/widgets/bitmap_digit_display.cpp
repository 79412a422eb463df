/*
 * Turns numbers into label text, and builds such labels sized to their content, with a floor on
 * how far they may shrink.
 */
#include "game/runner/widgets/bitmap_digit_display.h"

#include "engine/scene/object.h"
#include "engine/ui/kit/parts.h"

namespace runner {

namespace {

// As small as the kit's labels may shrink.
constexpr float kSmallestScale = 0.6f;

}  // namespace

void BitmapDigitDisplay::SetValue(int64_t value) {
    // A text set through SetTextValue stays when the remembered number comes again.
    if (value == value_) return;
    value_ = value;
    SetText(std::to_string(value));
}

ui::Built<BitmapDigitDisplay> Digits(ui::Parent parent, std::string name, const ui::TextStyle& style) {
    BitmapDigitDisplay& digits =
        ui::NewPart(parent, std::move(name), {ui::Extent::Kind::Content}).Add<BitmapDigitDisplay>(style);
    digits.SetSmallestScale(kSmallestScale);
    return ui::Built(digits);
}

}  // namespace runner
