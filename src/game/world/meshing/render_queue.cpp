/*
 * Takes chunks from a waiting list through lighting, meshing and upload. Update first uploads
 * finished jobs, which frees room in the rings, then lights the waiting chunks, since a job's
 * snapshot is taken after that, and hands them over by distance. A chunk that finds no room stays
 * in the list for the next Update. The workers mesh from a job's snapshot, styles and options,
 * while the chunk itself and the scene are changed on the calling thread.
 */
#include "game/world/meshing/render_queue.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/meshing/chunk_renderer.h"
#include "game/world/meshing/meshing_thread.h"
#include "game/world/meshing/voxel_models.h"

namespace {

constexpr int MESH_JOBS_TOTAL_POOL_SIZE = 128;
constexpr int kSmallestRing = 2;
// For the game itself and for drawing.
constexpr int kReservedProcessors = 3;
// How many jobs fit decides in which frame a chunk appears, and in a scripted run that must not depend on the machine.
constexpr int kScriptedWorkers = 2;

int WorkerCount() {
    if (Frame::IsScripted()) return kScriptedWorkers;
    // hardware_concurrency may return 0, which would give -3 here; at least one worker remains.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - kReservedProcessors);
}

// The job's buffers move into the scene rather than being copied: a ring of jobs that kept what its largest chunks
// needed would hold several megabytes for nothing.
void UploadCollider(VoxelChunk& chunk, ChunkMesh& mesh) {
    // The new signature is stored as it is compared, so an unchanged collider costs no upload.
    if (std::exchange(chunk.voxelSignature, mesh.colliderSignature) == mesh.colliderSignature) return;
    // Asked before the indices are moved away below.
    const bool hasTriangles = !mesh.colliderIndices.empty();
    chunk.mc->SetTriangles(std::move(mesh.colliderVertices), std::move(mesh.colliderIndices));
    chunk.mc->SetEnabled(hasTriangles);
}

void UploadLook(MeshRenderer& renderer, ChunkMesh& mesh) {
    MeshData& look = mesh.look;
    renderer.SetEnabled(!look.positions.empty());
    renderer.mesh = look.positions.empty() ? nullptr : Mesh::Create(std::move(look));
    if (renderer.mesh) renderer.mesh->ForgetVerticesOnceDrawn();
    if (auto* chunkRenderer = dynamic_cast<ChunkRenderer*>(&renderer)) {
        chunkRenderer->facings = std::move(mesh.facings);
        chunkRenderer->occluders = std::move(mesh.occluders);
    }
}

}  // namespace

RenderQueue::RenderQueue(VantrelEnvironment& env) : env_(env) {}
RenderQueue::~RenderQueue() = default;

void RenderQueue::StartGenerationThreads() {
    // Without multithreading, the single thread object is not started, and WaitForThreads works
    // off its ring. The count is settled on the first call.
    if (threads_.empty()) InitMeshingThreads(env_.multithreadGeneration ? WorkerCount() : 1);
    if (!env_.multithreadGeneration) return;
    for (const auto& thread : threads_) thread->Start();
}

void RenderQueue::InitMeshingThreads(int count) {
    threads_.resize(std::max(count, 1));
    // Five threads get 128 / 5 = 25 jobs each; a hundred would get 1, which is raised to 2.
    const int ringSize = std::max<int>(kSmallestRing, MESH_JOBS_TOTAL_POOL_SIZE / threads_.size());
    for (auto& thread : threads_) thread = std::make_unique<MeshingThread>(ringSize);
}

void RenderQueue::StopGenerationThreads() {
    for (const auto& thread : threads_) thread->Stop();
}

void RenderQueue::Add(VoxelChunk& chunk) {
    // The flag keeps a chunk from standing in the list twice; HandOver clears it when the chunk
    // leaves.
    if (!std::exchange(chunk.inqueue, true)) waiting_.push_back(&chunk);
}

const std::shared_ptr<const VoxelStyles>& RenderQueue::Styles() {
    // Jobs share ownership of the styles, so after ForgetStyles a job in hand keeps the old ones
    // while the next job gets new ones.
    if (styles_) return styles_;
    auto styles = std::make_shared<VoxelStyles>();
    for (const Ref<VoxelDefinition>& each : env_.voxelDefinitions) styles->byIndex.push_back(VoxelStyle::Of(*each));
    if (const Ref<VoxelDefinition> water = env_.waterVoxel()) styles->waterIndex = water->index;
    return styles_ = styles;
}

