// The fixture for tests that need frames: an empty scene, a temporary data folder, a fixed clock and a fixed seed.
// Everything is shut down after the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/scene/scripted_run.h"
#include "engine/storage/settings.h"

class EngineTest : public testing::Test {
protected:
    // Before the members of a derived fixture go, since hooks may still use them.
    void TearDown() override {
        Frame::ShutDown();
        Settings::Close();
        // Some tests point the engine at resources of their own.
        Resources::SetFolder(packaged_);
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) run_.Step();
    }

    void Play(double seconds) { Step(ScriptedRun::FramesIn(seconds)); }

    // A frame is played only every so many steps from now on, as on a slow device.
    void SetFrameRate(int framesPerSecond) { run_.SetFrameRate(framesPerSecond); }

    // False when the time ran out.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int left = ScriptedRun::FramesIn(seconds); left > 0 && !done(); --left) Step();
        return done();
    }

    const std::filesystem::path& DataFolder() const { return data_.Path(); }

private:
    const std::filesystem::path packaged_ = Resources::Folder();
    TemporaryFolder data_;
    ScriptedRun run_{data_.Path(), 1};
};
