// The part of a popup or screen that stands in the world, such as its own camera. It is a root of its own, so that the
// canvas neither moves nor scales it, and it comes and goes with the page.
#pragma once

#include <string>

#include "base/geometry.h"
#include "engine/scene/component.h"

class Camera;

class WorldStage : public Component {
public:
    // For templates: gives the object to build into.
    static Object& AddTo(Object& page);
    // A camera that can stand in for the player's.
    static Camera& AddCamera(Object& parent, std::string name);

    // Switches the player's camera off, and has the world loaded and drawn for this one.
    static void TakeView(Camera& camera);
    static void GiveViewBack();

    // From the middle of the subject. The angle is in radians.
    struct OrbitPlace {
        float angle = 0;
        float radius = 0;
        float height = 0;
    };
    // Puts the camera there, looking at the subject and zoomed so that all of it shows.
    static void Orbit(Camera& camera, const Bounds& subject, OrbitPlace place);

private:
    void AtCreation() override;
    void AtEnable() override;
    void AtDisable() override;
    void AtDestruction() override;

    Ref<Object> stage_;
};
