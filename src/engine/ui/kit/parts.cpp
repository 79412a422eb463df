/*
 * Makes the objects that the builders dress, and gives them their first shape. NewPart sees to it
 * that the parent has an element, adds the child and hands it to Shape, which asks what layout
 * places it. A parent therefore needs its row or column before its children are made.
 */
#include "engine/ui/kit/parts.h"

#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {

void Shape(Element& element, Extent extent) {
    using enum Extent::Kind;
    element.SetSize(extent.size);
    if (extent.kind == Fixed) return;
    if (!element.PlacingLayout()) {
        // A Wide part outside a layout keeps the size set above.
        if (extent.kind != Wide) element.Fill();
        return;
    }
    const std::optional<Axis> line = LineAround(element);
    if (extent.kind == Greedy) element.SetGrow({1, 1});
    if (extent.kind == Wide && line == Vertical) element.SetGrow({1, 0});
    if (extent.kind == Content) {
        element.SetFit(true, true);
        element.SetGrow(line == Vertical ? Vec2(1, 0) : Vec2(0, 1));
    }
}

}  // namespace

std::optional<Axis> LineAround(const Element& element) {
    const auto* line = dynamic_cast<const LineLayout*>(element.PlacingLayout());
    return line ? std::optional(line->GetAxis()) : std::nullopt;
}

Object& NewPart(Parent parent, std::string name, Extent extent) {
    if (!Element::Find(parent.object)) {
        // An On target gets the extent meant for the widget itself; a mere parent gets one for a
        // container.
        Shape(Element::Of(parent.object), parent.isTarget ? extent : Extent{Extent::Kind::Content});
    }
    if (parent.isTarget) return parent.object;
    Object& child = parent.object.AddChild(std::move(name));
    Shape(Element::Of(child), extent);
    return child;
}

Image& AddSurface(Object& object, std::string_view sprite) {
    Image& image = object.Add<Image>();
    image.showsWhenEmpty = false;
    image.SetMode(DrawMode::Sliced);
    image.SetSprite(theme::GetSprite(sprite));
    return image;
}

}  // namespace ui
