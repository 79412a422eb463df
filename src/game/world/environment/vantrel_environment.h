// The block world's one component. It owns the voxel definitions and the chunks, streams them in round an anchor,
// answers queries and makes edits with all that follows from them: light, meshes, flowing water, items and saving.
// Positions are in the world; a Vector3i converts to one. Main thread only, and it needs no window.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/world/voxel/voxel_chunk.h"

class Camera;
class ParticleSystem;
class WorldDefinition;
struct VoxelSystems;

class VantrelEnvironment : public Component {
public:
    static inline Ref<VantrelEnvironment> instance;
    static inline std::string worldName = "v3";  // its folder under the save root
    static inline bool isReadOnly = false;
    static inline bool setTimeAndAzimuth = true;  // the time of day moves on and drives sun and sky
    static inline bool updateFog = true;          // the fog's colour follows the sky
    // A chunk has been meshed that shows water's surface at this cell (local x, y, z) near its middle.
    static inline Event<VoxelChunk&, int, int, int> waterSurfaceMeshed;

    // ---- Settings

    Ref<WorldDefinition> world;
    Layer layerVoxels;
    bool globalIllumination = true;
    bool enableSmoothLighting = true;
    int maxChunks = 16000;
    int visibleChunksDistance = 6;
    int forceChunkDistance = 3;  // what is built at once after a jump
    bool unloadFarChunks = false;
    bool adjustCameraFarClip = true;
    bool enableShadows = true;
    int maxCPUTimePerFrame = 30;  // milliseconds
    int maxChunksPerFrame = 50;
    int maxTreesPerFrame = 10;  // these two have no limit at 0
    int maxBushesPerFrame = 10;
    bool onlyRenderInFrustum = true;
    bool enableColliders = true;
    bool enableTrees = true;
    bool enableVegetation = true;
    bool enableClouds = true;
    bool enableDetailGenerators = true;
    bool enableWaterFlood = true;
    bool multithreadGeneration = true;
    bool constructorMode = false;  // every frame counts as a jump

    // ---- State

    bool initialized = false;
    Ref<Camera> cameraMain;      // found by itself when not set
    Ref<Object> distanceAnchor;  // chunks are loaded round it; the camera when not set
    std::vector<Ref<VoxelDefinition>> voxelDefinitions;

    VantrelEnvironment();
    ~VantrelEnvironment() override;

    // Loads the world, which calls BlockWorld::Init. It happens by itself from the start hook once there is a camera;
    // tools and tests may call it sooner.
    void Init();
    // Generates, lights and meshes everything within so many chunks of a position before it returns.
    void BuildAround(Vec3 position, int chunkDistance);
    // Its working parts; see voxel_systems.h.
    VoxelSystems& Systems() const;

    // ---- Queries. Before Init there are no chunks.

    VoxelChunk* GetChunk(Vec3 position, bool forceCreation = false);
    VoxelChunk* GetChunkFast(Vector3i coordinates, bool createIfNotAvailable = false);
    Voxel GetVoxel(Vec3 position, bool createChunkIfNotExists = true, bool onlyRenderedVoxels = false);
    // What the live world holds there: an empty voxel where its chunk is not in memory, unless it is to be made.
    static Voxel VoxelAt(Vec3 position, bool createChunkIfNotExists = false) {
        return instance->GetVoxel(position, createChunkIfNotExists);
    }
    VoxelCell GetVoxelIndex(Vec3 position, bool createChunkIfNotExists = true);
    Voxel GetNeighbourBlockInfo(int x, int y, int z) { return GetVoxel(Vec3(x, y, z)); }
    // Appends the chunks in memory that touch a cell on its chunk's border, unless they are listed already.
    void GetNeighboursChunk(std::vector<Ref<VoxelChunk>>& list, const VoxelChunk& chunk, int voxelIndex);
    // The y of the generated ground's top block.
    int GetTerrainHeight(Vec3 position);

    static Vec3 GetChunkPosition(Vec3 position);
    static int GetVoxelIndex(int px, int py, int pz) { return IndexOfCell({px, py, pz}); }
    static Vector3i GetVoxelChunkCoordinates(int voxelIndex) { return LocalCellOf(voxelIndex); }
    // The middle of a cell: in the world, and from the middle of its chunk.
    static Vec3 GetVoxelPosition(const VoxelChunk& chunk, int voxelIndex) { return chunk.CellAt(voxelIndex).Center(); }
    static Vec3 GetVoxelChunkPosition(int voxelIndex) {
        return LocalCellOf(voxelIndex).Center() - Vec3(CHUNK_HALF_SIZE);
    }

    // ---- Editing. Without `refresh`, the caller asks for the meshes. None of these saves.

