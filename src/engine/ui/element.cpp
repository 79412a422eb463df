/*
 * Works out the rectangle of an element from its parent's rectangle, its anchors, pivot, offset
 * and extra size, and settles automatic sizes. Changes of placing end in Apply, which moves the
 * object and, if the rectangle has changed, passes it down through FollowParent. MarkLayoutDirty
 * goes the other way, queueing elements upwards through the layouts that place them. UpdateLayouts
 * then works through that queue in rounds until it is empty or the limit is reached.
 */
#include "engine/ui/element.h"

#include <typeinfo>

#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/projection.h"
#include "engine/ui/drawing/sheet.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {

// Nested layouts hand sizes up and down until nothing changes, which takes about a round for each level.
constexpr int kMostLayoutRounds = 32;
// Smaller changes of size are rounding noise, and must not keep layouts busy.
constexpr float kSizeTolerance = 1e-3f;

// awaitsLayout_ keeps an element from being queued twice. The references allow for elements that
// go away while they wait.
std::vector<Ref<Element>> awaitingLayout;

const FrameTask kUpdateLayouts(FramePhase::Layout, UpdateLayouts);

}  // namespace

Element::Element() {
    WatchMoves();
    parentRect_ = ParentRect();
    // The position that the object already has is taken as the offset, so from here on it counts
    // from the anchor point.
    Apply(Vec2(object.LocalPosition()));
}

Element& Element::Of(Object& object) {
    Element* found = Find(object);
    return found ? *found : object.Add<Element>();
}

Element* Element::Find(const Object& object) {
    for (Component* component : object.ComponentView()) {
        // Compares the exact type, so a class derived from Element would not be found.
        if (typeid(*component) == typeid(Element)) return static_cast<Element*>(component);
    }
    return nullptr;
}

// ---- Placing

void Element::SetAnchors(Vec2 min, Vec2 max) {
    // The offset is kept, so the element moves along with its anchors: from the left to the right
    // of a parent 400 wide, it moves by 400.
    const Vec2 offset = Offset();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(offset);
}

void Element::SetPivot(Vec2 pivot) {
    // The offset is kept here too, so the rectangle shifts about the pivot. At a width of 100,
    // going from pivot 0 to 1 turns the span 0 to 100 into -100 to 0.
    const Vec2 offset = Offset();
    pivot_ = pivot;
    Apply(offset);
}

// Takes in moves made directly on the object since the last Apply. With an offset of 10 applied at
// position 50, an object now at 70 has an offset of 30.
Vec2 Element::Offset() const { return offset_ + (Vec2(object.LocalPosition()) - appliedPosition_); }
void Element::SetOffset(Vec2 offset) { Apply(offset); }

void Element::SetExtraSize(Vec2 extra) {
    extraSize_ = extra;
    Apply(Offset());
}

void Element::SetOffsets(Vec2 min, Vec2 max) {
    extraSize_ = max - min;
    // Puts the lower left corner at min from the lower anchor and the upper right at max from the
    // upper one. Filling a parent 400 wide with margins of 16 gives an extra size of -32, so a
    // width of 368 that starts at 16.
    Apply(min + extraSize_ * pivot_);
}

// The extra size is what the anchors do not supply: a width of 300 stretched across a parent of
// 400 needs -100.
void Element::SetSize(Vec2 size) { SetExtraSize(size - parentRect_.size * (anchorMax_ - anchorMin_)); }

void Element::SetSize(Axis axis, float size) {
    Vec2 extra = extraSize_;
    extra[axis] = size - parentRect_.size[axis] * (anchorMax_ - anchorMin_)[axis];
    SetExtraSize(extra);
}

