/*
 * Carries out the placing calls of a `Built` handle on its element. One group floats the element
 * out of its parent's layout and sets the anchors, pivot, size and offsets itself; the other sets
 * a size or a growth without floating it. Calls can be chained and a later one replaces what it
 * touches, so Fill followed by Height gives a centred strip of full width.
 */
#include "engine/ui/kit/built.h"

#include "engine/ui/image.h"
#include "engine/ui/kit/parts.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"

namespace ui::placing {
namespace {

// For what filled its parent, is then placed, and has no content to take a size from.
constexpr float kFallbackSize = 160;

bool IsStretched(const Element& element, Axis axis) { return element.AnchorMin()[axis] != element.AnchorMax()[axis]; }

void SetFit(Element& element, Axis axis, bool fits) {
    element.SetFit(axis == Horizontal ? fits : element.Fits(Horizontal),
                   axis == Vertical ? fits : element.Fits(Vertical));
}

// A panel counts, since it may be given a row or column to wrap.
bool HasContent(const Element& element) {
    // An image in another mode, such as an icon, does not count and falls back to 160.
    const Ref<Image> image = element.object.Get<Image>();
    return element.GetLayout() || element.object.Get<Text>() || (image && image->Settings().mode == DrawMode::Sliced);
}

void Place(Element& element, Vec2 anchor, Vec2 pivot, Vec2 offset) {
    element.SetFloating(true);
    // Read before the anchors change, because an axis that is not stretched keeps this size.
    Vec2 size = element.Size();
    for (Axis axis : {Horizontal, Vertical}) {
        if (!IsStretched(element, axis)) continue;
        SetFit(element, axis, HasContent(element));
        size[axis] = kFallbackSize;
    }
    element.SetAnchor(anchor);
    element.SetPivot(pivot);
    element.SetSize(size);
    element.SetOffset(offset);
}

}  // namespace

void At(Element& element, Vec2 anchor, Vec2 inset) {
    // The pivot equals the anchor, so the element's own corner meets the parent's. Anchor (1, 1)
    // with inset (10, 20) gives the offset (-10, -20).
    Place(element, anchor, anchor, inset * Vec2(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1));
}

void Pin(Element& element, Vec2 anchor, Vec2 offset) { Place(element, anchor, Center, offset); }

void Fill(Element& element, Rect share, Margins margins) {
    element.SetFloating(true);
    element.SetFit(false, false);
    element.Fill(margins);
    element.SetAnchors(share.min, share.Max());
}

void Along(Element& element, Vec2 edge, float thickness, Margins margins) {
    const Axis thin = edge.x == Center.x ? Vertical : Horizontal;
    Rect share{{0, 0}, {1, 1}};
    share.min[thin] = edge[thin];
    share.size[thin] = 0;
    Fill(element, share, margins);
    Vec2 min = element.OffsetMin(), max = element.OffsetMax();
    // The margin at the edge stays and the other side follows from it: at the top, a max of -4 and
    // a thickness of 28 give a min of -32.
    if (edge[thin] == 1) {
        min[thin] = max[thin] - thickness;
    } else {
        max[thin] = min[thin] + thickness;
    }
    element.SetOffsets(min, max);
}

void Size(Element& element, Axis axis, float size) {
    SetFit(element, axis, false);
    Vec2 grow = element.Grow(), min = element.AnchorMin(), max = element.AnchorMax();
    grow[axis] = 0;
    // Anchors that meet end the stretch: 0 and 1 both become 0.5.
    min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
    element.SetGrow(grow);
    element.SetAnchors(min, max);
    element.SetSize(axis, size);
}

void Grow(Element& element, float weight) {
    const std::optional<Axis> line = LineAround(element);
    if (!line) throw std::logic_error(element.object.Path() + " is in no row or column, so it cannot grow");
    Vec2 grow = element.Grow();
    // A weight of 0, which Stretch passes, fills the axis across the line instead.
    if (weight > 0) {
        grow[*line] = weight;
    } else {
        grow[Across(*line)] = 1;
    }
    element.SetGrow(grow);
}

void Tint(Element& element, Color color) {
    if (Graphic* graphic = element.GetGraphic()) graphic->SetColor(color);
}

}  // namespace ui::placing
