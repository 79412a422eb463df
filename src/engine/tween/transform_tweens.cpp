/*
 * Builds tweens that write an object's transform at each step, in world or local space. Absolute
 * ones work out each value from a start read as they begin, while those built on Relative change
 * the present value by the difference since the last step. Shakes draw their random offsets at
 * creation, so loops and restarts repeat the same shake. Steps hold their own copies, since the
 * begin function is gone after its one call.
 */
#include "engine/tween/transform_tweens.h"

#include "base/random.h"
#include "engine/scene/object.h"

// These capture the object by reference: a tween never steps once its target is gone.
namespace {

Vec3 PositionIn(const Object& object, TweenSpace space) {
    return space == TweenSpace::World ? object.Position() : object.LocalPosition();
}

void SetPositionIn(Object& object, TweenSpace space, Vec3 position) {
    space == TweenSpace::World ? object.SetPosition(position) : object.SetLocalPosition(position);
}

Quat RotationIn(const Object& object, TweenSpace space) {
    return space == TweenSpace::World ? object.Rotation() : object.LocalRotation();
}

void SetRotationIn(Object& object, TweenSpace space, Quat rotation) {
    space == TweenSpace::World ? object.SetRotation(rotation) : object.SetLocalRotation(rotation);
}

Tween Move(Object& object, TweenSpace space, Vec3 to, float seconds) {
    return TweenProperty(
        object, [&object, space] { return PositionIn(object, space); },
        [&object, space](Vec3 position) { SetPositionIn(object, space, position); }, to, seconds);
}

Tween MoveAlong(Object& object, TweenSpace space, TweenAxis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    auto set = [&object, space, index](float value) {
        // The whole position is read afresh at each step and one axis replaced, so tweens of x and
        // y can run side by side.
        Vec3 position = PositionIn(object, space);
        position[index] = value;
        SetPositionIn(object, space, position);
    };
    return TweenProperty(
        object, [&object, space, index] { return PositionIn(object, space)[index]; }, set, to, seconds);
}

Tween Rotate(Object& object, TweenSpace space, Quat to, float seconds) {
    return Tween(object, seconds, [=, &object]() -> Tween::Step {
        return [=, &object, from = RotationIn(object, space)](float progress) {
            // slerp takes the shorter way round and goes past `to` when the ease overshoots.
            // Normalizing keeps rounding from leaving the quaternion off unit length.
            SetRotationIn(object, space, glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

Tween Rotate(Object& object, TweenSpace space, Vec3 degrees, float seconds, TurnWay way) {
    // From a reading of 350 to 10 degrees, the shortest way turns 20 degrees forward, while the
    // way below runs the angle down through 340.
    if (way == TurnWay::Shortest) return Rotate(object, space, FromEuler(degrees), seconds);
    return TweenProperty(
        object, [&object, space] { return ToEuler(RotationIn(object, space)); },
        [&object, space](Vec3 angles) { SetRotationIn(object, space, FromEuler(angles)); }, degrees, seconds);
}

// Hands `apply` the previous and the present progress, so that it can add only the difference.
template <class Apply>
Tween Relative(Object& object, float seconds, Apply apply) {
    return Tween(object, seconds, [apply]() -> Tween::Step {
        // `shown` lives on in the stored step. Moving from 0.25 to 0.6 passes on that pair, and a
        // rewind then passes 0.6 and 0, which takes back what was added.
        return [apply, shown = 0.0f](float progress) mutable { apply(std::exchange(shown, progress), progress); };
    });
}

// Measures the whole way, then walks it stretch by stretch. With points at 0, 3 and 7 on a line
// and progress 0.5, 3.5 is left; the first stretch uses up 3, and the result lies 0.5 / 4 into the
// second. From progress 1 on it is exactly the last point. Needs at least one point.
Vec3 PointAlong(const std::vector<Vec3>& points, float progress) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    float left = length * progress;
    for (size_t i = 1; i < points.size() && progress < 1; ++i) {
        const float stretch = Distance(points[i - 1], points[i]);
        if (left < stretch) return Lerp(points[i - 1], points[i], left / stretch);
        left -= stretch;
    }
    return points.back();
}

// The turning points of a shake, from rest to rest.
std::vector<Vec3> ShakeOffsets(const Shake& shake) {
    // At least two swings, so that a turning point lies between the two rests. The defaults give
    // 10 * 0.3, so 3 swings and 4 offsets.
    const int swings = std::max(2, TruncateToInt(shake.vibrato * shake.seconds));
    std::vector<Vec3> offsets(swings + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // When fading over 3 swings, the reaches are the full strength and then two thirds of it.
        const float reach = shake.strength * (shake.fadeOut ? 1 - float(i - 1) / swings : 1);
        const float tilt = Random::Range(-shake.randomness, shake.randomness);
        offsets[i] = AngleAxis(tilt, kUp) * AngleAxis(angle, kForward) * kRight * reach;
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

// Swings through the offsets from the value that `read` gives as the tween begins, and ends on that value.
template <class Rest, class Apply>
Tween ShakeWith(Object& object, const Shake& shake, Rest (Object::*read)() const, Apply apply) {
    auto begin = [&object, read, apply, offsets = ShakeOffsets(shake)]() -> Tween::Step {
        return [=, &object, rest = (object.*read)()](float progress) {
            // With 4 offsets, progress 0.5 gives place 1.5, half way through swing 1. The clamp
            // keeps an overshooting ease within the offsets, and at progress 1 the minimum below
            // stays on swing 2, which ends at rest.
            const float place = Clamp01(progress) * (offsets.size() - 1);
            const size_t swing = std::min(size_t(place), offsets.size() - 2);
            const float along = Eased(Ease::OutQuad, place - swing);
            apply(object, rest, Interpolate(offsets[swing], offsets[swing + 1], along));
        };
    };
    return Tween(object, shake.seconds, begin).WithEase(Ease::Linear);
}

}  // namespace

Tween TweenPosition(Object& object, Vec3 to, float seconds) { return Move(object, TweenSpace::World, to, seconds); }

Tween TweenPosition(Object& object, TweenAxis axis, float to, float seconds) {
    return MoveAlong(object, TweenSpace::World, axis, to, seconds);
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
    return Move(object, TweenSpace::Local, to, seconds);
}

Tween TweenLocalPosition(Object& object, TweenAxis axis, float to, float seconds) {
    return MoveAlong(object, TweenSpace::Local, axis, to, seconds);
}

Tween TweenMoveBy(Object& object, Vec3 offset, float seconds, TweenSpace space) {
    return Relative(object, seconds, [=, &object](float before, float now) {
        SetPositionIn(object, space, PositionIn(object, space) + offset * (now - before));
    });
}

Tween TweenRotation(Object& object, Quat to, float seconds) { return Rotate(object, TweenSpace::World, to, seconds); }

Tween TweenRotation(Object& object, Vec3 degrees, float seconds, TurnWay way) {
    return Rotate(object, TweenSpace::World, degrees, seconds, way);
}

Tween TweenLocalRotation(Object& object, Quat to, float seconds) {
    return Rotate(object, TweenSpace::Local, to, seconds);
}

Tween TweenLocalRotation(Object& object, Vec3 degrees, float seconds, TurnWay way) {
    return Rotate(object, TweenSpace::Local, degrees, seconds, way);
}

Tween TweenTurnBy(Object& object, Vec3 degrees, float seconds, TweenSpace space) {
    return Relative(object, seconds, [=, &object](float before, float now) {
        // Euler turns about several axes do not simply add, so the turn so far is taken off and
        // the new one put on in full. World turns multiply from the left and local ones from the
        // right, which places the undo directly against the old turn.
        const Quat undo = Inverse(FromEuler(degrees * before));
        const Quat turn = FromEuler(degrees * now);
        const Quat present = RotationIn(object, space);
        const Quat turned = space == TweenSpace::World ? turn * undo * present : present * undo * turn;
        SetRotationIn(object, space, glm::normalize(turned));
    });
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return TweenProperty(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); }, to,
        seconds);
}

Tween TweenScale(Object& object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

Tween TweenJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    auto begin = [=, &object]() -> Tween::Step {
        return [=, &object, from = object.Position()](float progress) {
            // With 2 jumps of height 3, progress 0.25 lies at 0.5 in its arc, and the lift is 4 *
            // 3 * 0.5 * 0.5 = 3, the peak. At either end of an arc it is 0, so each jump lands on
            // the straight line.
            const float inArc = Repeat(progress * jumps, 1);
            object.SetPosition(Interpolate(from, to, progress) + kUp * (4 * height * inArc * (1 - inArc)));
        };
    };
    return Tween(object, seconds, begin).WithEase(Ease::Linear);
}

Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds, TweenSpace space) {
    return Tween(object, seconds, [&object, space, points = std::move(points)]() mutable -> Tween::Step {
        // The start is known only now, after the delay. Show calls this once, so one point is
        // added, and PointAlong has a point even if the list given was empty.
        points.insert(points.begin(), PositionIn(object, space));
        return [=, &object](float progress) { SetPositionIn(object, space, PointAlong(points, progress)); };
    });
}

Tween TweenShake(Object& object, Shake shake) {
    return ShakeWith(object, shake, &Object::LocalPosition,
                     [](Object& shaken, Vec3 rest, Vec3 offset) { shaken.SetLocalPosition(rest + offset); });
}

Tween TweenShakeRotation(Object& object, Shake shake) {
    // The offset's three components serve as degrees, turned about the object's own axes.
    return ShakeWith(object, shake, &Object::LocalRotation,
                     [](Object& shaken, Quat rest, Vec3 offset) { shaken.SetLocalRotation(rest * FromEuler(offset)); });
}

Tween TweenShakeScale(Object& object, Shake shake) {
    return ShakeWith(object, shake, &Object::LocalScale,
                     [](Object& shaken, Vec3 rest, Vec3 offset) { shaken.SetLocalScale(rest + offset); });
}
