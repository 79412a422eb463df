// Bakes the plan of the default world: its column files, and the tables of what stands in it.
#pragma once

#include <string>

#include "bake/core/job.h"

namespace bake {

inline constexpr const char* kColumnsFolder = "Village/default";

// It uses a Site.
void BakeTown(Job& job, const std::string& plan);

}  // namespace bake
