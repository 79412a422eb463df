// The life of the game in a process: what is opened before any game code runs, and closed after the last has run.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/storage/data_lock.h"

namespace desktop {
class StandIns;
}

// Its text is fit to show to the player.
class StartUpError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class App {
public:
    // Claims the data folder, opens the stored settings and installs the phone's services. Throws StartUpError.
    App();
    // Runs the quit and destruction hooks, and commits the settings.
    ~App();

    // Opens the window, and has frames drawn from now on. Throws DisplayError.
    void Show();
    // Builds the start-up scene, or the named one in its place.
    void Launch(std::string_view scene = "");
    // Plays in real time until a quit is requested.
    void RunUntilQuit();

private:
    DataLock lock_;
    std::unique_ptr<desktop::StandIns> standIns_;
};

// The whole program as a player starts it. Returns its exit status, having said why when it could not start.
int RunApp(std::string_view scene = "");
