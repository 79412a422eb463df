/*
 * Adds one entry to the draw list for each part of the mesh that has indices, with a material
 * found by the part's number. Materials are shared until OwnMaterial puts a copy in the slot.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

Material& MeshRenderer::SharedMaterial(size_t index) const {
    Material* material = materials.empty() ? nullptr : materials[std::min(index, materials.size() - 1)].Get();
    return material ? *material : Material::Default();
}

void MeshRenderer::AtCreation() {
    for (const Ref<Material>& material : materials) {
        if (material && material->texture) material->texture->Prepare();
    }
}

Material& MeshRenderer::OwnMaterial(size_t index) {
    // Slots added here take the material that their parts were drawn with so far, so nothing
    // changes its look.
    if (index >= materials.size()) materials.resize(index + 1, SharedMaterial(index));
    copies_.resize(materials.size());
    // A copy counts as this renderer's own only while it still lies in its slot. After another
    // material is put there, that one is copied in turn.
    if (!copies_[index] || copies_[index] != materials[index]) {
        materials[index] = copies_[index] = SharedMaterial(index).Copy();
    }
    return *materials[index];
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(object.WorldMatrix());
}

void MeshRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    for (int part = 0; part < mesh->PartCount(); ++part) {
        if (mesh->Data().parts[part].empty()) continue;
        list.Add({.mesh = mesh.Get(),
                  .part = part,
                  .material = &SharedMaterial(part),
                  .transform = object.WorldMatrix(),
                  .tint = tint});
    }
}