ChunkSnapshot::Neighbourhood RenderQueue::NeighbourhoodOf(const VoxelChunk& chunk) const {
    ChunkSnapshot::Neighbourhood chunks;
    for (int slot = 0; slot < std::ssize(chunks); ++slot) {
        // Slots run along x, then z, then y: slot 5 gives the offset (1, -1, 0), and slot 13 the
        // chunk itself.
        const Vector3i offset = Vector3i(slot % 3, slot / 9, slot / 3 % 3) - Vector3i::One;
        chunks[slot] = env_.GetChunkFast(chunk.coordinates + offset);
    }
    return chunks;
}

void RenderQueue::Update(Vec3 anchor, const WorkBudget& budget) {
    StartGenerationThreads();
    UpdateMeshAndNotifyChunkChanges(budget);
    ComputeLights();
    HandOver(anchor, budget);
    if (!env_.multithreadGeneration) WaitForThreads();
}

void RenderQueue::WaitForThreads() {
    for (const auto& thread : threads_) thread->FinishJobs();
}

void RenderQueue::Flush(Vec3 anchor) {
    do {
        Update(anchor, WorkBudget::Endless());
        WaitForThreads();
        UpdateMeshAndNotifyChunkChanges(WorkBudget::Endless());
    } while (!waiting_.empty());
}

void RenderQueue::ComputeLights() {
    TorchLight& light = env_.Systems().light;
    // Lighting one chunk queues others.
    for (size_t index = 0; index < waiting_.size(); ++index) {
        // This may lengthen waiting_ and move its storage, hence the index and the size read
        // afresh each round.
        if (waiting_[index]->needsLightmapRebuild) light.ComputeLightmap(*waiting_[index]);
    }
    light.ProcessLightmapUpdates();
}

void RenderQueue::HandOver(Vec3 anchor, const WorkBudget& budget) {
    // Height is left out, so the chunks of a column tie, and the stable sort keeps their order.
    const auto distance = [&](const VoxelChunk* chunk) { return Length(WithY(chunk->position - anchor, 0)); };
    std::ranges::stable_sort(waiting_, {}, distance);
    std::erase_if(waiting_, [&](VoxelChunk* chunk) {
        // The chunks of a column that is not shown yet are queued again when it is.
        if (chunk->needsMeshRebuild && env_.Systems().chunks.IsShown(chunk->Column())) {
            // Chunks near the anchor, or with ignoreFrustum set, are handed over even when the
            // budget is spent; only a full ring holds them back.
            const bool canWait = !chunk->ignoreFrustum && distance(chunk) > env_.forceChunkDistance * CHUNK_SIZE;
            if ((canWait && budget.IsSpent()) || !CreateChunkMeshJob(*chunk)) return false;
        }
        chunk->inqueue = false;
        return true;
    });
}

bool RenderQueue::CreateChunkMeshJob(VoxelChunk& chunk) {
    // Always the same thread, so that a chunk's meshes come back in order.
    MeshingThread& thread = *threads_[chunk.poolIndex % threads_.size()];
    MeshJobData* job = thread.FreeJob();
    if (!job) return false;
    job->chunk = &chunk;
    job->useCount = chunk.useCount;
    if (!job->snapshot) job->snapshot = std::make_unique<ChunkSnapshot>();
    job->snapshot->Take(NeighbourhoodOf(chunk));
    job->styles = Styles();
    job->options = {.allowAO = env_.enableSmoothLighting, .enableColliders = env_.enableColliders};
    thread.Submit();
    // The early return above leaves these set, so that a chunk without room is tried again.
    chunk.needsMeshRebuild = chunk.ignoreFrustum = false;
    if (!chunk.isRendered()) chunk.renderState = ChunkRenderState::RenderingRequested;
    return true;
}

void RenderQueue::UpdateMeshAndNotifyChunkChanges(const WorkBudget& budget) {
    for (const auto& thread : threads_) {
        while (MeshJobData* job = thread->FinishedJob()) {
            job->snapshot.reset();
            // The slot is filled again only by CreateChunkMeshJob, so the job can still be read
            // after its release.
            thread->Release();
            // A differing count means that the chunk was put to another use meanwhile, and the
            // result is dropped.
            if (job->chunk->useCount == job->useCount) UploadMeshData(*job);
            // Tested after the upload, and it leaves only the inner loop, so a thread with
            // finished jobs gets one through even on a spent budget.
            if (budget.IsSpent()) break;
        }
    }
}

void RenderQueue::UploadMeshData(MeshJobData& job) {
    VoxelChunk& chunk = *job.chunk;
    UploadCollider(chunk, job.mesh);
    UploadLook(*chunk.mr, job.mesh);
    chunk.renderState = ChunkRenderState::RenderingComplete;
    RenderModelsInVoxels(env_, chunk, job.mesh.mivs);
    for (auto [x, y, z] : job.mesh.middleWaterTops) VantrelEnvironment::waterSurfaceMeshed.Raise(chunk, x, y, z);
}
