/*
 * Flattens the objects beneath a root canvas into a list of items, has them batched, and joins
 * both steps to the frame's drawing. Preparing a frame settles the layouts and builds the batches;
 * collecting then picks the canvases of the camera at hand and submits their batches by order.
 * MarkDirty sets a flag for the items and one for the batches, which Items and Batches clear
 * separately when they rebuild.
 */
#include "engine/ui/drawing/sheet.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/projection.h"
#include "engine/ui/group.h"
#include "engine/ui/text/glyph_atlas.h"

namespace ui {
namespace {

template <class T>
T* IfEnabled(const Ref<T>& component) {
    return component && component->IsEnabled() ? component.Get() : nullptr;
}

// Scales about the middle, then shifts. At scale 2 with the middle at x = 10 the translation is
// -10, so 10 stays at 10 and 15 goes to 20.
Mat4 EffectMatrix(const Effect& effect, Vec2 middle) {
    return ComposeMatrix({middle * (1 - effect.scale) + effect.shift, 0}, Quat(), {effect.scale, effect.scale, 1});
}

void PrepareAll() {
    // When the glyph atlas runs full, it starts afresh and the canvases that were done before must be done again.
    for (int pass = 0; pass < 2; ++pass) {
        // A canvas that is still up to date returns its batches at once, so the second pass costs
        // little.
        for (Canvas* canvas : Canvas::Showing()) canvas->GetSheet().Batches();
    }
}

void CollectAll(DrawList& list) {
    std::vector<std::pair<const Batcher*, const Batch*>> batches;
    for (Canvas* canvas : Canvas::Showing()) {
        // Canvases without a camera match a list whose camera is null.
        if (canvas->GetCamera().Get() != list.camera) continue;
        const Batcher& batcher = canvas->GetSheet().Batches();
        for (const Batch& batch : batcher.All()) batches.emplace_back(&batcher, &batch);
    }
    // Stable, so batches of equal order keep the order of their canvases and their places within
    // them.
    std::ranges::stable_sort(batches, {}, [](const auto& each) { return each.second->order; });
    for (auto [batcher, batch] : batches) batcher->Submit(*batch, list);
}

// Not before the first canvas is made, since the events are statics of another file.
void JoinDrawing() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    Drawing::preparing.Add(Owner::Forever(), [] {
        // Layouts come first, as they change the sizes that the batches are built from.
        UpdateLayouts();
        PrepareAll();
    });
    Drawing::collectingInterface.Add(Owner::Forever(), CollectAll);
}

}  // namespace

Sheet::Sheet(Canvas& canvas) : canvas_(canvas) { JoinDrawing(); }

const std::vector<SheetItem>& Sheet::Items() {
    // The flag is cleared before the walk, so a mark made during it leads to another rebuild.
    if (std::exchange(itemsAreDirty_, false)) {
        items_.clear();
        // Visit and AddItem project with this, so it must be current before the walk.
        worldToScreen_ = canvas_.WorldToScreenMatrix();
        Visit(canvas_.object, {.order = canvas_.Order()}, false);
        // An inner canvas with its own order can break the sequence. The stable sort keeps parents
        // before children within an order.
        if (!std::ranges::is_sorted(items_, {}, &SheetItem::order)) {
            std::ranges::stable_sort(items_, {}, &SheetItem::order);
        }
    }
    return items_;
}

const Batcher& Sheet::Batches() {
    // The edition is noted before Build runs. If the atlas starts afresh during Build, the next
    // call sees a difference and builds again.
    const bool atlasChanged = std::exchange(atlasEdition_, GlyphAtlas::Edition()) != GlyphAtlas::Edition();
    if (std::exchange(batchesAreDirty_, false) || atlasChanged) batcher_.Build(Items(), canvas_.WorldToScreenMatrix());
    return batcher_;
}

// Beneath an element that an effect has displaced, transforms are chained here instead of being read from the scene.
void Sheet::Visit(Object& object, SheetItem inherited, bool isDisplaced) {
    // Reading the pose also re-arms the notice that the object has moved.
    const Mat4& world = object.WorldMatrix();
    inherited.transform = isDisplaced ? inherited.transform * ComposeMatrix(object.LocalPosition(),
                                                                            object.LocalRotation(), object.LocalScale())
                                      : world;

    if (const Element* element = Element::Find(object)) {
        if (const Canvas* inner = element->canvas_.Get()) {
            // A disabled canvas hides its whole subtree, whereas a disabled graphic hides just
            // itself.
            if (!inner->IsEnabled()) return;
            if (inner->OverridesOrder()) {
                inherited.order = inner->Order();
                inherited.clip.reset();
            }
        }
        if (const Group* group = IfEnabled(element->group_)) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. Once a group lets the pointer
            // through, nothing beneath it can become reachable again.
            inherited.tint.a *= group->Alpha();
            inherited.reachable &= group->BlocksPointer();
        }
        const Effect& effect = element->GetEffect();
        inherited.tint = inherited.tint * effect.tint;
        inherited.grey |= effect.grey;
        if (effect.scale != 1 || effect.shift != Vec2(0)) {
            // Multiplied from the right, the effect works in the element's own space, and the
            // children inherit it through the chained transforms.
            inherited.transform *= EffectMatrix(effect, element->LocalRect().Center());
            isDisplaced = true;
        }
        if (IfEnabled(element->graphic_)) AddItem(*element, inherited);
        // Comes after AddItem, so a mask clips its children but not its own graphic. The window is
        // an upright box, so a rotated mask clips to the box round it.
        if (IfEnabled(element->mask_)) {
            const Rect window = Project(worldToScreen_ * inherited.transform, element->LocalRect());
            inherited.clip = inherited.clip ? inherited.clip->Intersection(window) : window;
        }
    }
    for (Object* child : object.ChildView()) {
        // Each child gets its own copy of the inherited values, so siblings do not affect one
        // another.
        if (child->IsActive()) Visit(*child, inherited, isDisplaced);
    }
}

void Sheet::AddItem(const Element& element, SheetItem item) {
    item.graphic = element.graphic_;
    // Read from the scene's pose, so the place stays put while an effect scales or shifts the
    // graphic.
    item.place = Project(worldToScreen_ * element.object.WorldMatrix(), element.LocalRect());
    if (item.clip) item.place = item.place.Intersection(*item.clip);
    items_.push_back(std::move(item));
}

std::vector<const SheetItem*> Sheet::AllItems() {
    UpdateLayouts();
    using Rank = std::pair<float, int>;  // the camera's depth, and the order
    std::vector<std::pair<Rank, const SheetItem*>> ranked;
    for (Canvas* canvas : Canvas::Showing()) {
        // Infinity puts canvases without a camera after those of any camera, whatever their order.
        const float depth = canvas->GetCamera() ? canvas->GetCamera()->depth : INFINITY;
        for (const SheetItem& item : canvas->GetSheet().Items()) {
            // The pointers lead into the sheets' own lists, so a rebuild of a sheet ends their
            // use. Items whose graphic has gone are skipped.
            if (item.graphic) ranked.push_back({{depth, item.order}, &item});
        }
    }
    auto rank = [](const auto& each) { return each.first; };
    if (!std::ranges::is_sorted(ranked, {}, rank)) std::ranges::stable_sort(ranked, {}, rank);

    std::vector<const SheetItem*> items;
    items.reserve(ranked.size());
    for (const auto& each : ranked) items.push_back(each.second);
    return items;
}

}  // namespace ui
