// Carries the system's events into the engine: pointer, keys and text to Input, a new size to Display, minimising as a
// pause, and closing as a request to quit.
#pragma once

class WindowEvents {
public:
    // Makes SIGINT and SIGTERM ask for a proper quit, as closing the window does.
    static void QuitOnSignals();
    // For a wait that no frame ends, such as a message box: SIGINT and SIGTERM end the process at once, with this
    // status. Only for a process that has nothing left to save.
    static void ExitOnSignals(int status);

    // Handles all that has arrived. Call it between frames, with the window open.
    static void Pump();
    // Sleeps until an event arrives, at most this long.
    static void Await(double seconds);

    // The app leaves or returns. Leaving cancels all touches and keys, whose ends the app would never hear of.
    static void SetPaused(bool paused);
};
