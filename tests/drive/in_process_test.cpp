/*
 * Runs driver scripts inside the test's own process, so script lines and direct calls on Settings
 * work on the same values.
 */
#include <gmock/gmock.h>

#include "engine/storage/settings.h"
#include "support/game_test.h"

namespace {

TEST_F(GameTest, MixesScriptLinesWithCode) {
    Settings::SetInt("lives", 4);
    Run(R"(launch Workbench
           tap "Count"
           expect setting lives 5)");
    EXPECT_EQ(Settings::GetInt("clicks"), 1);
    // A failing line reaches the caller as an exception that names its place in the script.
    EXPECT_THAT([&] { Run("wait 1\nexpect setting clicks 2"); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("script:2: expect setting clicks 2")));
}

}  // namespace
