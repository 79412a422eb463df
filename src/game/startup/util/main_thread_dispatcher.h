// Runs work on the main thread in the next frame. It lives in the start-up scene's "MainThreadExecutor".
#pragma once

#include "engine/scene/component.h"

class MainThreadDispatcher : public Component {
public:
    // Throws when the scene has none.
    static MainThreadDispatcher& Instance();

    // These three are usable from any thread.
    static void Enqueue(Action action);
    static void Enqueue(Routine routine);
    static bool IsMainThread();

private:
    void AtCreation() override;
    void EachFrame() override;
    void AtDestruction() override;

    static inline Ref<MainThreadDispatcher> instance_;
};
