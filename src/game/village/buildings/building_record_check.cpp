/*
 * Tests a record's name, then the size of its box, then its height, and words the first failure as
 * text that opens with the record's name and corners.
 */
#include "game/village/buildings/building_record_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "game/world/voxel/grid.h"

namespace {

// As for placing a building: above the bottom layer, and below the height within which the game builds.
constexpr int kLowestLayer = 1;

// A damaged name may hold any bytes, which the log shows as numbers.
std::string Printable(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        // The backslash is written as a number too, so one in the output always begins an escape:
        // a\b shows as a\x5cb.
        const bool isPrintable = c >= ' ' && c <= '~' && c != '\\';
        shown += isPrintable ? std::string(1, c) : fmt::format("\\x{:02x}", static_cast<uint8_t>(c));
    }
    return shown;
}

std::string Describe(const BuildingInstance& record) {
    return fmt::format("{} from {},{},{} to {},{},{}", Printable(record.Name), record.From.x, record.From.y,
                       record.From.z, record.To.x, record.To.y, record.To.z);
}

// Width and depth must fit together in one orientation. For a blueprint of 5 by 3 by 8, a box of 8
// by 3 by 5 passes as turned, but 6 by 3 by 6 fails both ways.
bool Fits(Vector3i box, Int3 blueprint) {
    const bool isUpright = box.x <= blueprint.x && box.z <= blueprint.z;
    const bool isTurned = box.x <= blueprint.z && box.z <= blueprint.x;
    return box.y <= blueprint.y && (isUpright || isTurned);
}

}  // namespace

std::optional<std::string> BuildingRecordFault(const BuildingInstance& record, const BuildingRepertory& catalogue) {
    const auto entry = std::ranges::find(catalogue.Buildings, record.Name, &BuildingInfo::GetName);
    // An entry without data counts as missing, since the size test reads its blocks.
    if (entry == catalogue.Buildings.end() || !entry->Data) {
        return fmt::format("{}: no such building in the catalogue", Describe(record));
    }
    // The upper corner is exclusive, so a box from 4 to 5 is one cell wide, and equal or swapped
    // corners give less than 1.
    const Vector3i box = record.To - record.From;
    if (box.x < 1 || box.y < 1 || box.z < 1 || !Fits(box, entry->Data->Blocks.Size())) {
        const Int3 blueprint = entry->Data->Blocks.Size();
        return fmt::format("{}: the box does not fit its blueprint of {} by {} by {}", Describe(record), blueprint.x,
                           blueprint.y, blueprint.z);
    }
    // An upper corner equal to the height limit passes, as the topmost cells lie one layer below
    // it.
    if (record.From.y < kLowestLayer || record.To.y > VoxelConfig::ChunkY) {
        return fmt::format("{}: the box reaches outside the layers {} to {}", Describe(record), kLowestLayer,
                           VoxelConfig::ChunkY);
    }
    return std::nullopt;
}
