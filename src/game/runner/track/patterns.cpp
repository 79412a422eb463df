/*
 * Spells out the hand-made rows as numbers that Pattern casts to BlockType. Track draws from the
 * first list as the track grows, and lays the tutorial's in a fixed order. The corner and the
 * block after it are not written here, since LevelSegment::GenerateNew puts two blocks before each
 * body.
 */
#include "game/runner/track/patterns.h"

#include <initializer_list>

namespace runner {

namespace {

PatternDef Pattern(int appearAt, std::initializer_list<int> body, bool fireBall = false) {
    PatternDef pattern{.AppearAt = appearAt, .HasFirBall = fireBall};
    // Each number is a place in BlockType: 1 is block, 3 spikes, 5 empty, 11 movingBlock. The cast
    // is unchecked, so a change to that enum's order changes the rows.
    for (int kind : body) pattern.Blocks.push_back(static_cast<BlockType>(kind));
    return pattern;
}

}  // namespace

// The kinds that step down are absent from the bodies because GenerateNew swaps them in at random.
// The thresholds need no order, as Track filters the whole list. Without rows at 0, a new track
// would draw from all of them.
std::vector<PatternDef> MakePatterns() {
    constexpr bool fire = true;
    // Some bodies come twice, which makes them likelier.
    return {
        Pattern(25, {11, 5}),
        Pattern(25, {11, 5, 5}),
        Pattern(25, {11, 11, 5, 5}),
        Pattern(70, {11, 11, 5, 5, 5}),
        Pattern(100, {11, 5, 5, 5, 5}),
        Pattern(100, {7, 7, 11, 5}),
        Pattern(100, {11, 5, 7, 7}),
        Pattern(140, {11, 5, 11, 5}),
        Pattern(140, {11, 5, 11, 5, 5}),
        Pattern(140, {11, 5, 5, 11, 5}),
        Pattern(50, {9, 9}),
        Pattern(50, {9, 9, 9}),
        Pattern(50, {9, 9, 3}),
        Pattern(50, {3, 9, 9}),
        Pattern(50, {4, 9, 9}),
        Pattern(50, {1, 9, 1}, fire),
        Pattern(70, {9, 9, 1, 9, 9}),
        Pattern(70, {9, 1, 9, 9, 9}),
        Pattern(70, {9, 9, 9, 1, 9}),
        Pattern(70, {9}),
        Pattern(70, {1, 9, 9}, fire),
        Pattern(30, {1}, fire),
        Pattern(30, {1, 1}, fire),
        Pattern(30, {1, 1, 1}, fire),
        Pattern(30, {1, 3}, fire),
        Pattern(30, {1, 3, 1}, fire),
        Pattern(30, {4, 4, 1}, fire),
        Pattern(30, {1, 4, 1}, fire),
        Pattern(30, {5, 5, 1}, fire),
        Pattern(40, {1, 9, 9}, fire),
        Pattern(40, {1, 5, 5}, fire),
        Pattern(40, {1, 3, 3}, fire),
        Pattern(20, {7, 7}),
        Pattern(20, {7, 7, 7}),
        Pattern(20, {7, 7, 7, 7}),
        Pattern(20, {7, 7, 5, 1}),
        Pattern(20, {7, 7, 4}),
        Pattern(35, {7, 7, 1, 7, 7}),
        Pattern(35, {7, 7, 5, 7, 7}),
        Pattern(35, {5, 5, 7, 7}),
        Pattern(0, {1, 1}),
        Pattern(0, {1}),
        Pattern(0, {}),
        Pattern(0, {5}),
        Pattern(0, {3}),
        Pattern(0, {4}),
        Pattern(0, {5, 1, 1, 3}),
        Pattern(0, {4, 1, 4}),
        Pattern(0, {5, 5}),
        Pattern(0, {3, 3}),
        Pattern(0, {4, 4}),
        Pattern(0, {4, 3}),
        Pattern(0, {4, 5}),
        Pattern(0, {5, 3}),
        Pattern(0, {5, 5, 1, 5}),
        Pattern(0, {5, 1, 5, 5}),
        Pattern(0, {3, 3, 1, 3}),
        Pattern(0, {5, 5, 1, 5}),
        Pattern(0, {5, 1, 5, 5}),
        Pattern(0, {3, 1, 3, 1, 3}),
        Pattern(0, {5, 5, 1, 3}),
        Pattern(10, {3, 3, 3, 1}),
        Pattern(10, {3, 5, 5}),
        Pattern(10, {4, 4, 4, 1}),
        Pattern(10, {4, 3, 4, 1}),
    };
}

// Each body ends in a plain block, which AddSegment's reset of early ends leaves as it is in
// tutorial mode.
TutorialPatterns MakeTutorialPatterns() {
    return {
        .T1 = Pattern(0, {1, 5, 1, 1}),
        .T2 = Pattern(0, {1, 3, 1, 1}),
        .T3 = Pattern(0, {5, 5, 1, 1}),
        .T4 = Pattern(0, {1, 3, 3, 1}),
        .T5 = Pattern(0, {1, 5, 1}),
        .T6 = Pattern(0, {1, 3, 3, 1}),
    };
}

}  // namespace runner
