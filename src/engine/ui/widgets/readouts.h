// Widgets that show a number: the progress bar and the currency counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/element.h"

namespace ui {

class BarWidget : public ElementComponent {
public:
    Ref<Image> fill;
    Ref<Text> label;

    BarWidget();

    // In 0..1.
    float Value() const { return value_; }
    void SetValue(float value);
    // Also writes "120 / 200" on it.
    void SetProgress(int64_t done, int64_t total);

private:
    void ShowValue();

    float value_ = 0;
};

class CounterWidget : public ElementComponent {
public:
    Ref<Image> icon;
    Ref<Text> label;
    Ref<ButtonWidget> plus;  // empty unless it was asked for

    // Written as "1,250".
    void SetValue(int64_t value);
};

}  // namespace ui
