// What the builders have in common.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/kit/built.h"

namespace ui {

// The axis of the row or column that places the element.
std::optional<Axis> LineAround(const Element& element);

// How much room a new widget takes.
struct Extent {
    enum class Kind {
        Fixed,    // `size`
        Wide,     // `size`, but as wide as its column
        Content,  // all of a plain parent; in a line, the length of its content and the full room across
        Greedy,   // all that it can get
    };
    Kind kind = Kind::Fixed;
    Vec2 size{100, 100};
};

// A new child of the parent; or, for On, the object itself, which keeps any rectangle that it has.
Object& NewPart(Parent parent, std::string name, Extent extent);

// A nine-sliced sprite that stops the pointer.
Image& AddSurface(Object& object, std::string_view sprite);

}  // namespace ui
