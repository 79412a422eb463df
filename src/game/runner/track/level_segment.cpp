/*
 * Makes rows of blocks as plain data, at random or from a pattern, and works out where they can be
 * walked, leapt over or given a coin. Both GenerateNew forms settle the block types first and turn
 * spikes into cacti last. The leap tests rest on IsSafelyWalkable, and FindCoinPlacement rests on
 * them in turn. Only RaiseSpikes touches a placed object.
 */
#include "game/runner/track/level_segment.h"

#include <cmath>

#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"

namespace runner {

namespace {

constexpr float kHazardChance = 0.7f;
constexpr float kStairsChance = 0.2f;
constexpr float kCactusChance = 0.6f;  // a spike turns into a cactus above this draw

BlockType PlainOrStairs() { return Random::Value() < kStairsChance ? BlockType::stairs : BlockType::block; }

bool CanStepDown(BlockType type) { return StepDownTwin(type) != type; }

}  // namespace

BlockType StepDownTwin(BlockType type) {
    switch (type) {
        case BlockType::block: return BlockType::stairs;
        case BlockType::empty: return BlockType::emptyStairs;
        case BlockType::sawBlock: return BlockType::sawStairs;
        case BlockType::fallingBlock: return BlockType::fallingStairs;
        default: return type;
    }
}

void LevelBlock::RaiseSpikes() const {
    if (!AssociatedBlock) return;
    Object& spikes = *AssociatedBlock;
    // The rise is over before the fall starts at 0.25 seconds, and both span 0.5, so the spikes
    // end where they began.
    TweenMoveBy(spikes, {0, 0.5f, 0}, 0.17f).WithEase(Ease::OutBack);
    TweenMoveBy(spikes, {0, -0.5f, 0}, 2.5f).WithEase(Ease::InQuad).WithDelay(0.25f);
}

LevelSegment LevelSegment::GenerateStraight(int len) {
    LevelSegment segment;
    segment.Blocks.resize(len);
    return segment;
}

LevelSegment LevelSegment::GenerateNew(int minLen, int maxLen, bool noDanger, bool cactus) {
    const float r = Random::Value();
    // Squaring favours short rows. With 3 to 5, a draw of 0.5 gives 0.25 * 2 + 3 = 3.5, rounded to
    // 4; a row of 5 needs a draw above about 0.87.
    const float x = r * r * static_cast<float>(maxLen - minLen) + static_cast<float>(minLen);
    const int length = static_cast<int>(std::nearbyint(x));  // halves go to the even neighbour

    LevelSegment segment;
    int hazardsInRow = 0;
    for (int j = 0; j < length; ++j) {
        const float draw = Random::Value();
        BlockType type = BlockType::block;
        if (j == 0) {
            type = BlockType::block;
        } else if (j == 1 || j == length - 1) {
            type = draw < kStairsChance ? BlockType::stairs : BlockType::block;
            hazardsInRow = 0;
        } else if (hazardsInRow <= 1 && draw < kHazardChance && !noDanger) {
            // At most two hazards stand in a row, since the count returns to 0 only at a plain
            // block or stairs.
            ++hazardsInRow;
            const float kind = Random::Value();
            if (kind < 0.25f) {
                type = Random::Value() < 0.2f ? BlockType::empty : BlockType::emptyStairs;
            } else {
                type = kind < 0.75f ? BlockType::spikes : BlockType::slow;
            }
        } else {
            type = PlainOrStairs();
            hazardsInRow = 0;
        }
        segment.Blocks.push_back({.Type = type});
    }
    if (!noDanger && cactus) segment.AddCactus();
    return segment;
}

LevelSegment LevelSegment::GenerateNew(const PatternDef& pattern, bool cactus, bool noSubstitutions) {
    // The pattern's body follows two plain blocks, the first of which AddSegment makes the corner.
    LevelSegment segment = GenerateStraight(2);
    segment.HasFireBall = pattern.HasFirBall;
    for (BlockType type : pattern.Blocks) {
        if (!segment.HasFireBall && !noSubstitutions && CanStepDown(type) && Random::Value() > 0.5f) {
            type = StepDownTwin(type);
        }
        segment.Blocks.push_back({.Type = type});
    }
    if (cactus) segment.AddCactus();
    return segment;
}

void LevelSegment::AddCactus() {
    if (HasFireBall) return;
    for (LevelBlock& block : Blocks) {
        if (block.Type != BlockType::spikes) continue;
        if (Random::Value() > kCactusChance) {
            block.Type = BlockType::block;
            // The type is now plain, so only this flag marks the danger, and IsSafelyWalkable
            // tests it before the type.
            block.Cactus = true;
        }
    }
}

bool LevelSegment::IsFlat() const {
    for (const LevelBlock& block : Blocks) {
        if (block.Type != BlockType::turnBlock && block.Type != BlockType::block) return false;
    }
    return true;
}

bool LevelSegment::IsSafelyWalkable(int idx, bool toJump) const {
    if (idx < 0) return false;
    // One past the end is the next row's corner: the hero can land there but not take off from it.
    if (idx == Count() && !toJump) return true;
    if (idx >= Count()) return false;
    const LevelBlock& block = Blocks[idx];
    if (block.Cactus) return false;
    switch (block.Type) {
        case BlockType::block:
        case BlockType::stairs: return true;
        case BlockType::turnBlock: return !toJump;
        default: return false;
    }
}

bool LevelSegment::CanBeDoubleJumped(int idx) const {
    return (IsSafelyWalkable(idx - 1, true) && IsSafelyWalkable(idx + 2, false)) ||
           (IsSafelyWalkable(idx - 2, true) && IsSafelyWalkable(idx + 1, false));
}

// The leap spans the blocks between take-off and landing. In turnBlock, block, spikes, spikes,
// block, index 2 can be left from 1 and landed past at 4, so the answer is 2.
int LevelSegment::leapDistance(int idx) const {
    const bool a = IsSafelyWalkable(idx - 1, true);
    const bool b = IsSafelyWalkable(idx - 2, true);
    const bool c = IsSafelyWalkable(idx + 1, false);
    const bool d = IsSafelyWalkable(idx + 2, false);
    if (a && c) return 1;
    if ((b && c) || (a && d)) return 2;
    if (b && d) return 3;
    return -1;
}

LevelSegment::CoinPlace LevelSegment::FindCoinPlacement() const {
    constexpr float kResting = 5;
    if (HasFireBall) return {Count() / 2, 7};
    // Ends because the first block is accepted as soon as it is drawn, provided it is safe.
    while (true) {
        const int index = Random::Range(0, Count());
        const LevelBlock& block = Blocks[index];
        if (block.HasSaw() || block.IsFalling() || block.isMoving() || block.Type == BlockType::stairs ||
            block.Type == BlockType::emptyStairs) {
            continue;
        }
        if ((block.Type == BlockType::turnBlock || block.Type == BlockType::block) && !block.Cactus) {
            if (index == 0 || index == Count() - 1 || Random::Value() <= 0.5f) return {index, kResting};
        }
        const int leap = leapDistance(index);
        // A gap gets a coin only when a leap of one block clears it; a two-block leap lifts the
        // coin to 9.
        if (leap != -1 && (block.Type != BlockType::empty || leap <= 1)) return {index, leap == 2 ? 9.0f : 7.0f};
    }
}

}  // namespace runner
