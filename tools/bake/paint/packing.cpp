#include "bake/paint/packing.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

#include "bake/paint/effects.h"

namespace bake {
namespace {

constexpr int kFrame = 1;
// Widths tried between the least that could hold the pictures and the power of two above it.
constexpr int kWidthsTried = 16;

struct Layout {
    std::vector<Int2> corners;
    Int2 size;
};

// The pictures in the order that shelves take them, from the tallest to the lowest, each with the earlier one that it
// equals, whose place it shares.
struct Order {
    std::vector<size_t> pictures;
    std::vector<std::optional<size_t>> twins;
};

Order OrderOf(std::span<const Bitmap> pictures, bool sharesTwins) {
    Order order{std::vector<size_t>(pictures.size()), std::vector<std::optional<size_t>>(pictures.size())};
    std::iota(order.pictures.begin(), order.pictures.end(), 0);
    std::ranges::stable_sort(order.pictures, std::greater(), [&](size_t index) { return pictures[index].Height(); });
    for (size_t at = 0; sharesTwins && at < order.pictures.size(); ++at) {
        const size_t index = order.pictures[at];
        for (size_t before = 0; before < at && !order.twins[index]; ++before) {
            const size_t other = order.pictures[before];
            if (!order.twins[other] && pictures[other] == pictures[index]) order.twins[index] = other;
        }
    }
    return order;
}

// Each picture goes on the first shelf with room to its right, or on a new one above them all; as the tallest come
// first, each shelf is as tall as its first picture. The page is as wide as its widest shelf.
Layout LayOut(std::span<const Bitmap> pictures, const Order& order, int width) {
    struct Shelf {
        int y, height, filled = 0;
    };
    std::vector<Shelf> shelves;
    Layout layout{std::vector<Int2>(pictures.size()), {0, 0}};
    for (size_t index : order.pictures) {
        if (order.twins[index]) {
            layout.corners[index] = layout.corners[*order.twins[index]];
            continue;
        }
        const Int2 size = pictures[index].Size() + 2 * kFrame;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.filled + size.x <= width; });
        if (shelf == shelves.end()) {
            shelves.push_back({.y = layout.size.y, .height = size.y});
            shelf = shelves.end() - 1;
        }
        layout.corners[index] = Int2(shelf->filled, shelf->y) + kFrame;
        shelf->filled += size.x;
        layout.size = glm::max(layout.size, Int2(shelf->filled, shelf->y + shelf->height));
    }
    layout.size = glm::max(layout.size, Int2(1));
    return layout;
}

}  // namespace

// Of the widths tried, the one that leaves the fewest pixels, without a side longer than the power of two gives.
Packing Pack(std::span<const Bitmap> pictures, bool sharesTwins) {
    const Order order = OrderOf(pictures, sharesTwins);
    double area = 0;
    int widest = 1;
    for (const Bitmap& picture : pictures) {
        Int2 size = picture.Size() + 2 * kFrame;
        area += size.x * size.y;
        widest = std::max(widest, size.x);
    }
    const int least = std::max(widest, CeilToInt(std::sqrt(area)));
    const int most = int(std::bit_ceil<unsigned>(least));
    const auto pixels = [](const Layout& layout) { return int64_t(layout.size.x) * layout.size.y; };
    Layout best = LayOut(pictures, order, most);
    const int longestSide = std::max(best.size.x, best.size.y);
    for (int step = 0; step < kWidthsTried; ++step) {
        Layout layout = LayOut(pictures, order, least + (most - least) * step / kWidthsTried);
        if (std::max(layout.size.x, layout.size.y) <= longestSide && pixels(layout) < pixels(best)) {
            best = std::move(layout);
        }
    }

    Bitmap page(best.size);
    for (size_t index : order.pictures) {
        if (!order.twins[index]) page.Paste(Extruded(pictures[index]), best.corners[index] - kFrame);
    }
    return {std::move(page), std::move(best.corners)};
}

}  // namespace bake
