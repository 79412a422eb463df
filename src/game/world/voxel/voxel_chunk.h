// A cube of 16 x 16 x 16 cells with the lights and scene objects that belong to them. Chunks are pooled: far from the
// player, one may be emptied and used for another place.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/voxel/voxel.h"

class MeshCollider;
class MeshRenderer;
class VoxelChunk;
struct ItemDefinition;

enum class ChunkRenderState : uint8_t { Pending, RenderingRequested, RenderingComplete };
enum class ChunkVisibleDistanceStatus : uint8_t { Unknown, WithinVisibleDistance, OutOfVisibleDistance };

// A face of a cell.
struct VoxelHitInfo {
    int voxelIndex = 0;
    Ref<VoxelChunk> chunk;
    Vec3 voxelCenter;
    Vec3 normal;
};

// A cell that gives light, or holds an attached item (which need not give any).
struct LightSource {
    Ref<Object> attachedObject;
    int voxelIndex = 0;
    VoxelHitInfo hitInfo;                            // of an item: the face that it hangs on
    const ItemDefinition* itemDefinition = nullptr;  // the environment's
    uint8_t lightIntensity = FULL_LIGHT;
};

// Stands at the middle of a cell and carries its model, or the items that hang on it.
class VoxelPlaceholder : public Component {
public:
    int voxelIndex = 0;
    Template modelTemplate;
    Ref<Object> modelInstance;
};

class VoxelChunk : public Component {
public:
    // While it is off, edits do not make a chunk `modified`.
    static inline bool markModifiedChunks = true;

    int poolIndex = 0;
    std::array<Voxel, CHUNK_VOXEL_COUNT> voxels;
    Vec3 position;  // of its centre
    Vector3i coordinates;
    unsigned useCount = 0;        // how often it has been reused, by which stale work is told
    int64_t voxelSignature = -1;  // of its collider's geometry
    Ref<MeshRenderer> mr;
    Ref<MeshCollider> mc;

    bool allowTrees = true;  // off for a chunk from a file, which already holds its trees and plants
    bool isAboveSurface = false;
    bool needsLightmapRebuild = false;
    bool needsMeshRebuild = false;
    bool ignoreFrustum = false;
    bool isPopulated = false;
    bool inqueue = false;
    bool cannotBeReused = false;
    bool modified = false;  // edited or from a file: only such chunks are saved
    bool lightmapIsClear = true;
    ChunkRenderState renderState = ChunkRenderState::Pending;
    ChunkVisibleDistanceStatus visibleDistanceStatus = ChunkVisibleDistanceStatus::Unknown;

    std::vector<LightSource> lightSources;
    std::map<int, Ref<VoxelPlaceholder>> placeholders;  // by voxel index

    bool isRendered() const { return renderState == ChunkRenderState::RenderingComplete; }
    Vector2i Column() const { return {coordinates.x, coordinates.z}; }
    // In the world.
    Vector3i CellAt(int voxelIndex) const { return coordinates * CHUNK_SIZE + LocalCellOf(voxelIndex); }
    // Null where there is none in memory.
    VoxelChunk* Neighbour(FaceDirection side) const { return neighbours_[static_cast<int>(side)]; }
    // Both ways.
    void Link(FaceDirection side, VoxelChunk* neighbour);

    // Also lights a cell that gives light.
    void SetVoxel(int voxelIndex, const VoxelDefinition& definition);
    // These destroy the objects in the cells too.
    void ClearVoxel(int voxelIndex, uint8_t light);
    void ClearVoxels(uint8_t light);
    void ClearLightmap(uint8_t value);
    void PrepareForReuse(uint8_t light);

    void AddLightSource(LightSource source) { lightSources.push_back(std::move(source)); }
    // A source that is already there keeps the greater intensity.
    void AddLightSource(int voxelIndex, uint8_t intensity);
    LightSource* FindLightSource(int voxelIndex);
    // With their objects.
    void RemoveLightSources(int voxelIndex);
    void RemovePlaceholder(int voxelIndex);

    std::string ToString() const;

private:
    std::array<VoxelChunk*, kFaceCount> neighbours_{};  // all chunks of a pool go together
};

// Where a cell is kept; false when there is no chunk. Good within one call only.
struct VoxelCell {
    VoxelChunk* chunk = nullptr;
    int voxelIndex = 0;

    explicit operator bool() const { return chunk != nullptr; }
    Voxel& voxel() const { return chunk->voxels[voxelIndex]; }
    Vector3i Position() const { return chunk->CellAt(voxelIndex); }
    // The cell across a face.
    VoxelCell Beside(FaceDirection side) const;
};
