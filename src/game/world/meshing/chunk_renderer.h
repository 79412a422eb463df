// Draws a chunk's mesh, less what the fog or the distance would hide anyway.
#pragma once

#include "engine/render/mesh_renderer.h"

class ChunkRenderer : public MeshRenderer {
public:
    void Collect(DrawList& list) override;
};
