// The hand-made stretches of track, in the order in which they are drawn from.
#pragma once

#include <vector>

#include "game/runner/track/level_segment.h"

namespace runner {

std::vector<PatternDef> MakePatterns();

// The tutorial's six, each laid as it stands.
struct TutorialPatterns {
    PatternDef T1, T2, T3, T4, T5, T6;
};
TutorialPatterns MakeTutorialPatterns();

}  // namespace runner
