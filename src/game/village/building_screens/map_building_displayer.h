// The ghost of a building that is being placed: its bottom layer, standing on the ground and coloured by whether the
// building may go there.
#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "engine/scene/component.h"
#include "game/world/voxel/vector3i.h"

class BlockVolume;
class CameraLookAt;
class MeshRenderer;
class SpriteRenderer;

class MapBuildingDisplayer : public Component {
public:
    // Set by the template.
    Ref<CameraLookAt> cameraLookAt;
    Ref<MeshRenderer> filter;
    Ref<MeshRenderer> veil, rim;  // of size 1; stretched over the bottom layer, and under it
    Ref<SpriteRenderer> arrow;    // points the way that the front will face
    Color rightColor, wrongColor;

    Vec3 position;     // x and z are the screen's to set; y comes from the ground
    int rotation = 0;  // degrees

    // These two tell of the last test of the spot.
    bool CanBuild() const { return canBuild_; }
    const Bounds& bounds() const { return bounds_; }

    void UpdateBuilding(const BlockVolume& blocks);
    // Moves it to `position`. The spot is tested when it has reached another block, or when forced.
    void UpdatePosition(bool force);

private:
    Vec3 HalfBlockIfOdd() const;
    void TestSpot();

    Int3 size_;
    Vector3i lastPos_;
    Bounds bounds_;
    bool canBuild_ = false;
};
