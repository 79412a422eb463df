// What the player's hands do, polled. The answers change only at the start of a frame, and a press and its release
// never fall into the same frame. Places are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/input/key.h"

// One finger, from the frame in which it lands to the frame in which it lifts. The mouse with its left button down is
// a finger too.
struct Touch {
    // Cancelled is an end that the player did not mean, such as the app being paused: it must not click.
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int id = 0;  // the lowest number that was free when the finger landed
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 startPosition;
    bool secondButton = false;  // the mouse pressed with its right button: it never clicks a button

    bool IsDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

// One step of typing. Held keys repeat.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    Kind kind = Kind::Insert;
    std::string text;  // UTF-8, for Insert
};

class Input {
public:
    // In order of landing, with those that lifted in this frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch* FindTouch(int id);
    // While off, a finger that lands beside another is ignored.
    static void SetMultiTouch(bool enabled);

    // The primary pointer is the finger with id 0. Between presses its position follows the mouse.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    static Vec2 PointerPosition();

    // Notches in this frame; y is positive away from the player.
    static Vec2 Wheel();
    // Plays two fingers around `place` over the next few frames. They spread for positive notches and close for
    // negative ones. A view that zooms calls this when the wheel turns over it.
    static void Pinch(Vec2 place, float notches);

    // W, A, S and D also act as the arrow keys. All other letters, and those of the four that a trick holds, count
    // as letters only while Ctrl is held.
    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    static bool AnyKeyPressed();

    // While one lives, a letter that the game binds to a development trick needs Ctrl even where it also steers, so
    // that a player who steers with it never sets the trick off.
    class Trick {
    public:
        explicit Trick(Key letter);
        Trick(const Trick&) = delete;
        Trick& operator=(const Trick&) = delete;
        ~Trick();

    private:
        Key letter_;
    };

    // "Horizontal" and "Vertical" are -1, 0 or 1 by the arrow keys. "Mouse X" and "Mouse Y" are the pointer's movement
    // in this frame, in tens of pixels. Any other name throws.
    static float Axis(std::string_view name);

    // While a field takes text, keys are mute and arrive as edits instead. Entry ends with its owner at the latest.
    static void BeginTextEntry(Owner field);
    // Does nothing when another field has taken over.
    static void EndTextEntry(const Owner& field);
    static bool IsEnteringText();
    static std::span<const TextEdit> TextEdits();

    // While any Shield exists, the answers above are those of idle hands. Only the interface's pointer events go on,
    // so whoever raises a shield also covers the screen with a surface.
    class Shield {
    public:
        Shield();
        Shield(const Shield&) = delete;
        Shield& operator=(const Shield&) = delete;
        ~Shield();
    };
    static std::span<const Touch> UnshieldedTouches();

    // Presses that land on `place` (screen pixels) within so many seconds of unscaled time are dropped, with their
    // moves and release. For a button that went by itself: a tap that was on its way to it must not reach what lies
    // beneath. The latest call replaces those before.
    static void IgnorePressesFor(float seconds, Rect place);
    // Ends that for `place` before its time, as when the button there comes back.
    static void StopIgnoringPressesAt(Rect place);
    // Whether a press that landed here now would be dropped.
    static bool IgnoresPressAt(Vec2 place);
    // For whoever raised the shield, such as a dialog that the back key closes.
    static bool UnshieldedKeyReleased(Key key);
};
