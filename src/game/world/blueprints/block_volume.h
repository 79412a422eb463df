// A box of block ids, in which 0 is an empty cell, and the readers of its packed forms.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/math.h"

class BlockVolume {
public:
    BlockVolume() = default;
    explicit BlockVolume(Int3 size);

    Int3 Size() const { return size_; }
    bool Contains(Int3 cell) const;

    // These throw std::out_of_range outside the box.
    int16_t& operator()(int x, int y, int z) { return cells_[IndexOf({x, y, z})]; }
    int16_t operator()(int x, int y, int z) const { return cells_[IndexOf({x, y, z})]; }
    // 0 outside the box.
    int16_t At(Int3 cell) const { return Contains(cell) ? cells_[IndexOf(cell)] : int16_t{0}; }

    std::span<const int16_t> Cells() const { return cells_; }

private:
    size_t IndexOf(Int3 cell) const;

    Int3 size_{0};
    std::vector<int16_t> cells_;
};

// A packed volume is its size, a 16-bit count of groups, and for each group a 16-bit block id, a 32-bit count of cells
// and their x, y and z, all little-endian. The readers throw FormatError when it is cut short or names a cell outside.
struct VoxUtils {
    // Sizes and coordinates are bytes.
    static BlockVolume LoadFastVolume(std::string_view bytes);
    // Sizes and coordinates have 16 bits, and ids that the table does not have are repaired.
    static BlockVolume LoadFastBigVolume(std::string_view bytes);
    // Does nothing.
    static void ReSave(std::string_view /*bytes*/, const BlockVolume& /*data*/) {}
};
