/*
 * Keeps the table of animatable values by name and enters four for the scene node: position,
 * rotation, scale and active flag. Each entry converts between a node's own type and a Vec4, so
 * code that looks one up with Named handles them all alike.
 */
#include "engine/animation/animated_value.h"

#include <map>
#include <stdexcept>

namespace {

// Built on the first call, so a registration object in another source file can use it during
// static initialisation, whichever file comes first.
std::map<std::string, AnimatedValue, std::less<>>& Registry() {
    static std::map<std::string, AnimatedValue, std::less<>> registry;
    return registry;
}

Vec4 Flatten(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat AsRotation(Vec4 flat) { return {flat.w, flat.x, flat.y, flat.z}; }

const AnimatedValueRegistration kMove({
    .name = "move",
    .get = [](Object& node) { return Vec4(node.LocalPosition(), 0); },
    .set = [](Object& node, Vec4 value) { node.SetLocalPosition(Vec3(value)); },
    .combine = AnimatedValue::Sum,
});

// Values read and written are quaternions, but relative keys are Euler degrees, which combine
// turns into a rotation applied on the right of the rest pose.
const AnimatedValueRegistration kTurn({
    .name = "turn",
    .get = [](Object& node) { return Flatten(node.LocalRotation()); },
    .set = [](Object& node, Vec4 value) { node.SetLocalRotation(AsRotation(value)); },
    .combine = [](Vec4 rest, Vec4 degrees) { return Flatten(AsRotation(rest) * FromEuler(Vec3(degrees))); },
    .blend = AnimatedValue::Blend::Angles,
});

// Keys multiply the rest scale, so the neutral key is 1; the default of 0 would shrink the node to
// nothing.
const AnimatedValueRegistration kScale({
    .name = "scale",
    .get = [](Object& node) { return Vec4(node.LocalScale(), 1); },
    .set = [](Object& node, Vec4 value) { node.SetLocalScale(Vec3(value)); },
    .combine = [](Vec4 rest, Vec4 factor) { return rest * factor; },
    .neutral = Vec4(1),
});

const AnimatedValueRegistration kActive({
    .name = "active",
    .get = [](Object& node) { return Vec4(node.IsActiveSelf() ? 1 : 0); },
    .set = [](Object& node, Vec4 value) { node.SetActive(value.x > 0.5f); },
    .blend = AnimatedValue::Blend::Switch,
});

}  // namespace

// A name registered twice keeps the value assigned last.
AnimatedValueRegistration::AnimatedValueRegistration(AnimatedValue value) { Registry()[value.name] = value; }

const AnimatedValue& AnimatedValue::Named(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) throw std::invalid_argument(fmt::format("No animated value is named '{}'", name));
    return found->second;
}
