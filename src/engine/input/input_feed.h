// The way into Input, shared by the window's events, scripts and tests. What is fed takes effect at the start of the
// next frame, in order. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "engine/input/key.h"

class InputFeed {
public:
    // Any number that tells a finger from the others that are down.
    using Finger = std::int64_t;
    static constexpr Finger kMouse = -1;

    // The mouse may press with its second button in place of the first.
    static void Press(Vec2 place, Finger finger = kMouse, bool secondButton = false);
    // The mouse may also move while it is not pressed.
    static void Move(Vec2 place, Finger finger = kMouse);
    static void Release(Finger finger = kMouse);
    static void TurnWheel(Vec2 notches);

    // Keys as they are on the keyboard, before any translation. A second KeyDown is the key repeating.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string text);

    // Cancels every touch and lets go of every key.
    static void CancelAll();

    // Each frame calls this first of all.
    static void BeginFrame();
};
