// Keeps count of what is still loading, so that a screen can wait until everything is there.
#pragma once

#include <set>

#include "base/event.h"

namespace runner {

class LoadingManager {
public:
    // Stands for one pending load; usually the component that waits for it.
    using Load = const void*;

    static LoadingManager& Instance();

    // Raised each time that nothing is loading any more.
    Event<> LoadingComplete;
    Event<Load> ObjectLoadingComplete;

    bool EverythingLoaded() const { return objSet_.empty() && loadingBlock_ == 0; }
    int NumberObjectLoading() const { return static_cast<int>(objSet_.size()); }
    bool IsLoaded(Load obj) const { return !objSet_.contains(obj); }

    void RegisterObjectToLoad(Load obj) { objSet_.insert(obj); }
    void ReportObjectLoaded(Load obj);
    void ClearLoadingList() { objSet_.clear(); }

    // An open block holds completion back while a batch is being registered.
    void BeginLoadingBlock() { ++loadingBlock_; }
    void EndLoadingBlock();

    // Calls back at once when nothing is loading. Otherwise it subscribes, and stays subscribed until Unsubscribe.
    void WaitEverythingLoaded(Owner owner, Action callback);
    void Unsubscribe(const Owner& owner) { LoadingComplete.Remove(owner); }

private:
    std::set<Load> objSet_;
    int loadingBlock_ = 0;
};

}  // namespace runner
