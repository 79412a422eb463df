// The environment's life, its frame, its definitions and its queries.
#include "game/world/environment/vantrel_environment.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"
#include "game/world/block_world.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/meshing/chunk_renderer.h"
#include "game/world/meshing/voxel_materials.h"
#include "game/world/terrain/world_definition.h"

namespace {

constexpr std::string_view kEarth = "Worlds/Earth/Earth";
constexpr int kTypeMapEarth = 1;
// Of a frame's budget, what may go into new chunks before their meshes get their turn.
constexpr float kGenerationShare = 0.8f;
// Times the visible distance: enough for the far corners of the loaded square.
constexpr float kFarClip = 1.75f;

void LogInfo(std::string_view text) { Log::Info(Concat("Vantrel: ", text)); }

// Falls back on the first camera that is not sharp. Null when there is none, and AfterFrame then
// asks again next frame.
Ref<Camera> FindCamera() {
    if (Ref<Camera> main = Camera::Main()) return main;
    const std::vector<Ref<Camera>> all = Camera::All();
    const auto found = std::find_if(all.begin(), all.end(), [](const Ref<Camera>& each) { return !each->sharp; });
    return found == all.end() ? nullptr : *found;
}

// A definition from outside the block table names one sprite for all its faces.
void AddVoxelTextures(VoxelDefinition& vd) {
    const SpriteInfo* sprite = FindIn(BlockDef::Sprites, vd.tile);
    if (!sprite) return;
    vd.textureIndexSide = vd.textureIndexTop = vd.textureIndexBottom = sprite->ID;
    vd.textureIndexLeft = vd.textureIndexForward = vd.textureIndexRight = sprite->ID;
}

void WaitForMeshes() {
    // The task below is static and may run when no environment has been made.
    if (VantrelEnvironment::instance) VantrelEnvironment::instance->Systems().renderQueue.WaitForThreads();
}

const FrameTask kSettleMeshes(FramePhase::Settle, WaitForMeshes);

}  // namespace

VantrelEnvironment& AddVoxelEnvironment(Object& object) {
    auto& env = object.Add<VantrelEnvironment>();
    env.world = Resources::Load<WorldDefinition>(kEarth);
    env.layerVoxels = "Ground";
    // About twice what lies within reach of the view, so that a long way leaves no more behind than that.
    env.maxChunks = 2000;
    // In milliseconds: AfterFrame makes of this 4 for new chunks and 1 for meshes.
    env.maxCPUTimePerFrame = 5;
    // A chunk that has its trees before its mesh is meshed only once.
    env.maxTreesPerFrame = env.maxBushesPerFrame = 0;
    return env;
}

// ---- Life

VantrelEnvironment::VantrelEnvironment() : systems_(std::make_unique<VoxelSystems>(*this)) {
    // Registered before any other, it takes index 0, and the real blocks start at 1.
    const Ref<VoxelDefinition> null = MakeAsset<VoxelDefinition>();
    null->name = "Null";
    null->renderType = RenderType::Invisible;
    null->ignoresRayCast = true;
    AppendVoxelDefinition(null);
}

// Defined here, where VoxelSystems is complete; the header only declares it, and unique_ptr needs
// the whole type to delete it.
VantrelEnvironment::~VantrelEnvironment() = default;

VoxelSystems& VantrelEnvironment::Systems() const { return *systems_; }

void VantrelEnvironment::AtCreation() { instance = this; }

void VantrelEnvironment::AtStart() {
    if (!cameraMain) cameraMain = FindCamera();
    cameraMain ? Init() : LogInfo("Waiting for camera...");
}

void VantrelEnvironment::Init() {
    // The root marks that Init has begun, so the calls from AfterFrame, or one from inside the
    // steps below, return at once.
    if (systems_->worldRoot) return;
    LogInfo("Init started...");
    if (Settings::GetInt("TypeMap") == kTypeMapEarth) world = Resources::Load<WorldDefinition>(kEarth);
    if (!world) {
        Log::Warning("World Definition asset missing in Vantrel Environment. Assigning a temporary asset.");
        world = MakeAsset<WorldDefinition>();
    }
    systems_->worldRoot = object.AddChild("Vantrel World");
    // Cells are found by flooring world positions, so the root has to stand at the origin wherever
    // this object is.
    systems_->worldRoot->SetPosition({});
    systems_->day.Begin();
    systems_->terrain.Init();

    if (BlockWorld::Instance) BlockWorld::Instance->Init();
    AddVoxelDefinitions(world->moreVoxels);
    systems_->items.InitItems();
    systems_->chunks.Init(systems_->worldRoot->AddChild("Chunks Root"));
    // Until this is set, AfterFrame does no work and messages from other threads stay queued.
    initialized = true;
    LogInfo("All systems ready.");
}

