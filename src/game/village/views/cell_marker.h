// For templates: golden edges round a cell, and an arrow that bobs over it.
#pragma once

#include <string>

class Object;

// The marker's position is the middle of the cell.
Object& AddCellMarker(Object& parent, std::string name, bool withArrow = true);
