// The track as data: random and hand-made segments, and what can be walked, jumped and leapt over.

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/runner/track/level_segment.h"
#include "game/runner/track/patterns.h"

namespace runner {
namespace {

using enum BlockType;

// Only Type is set here; the other fields of each LevelBlock keep their defaults, so a test that
// wants a cactus sets it on the block afterwards.
LevelSegment Of(std::initializer_list<BlockType> kinds) {
    LevelSegment segment;
    for (BlockType kind : kinds) segment.Blocks.push_back({.Type = kind});
    return segment;
}

std::vector<BlockType> Kinds(const LevelSegment& segment) {
    std::vector<BlockType> kinds;
    for (const LevelBlock& block : segment.Blocks) kinds.push_back(block.Type);
    return kinds;
}

// Scripts the random source for as long as the object lives: draws come out in the order given,
// and 0.99 follows once they run out. The installed lambda holds this object's address, so the
// object has to stay where it was built, and the destructor takes the lambda out before the draws
// are gone.
class DrawsFrom {
public:
    explicit DrawsFrom(std::vector<double> draws) : draws_(std::move(draws)) {
        Random::Replace([this] { return next_ < draws_.size() ? draws_[next_++] : 0.99; });
    }
    ~DrawsFrom() { Random::Replace(nullptr); }

private:
    std::vector<double> draws_;
    size_t next_ = 0;
};

TEST(LevelSegmentTest, ARandomLengthFavoursShortSegmentsAndRoundsHalvesToEven) {
    // With limits 3 and 5, a draw of 0.5 gives 0.25 * 2 + 3 = 3.5 and sqrt(0.75) gives 4.5; both
    // halves go to the even 4. Equal limits leave no spread, so the draw no longer matters.
    struct Row {
        double draw;
        int min, max, length;
    };
    // x = r * r * (max - min) + min.
    for (const Row& row : {Row{0, 3, 5, 3}, Row{1, 3, 5, 5}, Row{0.5, 3, 5, 4}, Row{std::sqrt(0.75), 3, 5, 4},
                           Row{std::sqrt(0.25), 3, 5, 4}, Row{0.7, 4, 4, 4}}) {
        // The scripted number has to be the first one drawn, since the rest of the generation sees
        // 0.99.
        DrawsFrom draws({row.draw});
        EXPECT_EQ(LevelSegment::GenerateNew(row.min, row.max, true, false).Count(), row.length) << row.draw;
    }
}

TEST(LevelSegmentTest, RandomSegmentsKeepTheirEndsSafeAndNoMoreThanTwoHazardsInARow) {
    // A fixed seed makes the 500 segments the same in each run, so a failure can be repeated.
    Random::Seed(7);
    for (int i = 0; i < 500; ++i) {
        const LevelSegment segment = LevelSegment::GenerateNew(2, 9, false, true);
        const std::vector<BlockType> kinds = Kinds(segment);
        ASSERT_EQ(kinds.front(), block);
        int inRow = 0;
        for (int j = 0; j < segment.Count(); ++j) {
            // Whatever is neither a plain block nor stairs counts as a hazard. The first two
            // places and the last must be free of them, and inRow falls back to 0 at each harmless
            // block.
            const bool hazard = kinds[j] != block && kinds[j] != stairs;
            if (j <= 1 || j == segment.Count() - 1) EXPECT_FALSE(hazard) << j;
            inRow = hazard ? inRow + 1 : 0;
            EXPECT_LE(inRow, 2);
        }
    }
    for (int i = 0; i < 200; ++i) {
        // Blocks belongs to the returned temporary, and binding it in the loop header keeps that
        // whole segment alive until the loop ends.
        for (const LevelBlock& block : LevelSegment::GenerateNew(3, 8, true, true).Blocks) {
            // The loop variable hides the enumerator block, which is why this one is written with
            // its type.
            EXPECT_TRUE(block.Type == BlockType::block || block.Type == stairs);
            EXPECT_FALSE(block.Cactus);
        }
    }
}

TEST(LevelSegmentTest, PatternsGetTwoLeadingBlocksAndTheirSubstitutions) {
    const std::vector<PatternDef> patterns = MakePatterns();
    // The tests pick patterns by position (25, 42 and 44), so inserting or reordering entries
    // changes what they check, even where the total is adjusted.
    ASSERT_EQ(patterns.size(), 65u);
    EXPECT_EQ(Kinds(LevelSegment::GenerateNew(patterns[42], false, false)), (std::vector{block, block}));

    // Above one half, each twin-able kind steps down.
    {
        // The draws go to the body in order: 0.9 turns block into stairs, 0.1 leaves empty alone,
        // 0.9 turns sawBlock into sawStairs. The two leading blocks use up no draw, and spikes
        // stay spikes.
        DrawsFrom draws({0.9, 0.1, 0.9});
        const PatternDef body{.Blocks = {block, empty, sawBlock, spikes}};
        EXPECT_EQ(Kinds(LevelSegment::GenerateNew(body, false, false)),
                  (std::vector{block, block, stairs, empty, sawStairs, spikes}));
    }
    // A fireball pattern keeps its body, and gets no cacti.
    Random::Seed(3);
    const PatternDef fire = patterns[25];  // 1 3 1
    ASSERT_TRUE(fire.HasFirBall);
    // The third argument is false, as in the substitution case above, yet over 50 random rounds no
    // block of this body may become stairs.
    for (int i = 0; i < 50; ++i) {
        const LevelSegment segment = LevelSegment::GenerateNew(fire, true, false);
        EXPECT_EQ(Kinds(segment), (std::vector{block, block, block, spikes, block}));
        EXPECT_TRUE(segment.HasFireBall);
    }
    // Otherwise cacti take the place of about four spikes in ten.
    int cacti = 0;
    for (int i = 0; i < 400; ++i) {
        for (const LevelBlock& each : LevelSegment::GenerateNew(patterns[44], true, true).Blocks) cacti += each.Cactus;
    }
    // This is the number of cacti per generated segment; the tolerance admits 128 to 192 of them
    // over the 400 segments.
    EXPECT_NEAR(cacti / 400.0, 0.4, 0.08);
}

TEST(LevelSegmentTest, WalkingJumpingAndLeaping) {
    // Indices run from 0 to 6. Index 7, equal to Count(), stands for the first step past the end:
    // it can be walked to but not leapt to, while 8 and -1 are refused either way.
    const LevelSegment segment = Of({turnBlock, block, spikes, empty, block, stairs, slow});
    EXPECT_TRUE(segment.IsSafelyWalkable(0, false));
    EXPECT_FALSE(segment.IsSafelyWalkable(0, true));  // no landing for a leap
    EXPECT_FALSE(segment.IsSafelyWalkable(-1, false));
    EXPECT_TRUE(segment.IsSafelyWalkable(7, false));  // on to the next segment
    EXPECT_FALSE(segment.IsSafelyWalkable(7, true));
    EXPECT_FALSE(segment.IsSafelyWalkable(8, false));
    EXPECT_FALSE(segment.IsSafelyWalkable(6, false));

    EXPECT_EQ(segment.leapDistance(2), 2);  // from 1 over 2 and 3 onto 4
    EXPECT_EQ(segment.leapDistance(3), 2);
    // The distance is the number of blocks passed over: here one, from 0 over the spikes onto 2.
    EXPECT_EQ(Of({block, spikes, block}).leapDistance(1), 1);
    // Four hazards in a row are too wide for a leap, which is reported as -1.
    EXPECT_EQ(Of({block, spikes, spikes, spikes, spikes, block}).leapDistance(2), -1);
    EXPECT_TRUE(segment.CanBeDoubleJumped(3));

    LevelSegment cactus = Of({block, block, block});
    // The type is still a plain block; the cactus alone makes it unsafe to walk on.
    cactus.Blocks[1].Cactus = true;
    EXPECT_FALSE(cactus.IsSafelyWalkable(1, false));
    EXPECT_TRUE(Of({}).IsFlat());
    EXPECT_FALSE(segment.IsFlat());
}

TEST(LevelSegmentTest, ACoinRestsOnSafeGroundOrHangsWhereALeapPasses) {
    Random::Seed(11);
    const std::vector<PatternDef> patterns = MakePatterns();
    for (int i = 0; i < 300; ++i) {
        LevelSegment segment = LevelSegment::GenerateNew(Random::Pick(patterns), true, false);
        // Generated patterns start with a plain block, so the corner block is put in by hand to
        // have the placement deal with one too.
        segment.Blocks[0].Type = turnBlock;
        const LevelSegment::CoinPlace coin = segment.FindCoinPlacement();
        const LevelBlock& under = segment.Blocks[coin.index];
        // A fireball segment has its coin at the middle index whatever lies there: 5 blocks give
        // index 2. The checks of the ground below do not apply to it.
        if (segment.HasFireBall) {
            EXPECT_EQ(coin.index, segment.Count() / 2);
            continue;
        }
        EXPECT_FALSE(under.IsStairs() || under.HasSaw() || under.IsFalling() || under.isMoving() ||
                     under.Type == emptyStairs);
        // Height 5 means a coin on the ground, which must be a plain or corner block without a
        // cactus. Other coins hang over something that can be leapt: at 9 over a gap of two, at 7
        // over a gap of one.
        if (coin.height == 5) {
            EXPECT_TRUE(under.Type == turnBlock || under.Type == block);
            EXPECT_FALSE(under.Cactus);
        } else {
            EXPECT_NE(segment.leapDistance(coin.index), -1);
            EXPECT_EQ(coin.height, segment.leapDistance(coin.index) == 2 ? 9 : 7);
        }
    }
}

}  // namespace
}  // namespace runner
