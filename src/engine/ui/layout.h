// Layouts place the children that are switched on and do not float. For sizes that follow the content, and children
// that take the spare room, see Element::SetFit and Element::SetGrow.
#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace ui {

class Layout : public ElementComponent {
public:
    Layout();

    // What the children need, with padding.
    virtual float PreferredSize(Axis axis) const = 0;
    // Whether the layout, and not the child, decides this size.
    virtual bool DecidesSize(const Element& child, Axis axis) const = 0;
    virtual void Arrange() = 0;

protected:
    void AtEnable() override;
    std::vector<Element*> Items() const;
};

struct LineSettings {
    float gap = 16;
    Margins padding;
    Vec2 align = Center;  // where the children gather
};

// A row from left to right, or a column from the top down.
class LineLayout : public Layout {
public:
    explicit LineLayout(Axis axis, const LineSettings& settings = {}) : axis_(axis), settings_(settings) {}

    Axis GetAxis() const { return axis_; }
    const LineSettings& Settings() const { return settings_; }
    void SetSettings(const LineSettings& settings);

    float PreferredSize(Axis axis) const override;
    bool DecidesSize(const Element& child, Axis axis) const override { return child.Grow()[axis] > 0; }
    void Arrange() override;

private:
    void LimitWidths(const std::vector<Element*>& items) const;
    std::vector<float> Lengths(const std::vector<Element*>& items, float room) const;
    float Gaps(const std::vector<Element*>& items) const;
    bool TakesRoom(const Element& item) const;

    Axis axis_;
    LineSettings settings_;
};

struct GridSettings {
    Vec2 cellSize{112, 112};
    int columns = 0;  // with neither columns nor rows, as many columns as fit
    int rows = 0;     // fills column by column, for a grid that scrolls sideways
    float gap = 16;
    Margins padding;
    Vec2 align = Center;
};

// Cells of one size, row by row from the top left.
class GridLayout : public Layout {
public:
    explicit GridLayout(const GridSettings& settings = {}) : settings_(settings) {}

    const GridSettings& Settings() const { return settings_; }
    void SetSettings(const GridSettings& settings);

    float PreferredSize(Axis axis) const override;
    bool DecidesSize(const Element&, Axis) const override { return true; }
    void Arrange() override;

private:
    Int2 Shape(int itemCount, float width) const;
    Vec2 Extent(Int2 shape) const;

    GridSettings settings_;
};

}  // namespace ui
