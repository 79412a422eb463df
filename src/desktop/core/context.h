// What all stand-ins share: the switches, the call log, and the ways by which an answer gets back to the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bind.h"
#include "base/event.h"
#include "desktop/core/call_log.h"
#include "desktop/core/plugin_thread.h"
#include "desktop/core/switches.h"

namespace desktop {

class Context {
public:
    Switches switches;
    CallLog calls;
    PluginThread pluginThread;
    Event<> eachFrame;
    int adsServed = 0;  // by all networks

    // Runs the action on the main thread, in a later frame. The delay is in unscaled seconds.
    void Later(Action action, float delay = 0);
    // Sends a message to a scene object, in a later frame.
    void Send(std::string_view objectName, std::string_view method, std::string text = "");
    void SendNow(std::string_view objectName, std::string_view method, const std::string& text = "");

    // Runs what is due, and then `eachFrame`.
    void Step();

private:
    struct Pending {
        int64_t askedInFrame;
        double dueTime;
        Action action;
    };

    std::vector<Pending> pending_;
};

}  // namespace desktop