void VantrelEnvironment::AfterFrame() {
    if (!cameraMain) cameraMain = FindCamera();
    if (cameraMain) Init();
    if (!initialized) return;

    VoxelSystems& systems = *systems_;
    // The streamer and the detail work share one budget for generation; the meshes get a fresh one
    // when their turn comes. At the default of 30 milliseconds that is 24 and 6.
    const WorkBudget budget(maxCPUTimePerFrame), generation(maxCPUTimePerFrame * kGenerationShare);
    if (adjustCameraFarClip && cameraMain && !cameraMain->orthographic) {
        // The corner of a square lies about 1.41 times as far off as its side, so 1.75 leaves some
        // room: 6 visible chunks put the far plane at 10.5 chunks.
        cameraMain->farPlane = visibleChunksDistance * CHUNK_SIZE * kFarClip;
    }
    // Once taken from the camera the anchor stays, so giving cameraMain another camera later does
    // not move it.
    if (!distanceAnchor && cameraMain) distanceAnchor = cameraMain->object;
    const Vec3 anchor = distanceAnchor ? distanceAnchor->Position() : Vec3();
    if (distanceAnchor) systems.streamer.CheckChunksInRange(anchor, generation);
    systems.terrain.planter.CheckRequests(budget);
    systems.terrain.DoDetailWork(generation);
    systems.water.UpdateWaterFlood();
    systems.renderQueue.Update(anchor, WorkBudget(maxCPUTimePerFrame * (1 - kGenerationShare)));
    systems.debris.Advance();
    systems.day.Advance();
    ChunkRenderer::ShapeFog();
    ProcessThreadMessages();
}

void VantrelEnvironment::AtDisable() {
    systems_->renderQueue.StopGenerationThreads();
    // Water that is still running would otherwise be forgotten.
    systems_->water.SaveChangedColumns();
}

void VantrelEnvironment::AtDestruction() {
    // Does nothing when Init never ran, as there is no atmosphere to put back.
    systems_->day.End();
    if (systems_->worldRoot) systems_->worldRoot->Destroy();
}

void VantrelEnvironment::AtLowMemory() { Resources::UnloadUnused(); }

void VantrelEnvironment::BuildAround(Vec3 position, int chunkDistance) {
    systems_->streamer.BuildAround(position, chunkDistance);
}

void VantrelEnvironment::ExecuteInMainThread(Action action) {
    // An action from the main thread can therefore run before older ones still queued. A queued
    // one outlives this call, so it must own or keep alive what it uses.
    if (std::this_thread::get_id() == systems_->mainThread) return action();
    const std::lock_guard lock(systems_->actionsMutex);
    systems_->actions.push_back(std::move(action));
}

void VantrelEnvironment::ProcessThreadMessages() {
    std::unique_lock lock(systems_->actionsMutex);
    // The list is taken out under the lock and run without it, so other threads can go on
    // queueing; what they add now waits for the next frame.
    const std::vector<Action> actions = std::exchange(systems_->actions, {});
    lock.unlock();
    for (const Action& action : actions) Guard("a message to the voxel world", action);
}

// ---- Definitions

bool VantrelEnvironment::AppendVoxelDefinition(const Ref<VoxelDefinition>& vd) {
    // The index alone proves nothing, since a new definition may carry a number that belongs to
    // another. It counts as registered only if that slot holds this very object.
    if (!vd || (vd->index < voxelDefinitions.size() && voxelDefinitions[vd->index] == vd)) return false;
    vd->index = voxelDefinitions.size();
    voxelDefinitions.push_back(vd);
    systems_->definitionsByName[vd->name] = vd;
    if (vd->state == BlockState::Normal) systems_->placedBlocksById[vd->DefId] = vd;
    systems_->renderQueue.ForgetStyles();
    return true;
}

void VantrelEnvironment::InitVoxelDefinition(const Ref<VoxelDefinition>& vd) {
    if (!vd) return;
    // One that is registered already is not added twice, but still gets its material and sides
    // prepared anew.
    AppendVoxelDefinition(vd);
    vd->materialBufferIndex = VoxelMaterials::SlotOf(vd->renderType, vd->alpha);
    vd->FillTextureSideIndices();
    systems_->renderQueue.ForgetStyles();
}

void VantrelEnvironment::AddVoxelDefinition(const Ref<VoxelDefinition>& vd) {
    // The texture indices have to be in place before InitVoxelDefinition fills the sides.
    if (vd) AddVoxelTextures(*vd);
    InitVoxelDefinition(vd);
}

Ref<VoxelDefinition> VantrelEnvironment::GetVoxelDefinition(const std::string& name) const {
    const auto* found = FindIn(systems_->definitionsByName, name);
    // An empty name finds nothing, even if a definition without a name is registered.
    return found && !name.empty() ? *found : nullptr;
}

