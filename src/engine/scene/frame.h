// The order of a frame, and the life of the process. Engine modules join a frame by defining a FrameTask:
//
//     const FrameTask kAdvanceTweens(FramePhase::Tweens, AdvanceTweens);
#pragma once

#include "base/bind.h"

enum class FramePhase {
    Input,
    // start hooks
    PhysicsStep,   // once for each step, after that step's hooks
    AfterPhysics,  // once a frame
    // per-frame hooks
    Callbacks,  // answers from the web and the phone's services
    // routines and delayed calls
    Tweens,
    Animation,
    // start hooks of what this frame made, after-frame hooks
    Layout,
    Draw,
    // end-of-frame routines, destruction
    End,

    // Not part of a frame:
    Settle,    // block until all background work has finished
    ShutDown,  // after the scene and before the assets are freed: join threads, commit what is unsaved
    Close,     // last of all: close devices
};

class FrameTask {
public:
    // Within a phase, a lower `order` runs first.
    FrameTask(FramePhase phase, void (*run)(), int order = 0);
};

class Frame {
public:
    // Runs one frame that stands for this much real time.
    static void Step(double realSeconds);

    // Runs the action in the Callbacks phase of the next frame. Usable from any thread; see Bind.
    static void Post(Action action);

    // A scripted run settles after each frame, so that its course does not depend on how fast threads are. For the
    // same reason, code that limits its work by the machine's clock uses a count instead while IsScripted.
    static void Settle();
    static bool IsScripted();
    static void SetScripted(bool scripted);

    static void SetPaused(bool paused);
    static bool IsPaused();
    static void ReportLowMemory();
    // Once the next sweep has freed the assets that nothing refers to, the memory that the process no longer uses goes
    // back to the system, so that what a mode freed is not counted against the next one. For when much has been let go.
    static void GiveBackFreedMemory();

    static int TargetRate();
    static void SetTargetRate(int framesPerSecond);

    // Asks the main loop to end after this frame. Usable from a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();

    // Runs the quit hooks, destroys every object and asset and shuts the modules down.
    static void ShutDown();
};
