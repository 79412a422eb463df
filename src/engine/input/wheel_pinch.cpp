#include "engine/input/wheel_pinch.h"

#include <utility>

#include "engine/input/touchscreen.h"

namespace {

using Kind = Touchscreen::Change::Kind;

// Only one finger moves: two opposite drags would add up to nothing, which a view takes for a tap.
constexpr Touchscreen::Finger kStillFinger = -2;
constexpr Touchscreen::Finger kMovingFinger = -3;

// The fingers land close together, so that both are on the same view. In one leap, which a view does not count as
// zooming yet, they then get far enough apart to close again, and too far for a tap.
constexpr float kLandingGap = 2;
constexpr float kStartingGap = 160;
constexpr float kPixelsPerNotch = 8;
constexpr float kMostNotches = 10;

constexpr int kLandingFrame = 1;
constexpr int kLeapFrame = 2;
constexpr int kZoomFrames = 6;
// One frame of rest, or the view would be flung by the last movement.
constexpr int kLiftFrame = kLeapFrame + kZoomFrames + 2;

}  // namespace

void WheelPinch::Add(Vec2 place, float notches) {
    nextPlace_ = place;
    nextNotches_ = Clamp(nextNotches_ + notches, -kMostNotches, kMostNotches);
}

void WheelPinch::BeginFrame(Touchscreen& screen) {
    if (frame_ == 0) {
        if (nextNotches_ == 0) return;
        place_ = nextPlace_;
        notches_ = std::exchange(nextNotches_, 0);
    }
    ++frame_;
    if (frame_ == kLandingFrame) {
        screen.Queue({Kind::Press, kStillFinger, place_});
        screen.Queue({Kind::Press, kMovingFinger, place_ + Vec2(kLandingGap, 0)});
    } else if (frame_ < kLiftFrame) {
        float spread = Lerp(0.0f, notches_ * kPixelsPerNotch, float(frame_ - kLeapFrame) / kZoomFrames);
        screen.Queue({Kind::Move, kMovingFinger, place_ + Vec2(kStartingGap + spread, 0)});
    } else if (frame_ == kLiftFrame) {
        screen.Queue({Kind::Release, kMovingFinger});
        screen.Queue({Kind::Release, kStillFinger});
    } else {
        frame_ = 0;
    }
}
