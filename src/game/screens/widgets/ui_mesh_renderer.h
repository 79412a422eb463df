// Shows a block's model inside a rectangle of the interface, as large as fits.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/kit/built.h"

class Material;
class Mesh;
class MeshRenderer;

class UIMeshRenderer : public ui::ElementComponent {
public:
    const Ref<MeshRenderer> meshRenderer;  // on a child, which is scaled and moved
    float scale = 1;                       // the share of the rectangle's shorter side that the model takes

    explicit UIMeshRenderer(Ref<MeshRenderer> renderer) : meshRenderer(std::move(renderer)) {}

    // Draws with copies of the materials. Without a mesh, scale and position stay as they were.
    void SetMesh(Ref<Mesh> mesh, std::vector<Ref<Material>> materials);

private:
    void AtEnable() override;
    void AtDisable() override;
    void Fit(const Mesh& mesh);
};

// A square in the middle of its parent. The mesh is seen along +z, so hand it one that is turned as it should show.
ui::Built<UIMeshRenderer> MeshPicture(ui::Parent parent, std::string name, float size);
