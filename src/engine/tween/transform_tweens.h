// Tweens of an object's position, rotation and scale. The object is their target.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

class Object;

enum class TweenAxis : char { X, Y, Z };
enum class TweenSpace : char { World, Local };

enum class TurnWay : char {
    Shortest,
    // Each Euler angle runs from its reading in 0..360 to the number given, however many turns away that is.
    Whole,
};

struct Shake {
    float seconds = 0.3f;
    float strength = 1;
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees by which a swing may miss the opposite side
    bool fadeOut = true;
};

Tween TweenPosition(Object& object, Vec3 to, float seconds);
Tween TweenPosition(Object& object, TweenAxis axis, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Object& object, TweenAxis axis, float to, float seconds);
// Relative: it adds to whatever else moves the object.
Tween TweenMoveBy(Object& object, Vec3 offset, float seconds, TweenSpace space = TweenSpace::Local);

Tween TweenRotation(Object& object, Quat to, float seconds);
Tween TweenRotation(Object& object, Vec3 degrees, float seconds, TurnWay way = TurnWay::Shortest);
Tween TweenLocalRotation(Object& object, Quat to, float seconds);
Tween TweenLocalRotation(Object& object, Vec3 degrees, float seconds, TurnWay way = TurnWay::Shortest);
// Relative, about the world's axes or the object's own, and through the whole angle.
Tween TweenTurnBy(Object& object, Vec3 degrees, float seconds, TweenSpace space = TweenSpace::Local);

Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);

// To a world position in arcs of the given height. Linear unless told otherwise.
Tween TweenJump(Object& object, Vec3 to, float height, int jumps, float seconds);
// From where the object is through the points, in straight lines at an even pace.
Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds, TweenSpace space = TweenSpace::World);
// Shakes the local position, and ends where it began.
Tween TweenShake(Object& object, Shake shake);
// The same for the local rotation, with a strength in degrees, and for the local scale.
Tween TweenShakeRotation(Object& object, Shake shake);
Tween TweenShakeScale(Object& object, Shake shake);
