// Runs callbacks on the main thread, in the next frame or after a delay in game time. It also hosts the routines of the
// runner's loaders. What is still pending when it is destroyed never runs.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/runner_platform/event_callback.h"

namespace runner {

class CallbackInvoker : public Component {
public:
    static inline Ref<CallbackInvoker> Instance;

    // These three are usable from any thread. Only a delayed callback can be cancelled.
    void InvokeCallback(EventCallback callback, std::any param = {});
    void InvokeCallback(EventCallback callback, std::any param, float delay, std::string name = {});
    void CancelScheduledCallback(std::string_view cbName);

private:
    struct InstantCallback {
        EventCallback callback;
        std::any context;
    };

    struct DelayedCallback : InstantCallback {
        double dueDate;
        std::string name;
    };

    void AtCreation() override { Instance = this; }
    void EachFrame() override;

    void RunInstant();
    void RunDue();

    std::mutex mutex_;
    std::vector<InstantCallback> list_;
    std::vector<DelayedCallback> delayedList_;
};

}  // namespace runner
