// The lines that draw blocks: boxes, walls, roofs, towers, domes and layers of signs. docs/town.md lists them.
#pragma once

#include <string_view>

#include "bake/structures/structure.h"

namespace bake {

// `otherOptions` are those that the caller reads from the line, with blanks between them.
Structure DrawShape(const Line& line, const BlockKinds& kinds, std::string_view otherOptions);

// In 0..1, and the same on every machine.
float ChanceAt(Int3 cell, int seed);

}  // namespace bake
