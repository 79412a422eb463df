// For templates: golden edges round a cell, and an arrow that bobs over it.
#pragma once

#include <string>
#include <string_view>

class Object;

// A child of the marker by this name that carries a box collider, such as the tap round the arrow, is turned over with
// the arrow when it points up from below.
inline constexpr std::string_view kArrowTapName = "ArrowTap";

// The marker's position is the middle of the cell.
Object& AddCellMarker(Object& parent, std::string name, bool withArrow = true);