void Element::Fill(Margins margins) {
    anchorMin_ = BottomLeft;
    anchorMax_ = TopRight;
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Element::PlaceAt(const Rect& rect) {
    anchorMin_ = anchorMax_ = TopLeft;
    // The rectangle is in the parent's space. Within the tolerance the old size stays, so Apply
    // finds no change and does not wake the layouts again.
    if (Distance(extraSize_, rect.size) > kSizeTolerance) extraSize_ = rect.size;
    Apply(rect.min + extraSize_ * pivot_ - AnchorPoint());
}

void Element::MoveInto(Object& parent) {
    // Read before the move, since AtAncestryChanged may derive a new offset from the position.
    const Vec2 offset = Offset();
    object.SetParent(parent, Keep::LocalPose);
    Apply(offset);
}

Element* Element::ParentElement() const {
    const Ref<Object> parent = object.Parent();
    return parent ? Find(*parent) : nullptr;
}

Rect Element::ParentRect() const {
    const Element* parent = ParentElement();
    // Without a parent element the anchors add nothing, so the size is simply the extra size.
    return parent ? parent->rect_ : Rect{};
}

Vec2 Element::AnchorPoint() const {
    return parentRect_.min + parentRect_.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Element::Apply(Vec2 offset) {
    offset_ = offset;
    appliedPosition_ = AnchorPoint() + offset;
    object.SetLocalPosition({appliedPosition_, object.LocalPosition().z});

    const Vec2 size = parentRect_.size * (anchorMax_ - anchorMin_) + extraSize_;
    const Rect rect{-size * pivot_, size};
    // A mere move ends here: the rectangle is relative to the object, and children are placed
    // relative to it as well. This also ends the descent at children whose size does not depend on
    // the parent.
    if (std::exchange(rect_, rect) == rect) return;

    if (graphic_) graphic_->MarkGeometryDirty();
    MarkDrawingDirty();
    MarkLayoutDirty();
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (Element* child = Find(object.Child(index))) child->FollowParent(rect_);
    }
    // Raised last, when the elements below have already followed the new size.
    resized.Raise();
}

void Element::FollowParent(const Rect& parentRect) {
    const Vec2 offset = Offset();
    parentRect_ = parentRect;
    Apply(offset);
}

// The object stays where re-parenting has put it, and the offset follows from that.
void Element::AtAncestryChanged() {
    knowsRoot_ = false;
    if (const Rect parentRect = ParentRect(); parentRect != parentRect_) {
        parentRect_ = parentRect;
        // Subtracting the anchor point makes Apply arrive at the position that the object has now.
        Apply(Vec2(object.LocalPosition()) - AnchorPoint());
    }
    MarkDrawingDirty();
}

void Element::AtChildrenChanged() {
    if (layout_) MarkLayoutDirty();
    MarkDrawingDirty();
}

// ---- On the screen

Canvas* Element::Root() const {
    // The answer is remembered until the ancestry changes or a canvas is made above. The nearest
    // element above is asked, which asks its own in turn, so the outermost canvas wins over this
    // element's own.
    if (!std::exchange(knowsRoot_, true)) {
        root_ = canvas_;
        for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
            const Element* element = Find(*above);
            if (!element) continue;
            if (Canvas* outer = element->Root()) root_ = outer;
            break;
        }
    }
    return root_.Get();
}

Ref<Canvas> Element::RootCanvas() const { return Root(); }

std::array<Vec3, 4> Element::WorldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(VertexBuffer::CornersOf(rect_), corners.begin(), [this](Vec2 corner) {
        return object.ToWorld({corner, 0});
    });
    return corners;
}

Mat4 Element::LocalToScreenMatrix() const {
    const Canvas* root = Root();
    // Without a canvas, world positions are taken as pixels.
    return root ? root->WorldToScreenMatrix() * object.WorldMatrix() : object.WorldMatrix();
}

Rect Element::ScreenRect() const { return Project(LocalToScreenMatrix(), rect_); }
Vec2 Element::LocalToScreen(Vec2 point) const { return Project(LocalToScreenMatrix(), point); }
std::optional<Vec2> Element::ScreenToLocal(Vec2 point) const { return Unproject(LocalToScreenMatrix(), point); }

bool Element::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = ScreenToLocal(point);
    return local && rect_.Contains(*local);
}

