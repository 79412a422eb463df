// What builders take and give: a parent of any kind, and a Ref to the new widget that can place it in the same line.
#pragma once

#include <concepts>
#include <string>

#include "engine/ui/element.h"

namespace ui {

// Where a builder builds: an object, a component, a Ref to either, or what another builder gave.
struct Parent {
    Object& object;
    bool isTarget = false;

    Parent(Object& object) : object(object) {}
    Parent(Component& component) : object(component.object) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(*ref) {}
};

// Makes a builder build on the object itself, not on a new child: `ui::Cell(ui::On(root), "")`.
inline Parent On(Parent target) {
    target.isTarget = true;
    return target;
}

namespace placing {

void At(Element& element, Vec2 anchor, Vec2 inset);
void Pin(Element& element, Vec2 anchor, Vec2 offset);
void Fill(Element& element, Rect share, Margins margins);
void Along(Element& element, Vec2 edge, float thickness, Margins margins);
void Size(Element& element, Axis axis, float size);
void Grow(Element& element, float weight);
void Tint(Element& element, Color color);

}  // namespace placing

// Converts to Ref<T>, Ref<Object>, Ref<ui::Element> and Object&.
template <class T>
class Built : public Ref<T> {
public:
    Built() = default;
    explicit Built(T& component) : Ref<T>(component) {}

    Object& GetObject() const { return (*this)->object; }
    Element& GetElement() const { return Element::Of(GetObject()); }
    operator Object&() const { return GetObject(); }
    operator Ref<Object>() const { return *this ? &GetObject() : nullptr; }
    operator Ref<Element>() const
        requires(!std::same_as<T, Element>)
    {
        return *this ? &GetElement() : nullptr;
    }

    // ---- These four take it out of its parent's row, column or grid.

    // In a corner, at an edge or in the middle. x and y count inwards from an edge, or right and up from the middle.
    Built At(Vec2 anchor, float x = 0, float y = 0) const { return placing::At(GetElement(), anchor, {x, y}), *this; }
    // With its middle on a point of the parent, moved right and up: for badges, and for things that turn or pulse.
    Built Pin(Vec2 anchor, float x = 0, float y = 0) const { return placing::Pin(GetElement(), anchor, {x, y}), *this; }
    // Over the whole parent, or over a share of it.
    Built Fill(Margins margins = {}, Rect share = {{0, 0}, {1, 1}}) const {
        return placing::Fill(GetElement(), share, margins), *this;
    }
    // As a strip along the Top, Bottom, Left or Right.
    Built Along(Vec2 edge, float thickness, Margins margins = {}) const {
        return placing::Along(GetElement(), edge, thickness, margins), *this;
    }

    // ---- A size replaces filling, fitting and growing on its axis.

    Built Size(float width, float height) const { return Width(width).Height(height); }
    Built Size(float side) const { return Size(side, side); }
    Built Width(float width) const { return placing::Size(GetElement(), Horizontal, width), *this; }
    Built Height(float height) const { return placing::Size(GetElement(), Vertical, height), *this; }
    // Takes a share of the spare room along its row or column.
    Built Grow(float weight = 1) const { return placing::Grow(GetElement(), weight), *this; }
    // Takes the full room across its row or column.
    Built Stretch() const { return placing::Grow(GetElement(), 0), *this; }

    Built Tint(Color color) const { return placing::Tint(GetElement(), color), *this; }
    Built Turned(float degrees) const { return GetObject().SetLocalEuler({0, 0, degrees}), *this; }
    Built Named(std::string name) const { return GetObject().name = std::move(name), *this; }
    Built Hidden() const { return GetObject().SetActive(false), *this; }

    // For buttons: `.OnClick(&popup, &Popup::Claim)` or `.OnClick(popup, [&popup] { ... })`.
    template <class Subscriber, class Handler>
    Built OnClick(Subscriber&& owner, Handler handler) const {
        return (*this)->clicked.Add(owner, std::move(handler)), *this;
    }
};

}  // namespace ui
