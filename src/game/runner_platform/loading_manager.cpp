/*
 * Tracks pending loads in a set and open blocks in a counter, and raises LoadingComplete when a
 * report or the end of a block finds both empty.
 */
#include "game/runner_platform/loading_manager.h"

#include "base/log.h"

namespace runner {

LoadingManager& LoadingManager::Instance() {
    static LoadingManager instance;
    return instance;
}

void LoadingManager::ReportObjectLoaded(Load obj) {
    // Removed before the events, so that their handlers already see it as loaded. An object that
    // was never registered still raises them.
    objSet_.erase(obj);
    ObjectLoadingComplete.Raise(obj);
    if (EverythingLoaded()) LoadingComplete.Raise();
}

void LoadingManager::EndLoadingBlock() {
    if (loadingBlock_ == 0) {
        Log::Error("Invalid Loading block depth");
    } else {
        // Blocks nest, so only the outermost end can bring the counter to zero.
        --loadingBlock_;
    }
    if (EverythingLoaded()) LoadingComplete.Raise();
}

void LoadingManager::WaitEverythingLoaded(Owner owner, Action callback) {
    if (EverythingLoaded()) return callback();
    LoadingComplete.Add(std::move(owner), std::move(callback));
}

}  // namespace runner
