/*
 * Both gauges turn a number into geometry. The bar moves the right edge of its rectangle as soon
 * as a setter is called, while the pie compares its public fields with private copies each frame
 * and rebuilds its fan of triangles when one has changed.
 */
#include "game/runner/effects/gauges.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "game/runner/images/image_manager.h"

namespace runner {

namespace {

constexpr float kDentWidth = 64;

void SetRightEdge(Object& object, float width) {
    ui::Element& element = ui::Element::Of(object);
    const Vec2 min = element.OffsetMin();
    element.SetOffsets(min, {min.x + width, element.OffsetMax().y});
}

}  // namespace

void ProgressBar::SetValue(float value) {
    // The stored value starts at -1, so a first call with 0 still draws.
    if (value == value_) return;
    value_ = value;
    Redraw();
}

void ProgressBar::SetNumDents(float dents) {
    if (dents <= 0) throw std::invalid_argument("A bar needs a positive number of dents");
    numDents_ = dents;
    Redraw();
}

void ProgressBar::Redraw() {
    SetRightEdge(object, FullWidth * std::max(value_, 0.0f));
    if (!DentsTransform) return;
    // With a width of 100 and 5 dents, d is 100 / 320 = 0.3125. The row is then laid out 320 wide,
    // which is 5 dents of 64, and the scale brings it back to 100.
    const float d = FullWidth / (numDents_ * kDentWidth);
    const Vec3 scale = DentsTransform->LocalScale();
    DentsTransform->SetLocalScale({d, scale.y, scale.z});
    SetRightEdge(*DentsTransform, FullWidth / d);
}

void PieGauge::AtCreation() {
    if (!Texture_) Texture_ = OptimizedTextureLoader::GetCachedTexture("timer_front_img", 512, 512);
    SetColor(kWhite);
}

void PieGauge::EachFrame() {
    if (forceUpdate || Value != value_ || Radius != radius_ || UVScale != uvScale_) {
        value_ = Value;
        radius_ = Radius;
        uvScale_ = UVScale;
        forceUpdate = false;
        cleared_ = false;
        MarkGeometryDirty();
    }
}

void PieGauge::AtDisable() {
    cleared_ = true;
    MarkGeometryDirty();
    ui::Graphic::AtDisable();
}

void PieGauge::FillVertices(ui::VertexBuffer& buffer) {
    triangles_ = 0;
    if (cleared_) return;
    const float total = Value * 2 * kPi;
    const float step = 2 * kPi / sides;
    // Position and texture coordinate flip together, so the direction of filling changes but the
    // picture is not mirrored.
    const float flip = ReverseX ? -1.0f : 1.0f;
    const Color32 white{255, 255, 255, 255};
    // The triangles name the centre as vertex 0, so the buffer must come in empty.
    buffer.vertices.push_back({.position = {0, 0}, .uv = {0.5f, 0.5f}, .color = white});
    auto rim = [&](float t) {
        buffer.vertices.push_back(
            {.position = {flip * Radius * std::sin(t), Radius * std::cos(t)},
             .uv = {0.5f + flip * UVScale * 0.5f * std::sin(t), 0.5f + UVScale * 0.5f * std::cos(t)},
             .color = white});
        const auto last = static_cast<uint32_t>(buffer.vertices.size() - 1);
        if (last >= 2) {
            buffer.AddTriangle(0, last - 1, last);
            ++triangles_;
        }
    };
    int k = 0;
    // A quarter has steps at 0, 22.5, 45 and 67.5 degrees, then the exact end at 90: four
    // triangles. The small margin avoids a sliver when the end falls on a step.
    for (; static_cast<float>(k) * step < total - 1e-5f; ++k) rim(static_cast<float>(k) * step);
    rim(total);
    if (k == 0) {
        // Nothing of the circle: one empty triangle.
        rim(total);
    }
}

}  // namespace runner
