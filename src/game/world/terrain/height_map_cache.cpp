/*
 * Finds a column's entry by its sector, trying the last used slot before it searches the others.
 */
#include "game/world/terrain/height_map_cache.h"

#include <algorithm>

HeightMapInfo& HeightMapCache::At(int x, int z) {
    // Shift and mask also suit negative places: x = -1 lies in sector -1 at offset 127.
    const Vector2i key(x >> kSectorShift, z >> kSectorShift);
    if (sectors_.empty() || sectors_[lastSlot_].key != key) lastSlot_ = SlotFor(key);
    Sector& sector = sectors_[lastSlot_];
    ++sector.hits;
    return sector.columns[(x & (kSectorSize - 1)) + (z & (kSectorSize - 1)) * kSectorSize];
}

size_t HeightMapCache::SlotFor(Vector2i key) {
    auto sector = std::ranges::find(sectors_, key, &Sector::key);
    if (sector != sectors_.end()) return sector - sectors_.begin();

    if (sectors_.size() < capacity_) sectors_.emplace_back();
    // Rounding up below keeps used sectors at 1 hit or more, so a slot just added, with 0, is
    // chosen first.
    sector = std::ranges::min_element(sectors_, {}, &Sector::hits);
    // Old hits fade, or on a long journey the places left behind would keep their slots for ever.
    for (Sector& each : sectors_) each.hits = (each.hits + 1) / 2;
    sector->key = key;
    sector->hits = 0;
    sector->columns.assign(kSectorSize * kSectorSize, {});
    return sector - sectors_.begin();
}
