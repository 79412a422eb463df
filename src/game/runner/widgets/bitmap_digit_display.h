// A label for scores, prices and counters, which redraws only when its number or text changes.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/kit/built.h"
#include "engine/ui/text/text.h"

namespace runner {

class BitmapDigitDisplay : public ui::Text {
public:
    using Text::Text;

    int64_t Value() const { return value_; }
    void SetValue(int64_t value);
    const std::string& TextValue() const { return GetText(); }
    // Leaves Value as it is.
    void SetTextValue(std::string text) { SetText(std::move(text)); }

private:
    int64_t value_ = std::numeric_limits<int32_t>::min();  // so that the first number always shows
};

// A builder, like ui::Label.
ui::Built<BitmapDigitDisplay> Digits(ui::Parent parent, std::string name, const ui::TextStyle& style);

}  // namespace runner
