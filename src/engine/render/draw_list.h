// What renderers and the interface hand over for drawing. A list lives only within one frame's drawing.
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

class Camera;
class Material;
class Mesh;
class Texture;

// One part of a mesh with one material.
struct DrawCall {
    const Mesh* mesh = nullptr;
    int part = 0;
    const Material* material = nullptr;
    Mat4 transform{1};                 // into the world, or into the screen's pixels in the overlay
    const Texture* texture = nullptr;  // instead of the material's
    Color tint = kWhite;               // times the material's colour
    std::optional<Rect> clip;          // in pixels of the screen
    // In the interface: empties the depth buffer here first, so that a model lies over the models before it.
    std::optional<Rect> clearsDepth;
    // Of the part's triangles, only these: the first and how many. All of them when the count is negative.
    int firstTriangle = 0;
    int triangleCount = -1;
};

struct DrawList {
    // The camera that will draw the list. It is none for the overlay, where x and y are pixels of the screen and z,
    // growing away from the viewer, reaches kOverlayDepth either way.
    const Camera* camera = nullptr;
    // For the sun's shadows, which are drawn from the back faces, instead of for the camera's eye.
    bool castsShadows = false;
    // Of the camera's view as drawn, when the list is for it: a renderer may leave out what lies outside.
    std::optional<Mat4> viewProjection;
    std::vector<DrawCall> calls;

    static constexpr float kOverlayDepth = 10000;

    void Add(const DrawCall& call) { calls.push_back(call); }
};
