// The surface of the map. One finger pans, two zoom, and a tap drops the marker.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer.h"

class Camera;

class MapTouch : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    // The limits of `viewDistance`.
    static constexpr float minDist = 40, maxDist = 55;

    // Set by the template.
    Ref<Camera> mapCamera;  // orthographic
    Ref<Object> hint;       // in the world, over the chosen spot
    Ref<ui::Element> hintUI, playerUI;
    float viewDistance = minDist;  // half the height of the view, in blocks
    // Where the camera stands, in half degrees: round the vertical, and up from straight below.
    Vec2 cameraOffset;
    Vec2 speed;  // blocks for each pixel of a drag

    // Centres the map on the player.
    void Initialized();
    // Pans along and across the camera's view.
    void MoveTarget(Vec3 axis);

    void HideBubble();
    bool ShowsBubble() const { return bubble_; }
    // Keeps the two markers over their places.
    void UpdateHintPoint();
    Vec3 GetHintPoint() const;
    // From the player to the marker, along the ground.
    float GetCostDistance() const;

private:
    float DragThreshold() const override { return 0; }
    void OnPointerDown(ui::PointerEvent& pointer) override;
    void OnDrag(ui::PointerEvent& pointer) override;
    void OnPointerUp(ui::PointerEvent& pointer) override;
    void AtDisable() override { pointerEvent_.clear(); }

    void SetCamera();
    void Pan(Vec2 delta, float mostPixels);
    void CheckZoomAble();
    void DropMarker(Vec2 screenPoint);
    void PlaceMarker(ui::Element& marker, Vec3 place, bool wanted) const;
    void KeepCardOnScreen();

    Vec3 target_;  // what the camera is centred on
    std::vector<Ref<ui::PointerEvent>> pointerEvent_;
    double pressedTime_ = 0;
    Vec2 deltaValue_;               // dragged since the last press
    std::optional<float> lastDis_;  // between the fingers, while two zoom
    bool wasPinch_ = false;         // two fingers have moved, and their ways cancel out in `deltaValue_`
    bool bubble_ = false;
    std::optional<float> cardAbove_;  // the card's height over the spot, as the template sets it
};
