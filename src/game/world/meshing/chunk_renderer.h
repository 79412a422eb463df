// Draws a chunk's mesh, less what the fog or the distance would hide anyway.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/world/meshing/facings.h"

class ChunkRenderer : public MeshRenderer {
public:
    // How much the height counts in the distance that the fog goes by, here and in the block shaders ("uFogHeight"):
    // little in the open air, where the world ends sideways and the ground below must stay clear, and fully in a thick
    // medium such as water. Once a frame.
    static void ShapeFog();

    // Of each part of the mesh whose triangles are sorted by the way they face; the others are drawn whole.
    std::vector<std::optional<FacingOrder>> facings;

    void Collect(DrawList& list) override;

private:
    // In the mesh's coordinates, the eye whose backs are left out. None for the sun's shadows, which are drawn from the
    // back faces, nor for a view from afar or in a mirror.
    std::optional<Vec3> EyeForFacings(const DrawList& list) const;
};
