/*
 * Works out how much room an element's children need and places them, in a line or in a grid.
 * PreferredSize adds up or compares what the children want, while Arrange goes the other way and
 * shares out the room that the element has. Both start from Items, so a hidden or floating child
 * counts in neither. New settings place nothing themselves but mark the layout dirty.
 */
#include "engine/ui/layout.h"

namespace ui {
namespace {

// As a width limit it has no effect, since the smaller of it and a wanted width is the wanted
// width.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The size that a child takes when its layout has no say in it.
float OwnSize(const Element& item, Axis axis) {
    const float wanted = item.WantedSize(axis);
    return axis == Horizontal && item.Fits(axis) ? std::min(wanted, item.WidthLimit()) : wanted;
}

// The width that a layout has or could get for its children.
float WidthAtMost(const Element& element, const Margins& padding) {
    // An element that fits its content, and whose width no parent layout decides, can still widen
    // up to its limit, so the limit counts here. Its current width would hold the children to the
    // size they had before.
    const Layout* placing = element.PlacingLayout();
    const bool isElastic = element.Fits(Horizontal) && !(placing && placing->DecidesSize(element, Horizontal));
    return std::max((isElastic ? element.WidthLimit() : element.Width()) - padding.Total().x, 0.0f);
}

}  // namespace

Layout::Layout() {
    // An element points to a single layout, so a second one is refused before it can take the
    // place of the first.
    if (element.layout_) throw std::logic_error(object.Path() + " has a layout already");
    element.layout_ = this;
    element.MarkLayoutDirty();
}

void Layout::AtEnable() { element.MarkLayoutDirty(); }

std::vector<Element*> Layout::Items() const {
    std::vector<Element*> items;
    for (Object* child : object.ChildView()) {
        Element* item = child->IsActiveSelf() ? Element::Find(*child) : nullptr;
        if (item && !item->IsFloating()) items.push_back(item);
    }
    return items;
}

// ---- Rows and columns

void LineLayout::SetSettings(const LineSettings& settings) {
    settings_ = settings;
    element.MarkLayoutDirty();
}

// An empty label in a row leaves no gap behind.
bool LineLayout::TakesRoom(const Element& item) const { return DecidesSize(item, axis_) || item.WantedSize(axis_) > 0; }

float LineLayout::Gaps(const std::vector<Element*>& items) const {
    // With a gap of 16 and three children, one of them an empty label, two take room and the gaps
    // come to 16, not 32.
    const auto count = std::ranges::count_if(items, [this](const Element* item) { return TakesRoom(*item); });
    return count > 1 ? settings_.gap * (count - 1) : 0;
}

float LineLayout::PreferredSize(Axis axis) const {
    const std::vector<Element*> items = Items();
    float size = axis == axis_ ? Gaps(items) : 0;
    for (const Element* item : items) {
        size = axis == axis_ ? size + item->WantedSize(axis) : std::max(size, item->WantedSize(axis));
    }
    return size + settings_.padding.Total()[axis];
}

// Children that fit their content give way, each in proportion, when the line would be too wide.
void LineLayout::LimitWidths(const std::vector<Element*>& items) const {
    // In a column each child may use the whole width. In a row the fitting children share what the
    // rigid ones and the gaps leave: with a room of 300, gaps of 32 and a fixed child of 68, two
    // that want 150 and 250 get a share of 200 / 400 and limits of 75 and 125. A growing child
    // that does not fit its content is left out, as it only takes what is spare.
    const float room = WidthAtMost(element, settings_.padding);
    if (axis_ == Vertical) {
        for (Element* item : items) item->SetWidthLimit(room);
        return;
    }
    float rigid = Gaps(items), elastic = 0;
    for (const Element* item : items) {
        if (item->Fits(Horizontal)) {
            elastic += item->WantedSize(Horizontal);
        } else if (item->Grow().x <= 0) {
            rigid += item->Width();
        }
    }
    const float share = elastic > 0 ? std::max(room - rigid, 0.0f) / elastic : 1;
    // A share that is below 1 only by rounding must not squeeze anything.
    constexpr float kAlmostAll = 0.9999f;
    for (Element* item : items) {
        const bool isSqueezed = share < kAlmostAll && item->Fits(Horizontal);
        item->SetWidthLimit(isSqueezed ? item->WantedSize(Horizontal) * share : kUnlimited);
    }
}

std::vector<float> LineLayout::Lengths(const std::vector<Element*>& items, float room) const {
    std::vector<float> lengths;
    // Growing children start at 0 and split what is left by weight. A room of 500 with gaps of 32
    // and one child of 100 leaves 368, which weights of 1 and 3 split into 92 and 276.
    float spare = room - Gaps(items), weights = 0;
    for (const Element* item : items) {
        lengths.push_back(DecidesSize(*item, axis_) ? 0 : OwnSize(*item, axis_));
        spare -= lengths.back();
        weights += item->Grow()[axis_];
    }
    for (size_t index = 0; index < items.size() && weights > 0; ++index) {
        lengths[index] += std::max(spare, 0.0f) * items[index]->Grow()[axis_] / weights;
    }
    return lengths;
}

void LineLayout::Arrange() {
    const std::vector<Element*> items = Items();
    // This has to come before Lengths, because OwnSize reads the limits set here.
    LimitWidths(items);
    const Rect room = settings_.padding.Inside(element.LocalRect());
    const std::vector<float> lengths = Lengths(items, room.size[axis_]);
    const float total = std::accumulate(lengths.begin(), lengths.end(), Gaps(items));
    const Axis across = Across(axis_);

    // The surplus is split by the alignment: 0 puts it all after the line, 0.5 halves it. As y
    // grows upwards, a column starts from its top, and edge is then the upper side of the next
    // child.
    float edge = room.min[axis_] + (room.size[axis_] - total) * settings_.align[axis_];
    if (axis_ == Vertical) edge += total;
    for (size_t index = 0; index < items.size(); ++index) {
        Element& item = *items[index];
        Rect place;
        place.size[axis_] = lengths[index];
        place.size[across] = DecidesSize(item, across) ? room.size[across] : OwnSize(item, across);
        place.min[axis_] = axis_ == Vertical ? edge - lengths[index] : edge;
        place.min[across] = room.min[across] + (room.size[across] - place.size[across]) * settings_.align[across];
        item.PlaceAt(place);
        // A child without room moves nothing on, which keeps the positions in step with the total
        // from Gaps.
        if (TakesRoom(item)) edge += (lengths[index] + settings_.gap) * (axis_ == Vertical ? -1 : 1);
    }
}

// ---- Grids

void GridLayout::SetSettings(const GridSettings& settings) {
    settings_ = settings;
    element.MarkLayoutDirty();
}

// Columns and rows.
Int2 GridLayout::Shape(int itemCount, float width) const {
    if (itemCount == 0) return {0, 0};
    // Rounds up, so 7 items in lines of 3 make 3 lines.
    auto linesOf = [itemCount](int length) { return (itemCount + length - 1) / length; };
    if (settings_.rows > 0) return {linesOf(settings_.rows), std::min(settings_.rows, itemCount)};
    // Keeps rounding from losing a column that fits exactly: three cells of 112 with gaps of 16
    // need 368, and (368 + 16) / 128 must not fall below 3.
    constexpr float kSlack = 0.01f;
    const float room = width - settings_.padding.Total().x + settings_.gap + kSlack;
    const int fitting = FloorToInt(room / (settings_.cellSize.x + settings_.gap));
    // At least one column stays even in a rectangle narrower than a cell, so linesOf does not
    // divide by 0.
    const int columns = Clamp(settings_.columns > 0 ? settings_.columns : fitting, 1, itemCount);
    return {columns, linesOf(columns)};
}

Vec2 GridLayout::Extent(Int2 shape) const {
    // The last cell has no gap after it: 3 columns make 3 * 128 - 16 = 368. An empty grid would
    // come to minus one gap, hence the floor of 0.
    return glm::max(Vec2(shape) * (settings_.cellSize + settings_.gap) - settings_.gap, Vec2(0));
}

float GridLayout::PreferredSize(Axis axis) const {
    // The height follows from the current width when the columns are counted by fit, so the width
    // has to be settled first.
    const Int2 shape = Shape(static_cast<int>(Items().size()), axis == Horizontal ? kUnlimited : element.Width());
    return (Extent(shape) + settings_.padding.Total())[axis];
}

void GridLayout::Arrange() {
    const std::vector<Element*> items = Items();
    const int count = static_cast<int>(items.size());
    const Int2 shape = Shape(count, element.Width());
    const Rect room = settings_.padding.Inside(element.LocalRect());
    const Vec2 extent = Extent(shape), stride = settings_.cellSize + settings_.gap;
    // The low corner of the top left cell, from which rows step downwards, against y.
    const Vec2 first = room.min + (room.size - extent) * settings_.align + Vec2(0, extent.y - settings_.cellSize.y);
    for (int index = 0; index < count; ++index) {
        const Int2 cell =
            settings_.rows > 0 ? Int2(index / shape.y, index % shape.y) : Int2(index % shape.x, index / shape.x);
        items[index]->PlaceAt({first + stride * Vec2(cell.x, -cell.y), settings_.cellSize});
    }
}

}  // namespace ui
