// What a building record read from a file must be before it may stand in the world. The world's own building file and
// the buildings of a visited village are both checked with it, since a box that is too large costs a walk over every
// one of its cells.
#pragma once

#include <optional>
#include <string>

#include "game/village/buildings/building_instance.h"
#include "game/world/blueprints/building_info.h"

// Why the record cannot stand in the world, or nothing when it can. It must name a building of the catalogue, and its
// box must lie within the layers in which buildings are put up and be no larger than that building's blueprint, turned
// either way.
std::optional<std::string> BuildingRecordFault(const BuildingInstance& record, const BuildingRepertory& catalogue);
