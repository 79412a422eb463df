// Draws a chunk's mesh, less what the fog or the distance would hide anyway.
#pragma once

#include "engine/render/mesh_renderer.h"

class ChunkRenderer : public MeshRenderer {
public:
    // How much the height counts in the distance that the fog goes by, here and in the block shaders ("uFogHeight"):
    // little in the open air, where the world ends sideways and the ground below must stay clear, and fully in a thick
    // medium such as water. Once a frame.
    static void ShapeFog();

    void Collect(DrawList& list) override;
};
