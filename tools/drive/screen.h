// What is on the screen, in words and as a picture.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"

namespace drive {

// A line for each tappable thing, and for each visible text that is not on one.
std::string DescribeScreen();
void SavePicture(const std::filesystem::path& file);

std::vector<ui::Sighting> TextsContaining(std::string_view part);
// As a script would write it: "640,360".
std::string Written(Vec2 place);

}  // namespace drive
