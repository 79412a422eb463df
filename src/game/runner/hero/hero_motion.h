// How the hero runs, turns, jumps and lands. A plain value that touches no object, so a copy can be played ahead.
#pragma once

#include <optional>

#include "game/runner/track/level_segment.h"

namespace runner {

// Units and seconds. See docs/runner-track.md before changing any: the patterns leave little room.
struct HeroTuning {
    float PlayerSpeed = 10;
    float Gravity = 46;
    float JumpSpeed = 15.5f;
    float DoubleJumpSpeed = 16;
};

// What a ray straight down has found.
struct Ground {
    BlockHandle block;
    float height = 0;
    Vec3 blockPosition;
};

struct HeroMotion {
    enum class Leap { None, Jump, DoubleJump };

    // The ground is looked for from this far above the feet.
    static constexpr float kProbeHeight = 6;

    Vec3 position;
    float vSpeed = 0;
    bool goingRight = true;
    bool touchGround = true;
    bool wasOut = false;  // he has been over a gap, and not above a block since
    bool inJump = false;
    bool hasDoubleJumped = false;
    bool quickSand = false;
    BlockHandle currentBlock;
    float floorDist = 0;

    bool CanTurn() const;
    void Turn() { goingRight = currentBlock.segment->GoingRight; }
    Leap TryJump(const HeroTuning& tuning);

    // With `steers`, he drifts back to the middle of the track.
    void Advance(const HeroTuning& tuning, float seconds, bool steers);
    // Lands on the ground, and rides along with it. True when that has ended a jump.
    bool Meet(const std::optional<Ground>& ground);
    // Stops him at the side of a block whose top he has missed.
    void LatteralCollideOnBlock(const LevelSegment& segment, const LevelBlock& block, Vec3 blockPosition);

private:
    BlockHandle lastBlockHit_;
    Vec3 lastBlockPos_;
};

}  // namespace runner
