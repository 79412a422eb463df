/*
 * Decodes packed blueprints into a dense box of block ids and guards the access to that box. Both
 * loaders run the same reader and differ only in the width of the coordinates and in the repair of
 * ids. Cells that no group names keep the 0 they were created with, and where two groups name the
 * same cell the later one wins.
 */
#include "game/world/blueprints/block_volume.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/bytes.h"
#include "base/log.h"
#include "base/text.h"

namespace {

template <class Coordinate>
Int3 ReadCell(ByteReader& reader) {
    // Braces evaluate their elements from left to right, so x, y and z leave the stream in that
    // order. Function arguments would give no such promise.
    return Int3{reader.Read<Coordinate>(), reader.Read<Coordinate>(), reader.Read<Coordinate>()};
}

template <class Coordinate>
BlockVolume ReadVolume(std::string_view bytes, int16_t (*repair)(int16_t)) {
    ByteReader reader(bytes);
    const Int3 size = ReadCell<Coordinate>(reader);
    // Must come before the volume is made, where a negative size would turn into a huge cell
    // count.
    if (glm::any(glm::lessThan(size, Int3(0)))) throw FormatError("A blueprint has a negative size");
    BlockVolume volume(size);
    for (int groups = reader.Read<int16_t>(); groups > 0; --groups) {
        const int16_t id = repair(reader.Read<int16_t>());
        for (int cells = reader.Read<int32_t>(); cells > 0; --cells) {
            const Int3 cell = ReadCell<Coordinate>(reader);
            if (!volume.Contains(cell)) throw FormatError("A blueprint names a cell outside its box");
            volume(cell.x, cell.y, cell.z) = id;
        }
    }
    return volume;
}

// Large blueprints were captured with another numbering.
int16_t RepairId(int16_t id) {
    constexpr int kHighestId = 1645, kShift = 700, kForNegative = 10, kRetired = 474, kForRetired = 15;
    // Known ids pass unchanged except 474, which becomes 15. The rest are logged and replaced:
    // 1700 becomes 1000, and -3 becomes 10.
    if (id >= 0 && id <= kHighestId) return id == kRetired ? kForRetired : id;
    Log::Error(fmt::format("A blueprint holds the unknown block {}", id));
    return id < 0 ? kForNegative : static_cast<int16_t>(id - kShift);
}

}  // namespace

BlockVolume::BlockVolume(Int3 size) : size_(size), cells_(size_t(size.x) * size.y * size.z) {}

bool BlockVolume::Contains(Int3 cell) const {
    return glm::all(glm::greaterThanEqual(cell, Int3(0))) && glm::all(glm::lessThan(cell, size_));
}

size_t BlockVolume::IndexOf(Int3 cell) const {
    if (!Contains(cell)) throw std::out_of_range("The cell lies outside the volume");
    // z runs fastest, then y. In a box of 4 x 3 x 2, cell (1, 2, 1) has the index (1 * 3 + 2) * 2
    // + 1 = 11.
    return (size_t(cell.x) * size_.y + cell.y) * size_.z + cell.z;
}

BlockVolume VoxUtils::LoadFastVolume(std::string_view bytes) {
    return ReadVolume<uint8_t>(bytes, [](int16_t id) { return id; });
}

BlockVolume VoxUtils::LoadFastBigVolume(std::string_view bytes) { return ReadVolume<int16_t>(bytes, RepairId); }
