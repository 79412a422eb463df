// The rectangle of an interface object. Its anchors are two points of the parent's rectangle, given as shares: where
// they coincide the element keeps its size, and where they lie apart it stretches with the parent. Its pivot sits at
// the object's position, so moving, turning and scaling the object works as anywhere else. y is up.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "base/color.h"
#include "base/event.h"
#include "engine/scene/object.h"
#include "engine/ui/anchor.h"
#include "engine/ui/fwd.h"

namespace ui {

// Changes how an element and all beneath it are drawn, but not where they are or what the pointer hits.
struct Effect {
    Vec2 shift{0, 0};
    float scale = 1;  // about the middle of the rectangle
    Color tint = kWhite;
    bool grey = false;

    bool operator==(const Effect&) const = default;
};

class Element final : public Component {
public:
    // 100 by 100, anchored and pivoted in the middle.
    Element();

    // The object's element, which is added if need be.
    static Element& Of(Object& object);
    static Element* Find(const Object& object);

    // ---- Placing. Changing anchors or pivot keeps the offset and the extra size.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // The anchored position: from the anchors to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    // The size delta: how much larger it is than the space between its anchors.
    Vec2 ExtraSize() const { return extraSize_; }
    void SetExtraSize(Vec2 extra);
    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vec2 OffsetMin() const { return Offset() - extraSize_ * pivot_; }
    Vec2 OffsetMax() const { return Offset() + extraSize_ * (1.0f - pivot_); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return rect_.size; }
    float Width() const { return rect_.size.x; }
    float Height() const { return rect_.size.y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    // Stretches it over its parent.
    void Fill(Margins margins = {});
    // Gives it this rectangle in its parent's space, anchored at the parent's top left.
    void PlaceAt(const Rect& rect);
    // Changes the parent and keeps anchors, offset and local scale.
    void MoveInto(Object& parent);

    // In its own space, where the pivot is at zero.
    const Rect& LocalRect() const { return rect_; }
    Event<> resized;

    // ---- On the screen

    // The outermost canvas above it; empty when there is none.
    Ref<Canvas> RootCanvas() const;
    // Bottom left, top left, top right and bottom right. Under a canvas without a camera, the world is the screen.
    std::array<Vec3, 4> WorldCorners() const;
    // The box round it, in pixels.
    Rect ScreenRect() const;
    Vec2 LocalToScreen(Vec2 point) const;
    // Empty when it is scaled to nothing or seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;
    // Puts the pivot there.
    void MoveToScreenPoint(Vec2 point);

    const Effect& GetEffect() const { return effect_; }
    void SetEffect(const Effect& effect);

    // ---- Automatic sizes. They are worked out before drawing, or by UpdateLayouts.

    // Takes the preferred size of its layout, or else of its graphic, on the chosen axes.
    void SetFit(bool width, bool height);
    bool Fits(Axis axis) const { return fits_[axis]; }
    // In a row or column: its share of the spare room along the line, and, when above 0, the full room across it.
    void SetGrow(Vec2 weights);
    Vec2 Grow() const { return grow_; }
    // A floating element is left alone by its parent's layout.
    void SetFloating(bool floating);
    bool IsFloating() const { return floating_; }

    // What it asks of a layout: the preferred size where it fits, and else the size that it has.
    float WantedSize(Axis axis) const;
    // For layouts: the most that fitting may make of the width.
    void SetWidthLimit(float limit);
    float WidthLimit() const { return widthLimit_; }

    void MarkLayoutDirty();
    void MarkDrawingDirty();

    // What else the object carries.
    Graphic* GetGraphic() const { return graphic_.Get(); }
    Layout* GetLayout() const { return layout_.Get(); }
    // The layout that places this element, if any.
    Layout* PlacingLayout() const;

private:
    friend class Canvas;
    friend class Graphic;
    friend class Group;
    friend class Layout;
    friend class Mask;
    friend class Sheet;
    friend void UpdateLayouts();

    void AtEnable() override { MarkDrawingDirty(); }
    void AtDisable() override { MarkDrawingDirty(); }
    void AtMoved() override { MarkDrawingDirty(); }
    void AtAncestryChanged() override;
    void AtChildrenChanged() override;

    Element* ParentElement() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Canvas* Root() const;
    Mat4 LocalToScreenMatrix() const;
    float PreferredSize(Axis axis) const;
    void Apply(Vec2 offset);
    void FollowParent(const Rect& parentRect);
    void Relayout();

    Vec2 anchorMin_ = Center, anchorMax_ = Center, pivot_ = Center;
    Vec2 extraSize_{100, 100};
    Vec2 offset_;           // holds while the object is still at `appliedPosition_`
    Vec2 appliedPosition_;  //
    Rect rect_, parentRect_;
    Effect effect_;

    Vec2 grow_{0, 0};
    float widthLimit_ = std::numeric_limits<float>::infinity();
    std::array<bool, 2> fits_{};
    bool floating_ = false;
    bool awaitsLayout_ = false;

    Ref<Graphic> graphic_;
    Ref<Layout> layout_;
    Ref<Mask> mask_;
    Ref<Group> group_;
    Ref<Canvas> canvas_;
    mutable Ref<Canvas> root_;
    mutable bool knowsRoot_ = false;
};

// The base of components that need a rectangle. Whoever overrides its hooks calls them too.
class ElementComponent : public Component {
public:
    Element& element = Element::Of(object);

protected:
    void AtEnable() override { NoteSwitched(); }
    void AtDisable() override { NoteSwitched(); }

private:
    void NoteSwitched();
};

// Brings all canvases, layouts and fitted sizes up to date now, for code that wants to measure them.
void UpdateLayouts();

}  // namespace ui