Ref<VoxelDefinition> VantrelEnvironment::GetBlockDefinition(int blockId) const {
    const auto* found = FindIn(systems_->placedBlocksById, blockId);
    return found ? *found : nullptr;
}

Ref<VoxelDefinition> VantrelEnvironment::waterVoxel() const {
    return world ? world->terrainGenerator->waterVoxel : nullptr;
}
Ref<VoxelDefinition> VantrelEnvironment::lavaVoxel() const {
    return world ? world->terrainGenerator->lavaVoxel : nullptr;
}

// ---- Queries

VoxelChunk* VantrelEnvironment::GetChunk(Vec3 position, bool forceCreation) {
    return GetVoxelIndex(position, forceCreation).chunk;
}

VoxelChunk* VantrelEnvironment::GetChunkFast(Vector3i coordinates, bool createIfNotAvailable) {
    return createIfNotAvailable ? systems_->chunks.FindOrCreate(coordinates) : systems_->chunks.Find(coordinates);
}

// Returns a copy, so changing it leaves the world as it was. By default a missing chunk is
// created; otherwise its cells read as Voxel::Empty, as do those of an unrendered chunk when only
// rendered voxels are wanted.
Voxel VantrelEnvironment::GetVoxel(Vec3 position, bool createChunkIfNotExists, bool onlyRenderedVoxels) {
    const VoxelCell cell = GetVoxelIndex(position, createChunkIfNotExists);
    return cell && (!onlyRenderedVoxels || cell.chunk->isRendered()) ? cell.voxel() : Voxel::Empty;
}

VoxelCell VantrelEnvironment::GetVoxelIndex(Vec3 position, bool createChunkIfNotExists) {
    // Flooring keeps cells whole below zero: x = -0.5 lies in cell -1, where truncation would give
    // 0.
    const Vector3i cell = Vector3i::Floor(position);
    VoxelChunk* chunk = GetChunkFast(ChunkOfCell(cell), createChunkIfNotExists);
    // Without a chunk the 0 is no real cell, so test the result before using it.
    return {chunk, chunk ? IndexOfCell(cell) : 0};
}

int VantrelEnvironment::GetTerrainHeight(Vec3 position) {
    return systems_->terrain.GetHeightMapInfoFast(FloorToInt(position.x), FloorToInt(position.z)).groundLevel;
}

Vec3 VantrelEnvironment::GetChunkPosition(Vec3 position) {
    // The middle, not the corner: chunk 2 along x gives 2.5 chunk sizes.
    return ChunkOfCell(Vector3i::Floor(position)) * CHUNK_SIZE + Vector3i::One * CHUNK_HALF_SIZE;
}

// ---- Entries to the working parts

void VantrelEnvironment::SetTorchLightmap(VoxelChunk& chunk, int voxelIndex, uint8_t light) {
    // Writes this one cell now; its neighbours follow when TorchLight::ProcessLightmapUpdates
    // runs.
    systems_->light.SetTorchLightmap({&chunk, voxelIndex}, light);
}

void VantrelEnvironment::ClearTorchLightmap(VoxelChunk& chunk, int voxelIndex) {
    systems_->light.ClearTorchLightmap({&chunk, voxelIndex});
}

const ItemDefinition* VantrelEnvironment::GetItemDefinition(const std::string& name) const {
    return systems_->items.Find(name);
}

Ref<Object> VantrelEnvironment::ItemAttach(Vec3 worldPos, Vec3 normal, const ItemDefinition* definition,
                                           bool refreshChunks) {
    return systems_->items.ItemAttachInt(GetVoxelIndex(worldPos, false), normal, definition, refreshChunks);
}

void VantrelEnvironment::TorchDetach(VoxelChunk& chunk, int voxelIndex) {
    systems_->items.Detach({&chunk, voxelIndex});
}

void VantrelEnvironment::SaveGameBinary(Vector2i column) {
    systems_->files.saveBlockChunk(column);
    if (!isReadOnly) TakeScreenShot();
}

void VantrelEnvironment::TakeScreenShot() { systems_->files.TakeScreenShot(); }

void VantrelEnvironment::AddParticles(Vec3 position, const VoxelDefinition& type) {
    systems_->debris.AddParticles(position, type);
}

ParticleSystem& VantrelEnvironment::GetExploreParticleFromPool() { return systems_->debris.FreeExplosion(); }

float VantrelEnvironment::timeOfDay() const { return systems_->day.Hours(); }
// Wrapped into the day and stored: 25 becomes 1, and -1 becomes 23.
void VantrelEnvironment::SetTimeOfDay(float hours) { systems_->day.SetHours(hours); }
