/*
 * Flies a ball back along a segment, from beyond its end towards its start, and hides it once it
 * is out of view. Launch sets the pose, the direction and a zeroed distance; Fly then moves the
 * ball by the elapsed time and does nothing while it is hidden.
 */
#include "game/runner/run/fire_ball.h"

#include "engine/scene/object.h"
#include "game/runner/track/level_segment.h"

namespace runner {

namespace {

constexpr float kHeight = 3.47f;
constexpr float kBeyond = 15;
constexpr float kMargin = 0.15f;
constexpr float kLongestFlight = 200;

}  // namespace

bool FireBall::IsShown() const { return object.IsActiveSelf(); }
Vec3 FireBall::Position() const { return object.LocalPosition(); }
void FireBall::Hide() { object.SetActive(false); }

void FireBall::Launch(const LevelSegment& segment) {
    const Vec3 along = Heading(segment.GoingRight);
    travel_ = -along;
    flown_ = 0;
    object.SetLocalPosition(segment.EndPosition + Vec3(0, kHeight, 0) + along * kBeyond);
    object.SetLocalScale({segment.GoingRight ? 1 : -1, 1, 1});
    object.SetLocalEuler({0, HeadingYaw(segment.GoingRight), 0});
    object.SetActive(true);
}

void FireBall::Fly(float seconds) {
    if (!IsShown()) return;
    const Vec3 before = object.LocalPosition();
    const Vec3 after = before + travel_ * FireBallSpeed * seconds;
    object.SetLocalPosition(after);
    flown_ += FireBallSpeed * seconds;
    // This limit also ends the flight when toViewport is not set; at a speed of 10 it is reached
    // after 20 seconds.
    if (flown_ > kLongestFlight) {
        Hide();
        return;
    }
    // The ball starts 15 beyond the segment's end, where it may still be off the screen, so the
    // view is not tested until it has covered that stretch.
    if (!toViewport || flown_ < kBeyond) return;
    // Off the screen on the side that it is heading for.
    const Vec3 now = toViewport(after);
    const Vec3 way = now - toViewport(before);
    const bool gone = (way.x > 0 && now.x > 1 + kMargin) || (way.x < 0 && now.x < -kMargin) ||
                      (way.y < 0 && now.y < -kMargin) || (way.y > 0 && now.y > 1 + kMargin);
    if (gone) Hide();
}

}  // namespace runner
