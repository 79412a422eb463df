// A worker with a ring of mesh jobs. The main thread fills a job and later takes its result; in between, the job is the
// worker's alone.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/world/meshing/chunk_mesher.h"

struct MeshJobData {
    VoxelChunk* chunk = nullptr;  // these two are for the main thread only
    unsigned useCount = 0;

    std::unique_ptr<ChunkSnapshot> snapshot;  // only while the job is in hand: a ring of idle ones would hold megabytes
    std::shared_ptr<const VoxelStyles> styles;
    ChunkMesher::Options options;
    ChunkMesh mesh;
};

class MeshingThread {
public:
    explicit MeshingThread(int ringSize) : meshJobs_(ringSize) {}
    ~MeshingThread() { Stop(); }

    void Start();
    // Waits for the job in hand. The others stay in the ring.
    void Stop();

    // The job to fill, until it is submitted; null while the ring is full.
    MeshJobData* FreeJob();
    void Submit();
    // The oldest job that is done, until it is released; null when there is none.
    MeshJobData* FinishedJob();
    void Release() { ++released_; }

    // Returns when every submitted job is done. Without a worker, it does them itself.
    void FinishJobs();

private:
    MeshJobData& Job(size_t number) { return meshJobs_[number % meshJobs_.size()]; }
    void GenerateChunkMeshDataInBackgroundThread();
    // Without a worker, the main thread does the jobs.
    void GenerateChunkMeshDataInMainThread(std::unique_lock<std::mutex>& lock);
    void GenerateChunkMeshDataOneJob(std::unique_lock<std::mutex>& lock);

    std::vector<MeshJobData> meshJobs_;
    ChunkMesher mesher_;
    size_t released_ = 0;

    std::mutex mutex_;  // guards the three below
    size_t submitted_ = 0;
    size_t finished_ = 0;
    bool isRunning_ = false;
    std::condition_variable changed_;
    std::thread worker_;
};
