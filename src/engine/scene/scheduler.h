// Keeps the routines and delayed calls of all components. Game code reaches it through Component.
#pragma once

#include <string>
#include <string_view>

#include "base/bind.h"
#include "engine/scene/routine.h"

class Component;

struct RunningRoutine {
    Routine routine;
    Ref<Component> host;
    unsigned hostEpoch = 0;
    Routine::Handle innermost;
    Wait wait;
    int64_t waitFrame = 0;
    bool stopped = false;
};

class Scheduler {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static bool IsRunning(const RunningRoutine& running);
    static void ResumeRoutines(Wait::Moment moment);

    struct DelayedCall {
        Owner owner;
        std::string name;
        Action action;
        double due = 0;
        float interval = 0;  // 0: once
        int64_t frame = 0;
        bool done = false;
    };

    static void Schedule(DelayedCall call);
    // An empty name stands for all of the owner's calls.
    static void Cancel(const Owner& owner, std::string_view name);
    static bool IsPending(const Owner& owner, std::string_view name);
    static void RunDueCalls();

    // Must run before components are freed, since a routine's locals may refer to them.
    static void DropFinished();

private:
    static void Resume(RunningRoutine& running);
};
