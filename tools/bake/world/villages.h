// The villages that the local village service starts with, laid out from the blueprints: a list of them in
// villages/villages.json, and for each its archive of column files, <userid>.zip, and its picture, <userid>.jpg.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/core/job.h"
#include "engine/render/bitmap.h"

namespace bake {

inline constexpr const char* kVillagesFolder = "villages";

// Returns their pictures by their names. It uses a Site.
std::vector<std::pair<std::string, Bitmap>> BakeVillages(Job& job, int count);

}  // namespace bake
