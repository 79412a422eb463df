// The ad layer's queue into the main thread, and its timer. It runs on the wall clock and at any time scale, because an
// ad that has paused the game must be able to resume it.
#pragma once

#include "base/bind.h"
#include "engine/scene/component.h"

// The entries are shared by the whole process; the component only drains them.
class AdsProcessCB : public Component {
public:
    // A handle that is safe to use on any thread, even while the component is being destroyed.
    struct Queue {
        // Never runs the action inside the call. Actions of equal delay run in the order given.
        void Enqueue(Action action, float seconds = 0) const;
    };

    // Throws when there is no component to drain the queue. Both are usable from any thread.
    static Queue Instance();
    static bool Exists();

private:
    void AtCreation() override;
    void EachFrame() override;
    void AtDestruction() override;
};
