/*
 * Maps a building's stored fields by name through a FieldMapper.
 */
#include "game/village/buildings/building_instance.h"

#include "base/record.h"

namespace {

// The cell travels through an Int3 and is copied back, so one function serves loading and saving.
void MapCell(FieldMapper& field, std::string_view key, Vector3i& cell) {
    Int3 stored(cell.x, cell.y, cell.z);
    field(key, stored);
    cell = {stored.x, stored.y, stored.z};
}

}  // namespace

void BuildingInstance::MapFields(FieldMapper& field) {
    field("Name", Name);
    MapCell(field, "From", From);
    MapCell(field, "To", To);
    field("RestBlocks", RestBlocks);
    field("Rotation", Rotation);
    field("Free", Free);
}