void Element::MoveToScreenPoint(Vec2 point) {
    const Element* parent = ParentElement();
    // Without a parent element the point itself becomes the local position. If the parent's plane
    // is seen edge-on, nothing moves.
    if (const std::optional<Vec2> local = parent ? parent->ScreenToLocal(point) : point) {
        object.SetLocalPosition({*local, object.LocalPosition().z});
    }
}

void Element::SetEffect(const Effect& effect) {
    if (std::exchange(effect_, effect) != effect) MarkDrawingDirty();
}

void Element::MarkDrawingDirty() {
    if (Canvas* root = Root()) root->GetSheet().MarkDirty();
}

// ---- Automatic sizes

void Element::SetFit(bool width, bool height) {
    fits_ = {width, height};
    MarkLayoutDirty();
}

void Element::SetGrow(Vec2 weights) {
    grow_ = weights;
    MarkLayoutDirty();
}

void Element::SetFloating(bool floating) {
    // Marked before and after, because PlacingLayout depends on floating_: the first call reaches
    // a layout that loses the element, the second one that gains it.
    MarkLayoutDirty();
    floating_ = floating;
    widthLimit_ = std::numeric_limits<float>::infinity();
    MarkLayoutDirty();
}

void Element::SetWidthLimit(float limit) {
    // The test for equality is needed for infinity, as infinity minus infinity is not a number and
    // would fail the second test.
    if (limit == widthLimit_ || std::abs(limit - widthLimit_) <= kSizeTolerance) return;
    widthLimit_ = limit;
    MarkLayoutDirty();
}

Layout* Element::PlacingLayout() const {
    const Element* parent = floating_ ? nullptr : ParentElement();
    return parent && parent->layout_ && parent->layout_->IsEnabled() ? parent->layout_.Get() : nullptr;
}

float Element::PreferredSize(Axis axis) const {
    // A layout goes before a graphic, and an element with neither prefers the size that it has.
    if (layout_) return layout_->PreferredSize(axis);
    return graphic_ ? graphic_->PreferredSize(axis) : rect_.size[axis];
}

float Element::WantedSize(Axis axis) const { return fits_[axis] ? PreferredSize(axis) : rect_.size[axis]; }

void Element::MarkLayoutDirty() {
    const bool hasWork = layout_ || fits_[Horizontal] || fits_[Vertical];
    if (hasWork && !std::exchange(awaitsLayout_, true)) awaitingLayout.emplace_back(this);
    // Goes up even if this element has no work of its own or is queued already, since a layout
    // above may depend on its size. It stops at the first element that no enabled layout places.
    if (Layout* placing = PlacingLayout()) placing->element.MarkLayoutDirty();
}

void Element::Relayout() {
    // Cleared first, so that a change made while this runs can queue the element again.
    awaitsLayout_ = false;
    const Layout* placing = PlacingLayout();
    // Width goes first, so that a height that depends on it is measured at the new width.
    for (Axis axis : {Horizontal, Vertical}) {
        // Where the layout above decides the size, fitting gives way, or the two would keep
        // undoing each other.
        if (!fits_[axis] || (placing && placing->DecidesSize(*this, axis))) continue;
        const float size = axis == Horizontal ? std::min(PreferredSize(axis), widthLimit_) : PreferredSize(axis);
        if (std::abs(size - rect_.size[axis]) > kSizeTolerance) SetSize(axis, size);
    }
    // Arranged after the fitting, so the children are placed within the new size.
    if (layout_ && layout_->IsEnabled()) layout_->Arrange();
}

void UpdateLayouts() {
    // Comes first, because a canvas that changes size may queue more elements.
    Canvas::CoverScreenWithAll();
    for (int round = 0; round < kMostLayoutRounds && !awaitingLayout.empty(); ++round) {
        // Takes the whole queue, so elements marked during this round wait for the next one. Any
        // left after the last round stay queued for the next call.
        for (const Ref<Element>& element : std::exchange(awaitingLayout, {})) {
            if (element) Guard("a layout", [&] { element->Relayout(); });
        }
    }
}

void ElementComponent::NoteSwitched() { element.MarkDrawingDirty(); }

}  // namespace ui
