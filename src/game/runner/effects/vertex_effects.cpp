/*
 * These effects work on vertices after the picture or text has laid them out, moving them or
 * tinting them. Shear and curve watch their inputs each frame and mark the geometry dirty only on
 * a change; the gradient has no such watch.
 */
#include "game/runner/effects/vertex_effects.h"

#include "engine/scene/object.h"
#include "engine/ui/element.h"

namespace runner {

namespace {

Color32 Tinted(Color32 color, Color tint) {
    // Adding a half rounds to the nearest value, so 255 at 0.5 gives 128; the clamp keeps the cast
    // within a byte.
    auto scale = [](uint8_t channel, float by) { return static_cast<uint8_t>(Clamp(channel * by + 0.5f, 0, 255)); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

}  // namespace

void ShearImage::FillVertices(ui::VertexBuffer& buffer) {
    ui::Image::FillVertices(buffer);
    const float height = element.Size().y;
    if (height == 0) return;
    for (size_t i = 0; i < buffer.vertices.size() && i < 4; ++i) {
        Vec2& position = buffer.vertices[i].position;
        // With a centred rectangle the bottom edge stays and the top moves by ShearX * 100, or 25
        // units at 0.25. The next line uses the x already moved, so the order matters.
        position.x += ShearX * 100 * (height / 2 + position.y) / height;
        position.y += position.x * ShearY;
    }
}

void ShearImage::EachFrame() {
    if (ShearX == prevX_ && ShearY == prevY_) return;
    prevX_ = ShearX;
    prevY_ = ShearY;
    MarkGeometryDirty();
}

float TextCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            return span <= 0 ? keys[i].y : Lerp(keys[i - 1].y, keys[i].y, (time - keys[i - 1].x) / span);
        }
    }
    return keys.back().y;
}

void CurvedText::AtEnable() {
    FitCurve();
    ui::VertexModifier::AtEnable();
}

void CurvedText::FitCurve() {
    const float width = element.Size().x;
    if (width == fittedWidth_ || curveForText.keys.empty()) return;
    fittedWidth_ = width;
    curveForText.keys.back().x = width;
    MarkGeometryDirty();
}

void CurvedText::EachFrame() { FitCurve(); }

void CurvedText::Modify(ui::VertexBuffer& buffer) {
    if (!IsRunning()) return;
    // Vertices are measured from the pivot and the curve from the left edge: at width 300 and
    // pivot 0.5, x = -150 reads the curve at 0.
    const float start = element.Size().x * element.Pivot().x;
    for (ui::Vertex& vertex : buffer.vertices) {
        vertex.position.y += curveForText.Evaluate(start + vertex.position.x) * curveMultiplier;
    }
}

void Gradient::Modify(ui::VertexBuffer& buffer) {
    if (!IsRunning() || buffer.vertices.empty()) return;
    std::vector<ui::Vertex> list = buffer.TriangleList();
    for (size_t i = 0; i < list.size(); ++i) {
        // Six vertices make a quad, and its first, second and last are taken as the left edge.
        const size_t k = i % 6;
        list[i].color = Tinted(list[i].color, k == 0 || k == 1 || k == 5 ? vertex1 : vertex2);
    }
    buffer.SetTriangleList(std::move(list));
}

}  // namespace runner
