/*
 * Plays a scripted run at a lowered frame rate and checks that game time advances as before while
 * the frames become fewer and longer.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/scripted_run.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"

namespace {

class ScriptedRunTest : public testing::Test {
protected:
    void TearDown() override {
        Frame::ShutDown();
        Settings::Close();
    }

    TemporaryFolder data;
    // Declared after the folder because it is built from its path, and members are built in order
    // of declaration.
    ScriptedRun run{data.Path(), 1};
};

TEST_F(ScriptedRunTest, ASlowDevicePlaysFewerLongerFramesOverTheSameTime) {
    run.SetFrameRate(10);
    const int64_t firstFrame = Time::FrameNumber();
    const double start = Time::Now();
    // These steps add up to one second whatever the frame rate: at 10 per second they make 10
    // frames of 0.1 s.
    for (int step = 0; step < ScriptedRun::kFramesPerSecond; ++step) run.Step();
    EXPECT_EQ(Time::FrameNumber() - firstFrame, 10);
    EXPECT_NEAR(Time::Delta(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::Now() - start, 1.0, 1e-6);

    run.SetFrameRate(ScriptedRun::kFramesPerSecond);
    run.Step();
    EXPECT_NEAR(Time::Delta(), 1.0f / ScriptedRun::kFramesPerSecond, 1e-6f);
    EXPECT_THROW(run.SetFrameRate(7), std::invalid_argument);
    EXPECT_THROW(run.SetFrameRate(0), std::invalid_argument);
}

}  // namespace
