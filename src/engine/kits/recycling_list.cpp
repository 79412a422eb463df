/*
 * Lays items out in lines of one or more lanes and keeps objects only for those in view, plus
 * spares for reuse. Objects move between cells_, keyed by item index, and spares_, which TakeCell
 * draws on before it builds another from the template. FitContent sets the length of the content
 * from the count, and ShowVisibleCells then gives back the cells that left the view, places the
 * rest and calls the provider for the new ones. Both rest on Lanes and Stride, which are worked
 * out anew from the current size.
 */
#include "engine/kits/recycling_list.h"

namespace ui {
namespace {

// For a template whose root has no size of its own.
constexpr float kDefaultCellLength = 96;

}  // namespace

void RecyclingList::Fill(int count, const Template& cell, Provider provide, Place start) {
    // Cells of another template cannot be reused, so they are destroyed, and the length is
    // measured again.
    if (cell != template_) Clear();
    // With every cell a spare, each index in view counts as fresh and goes to the new provider.
    for (auto& [index, shown] : std::exchange(cells_, {})) spares_.push_back(shown);
    template_ = cell;
    provide_ = std::move(provide);
    count_ = std::max(count, 0);
    UpdateLayouts();
    FitContent();
    ScrollTo(start);
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(count, 0);
    FitContent();
    ShowVisibleCells();
}

void RecyclingList::Refresh() {
    // Walks a copy, since the provider may change cells_ while it runs.
    for (const auto& [index, cell] : std::map(cells_)) Provide(index);
}

void RecyclingList::Clear() {
    for (auto& [index, cell] : std::exchange(cells_, {})) spares_.push_back(cell);
    for (const Ref<Object>& cell : std::exchange(spares_, {})) {
        if (cell) cell->DestroyNow();
    }
    count_ = 0;
    templateLength_ = 0;
    FitContent();
    SetPosition(0);
}

RecyclingList::Place RecyclingList::FirstVisible() const {
    if (count_ == 0) return {};
    const float position = Clamp(Position(), 0, Range());
    const int line = FloorToInt(position / Stride());
    return {line * Lanes(), position - line * Stride()};
}

void RecyclingList::ScrollTo(Place place) {
    // The whole-number division comes first, so that each item of a line scrolls to the start of
    // that line.
    SetPosition(place.index / Lanes() * Stride() + place.offset);
    ShowVisibleCells();
}

Ref<Object> RecyclingList::CellOf(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

void RecyclingList::AfterFrame() {
    FitContent();
    ScrollView::AfterFrame();
    ShowVisibleCells();
}

int RecyclingList::Lanes() const {
    const Axis across = Across(GetAxis());
    if (settings_.lanes > 0 || settings_.cellSize[across] <= 0) return std::max(settings_.lanes, 1);
    // n cells have only n - 1 gaps between them, hence the extra gap. A size of 400 with padding
    // 8, gap 16 and cells of 100 gives 400 / 116, so 3 lanes.
    const float room = element.Size()[across] - 2 * settings_.padding + settings_.gap;
    return std::max(FloorToInt(room / (settings_.cellSize[across] + settings_.gap)), 1);
}

Vec2 RecyclingList::CellSize() const {
    const Axis along = GetAxis(), across = Across(along);
    Vec2 size = settings_.cellSize;
    if (size[along] <= 0) size[along] = templateLength_ > 0 ? templateLength_ : kDefaultCellLength;
    if (size[across] <= 0) {
        size[across] = (element.Size()[across] - 2 * settings_.padding + settings_.gap) / Lanes() - settings_.gap;
    }
    return size;
}

Rect RecyclingList::CellRect(int index) const {
    const Axis along = GetAxis(), across = Across(along);
    const Vec2 size = CellSize();
    const int lanes = Lanes();
    const float laneStride = size[across] + settings_.gap;
    Vec2 fromTopLeft;
    fromTopLeft[along] = settings_.padding + index / lanes * Stride();
    // Centres the lanes: 3 cells of 100 with gaps of 16 fill 332 of 400, which leaves 34 on either
    // side.
    fromTopLeft[across] =
        (content->Size()[across] - lanes * laneStride + settings_.gap) / 2 + index % lanes * laneStride;
    const Rect& room = content->LocalRect();
    return {{room.min.x + fromTopLeft.x, room.Max().y - fromTopLeft.y - size.y}, size};
}

void RecyclingList::FitContent() {
    // The length of a cell may be known only once there is one.
    if (count_ > 0 && template_ && templateLength_ == 0) spares_.emplace_back(TakeCell());
    // Rounds up, so that 7 items in 3 lanes take 3 lines.
    const int lines = (count_ + Lanes() - 1) / Lanes();
    content->SetSize(GetAxis(), lines > 0 ? lines * Stride() - settings_.gap + 2 * settings_.padding : 0);
}

void RecyclingList::ShowVisibleCells() {
    if (!template_) return;
    const float start = Position() - settings_.padding;
    const int lanes = Lanes();
    const int first = std::max(FloorToInt(start / Stride()), 0) * lanes;
    const int end = std::min<int>(count_, CeilToInt((start + element.Size()[GetAxis()]) / Stride()) * lanes);

    std::erase_if(cells_, [&](const auto& entry) {
        // An entry whose object was destroyed elsewhere leaves as well, and is filled afresh
        // below.
        const bool leaves = entry.first < first || entry.first >= end || !entry.second;
        if (leaves) spares_.push_back(entry.second);
        return leaves;
    });
    std::vector<int> fresh;
    for (int index = first; index < end; ++index) {
        if (!cells_.contains(index)) cells_[fresh.emplace_back(index)] = TakeCell();
        Element::Of(*cells_[index]).PlaceAt(CellRect(index));
        cells_[index]->SetSiblingIndex(index - first);
    }
    // Spares are switched off only now, so that a cell reused in this pass stays active
    // throughout.
    for (const Ref<Object>& spare : std::vector(spares_)) {
        if (spare) spare->SetActive(false);
    }
    for (int index : fresh) Provide(index);
}

Object& RecyclingList::TakeCell() {
    while (!spares_.empty()) {
        const Ref<Object> spare = spares_.back();
        spares_.pop_back();
        if (!spare) continue;
        spare->SetActive(true);
        return *spare;
    }
    Object& cell = template_.Instantiate({.parent = content->object});
    cell.SetActive(true);
    Element& rect = Element::Of(cell);
    if (templateLength_ == 0) {
        // Anchors that differ stretch the cell with its parent, so it has no length of its own.
        // The floor of 1 keeps the result apart from 0, which means not yet measured.
        const bool hasLength = rect.AnchorMin()[GetAxis()] == rect.AnchorMax()[GetAxis()];
        templateLength_ = hasLength ? std::max(rect.WantedSize(GetAxis()), 1.0f) : kDefaultCellLength;
    }
    rect.SetFit(false, false);
    return cell;
}

// An earlier provider may have changed the list, so the cell is looked up anew.
void RecyclingList::Provide(int index) {
    if (const Ref<Object> cell = CellOf(index)) Guard("filling a list", [&] { Call(provide_, *cell, index); });
}

}  // namespace ui
