// Runs the driver's program on scripts that must fail, and reads its reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "base/files.h"
#include "engine/render/bitmap.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Drive returns the program's exit code and leaves what it printed in output, where the next call
// overwrites it.
class DriverTest : public testing::Test {
protected:
    int Drive(std::string_view script, std::string_view arguments = "test.play") {
        ReplaceFile(folder / "test.play", script);
        // The path of the running test leads to the driver program, which has to lie in the same
        // folder, whatever the working folder is.
        auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brickmoor-drive-test");
        // After the cd, relative names such as inner.steps and failure.png mean the temporary
        // folder. XDG_DATA_HOME points below it too, which keeps the user's own data out of the
        // run. Both output streams go to one file, in the order they were written.
        std::string command =
            fmt::format("cd '{}' && XDG_DATA_HOME=$PWD/player '{}' --picture failure.png {} >out 2>&1",
                        folder.Path().string(), program.string(), arguments);
        int status = std::system(command.c_str());
        output = ReadFile(folder / "out");
        // std::system returns a wait status, so the exit code has to be taken out of it before it
        // can be compared with 0 or 1.
        return WEXITSTATUS(status);
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(DriverTest, AFailureTellsWhereAndWhatWasOnScreen) {
    ReplaceFile(folder / "inner.steps", std::string_view("# comment\n\nexpect text \"Clicks: 9\"\nhelp\n"));
    EXPECT_EQ(Drive("launch Workbench\ninclude inner.steps\n", "--size 640x360 test.play"), 1);
    EXPECT_THAT(output, HasSubstr("inner.steps:3: expect text \"Clicks: 9\"\n  from test.play:2: include inner.steps"));
    EXPECT_THAT(output, HasSubstr("\"Clicks: 0\""));
    EXPECT_THAT(output, HasSubstr("started, life 1"));
    EXPECT_THAT(output, Not(HasSubstr("commands:")));
    EXPECT_EQ(Bitmap::Decode(ReadFile(folder / "failure.png")).value().Size(), Int2(640, 360));
    EXPECT_FALSE(FolderExists(folder / "player"));
}

TEST_F(DriverTest, EachWayOfFailingHasItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap \"Cover\"\nwait 1\ntap @Panel/Count", "covered by Canvas/Cover"},
        {"tap @Hidden", "Canvas/Panel/Hidden is not active"},
        {"tap @Faded", "cannot be seen"},
        {"tap @Far", "off screen"},
        {"tap 2000,10", "off screen"},
        {"tap \"Nothing\"", "no visible text contains \"Nothing\""},
        {"tap \"Twin\"", "could mean"},
        {"pause\ntap @Count", "the app is paused"},
        {"type \"x\"", "no text field has the focus"},
        {"until setting lives 2 within 0.5", "after 0.5 s, lives is 1"},
        {"expect setting lives 1.0", "lives is 1"},
        {"key Ctrl+T", "the workbench was told to throw"},
        {"key Ctrl+K", "the game crashed"},
        {"set throw_at_quit 1", "the workbench was told to throw"},
        {"wait soon", "usage: wait SECONDS"},
        {"wait 1 2", "expected the end of the line"},
        {"jump", "expected a command"},
        {"include test.play", "launches the game once"},
    };
    // Each case runs in a new process with its own launch, so a paused or crashed game cannot
    // affect the next. The case that includes test.play includes itself and so repeats the launch.
    for (const auto& [lines, reason] : cases) {
        EXPECT_EQ(Drive("launch Workbench\n" + lines), 1) << lines;
        EXPECT_THAT(output, HasSubstr(reason)) << lines;
    }
}

TEST_F(DriverTest, StandardInputIsAnsweredLineByLine) {
    // The shell feeds the script to standard input, which the argument "-" selects.
    EXPECT_EQ(Drive("wait 1\nlaunch Workbench\nrestart\nexpect setting lives 2\n", "- <test.play"), 1);
    // The wait before the launch fails, yet the three lines after it are still carried out and
    // answered. The exit code is 1 all the same.
    EXPECT_EQ(output, "input:1: wait 1\nfailed: the game has not been launched\nok\nok\nok\n");
}

TEST_F(DriverTest, TheSeedDecidesTheRun) {
    auto logOf = [&](int seed) {
        EXPECT_EQ(Drive("launch Workbench\nwait 1\nrestart", fmt::format("--log --seed {} test.play", seed)), 0);
        return output;
    };
    EXPECT_EQ(logOf(7), logOf(7));
    // Without this check a log that ignored the seed would pass.
    EXPECT_NE(logOf(7), logOf(8));
}

}  // namespace
