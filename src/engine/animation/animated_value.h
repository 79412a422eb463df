// What a clip can drive, by name. The engine knows "move", "turn", "scale" and "active", and for the interface "slide",
// "shift", "size", "alpha", "color" and "fill". A game component adds its own beside its code:
//
//     const AnimatedValueRegistration kGlow(AnimatedField<&Lamp::glow>("glow"));
#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/object.h"

struct AnimatedValue {
    enum class Blend : char {
        Smooth,
        Angles,  // degrees; a cross-fade takes the short way round
        Switch,  // keeps each key's value until the next
    };

    std::string name;
    Vec4 (*get)(Object& node);
    void (*set)(Object& node, Vec4 value);

    // For keys that are relative to the node's value at rest, which lets figures of any build share a clip: how the two
    // are combined, and the key that changes nothing.
    Vec4 (*combine)(Vec4 rest, Vec4 key) = nullptr;
    Vec4 neutral{0};

    Blend blend = Blend::Smooth;

    // Throws for an unknown name.
    static const AnimatedValue& Named(std::string_view name);
    static Vec4 Sum(Vec4 rest, Vec4 key) { return rest + key; }
};

struct AnimatedValueRegistration {
    explicit AnimatedValueRegistration(AnimatedValue value);
};

namespace animated_field {

inline Vec4 Widen(float value) { return Vec4(value); }
inline Vec4 Widen(Color value) { return value.ToVec4(); }
inline void Assign(float& field, Vec4 value) { field = value.x; }
inline void Assign(Color& field, Vec4 value) { field = {value.r, value.g, value.b, value.a}; }

template <class Holder, class Type>
Type& Of(Object& node, Type Holder::*field) {
    return (*node.Get<Holder>()).*field;
}

}  // namespace animated_field

// For a public float or Color of a component.
template <auto Field>
AnimatedValue AnimatedField(std::string name) {
    using namespace animated_field;
    return {.name = std::move(name),
            .get = [](Object& node) { return Widen(Of(node, Field)); },
            .set = [](Object& node, Vec4 value) { Assign(Of(node, Field), value); }};
}
