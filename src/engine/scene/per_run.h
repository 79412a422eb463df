// One plain object for each run of the game in this process: made at its first use, and destroyed as the engine shuts
// down, so that a game started again begins with a fresh one, as the first did.
//
//     Backpack& Backpack::Instance() { return PerRun<Backpack>::Get(); }
#pragma once

#include <optional>

#include "engine/scene/frame.h"

template <class T>
class PerRun {
public:
    static T& Get() {
        static_cast<void>(forget_);  // so that it is registered
        return object_ ? *object_ : object_.emplace();
    }

private:
    static inline std::optional<T> object_;
    static inline const FrameTask forget_{FramePhase::ShutDown, [] { object_.reset(); }};
};
