// The fingers behind Input: turns presses, moves and releases into one record for each finger and frame.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

class Touchscreen {
public:
    using Finger = InputFeed::Finger;

    struct Change {
        enum class Kind { Press, Move, Release, CancelAll };
        Kind kind;
        Finger finger = InputFeed::kMouse;
        Vec2 place;
        bool secondButton = false;
    };

    bool multiTouch = true;

    void Queue(Change change) { queue_.push_back(change); }
    // A finger that lands on `ignoredPlace` is dropped, and so are its moves and its release.
    void BeginFrame(std::optional<Rect> ignoredPlace = std::nullopt);

    std::span<const Touch> Touches() const { return touches_; }
    const Touch* Find(int id) const;
    Vec2 PointerPosition() const { return pointer_; }
    Vec2 PointerDelta() const { return pointerDelta_; }

private:
    void AgeTouches();
    bool MustWait(const Change& change);
    void Apply(const Change& change);
    void Press(Finger finger, Vec2 place, bool secondButton);
    void Move(Finger finger, Vec2 place);
    Touch* TouchOf(Finger finger);

    std::deque<Change> queue_;
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // parallel to touches_
    Vec2 pointer_;
    Vec2 pointerDelta_;
    std::optional<Rect> ignoredPlace_;
};
