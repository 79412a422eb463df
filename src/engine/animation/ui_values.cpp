// What clips can drive in the interface.
#include "engine/animation/animated_value.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

namespace {

using ui::Element;

// Keys count from the resting offset, so one clip can serve elements in different places. Only the
// first two components are used.
const AnimatedValueRegistration kSlide({
    .name = "slide",
    .get = [](Object& node) { return Vec4(Element::Of(node).Offset(), 0, 0); },
    .set = [](Object& node, Vec4 value) { Element::Of(node).SetOffset(Vec2(value)); },
    .combine = AnimatedValue::Sum,
});

// Moves both anchors, so that a key of 1 is the parent's width or height on any screen.
const AnimatedValueRegistration kShift({
    .name = "shift",
    .get = [](Object& node) { return Vec4(Element::Of(node).AnchorMin(), Element::Of(node).AnchorMax()); },
    .set =
        [](Object& node, Vec4 value) {
            // A key lands equally on both anchors, so the span between them stays: resting anchors
            // at 0.25 and 0.75 with a key of 1 become 1.25 and 1.75.
            Element::Of(node).SetAnchors({value.x, value.y}, {value.z, value.w});
        },
    .combine = [](Vec4 rest, Vec4 key) { return rest + Vec4(key.x, key.y, key.x, key.y); },
});

// Relative to rest as well: a key changes the extra size the element already has and does not
// replace it.
const AnimatedValueRegistration kSize({
    .name = "size",
    .get = [](Object& node) { return Vec4(Element::Of(node).ExtraSize(), 0, 0); },
    .set = [](Object& node, Vec4 value) { Element::Of(node).SetExtraSize(Vec2(value)); },
    .combine = AnimatedValue::Sum,
});

// Of the node and all beneath it.
const AnimatedValueRegistration kAlpha({
    .name = "alpha",
    .get = [](Object& node) { return Vec4(node.GetOrAdd<ui::Group>().Alpha()); },
    .set = [](Object& node, Vec4 value) { node.GetOrAdd<ui::Group>().SetAlpha(value.x); },
});

// The node must already have a Graphic, whereas alpha adds its Group on demand. Without a combine,
// a key is the color itself and not a change to it.
const AnimatedValueRegistration kColor({
    .name = "color",
    .get = [](Object& node) { return node.Get<ui::Graphic>()->GetColor().ToVec4(); },
    .set =
        [](Object& node, Vec4 value) {
            node.Get<ui::Graphic>()->SetColor({value.r, value.g, value.b, value.a});
        },
});

// Needs an Image on the node. Only x is written back, so a track for a single other axis has no
// effect.
const AnimatedValueRegistration kFill({
    .name = "fill",
    .get = [](Object& node) { return Vec4(node.Get<ui::Image>()->FillAmount()); },
    .set = [](Object& node, Vec4 value) { node.Get<ui::Image>()->SetFillAmount(value.x); },
});

}  // namespace
