// Draws a chunk's mesh, less what the fog or the distance would hide anyway.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "game/world/meshing/facings.h"

class ChunkRenderer : public MeshRenderer {
public:
    // How much the height counts in the distance that the fog goes by, here and in the block shaders ("uFogHeight"):
    // little in the open air, where the world ends sideways and the ground below must stay clear, and fully in a thick
    // medium such as water. Once a frame.
    static void ShapeFog();

    // Of each part of the mesh whose triangles are sorted by the way they face; the others are drawn whole.
    std::vector<std::optional<FacingOrder>> facings;
    // The larger rectangles of its opaque faces, in the mesh's coordinates.
    std::vector<Occluder> occluders;

    void Collect(DrawList& list) override;
    void AddOccluders(const DrawList& list, OcclusionMap& map) const override;

private:
    // Whether the camera's fog hides the whole chunk, and so it is not drawn.
    bool IsFoggedOut(const DrawList& list) const;
    // In the mesh's coordinates, the eye whose backs are left out, and what it sees through. None for the sun's
    // shadows, which are drawn from the back faces, nor for a view from afar or in a mirror.
    std::optional<Sight> SightOf(const DrawList& list) const;
};
