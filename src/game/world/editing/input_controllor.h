// Takes the touches on the world, behind all of the interface. A press becomes a tap, a long press or a drag that turns
// the camera. While the finger is down, the block cursor follows it.
#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"
#include "game/world/voxel/vector3i.h"

class CubeSelector;

class InputControllor : public Component, public ui::PressHandler, public ui::DragHandler, public ui::WheelHandler {
public:
    static constexpr float LongClickThreshold = 0.8f;

    static inline Ref<InputControllor> Instance;
    // An item in the world has answered a tap.
    static inline Event<> OnClickItem;
    // The wheel has turned over the world by whole notches: positive away from the player.
    static inline Event<int> OnWheelNotches;

    // Set by the template.
    LayerMask Layers;
    Ref<CubeSelector> cube;
    // The player's reach, measured from the camera, which sets it.
    float RaycastDist = 12;

    // A long press has taken the press over, so that letting go is no tap.
    bool handled = false;
    // In every frame of a press: the hits on the cursor, or those on items when one of them is nearer.
    Event<const std::vector<RayHit>&> OnObjectRayHit;

    void OnPointerDown(ui::PointerEvent& event) override { OnPointerDown(event, true); }
    // A press that is not `isCurrent` began on a button, and only turns the camera.
    void OnPointerDown(ui::PointerEvent& event, bool isCurrent);
    void OnPointerUp(ui::PointerEvent& event) override;
    void OnDrag(ui::PointerEvent& event) override;
    void OnWheel(ui::PointerEvent& event, Vec2 notches) override;

    // The mouse's right button digs at once where a finger must hold, and never taps.
    bool TakesSecondButton() const override { return true; }
    bool IsHold() const { return static_cast<bool>(pointerEvent_); }
    bool IsSecondButton() const { return pointerEvent_ && pointerEvent_->secondButton; }
    // The finger has moved so little that the press may still be a tap.
    bool IsClickDistThreshold() const;
    // In pixels; zero without a press.
    Vec2 inputPosition() const;
    Vec2 dragDelta() const;
    Ref<Camera> pressEventCamera() const;

    // Makes the cursor a whole cube on the cell that holds the point.
    void SetSelectorPosition(Vec3 pos);

private:
    void AtCreation() override { Instance = this; }

    void RestartRaycast(ui::PointerEvent& event);
    Routine Raycast(Ref<ui::PointerEvent> eventData);
    void CastThrough(Vec2 screenPoint);
    std::optional<float> ObjectRayHit();
    void BlockRayHit(const Ray& ray);
    bool PassesSlab(const Ray& ray) const;
    void ResetCursorBox();

    void Click();
    bool BuildBuildingBlock();
    bool BuildHintedCellBehind();

    double pressedTime_ = 0;
    Vec2 deltaValue_;  // dragged since the press
    float wheel_ = 0;  // the part of a notch that a fine wheel has turned
    Ref<ui::PointerEvent> pointerEvent_;
    RoutineHandle clickRoutine_;
    // What the last ray met, nearest first. Blocks with a model are found by their colliders.
    std::vector<Vector3i> blockRaycastHits_;
    std::optional<std::vector<RayHit>> raycastHits_;
    bool boardInFront_ = false;  // an ad board is nearer than any block or item, and its network takes the tap
};
