// Turns a snapshot of a chunk into triangles to draw and to collide with. It touches nothing else, so each worker
// thread has one of its own.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/occlusion.h"
#include "game/world/meshing/chunk_snapshot.h"
#include "game/world/meshing/face_tables.h"
#include "game/world/meshing/facings.h"
#include "game/world/meshing/greedy_mesher.h"
#include "game/world/meshing/voxel_style.h"

// Positions are from the chunk's middle.
struct ChunkMesh {
    MeshData look;  // a part for each material slot; its coordinates are (u, v, alpha, light)
    // Of each part whose order is free, sorted so.
    std::vector<std::optional<FacingOrder>> facings;
    // The larger rectangles of opaque faces, whatever they look like, which hide what lies behind them.
    std::vector<Occluder> occluders;
    std::vector<Vec3> colliderVertices;
    std::vector<uint32_t> colliderIndices;
    int64_t colliderSignature = 0;          // differs when the collider does
    std::vector<int> mivs;                  // the cells that hold a scene object
    std::vector<Vector3i> middleWaterTops;  // cells near the middle that show water's surface
};

class ChunkMesher {
public:
    struct Options {
        bool allowAO = true;
        bool enableColliders = true;
    };

    void GenerateMeshData(const ChunkSnapshot& snapshot, const VoxelStyles& styles, Options options, ChunkMesh& mesh);

    // From the packed lights of the cell before a face, and of the three beside that one which share the vertex.
    static float ComputeVertexLight(int voxelLight, int side1, int side2, int corner);

private:
    // The cell being meshed. It lies in the snapshot, so its neighbours are a stride away.
    struct Cell {
        const Voxel* voxel;
        Vector3i local;
        const VoxelStyle& style;

        const Voxel& Beside(Vector3i offset) const { return voxel[ChunkSnapshot::Stride(offset)]; }
        Vec3 Middle() const { return local.Center() - Vec3(CHUNK_HALF_SIZE); }
    };

    const VoxelStyle& StyleOf(const Voxel& voxel) const { return styles_->byIndex[voxel.typeIndex]; }
    int LightOf(const Voxel& voxel) const { return voxel.PackedLightAs(StyleOf(voxel).renderType); }
    int LevelOf(const Voxel& voxel) const { return voxel._flags ? voxel.WaterLevelAs(StyleOf(voxel).renderType) : 0; }

    void AddExposedCells(const ChunkSnapshot& snapshot);
    void AddCell(const Cell& cell);
    void Finish();

    void AddCube(const Cell& cell, int tileOffset, bool isShaded, bool collides);
    std::array<float, 4> CornerLights(const Cell& cell, FaceDirection face) const;
    void AddBox(const Cell& cell, const Bounds& box, bool collides);
    void AddCross(const Cell& cell);
    void AddFence(const Cell& cell);
    void AddWall(const Cell& cell, float postWidth, float armWidth);
    void AddModel(const Cell& cell, size_t piece, bool collides);
    void AddUprightCollider(const Cell& cell);

    void AddLiquid(const Cell& cell);
    float LiquidHeightAt(const Cell& cell, Vec3 corner) const;

    void AddFace(const FaceVertices& corners, Vec3 normal, const FaceLook& look, float alpha = 1);
    void AddColliderFace(const FaceVertices& corners);

    VantrelGreedyMesher cubes_, liquidTops_, collider_, occluders_;
    const VoxelStyles* styles_ = nullptr;
    ChunkMesh* mesh_ = nullptr;
    Options options_;
};
