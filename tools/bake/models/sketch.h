// A model while it is being put together: a tree of nodes whose faces each still have a picture of their own.
// Lengths are in the units of the source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/model_data.h"

namespace bake {

// A flat, convex polygon, clockwise as seen from outside.
struct Face {
    std::vector<Vec3> corners;
    std::vector<Vec2> uvs;  // in its picture
    std::shared_ptr<const Bitmap> picture;
    ModelData::Surface surface = ModelData::kSolid;

    // Zero when it has no area.
    Vec3 Normal() const;
    // Still faces outwards after a reflection.
    Face Transformed(const Mat4& matrix) const;
};

struct Sketch {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool active = true;
    std::vector<Face> faces;
    std::vector<Bounds> boxes;  // its own and its ancestors', where they lie along its axes
    std::vector<Sketch> children;

    // This node or one below it. Null when none has the name.
    Sketch* Find(std::string_view wanted);
    // False when no node below this one has the name.
    bool Remove(std::string_view unwanted);
    // Reflected in x, with left and right swapped in every name.
    Sketch Reflected() const;
};

// "ArmL" and "ArmR", "LeftEye" and "RightEye" give each other; any other name stays.
std::string TwinName(std::string name);

// Packs the faces' pictures into one texture, unless all faces show the same picture, which then is the texture.
ModelData Finish(const Sketch& root, float metresPerUnit, bool isSkin = false);

}  // namespace bake
