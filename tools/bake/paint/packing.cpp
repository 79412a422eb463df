#include "bake/paint/packing.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "bake/paint/effects.h"

namespace bake {
namespace {

constexpr int kFrame = 1;

int PageWidth(std::span<const Bitmap> pictures) {
    double area = 0;
    int widest = 1;
    for (const Bitmap& picture : pictures) {
        Int2 size = picture.Size() + 2 * kFrame;
        area += size.x * size.y;
        widest = std::max(widest, size.x);
    }
    return std::bit_ceil<unsigned>(std::max(widest, CeilToInt(std::sqrt(area))));
}

}  // namespace

// Shelves are filled from the tallest picture to the lowest.
Packing Pack(std::span<const Bitmap> pictures, bool sharesTwins) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return pictures[index].Height(); });

    const int width = PageWidth(pictures);
    std::vector<Int2> corners(pictures.size());
    std::vector<size_t> placed;
    Int2 cursor(0);
    int height = 1;
    for (size_t index : order) {
        auto twin = std::ranges::find_if(placed, [&](size_t other) { return pictures[other] == pictures[index]; });
        if (sharesTwins && twin != placed.end()) {
            corners[index] = corners[*twin];
            continue;
        }
        Int2 size = pictures[index].Size() + 2 * kFrame;
        if (cursor.x + size.x > width) cursor = {0, height};
        corners[index] = cursor + kFrame;
        placed.push_back(index);
        cursor.x += size.x;
        height = std::max(height, cursor.y + size.y);
    }

    Bitmap page({width, height});
    for (size_t index : placed) page.Paste(Extruded(pictures[index]), corners[index] - kFrame);
    return {std::move(page), std::move(corners)};
}

}  // namespace bake
