// Effects on models: water whose picture flows, an outline round a figure, and a nudge to the order of drawing.
#pragma once

#include <set>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class Material;
class Texture;

namespace runner {

// Shows the frames of `water` in turn, ten a second, on the material.
class Water : public Component {
public:
    Ref<Material> waterMaterial;
    std::vector<Ref<Texture>> water;  // one at least
    float frameSeconds = 0.1f;        // of game time, that each frame shows

    int index = 0;

private:
    void AtEnable() override;
};

// Gives every model below its object a copy turned inside out and pushed out along its normals: drawn behind the
// model in the outline's material, it rims the figure.
class OutlineMesh : public Component {
public:
    struct VertIndex {
        int newIdx = 0;
        Vec3 pos;
        std::set<std::tuple<float, float, float>> normals;
    };

    float Thickness = 0.1f;
    Ref<Material> Material_;

    // Once.
    void Init(bool jsExport);
    void CreateOutline(Object* go, bool jsExport);
    MeshData GenerateOutlineMesh(const MeshData& ms, Vec3 scale, bool jsExport) const;

private:
    void AtStart() override;

    bool initialized_ = false;
};

// Moves its renderers' materials later or earlier in the order of drawing.
class RenderingHint : public Component {
public:
    int renderingOrder = 0;
    bool Recursive = true;  // its children too, one level down

    static void InitRendering(Object& target, int order);

private:
    void AtStart() override;
};

}  // namespace runner