    // False for an empty definition.
    VoxelCell VoxelPlace(Vec3 position, const Ref<VoxelDefinition>& voxelType, bool refresh = true,
                         bool refreshWater = true);
    // False when the cell held nothing.
    VoxelCell VoxelDestroy(Vec3 position, bool createChunkIfNotExists = false, bool refresh = true,
                           bool refreshWater = true);
    bool VoxelDestroy(VoxelChunk& chunk, int voxelIndex, bool refresh = true, bool refreshWater = true);
    void VoxelDestroyFast(VoxelChunk& chunk, int voxelIndex, bool refresh = true, bool refreshWater = true);
    // Sets the cell and does nothing else.
    VoxelCell VoxelSingleSet(Vec3 position, const VoxelDefinition& voxelType);
    // Tells the items in the 26 cells round a position.
    void VoxelRefreshItem(Vec3 position);
    void ChunkRequestRefresh(VoxelChunk& chunk, bool clearLightmap = false, bool refreshMesh = true,
                             bool ignoreFrustum = false);
    void RebuildNeighboursIfNeeded(const VoxelChunk& chunk, int voxelIndex);
    void RegisterChunkChanges(VoxelChunk& chunk) { chunk.modified |= VoxelChunk::markModifiedChunks; }

    // ---- Definitions

    // Registers it, and prepares its material and sides. An empty Ref is ignored.
    void InitVoxelDefinition(const Ref<VoxelDefinition>& vd);
    // The same for one from outside the block table, which names its `tile`.
    void AddVoxelDefinition(const Ref<VoxelDefinition>& vd);
    void AddVoxelDefinitions(std::span<const Ref<VoxelDefinition>> definitions) {
        for (const Ref<VoxelDefinition>& definition : definitions) AddVoxelDefinition(definition);
    }
    // False when it is empty or registered already.
    bool AppendVoxelDefinition(const Ref<VoxelDefinition>& vd);
    Ref<VoxelDefinition> GetVoxelDefinition(const std::string& name) const;
    // The block of this id as the player places it.
    Ref<VoxelDefinition> GetBlockDefinition(int blockId) const;
    Ref<VoxelDefinition> defaultVoxel() const { return GetBlockDefinition(1); }
    // The world's liquids; these need no Init.
    Ref<VoxelDefinition> waterVoxel() const;
    Ref<VoxelDefinition> lavaVoxel() const;

    // ---- Light

    uint8_t noLightValue() const { return globalIllumination ? 0 : FULL_LIGHT; }
    void SetTorchLightmap(VoxelChunk& chunk, int voxelIndex, uint8_t light);
    void ClearTorchLightmap(VoxelChunk& chunk, int voxelIndex);

    // ---- Items

    const ItemDefinition* GetItemDefinition(const std::string& name) const;
    // Hangs an item on a face of the solid cell at `worldPos`; empty when it cannot go there. The caller saves the
    // support's column. When the item lies in another, that one is saved here.
    Ref<Object> ItemAttach(Vec3 worldPos, Vec3 normal, const ItemDefinition* definition, bool refreshChunks = true);
    // Forgets the item in a cell and withdraws its light. Its object is left to the caller.
    void TorchDetach(VoxelChunk& chunk, int voxelIndex);
    Ref<VoxelPlaceholder> GetVoxelPlaceholder(VoxelChunk& chunk, int voxelIndex, bool createIfNotExists = false);

    // ---- Saving. A world is a folder with a file for each column that has been edited.

    // Writes the column and, now and then, the world's picture; nothing while isReadOnly.
    void SaveGameBinary(Vector2i column);
    void SaveGameBinary(int ix, int iz) { SaveGameBinary({ix, iz}); }
    void TakeScreenShot();

    static std::string GetPathDataSave();
    static std::string getFolderDataV3();
    // Follows the world's folder: "/Screen.png" or "/Screen.jpg".
    static std::string screenShootName();
    // The worlds' names, the latest first.
    static std::vector<std::string> GetListSaveGame();
    static void DeleteWorld(const std::string& world);
    static DateTime GetSaveDateTime(const std::string& world);
    static void SetLastWriteTime(const std::string& world, DateTime date);
    // Copies the packaged village into the current world's folder.
    static void GenerateDefaultMap();

    // ---- Effects

    // The debris of a broken block.
    void AddParticles(Vec3 position, const VoxelDefinition& type);
    // An explosion that is not playing; move its object and Play it.
    ParticleSystem& GetExploreParticleFromPool();
    // In hours.
    float timeOfDay() const;
    void SetTimeOfDay(float hours);

    // At once on the main thread; from any other, after the next frame.
    void ExecuteInMainThread(Action action);

private:
    void AtCreation() override;
    void AtStart() override;
    void AfterFrame() override;
    void AtDisable() override;
    void AtDestruction() override;
    void AtLowMemory() override;
    void ProcessThreadMessages();

    std::unique_ptr<VoxelSystems> systems_;
};

// For a template: adds an environment with the game's own world and settings.
VantrelEnvironment& AddVoxelEnvironment(Object& object);
