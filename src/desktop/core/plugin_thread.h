// The one thread on which the plugins call the game back, in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/bind.h"

namespace desktop {

class PluginThread {
public:
    PluginThread();
    ~PluginThread() { Stop(); }

    // The action waits for the next Release. A scripted run releases and then waits between two frames, which keeps
    // it from depending on how fast the thread is.
    void Queue(Action action);
    void Release();
    void WaitUntilIdle();

    // Lets the running action finish, and drops all others, now and later.
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Action> queue_;
    size_t released_ = 0;  // how many at the queue's front may run, the running one included
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace desktop
