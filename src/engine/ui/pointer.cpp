/*
 * Turns the touches and the mouse that Input reports into calls on handler components, once a
 * frame. A Finger for each id finds the topmost graphic under its point, updates hovering, then
 * goes through press, drag and release. The objects that a press chose stay its targets until it
 * ends, wherever the finger moves. The wheel comes last, when the mouse's hit is up to date.
 * Raycast tests the items of the Sheet and supplies the hit.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/sheet.h"
#include "engine/ui/handler_lookup.h"

namespace ui {
namespace {

// The handler classes are not derived from Component, so the cast goes sideways to another base of
// the same component. A handler that throws is reported, and the target's other handlers still get
// the event.
template <class Handler, class... Args>
void Deliver(const Ref<Object>& target, void (Handler::*method)(PointerEvent&, Args...), PointerEvent& pointer,
             Args... args) {
    if (!target) return;
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        Handler* handler = component && component->IsRunning() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
        if (!handler) continue;
        try {
            (handler->*method)(pointer, args...);
        } catch (...) {
            ReportFault("a pointer handler of " + component->object.Path());
        }
    }
}

// Follows one finger id through all its presses.
class Finger {
public:
    // Looking comes before pressing, because Press picks its targets from the current hit.
    void Follow(const Touch& touch) {
        pointer_.id = touch.id;
        pointer_.delta = touch.delta;
        LookAt(touch.position);
        if (touch.phase == Touch::Phase::Began) Press(touch.secondButton);
        // Without a press in progress, the finger only hovers.
        if (!pointer_.isDown) return;
        if (touch.phase != Touch::Phase::Cancelled && touch.delta != Vec2(0)) Drag();
        if (!touch.IsDown()) Release(touch.phase == Touch::Phase::Ended);
    }

    // For a finger that is not on the screen. The first of them is the mouse, and goes on hovering.
    void Rest(bool isMouse) {
        // The finger left the list while still pressed, so its press ends without a click.
        if (pointer_.isDown) Release(false);
        pointer_.delta = {0, 0};
        if (isMouse) {
            LookAt(Input::PointerPosition());
        } else {
            Hover(nullptr);
        }
    }

    void TurnWheel(Vec2 notches) {
        Deliver(NearestWith<WheelHandler>(pointer_.hit), &WheelHandler::OnWheel, pointer_, notches);
    }

private:
    void LookAt(Vec2 position) {
        pointer_.position = position;
        Hover(TopHit(position));
    }

    // Tells only the objects whose state changes. Going from one child of a panel to another, the
    // first child gets an exit, the second an enter, and the panel nothing. The hit and hovered_
    // are replaced before any handler runs, and the loops use local lists.
    void Hover(Ref<Object> hit) {
        std::vector<Ref<Object>> chain;
        for (Ref<Object> object = hit; object; object = object->Parent()) chain.push_back(object);
        pointer_.hit = std::move(hit);
        const std::vector<Ref<Object>> before = std::exchange(hovered_, chain);
        for (const Ref<Object>& object : before) {
            if (std::ranges::count(chain, object) == 0) Deliver(object, &HoverHandler::OnPointerExit, pointer_);
        }
        for (const Ref<Object>& object : chain) {
            if (std::ranges::count(before, object) == 0) Deliver(object, &HoverHandler::OnPointerEnter, pointer_);
        }
    }

    void Press(bool secondButton) {
        // An earlier press that never ended is let go first, so that each OnPointerDown is
        // followed by an OnPointerUp before the next one.
        if (pointer_.isDown) Release(false);
        pointer_.isDown = true;
        pointer_.secondButton = secondButton;
        pointer_.pressPosition = pointer_.position;
        pointer_.pressHit = pointer_.hit;
        const Ref<Canvas> canvas = pointer_.hit ? Element::Of(*pointer_.hit).RootCanvas() : nullptr;
        pointer_.pressCamera = canvas ? canvas->GetCamera() : nullptr;
        pressed_ = Taking<PressHandler>(NearestWith<PressHandler>(pointer_.hit));
        dragged_ = Taking<DragHandler>(NearestWith<DragHandler>(pointer_.hit));
        Deliver(pressed_, &PressHandler::OnPointerDown, pointer_);
        Deliver(dragged_, &DragHandler::OnDragPossible, pointer_);
    }

    // When the nearest handler does not take the second button, the press goes to nobody. The
    // search does not go on to objects further up.
    template <class Handler>
    Ref<Object> Taking(Ref<Object> nearest) const {
        if (!pointer_.secondButton || !nearest) return nearest;
        return RunningOn<Handler>(*nearest)->TakesSecondButton() ? nearest : nullptr;
    }

    void Drag() {
        // Looked up again for each movement, since the handler may have stopped running after the
        // press.
        const DragHandler* handler = dragged_ ? RunningOn<DragHandler>(*dragged_) : nullptr;
        if (!handler) return;
        if (!pointer_.isDragging) {
            // Measured in a straight line from the press, not along the way. With a threshold of
            // 10, a move by (6, 8) begins the drag and one by (5, 8) does not.
            if (Distance(pointer_.position, pointer_.pressPosition) < handler->DragThreshold()) return;
            pointer_.isDragging = true;
            // The emptied pressed_ also rules out a click later. An object that handles both keeps
            // its press, and can still be clicked after a drag.
            if (pressed_ != dragged_) Deliver(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, pointer_);
            Deliver(dragged_, &DragHandler::OnDragBegin, pointer_);
        }
        Deliver(dragged_, &DragHandler::OnDrag, pointer_);
    }

    void Release(bool mayClick) {
        pointer_.isDown = false;
        // Both targets are taken out before any handler runs. isDragging stays set until after
        // OnDragEnd, so the up and click handlers can tell that a drag is ending.
        const Ref<Object> pressed = std::exchange(pressed_, nullptr), dragged = std::exchange(dragged_, nullptr);
        // Decided before OnPointerUp, whose handler may change which object is the nearest.
        const bool clicks =
            mayClick && !pointer_.secondButton && pressed && NearestWith<PressHandler>(pointer_.hit) == pressed;
        Deliver(pressed, &PressHandler::OnPointerUp, pointer_);
        if (clicks) Deliver(pressed, &PressHandler::OnPointerClick, pointer_);
        if (pointer_.isDragging) Deliver(dragged, &DragHandler::OnDragEnd, pointer_);
        pointer_.isDragging = false;
    }

    PointerEvent pointer_;
    Ref<Object> pressed_, dragged_;
    std::vector<Ref<Object>> hovered_;
};

// References to map elements survive insertions, which `mouse` below relies on when a new finger
// id appears.
std::map<int, Finger> fingers;

void DeliverPointerEvents() {
    // A copy, because handlers may call back into Input during the loops, as PinchOnWheel does.
    const std::vector<Touch> touches(Input::UnshieldedTouches().begin(), Input::UnshieldedTouches().end());
    // This also creates the mouse's entry, so that it hovers before its first press.
    Finger& mouse = fingers[0];
    for (const Touch& touch : touches) fingers[touch.id].Follow(touch);
    for (auto& [id, finger] : fingers) {
        if (std::ranges::count(touches, id, &Touch::id) == 0) finger.Rest(id == 0);
    }
    if (Input::Wheel() != Vec2(0)) mouse.TurnWheel(Input::Wheel());
}

constexpr int kAfterPolledInput = 100;
const FrameTask kDeliverPointerEvents(FramePhase::Input, DeliverPointerEvents, kAfterPolledInput);
const FrameTask kForgetFingers(FramePhase::ShutDown, [] { fingers.clear(); });

// The test on the screen rectangle comes before the conversion to local space, and the graphic
// itself has the last word.
bool Hits(const SheetItem& item, Vec2 screenPoint) {
    const Graphic& graphic = *item.graphic;
    if (!graphic.blocksPointer || !item.reachable || item.place.IsEmpty() || !item.place.Contains(screenPoint))
        return false;
    const std::optional<Vec2> local = graphic.element.ScreenToLocal(screenPoint);
    return local && graphic.element.LocalRect().Contains(*local) && graphic.AcceptsHit(*local);
}

}  // namespace

void PinchOnWheel::OnWheel(PointerEvent& pointer, Vec2 notches) { Input::Pinch(pointer.position, notches.y); }

std::vector<Ref<Object>> Raycast(Vec2 screenPoint) {
    std::vector<Ref<Object>> hits;
    for (const SheetItem* item : Sheet::AllItems()) {
        if (Hits(*item, screenPoint)) hits.emplace_back(item->graphic->object);
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Object> TopHit(Vec2 screenPoint) {
    const std::vector<Ref<Object>> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace ui
