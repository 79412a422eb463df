// The two tasks of the Guide.
#pragma once

#include "game/village/tutorial/guide.h"

// Place the egg on the marked spot, then tap it. At the end the workshop's site is laid out.
class PlaceRemoveBlockTask : public GuideTask {
public:
    Ref<Object> target;  // marks the cell to act on; set by the template

    void Play() override;
    void Finish() override;

private:
    void AtDestruction() override { Kill(); }
    // Gives the cursor, the camera and the townsfolk back to the player.
    void Kill();
    Routine CheckPlaceAndRemove();
    Routine WatchTargetUntil(std::function<bool()> done);
    void PointAt(Vec3 point, const std::string& desc, Vec2 hand);
    void OnBlockAdded();
    Routine LockAt(Vec3 point);

    bool added_ = false;
};

// Press the build button, choose the well, and press the catalogue's own build button.
class ClickBuildingTask : public GuideTask {
public:
    void Play() override;
    void Finish() override;

private:
    Routine Lead();
};
