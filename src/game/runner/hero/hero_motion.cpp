/*
 * Moves the hero by plain arithmetic on his position and speed. Advance applies gravity and the
 * run, and Meet compares his height with the ground found below to settle whether he stands, falls
 * or lands. TryJump and CanTurn then rely on the flags and the floor distance that Meet leaves
 * behind.
 */
#include "game/runner/hero/hero_motion.h"

namespace runner {

namespace {

constexpr float kAirborne = 0.1f;  // above the ground by this much, he no longer stands on it
constexpr float kTurnReach = 1;    // he may turn this high above the ground, at the end of a fall
constexpr float kSlowSpeed = 0.2f;
constexpr float kSteering = 5;  // the larger, the slower he drifts back to the middle

Vec3 Across(bool goingRight) { return goingRight ? kRight : kForward; }

}  // namespace

bool HeroMotion::CanTurn() const {
    // The block is tested first, because the rest of the condition, and Turn after it, read its
    // segment.
    return currentBlock && currentBlock.segment->GoingRight != goingRight &&
           (touchGround || (floorDist > 0 && floorDist < kTurnReach));
}

HeroMotion::Leap HeroMotion::TryJump(const HeroTuning& tuning) {
    if (touchGround) {
        inJump = true;
        vSpeed = quickSand ? tuning.JumpSpeed / 2 : tuning.JumpSpeed;
        hasDoubleJumped = false;
        return Leap::Jump;
    }
    // A second leap needs a first: running off an edge leaves inJump false. The new speed replaces
    // that of the fall, so the leap is as strong late as early.
    if (inJump && !hasDoubleJumped) {
        hasDoubleJumped = true;
        vSpeed = tuning.DoubleJumpSpeed;
        return Leap::DoubleJump;
    }
    return Leap::None;
}

void HeroMotion::Advance(const HeroTuning& tuning, float seconds, bool steers) {
    Vec3 heading = Heading(goingRight);
    if (steers && currentBlock) {
        const Vec3 start = currentBlock.segment->StartPosition;
        const float offset = goingRight ? position.x - start.x : position.z - start.z;
        // One unit off the middle, the mix is 5 ahead to 1 sideways, or about 0.98 and 0.2 of a
        // step once normalized. Normalizing keeps his pace the same however far he has strayed.
        heading = heading * kSteering - Across(goingRight) * offset;
        heading = Length(heading) < 0.00001f ? Vec3() : Normalized(heading);
    }
    vSpeed -= tuning.Gravity * seconds;
    const float step = tuning.PlayerSpeed * (quickSand ? kSlowSpeed : 1) * seconds;
    position.x += heading.x * step;
    position.z += heading.z * step;
    position.y += vSpeed * seconds;
}

bool HeroMotion::Meet(const std::optional<Ground>& ground) {
    if (!ground) {
        currentBlock = {};
        touchGround = false;
        // From here he cannot land until he has been at least kAirborne above a block. Otherwise a
        // block whose top is above his feet would lift him out of the gap.
        wasOut = true;
        quickSand = false;
        return false;
    }
    floorDist = position.y - ground->height;
    if (floorDist >= kAirborne) {
        touchGround = false;
        wasOut = false;
    }
    bool landed = false;
    // Only a falling hero is set down; without the test on vSpeed, a jump would be cancelled in
    // its first moments.
    if (floorDist < kAirborne && vSpeed < 0 && !wasOut) {
        // Read before the flags are reset below. A fall that began without a jump does not count.
        landed = !touchGround && inJump;
        position.y = ground->height;
        hasDoubleJumped = false;
        inJump = false;
        touchGround = true;
        vSpeed = 0;
    }
    // A moving platform carries him.
    if (ground->block == lastBlockHit_ && touchGround) position += ground->blockPosition - lastBlockPos_;
    lastBlockHit_ = ground->block;
    lastBlockPos_ = ground->blockPosition;
    return landed;
}

void HeroMotion::LatteralCollideOnBlock(const LevelSegment& segment, const LevelBlock& block, Vec3 blockPosition) {
    if (goingRight != segment.GoingRight) return;
    const Vec3 heading = Heading(segment.GoingRight);
    const Vec3 r = position - segment.StartPosition;
    if (std::abs(Dot(r, Across(segment.GoingRight))) > 2) return;
    const bool low = block.StepsDown() || block.Type == BlockType::spikes;
    const float top = blockPosition.y + (low ? 2.23f : 3.33f);
    if (position.y >= top) return;
    const float along = Dot(r, heading);
    const float center = Dot(blockPosition - segment.StartPosition, heading);
    // With the block's centre at 10, its near side counts as 8: a hero at 8.5 is moved back by
    // 0.5.
    if (along > center - 2 && along < center + 1.5f) position -= heading * (along - (center - 2));
}

}  // namespace runner
