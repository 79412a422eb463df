#include "engine/ui/widgets/readouts.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ui {
namespace {

// Scales the borders with the height, which keeps the ends of a pill half circles.
void KeepEndsRound(Image& image, float height) {
    constexpr float kSpritePixelsPerCanvasUnit = 100;
    const Ref<Sprite> sprite = image.GetSprite();
    if (!sprite || height <= 0) return;
    image.SetBorderDensity(sprite->Size().y * kSpritePixelsPerCanvasUnit / sprite->pixelsPerUnit / height);
}

}  // namespace

BarWidget::BarWidget() { element.resized.Add(this, &BarWidget::ShowValue); }

void BarWidget::SetValue(float value) {
    value_ = std::isnan(value) ? 0 : Clamp01(value);
    ShowValue();
}

void BarWidget::SetProgress(int64_t done, int64_t total) {
    SetValue(total > 0 ? static_cast<float>(done) / total : 0);
    label->SetText(fmt::format("{} / {}", done, total));
}

void BarWidget::ShowValue() {
    if (!fill) return;
    const float height = element.Height();
    if (const Ref<Image> track = object.Get<Image>()) KeepEndsRound(*track, height);
    KeepEndsRound(*fill, height);
    // The fill starts as a dot, since it cannot be narrower than its two ends.
    fill->SetEnabled(value_ > 0);
    fill->element.SetAnchors(BottomLeft, {value_, 1});
    fill->element.SetOffsets({0, 0}, {(1 - value_) * height, 0});
}

void CounterWidget::SetValue(int64_t value) { label->SetText(fmt::format("{}", fmt::group_digits(value))); }

}  // namespace ui
