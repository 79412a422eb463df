/*
 * Feeds script lines to the fixture's session one by one, and turns a driver failure into a single
 * report with the place in the script and the session's own description.
 */
#include "support/game_test.h"

#include "drive/failure.h"
#include "drive/script.h"
#include "engine/scene/scripted_run.h"

void GameTest::Run(std::string lines) {
    drive::Script script = drive::Script::FromText(std::move(lines), PLAY_SCRIPTS);
    try {
        while (std::optional<std::string> line = script.NextLine()) session.Run(*line);
    } catch (const drive::Failure& failure) {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        drive::Fail("\n{}\nfailed: {}{}", script.Whereabouts(), failure.what(),
                    session.DescribeFailure(drive::FailurePicture(test)));
    }
}

void GameTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) session.Step();
}

bool GameTest::PlayUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before each step and once more at the end, so one met by the very
    // last frame still counts.
    for (int left = ScriptedRun::FramesIn(seconds); left > 0 && !done(); --left) Step();
    return done();
}
