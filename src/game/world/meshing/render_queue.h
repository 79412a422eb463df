// The chunks that wait for light and a mesh. It hands them to the meshing threads, nearest first, and puts what comes
// back into the scene.
#pragma once

#include <memory>
#include <vector>

#include "game/world/meshing/chunk_snapshot.h"

class MeshingThread;
class VantrelEnvironment;
class WorkBudget;
struct MeshJobData;
struct VoxelStyles;

class RenderQueue {
public:
    explicit RenderQueue(VantrelEnvironment& env);
    ~RenderQueue();

    // Makes the meshing threads on first use, and starts their workers when meshing is multithreaded.
    void StartGenerationThreads();
    void StopGenerationThreads();

    void Add(VoxelChunk& chunk);
    // To be called when the definitions have changed.
    void ForgetStyles() { styles_ = nullptr; }
    const std::shared_ptr<const VoxelStyles>& Styles();
    ChunkSnapshot::Neighbourhood NeighbourhoodOf(const VoxelChunk& chunk) const;

    // A frame's work: uploads what is finished, then lights and hands over what waits.
    void Update(Vec3 anchor, const WorkBudget& budget);
    void WaitForThreads();
    // Returns when every chunk that waits is in the scene.
    void Flush(Vec3 anchor);

private:
    // Each with a ring of an even share of the jobs.
    void InitMeshingThreads(int count);
    void ComputeLights();
    void HandOver(Vec3 anchor, const WorkBudget& budget);
    // False when its thread has no room.
    bool CreateChunkMeshJob(VoxelChunk& chunk);
    // Puts the meshes that are done into the scene, thread by thread.
    void UpdateMeshAndNotifyChunkChanges(const WorkBudget& budget);
    // Takes the job's buffers.
    void UploadMeshData(MeshJobData& job);

    VantrelEnvironment& env_;
    std::vector<VoxelChunk*> waiting_;
    std::vector<std::unique_ptr<MeshingThread>> threads_;
    std::shared_ptr<const VoxelStyles> styles_;
};
