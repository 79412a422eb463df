/*
 * Each frame first drops the touches that ended in the last one and makes the rest stationary,
 * then applies queued changes until one must wait. touches_ and fingers_ share their indices, so
 * both must grow and shrink together.
 */
#include "engine/input/touchscreen.h"

#include <algorithm>

using Phase = Touch::Phase;

void Touchscreen::BeginFrame(std::optional<Rect> ignoredPlace) {
    ignoredPlace_ = ignoredPlace;
    AgeTouches();
    pointerDelta_ = {};
    for (; !queue_.empty() && !MustWait(queue_.front()); queue_.pop_front()) Apply(queue_.front());
}

const Touch* Touchscreen::Find(int id) const {
    auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

void Touchscreen::AgeTouches() {
    // Backwards, so that erasing does not shift the entries still to be visited.
    for (int i = std::ssize(touches_) - 1; i >= 0; --i) {
        if (touches_[i].IsDown()) continue;
        touches_.erase(touches_.begin() + i);
        fingers_.erase(fingers_.begin() + i);
    }
    for (Touch& touch : touches_) {
        touch.phase = Phase::Stationary;
        touch.delta = {};
    }
}

// A finger shows its landing and its lifting for a whole frame each, however fast the player or slow the frame.
bool Touchscreen::MustWait(const Change& change) {
    if (change.kind == Change::Kind::CancelAll) return std::ranges::count(touches_, Phase::Began, &Touch::phase) > 0;
    const Touch* touch = TouchOf(change.finger);
    // Press, move and release in one batch give a frame with Began, then one with Ended that
    // carries the move's delta. A finger that lifted can land again only once its old touch is
    // gone.
    return touch && (touch->phase == Phase::Began || !touch->IsDown());
}

void Touchscreen::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::Press: Press(change.finger, change.place, change.secondButton); break;
        case Change::Kind::Move: Move(change.finger, change.place); break;
        case Change::Kind::Release:
            if (Touch* touch = TouchOf(change.finger)) touch->phase = Phase::Ended;
            break;
        case Change::Kind::CancelAll:
            for (Touch& touch : touches_) {
                if (touch.IsDown()) touch.phase = Phase::Cancelled;
            }
            break;
    }
}

void Touchscreen::Press(Finger finger, Vec2 place, bool secondButton) {
    // A dropped press leaves no record, so the finger's later moves and release find no touch to
    // change.
    if ((ignoredPlace_ && ignoredPlace_->Contains(place)) || TouchOf(finger) ||
        (!multiTouch && std::ranges::any_of(touches_, &Touch::IsDown)))
        return;
    int id = 0;
    while (Find(id)) ++id;
    touches_.push_back({.id = id, .position = place, .startPosition = place, .secondButton = secondButton});
    fingers_.push_back(finger);
    // Set without adding to pointerDelta_, as the jump to a landing is no movement.
    if (id == 0) pointer_ = place;
}

void Touchscreen::Move(Finger finger, Vec2 place) {
    Touch* touch = TouchOf(finger);
    if (touch && touch->position != place) {
        touch->phase = Phase::Moved;
        // Summed, as several moves may fall into one frame: from x 10 to 13 to 18 gives 8.
        touch->delta += place - touch->position;
        touch->position = place;
    }
    // A mouse without a touch steers the pointer only while no touch has id 0.
    bool isPrimary = touch ? touch->id == 0 : finger == InputFeed::kMouse && !Find(0);
    if (!isPrimary) return;
    pointerDelta_ += place - pointer_;
    pointer_ = place;
}

Touch* Touchscreen::TouchOf(Finger finger) {
    auto found = std::ranges::find(fingers_, finger);
    return found == fingers_.end() ? nullptr : &touches_[found - fingers_.begin()];
}
