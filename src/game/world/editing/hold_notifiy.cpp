/*
 * Turns the hits that InputControllor raises during a press into timed removals. HoldDetect takes
 * the first target that can be held, KeepHolding compares it with the running hold, and Advance
 * measures the time and reports completion, upon which HoldDetect removes the block or picks up
 * the item. hold_ covers a single target, while state_ lasts for the whole press until EachFrame
 * resets both.
 */
#include "game/world/editing/hold_notifiy.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/items/world_item.h"

namespace {

constexpr float kDistThreshold = 12;  // pixels
// Must stay above zero: Advance treats a time of zero or less as already complete, and would then
// remove something on every pass.
constexpr float kRepeatSeconds = InputControllor::LongClickThreshold - 0.2f;

bool CanBeHeld(const Vantrel::Item& item) {
    return item.itemChunk && item.itemVoxelIndex > 0 && !item.object.Get<FlagsVoxel>();
}

}  // namespace

void HoldNotifiy::AtStart() { InputControllor::Instance->OnObjectRayHit.Add(this, &HoldNotifiy::HoldDetect); }

// This is the only way out of Cancelled, so a cancelled press stays cancelled until it is released
// or holding is disabled.
void HoldNotifiy::EachFrame() {
    if (InputControllor::Instance->IsHold() && Input::TouchCount() > 0 && CubeSelector::EnableHold) return;
    state_ = State::First;
    hold_.reset();
    display->SetActive(false);
}

void HoldNotifiy::HoldDetect(const std::vector<RayHit>& hits) {
    if (!CubeSelector::EnableHold) return;
    if (InputControllor::Instance->IsSecondButton() && !CubeSelector::EnableSecondButtonHold) return;
    for (const RayHit& hit : hits) {
        const Object& target = hit.collider->object;
        if (const Ref<CubeSelector> cursor = target.Get<CubeSelector>()) {
            const Vector3i cell = cursor->Position();
            if (cell.y < 0 || cell.y > VoxelConfig::ChunkY) continue;
            if (!VantrelEnvironment::VoxelAt(cell).hasContent) return;
            if (KeepHolding(Target::Block, cell)) cursor->OnHold();
            return;
        }
        if (const auto item = target.Get<Vantrel::Item>(); item && CanBeHeld(*item)) {
            const Vector3i cell = item->itemChunk->CellAt(item->itemVoxelIndex);
            if (KeepHolding(Target::Item, cell)) item->PickItem();
            return;
        }
    }
    display->SetActive(false);
}

bool HoldNotifiy::KeepHolding(Target target, Vector3i cell) {
    const InputControllor& input = *InputControllor::Instance;
    if (!input.IsHold() || state_ == State::Cancelled) return false;
    // After a completed hold hold_ is empty, so the next target gets a fresh start time and start
    // point.
    if (!hold_ || hold_->target != target) hold_ = {target, cell, input.inputPosition(), Time::RealNow()};

    if (hold_->cell == cell && Distance(input.inputPosition(), hold_->beginPos) <= kDistThreshold) return Advance();
    Break();
    return false;
}

bool HoldNotifiy::Advance() {
    InputControllor& input = *InputControllor::Instance;
    const bool repeats = state_ == State::Repeating;
    const double seconds = repeats ? kRepeatSeconds : input.IsSecondButton() ? 0 : InputControllor::LongClickThreshold;
    // The right button's first removal needs no time: progress is set to 2, which passes the test
    // below at once. Its later ones wait kRepeatSeconds like a finger's.
    const double progress = seconds > 0 ? (Time::RealNow() - hold_->since) / seconds : 2;

    ui::Element::Of(*display).MoveToScreenPoint(input.inputPosition());
    sprite->object.SetLocalScale(repeats ? 0 : Clamp01(static_cast<float>(progress)));
    if (progress > 0.5) {
        display->SetActive(true);
        // Past the halfway point the press no longer counts as a tap, since Click returns early
        // once handled is set.
        input.handled = true;
    }
    if (progress <= 1) return false;
    state_ = State::Repeating;
    hold_.reset();
    return true;
}

// A finger that wanders before anything was removed is turning the camera.
void HoldNotifiy::Break() {
    // Moving 13 pixels during the first hold cancels the press, but once something has been
    // removed it only restarts the timing at the new place.
    if (state_ == State::First) state_ = State::Cancelled;
    hold_.reset();
    display->SetActive(false);
}
