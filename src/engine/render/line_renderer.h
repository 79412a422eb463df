// Draws a ribbon through points in the world, always turned to the camera.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class Material;

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    Ref<Material> material;  // Material::ForSprites() when empty

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    Mesh ribbon_;
};
