/*
 * Goes through the drawn items of all sheets and reports which texts and controls show, and where
 * a press would reach them. SightText and Takers pick the items and cut their places to the
 * screen; FindPoint then tries points of a place against TopHit. The order of the items matters,
 * since what is drawn later can cover what came before.
 */
#include "engine/ui/inspection.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/projection.h"
#include "engine/ui/drawing/sheet.h"
#include "engine/ui/handler_lookup.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/control.h"

namespace ui {
namespace {

constexpr float kFaintestAlpha = 0.05f;

Rect OnScreen(const Rect& place) { return place.Intersection({{0, 0}, Display::Size()}); }

// A press handler wins even where a drag handler lies nearer to the hit, so dragging counts only
// when nothing above takes a press.
Ref<Object> TakerOf(const Ref<Object>& hit) {
    const Ref<Object> pressed = NearestWith<PressHandler>(hit);
    return pressed ? pressed : NearestWith<DragHandler>(hit);
}

// Without a taker, or with one that runs no Control, the answer is true, so a plain text counts as
// interactable.
bool Answers(const Ref<Object>& taker) {
    const Control* control = taker ? RunningOn<Control>(*taker) : nullptr;
    return !control || control->Answers();
}

// The middle if that will do, and else another point of the place. A point where a press would be dropped will not.
template <class Test>
std::optional<Vec2> FindPoint(const Rect& place, Test willDo) {
    // Nine points at most, row by row: in a place from 100 to 200 across, x is 150, then 120, then
    // 180.
    for (float y : {0.5f, 0.2f, 0.8f}) {
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = place.min + place.size * Vec2(x, y);
            if (!Input::IgnoresPressAt(point) && willDo(point)) return point;
        }
    }
    return std::nullopt;
}

// Whether nothing that is drawn after the item stops the pointer here, apart from the control that the item lies on.
bool IsUncovered(const std::vector<const SheetItem*>& items, size_t index, Vec2 point) {
    const Ref<Object> hit = TopHit(point);
    const Ref<Object> control = NearestWith<PressHandler>(items[index]->graphic->object);
    // A hit within the same control is fine, as the press ends up there anyway.
    if (!hit || (control && NearestWith<PressHandler>(hit) == control)) return true;
    // Only later items can cover this one. A hit on an earlier item means that this one lets the
    // pointer through.
    return std::none_of(items.begin() + index + 1, items.end(),
                        [&](const SheetItem* later) { return hit == &later->graphic->object; });
}

std::optional<Sighting> SightText(const SheetItem& item) {
    const Ref<Text> text = item.graphic.As<Text>();
    // Both alphas count together: a tint of 0.2 on a text of 0.2 gives 0.04, which is too faint.
    if (!text || text->GetText().empty() || item.tint.a * text->Alpha() < kFaintestAlpha) return std::nullopt;
    const Mat4 toScreen = text->element.RootCanvas()->WorldToScreenMatrix() * text->object.WorldMatrix();
    Rect place = OnScreen(Project(toScreen, text->TextRect()));
    if (item.clip) place = place.Intersection(*item.clip);
    if (place.IsEmpty()) return std::nullopt;
    return Sighting{.object = text->object, .text = text->PlainText(), .place = place};
}

// Each object that takes a press or a drag, with the place of its first item that stops the pointer.
std::vector<Sighting> Takers(const std::vector<const SheetItem*>& items) {
    std::vector<Sighting> found;
    for (const SheetItem* item : items) {
        const Rect place = OnScreen(item->place);
        if (!item->graphic->blocksPointer || !item->reachable || place.IsEmpty()) continue;
        const Ref<Object> taker = TakerOf(item->graphic->object);
        if (!taker || std::ranges::find(found, taker, &Sighting::object) != found.end()) continue;
        // Text and tap point stay empty here; Tappables adds them.
        found.push_back({.object = taker, .place = place});
    }
    return found;
}

}  // namespace

std::vector<Sighting> VisibleTexts() {
    const std::vector<const SheetItem*> items = Sheet::AllItems();
    std::vector<Sighting> texts;
    for (size_t index = 0; index < items.size(); ++index) {
        std::optional<Sighting> text = SightText(*items[index]);
        if (!text) continue;
        // A covered text stays in the list, just without a tap point.
        text->tapPoint = FindPoint(text->place, [&](Vec2 point) { return IsUncovered(items, index, point); });
        text->interactable = Answers(TakerOf(text->object));
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::vector<Sighting> Tappables() {
    const std::vector<const SheetItem*> items = Sheet::AllItems();
    std::vector<Sighting> found = Takers(items);
    auto entryFor = [&](const Ref<Object>& taker) { return std::ranges::find(found, taker, &Sighting::object); };

    for (Sighting& seen : found) {
        // The point must lead back to this very taker. Where a button lies on a draggable area, a
        // point on the button belongs to the button, and the search for the area goes on.
        seen.tapPoint = FindPoint(seen.place, [&](Vec2 point) { return TakerOf(TopHit(point)) == seen.object; });
        seen.interactable = Answers(seen.object);
    }
    for (const SheetItem* item : items) {
        const std::optional<Sighting> text = SightText(*item);
        // Texts go to the nearest press handler alone, so something that only takes drags does not
        // gather the texts inside it. A text without one finds no entry, as Takers holds no empty
        // objects.
        const auto entry = text ? entryFor(NearestWith<PressHandler>(text->object)) : found.end();
        // Texts join in drawing order: "Buy" and then "50" give "Buy 50".
        if (entry != found.end()) entry->text += (entry->text.empty() ? "" : " ") + text->text;
    }
    return found;
}

std::vector<Rect> PressablePlaces() {
    std::vector<Rect> places;
    for (const Sighting& seen : Takers(Sheet::AllItems())) {
        const Ref<Control> control = seen.object->Get<Control>();
        // A taker without a control is left out here, although Answers would count it as
        // answering.
        if (control && control->Answers()) places.push_back(seen.place);
    }
    return places;
}

}  // namespace ui
