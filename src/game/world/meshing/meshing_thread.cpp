/*
 * Runs mesh jobs from a ring that three growing counters divide: released_ <= finished_ <=
 * submitted_, each taken modulo the ring's size. Jobs are done in the order of submission, by the
 * worker or, when none runs, by the caller of FinishJobs.
 */
#include "game/world/meshing/meshing_thread.h"

#include "base/fault.h"

void MeshingThread::Start() {
    if (worker_.joinable()) return;
    isRunning_ = true;
    worker_ = std::thread(&MeshingThread::GenerateChunkMeshDataInBackgroundThread, this);
}

void MeshingThread::Stop() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test the flag, miss the notification and then
        // wait for good.
        isRunning_ = false;
    }
    changed_.notify_all();
    worker_.join();
}

// With a ring of 2, submitted_ 5 and released_ 3 mean full: job 5 would fall on job 3's place.
MeshJobData* MeshingThread::FreeJob() { return submitted_ - released_ < meshJobs_.size() ? &Job(submitted_) : nullptr; }

void MeshingThread::Submit() {
    {
        const std::lock_guard lock(mutex_);
        ++submitted_;
    }
    changed_.notify_all();
}

MeshJobData* MeshingThread::FinishedJob() {
    const std::lock_guard lock(mutex_);
    return released_ < finished_ ? &Job(released_) : nullptr;
}

void MeshingThread::FinishJobs() {
    std::unique_lock lock(mutex_);
    while (finished_ < submitted_) isRunning_ ? changed_.wait(lock) : GenerateChunkMeshDataInMainThread(lock);
}

void MeshingThread::GenerateChunkMeshDataInMainThread(std::unique_lock<std::mutex>& lock) {
    while (finished_ < submitted_) GenerateChunkMeshDataOneJob(lock);
}

void MeshingThread::GenerateChunkMeshDataInBackgroundThread() {
    std::unique_lock lock(mutex_);
    while (isRunning_) finished_ < submitted_ ? GenerateChunkMeshDataOneJob(lock) : changed_.wait(lock);
}

void MeshingThread::GenerateChunkMeshDataOneJob(std::unique_lock<std::mutex>& lock) {
    MeshJobData& job = Job(finished_);
    // The lock is off while meshing, so that the main thread can submit and collect. FinishedJob
    // does not give this job out until finished_ has moved on.
    lock.unlock();
    Guard("meshing a chunk", [&] { mesher_.GenerateMeshData(*job.snapshot, *job.styles, job.options, job.mesh); });
    lock.lock();
    ++finished_;
    changed_.notify_all();
}
