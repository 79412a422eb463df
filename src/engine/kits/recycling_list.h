// A scrolling list or grid of any length that keeps only the cells in view, and fills them on demand.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/widgets/scroll_view.h"

namespace ui {

struct ListSettings {
    Axis axis = Vertical;
    // Across the list, 0 shares the full room between the lanes. Along it, 0 takes the size that the template gives.
    Vec2 cellSize{0, 0};
    int lanes = 0;  // cells side by side; 0 for as many as fit
    float gap = 16;
    float padding = 8;
};

class RecyclingList : public ScrollView {
public:
    using Provider = std::function<void(Object& cell, int index)>;

    // An item, and how far its start has scrolled out of the view.
    struct Place {
        int index = 0;
        float offset = 0;
    };

    explicit RecyclingList(const ListSettings& settings = {}) : ScrollView(settings.axis), settings_(settings) {}

    // Shows `count` items. The cells in view exist when it returns; they are children of the content, in item order.
    void Fill(int count, const Template& cell, Provider provide) { Fill(count, cell, std::move(provide), {0, 0}); }
    void Fill(int count, const Template& cell, Provider provide, Place start);
    // Adds or drops items at the end, without scrolling.
    void SetCount(int count);
    // Asks again for the items in view.
    void Refresh();
    // Destroys all cells.
    void Clear();

    int Count() const { return count_; }
    Place FirstVisible() const;
    void ScrollTo(Place place);
    // Empty when the item is out of view.
    Ref<Object> CellOf(int index) const;

protected:
    void AfterFrame() override;

private:
    int Lanes() const;
    Vec2 CellSize() const;
    float Stride() const { return CellSize()[GetAxis()] + settings_.gap; }
    Rect CellRect(int index) const;
    void FitContent();
    void ShowVisibleCells();
    Object& TakeCell();
    void Provide(int index);

    ListSettings settings_;
    Template template_;
    Provider provide_;
    float templateLength_ = 0;
    int count_ = 0;
    std::map<int, Ref<Object>> cells_;
    std::vector<Ref<Object>> spares_;
};

}  // namespace ui
