// The fixture for tests of the game: a session of brickmoor-drive within the test's own process, so that the test can
// mix lines of a script with C++. Frames can be played without `launch` too, on whatever the test has put into the
// scene. The game forgets what it held as it shuts down, so the tests of a program also pass in one process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/files.h"
#include "drive/session.h"
#include "engine/scene/resources.h"

class GameTest : public testing::Test {
protected:
    void TearDown() override {
        session.Quit();
        // Some tests point the game at resources of their own in the data folder.
        Resources::SetFolder(packaged_);
    }

    // One line or several. A line that fails ends the test, with the driver's report.
    void Run(std::string lines);

    void Step(int frames = 1);
    void Play(double seconds) { session.Play(seconds); }
    // False when the time ran out.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds = 10);

    const std::filesystem::path packaged_ = Resources::Folder();
    const TemporaryFolder data;
    drive::Session session{{.dataFolder = data.Path()}};
};
