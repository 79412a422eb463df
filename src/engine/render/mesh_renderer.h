// Draws a mesh, each part with the material of the same number. Parts beyond the materials take the last of them, and
// a missing material is Material::Default().
#pragma once

#include <vector>

#include "base/color.h"
#include "engine/render/renderer.h"

class Material;
class Mesh;

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;  // as a rule shared with other renderers
    Color tint = kWhite;                   // colours this renderer without a material of its own

    MeshRenderer() = default;
    MeshRenderer(Ref<Mesh> mesh, Ref<Material> material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    Material& SharedMaterial(size_t index = 0) const;
    // Makes it the only one.
    void SetMaterial(Ref<Material> material) { materials = {std::move(material)}; }
    // A material that can be changed without touching other renderers: the first call replaces the shared one with a
    // copy.
    Material& OwnMaterial(size_t index = 0);

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    // Asks ahead for the pictures of its materials, which may show before long.
    void AtCreation() override;

    std::vector<Ref<Material>> copies_;
};
