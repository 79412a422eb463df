// Reuse in line-based sources: definitions with parameters, loops and included files. A recipe that reads its source
// through ReadExpanded sees none of these lines, only what they stand for.
//
//     include ../plans/animal.plan
//     define leg length=6 fur=brown
//         box 4,{length},4 0,{-length},0 {fur}
//     each name=Calf,Cow length=4,7
//         model {name}
//             set hip={length+2}
//             use leg {length} fur=white
#pragma once

#include <string>
#include <vector>

#include "bake/core/job.h"

namespace bake {

// Included before every source: the colours and definitions that all art shares.
inline constexpr const char* kCommonPlan = "common.plan";

std::vector<Line> ReadExpanded(Job& job, const std::string& path);

}  // namespace bake
