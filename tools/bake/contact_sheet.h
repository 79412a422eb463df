// One picture of many tiles, models or sprites with their names, drawn straight from the sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace bake {

// `kind` is "tiles", "models" or "sprites". With filters, only what has one of them in its name or file's path shows.
Bitmap ContactSheet(const std::filesystem::path& assets, std::string_view kind,
                    const std::vector<std::string>& filters);
// The pictures that are given, each over its label.
Bitmap ContactSheet(const std::vector<std::pair<std::string, Bitmap>>& labelled);

}  // namespace bake
