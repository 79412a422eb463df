// The track as plain data: straight rows of blocks, which run along +z ("going right") and +x in turn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"
#include "base/ref.h"

class Object;

namespace runner {

inline constexpr float kBlockSize = 3.4f;
inline constexpr float kBlockTop = 3.39f;  // above a block's origin
inline constexpr float kStepDown = 1.1f;

inline Vec3 Heading(bool goingRight) { return goingRight ? kForward : kRight; }
inline float HeadingYaw(bool goingRight) { return goingRight ? 0 : 90; }

enum class BlockType {
    turnBlock,
    block,
    stairs,
    spikes,  // lava on the fire background
    slow,    // ice on the snow background
    empty,
    emptyStairs,
    sawBlock,
    sawStairs,
    fallingBlock,
    fallingStairs,
    movingBlock,
};

struct LevelBlock {
    BlockType Type = BlockType::block;
    Ref<Object> AssociatedBlock;  // none for a gap
    int BG = 0;
    bool Cactus = false;

    bool IsEmpty() const { return Type == BlockType::empty || Type == BlockType::emptyStairs; }
    bool isMoving() const { return Type == BlockType::movingBlock; }
    bool IsFalling() const { return Type == BlockType::fallingBlock || Type == BlockType::fallingStairs; }
    bool IsEmptyOrFalling() const { return IsEmpty() || IsFalling(); }
    bool HasSaw() const { return Type == BlockType::sawBlock || Type == BlockType::sawStairs; }
    bool IsStairs() const {
        return Type == BlockType::stairs || Type == BlockType::sawStairs || Type == BlockType::fallingStairs;
    }
    bool StepsDown() const { return IsStairs() || Type == BlockType::emptyStairs; }

    void RaiseSpikes() const;
};

// The kind that is the same but steps down after it; itself when there is none.
BlockType StepDownTwin(BlockType type);

// A hand-made stretch, which may be drawn once the track has `AppearAt` segments.
struct PatternDef {
    int AppearAt = 0;
    std::vector<BlockType> Blocks;
    bool HasFirBall = false;
};

struct LevelSegment {
    struct CoinPlace {
        int index;
        float height;
    };

    std::vector<LevelBlock> Blocks;
    bool HasFireBall = false;

    // Filled in when the segment is placed.
    int Number = 0;
    Vec3 StartPosition;
    Vec3 EndPosition;  // where the next segment's first block stands
    bool GoingRight = true;
    std::vector<Ref<Object>> Elements;  // all decorations but the saws
    std::vector<Ref<Object>> Saws, Coins, Cactus;
    bool PointCounted = false;

    static LevelSegment GenerateStraight(int len);
    static LevelSegment GenerateNew(int minLen, int maxLen, bool noDanger, bool cactus);
    static LevelSegment GenerateNew(const PatternDef& pattern, bool cactus, bool noSubstitutions);
    // Turns some of the spikes into cacti.
    void AddCactus();

    int Count() const { return static_cast<int>(Blocks.size()); }
    bool IsFlat() const;
    bool IsSafelyWalkable(int idx, bool toJump) const;
    bool CanBeDoubleJumped(int idx) const;
    // How many blocks the shortest safe leap over this one spans; -1 when there is none.
    int leapDistance(int idx) const;
    // On a safe block, or in the air where a jump over a hazard passes. The segment must start with a safe block.
    CoinPlace FindCoinPlacement() const;
};

// A block together with its segment. It stays valid after the segment has left the track.
struct BlockHandle {
    std::shared_ptr<LevelSegment> segment;
    int index = 0;

    explicit operator bool() const { return segment != nullptr; }
    LevelBlock& operator*() const { return segment->Blocks[index]; }
    LevelBlock* operator->() const { return &**this; }
    bool operator==(const BlockHandle&) const = default;
};

}  // namespace runner
