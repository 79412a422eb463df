// brickmoor-tapper: plays the game at random, as a child let loose on it would, from a seed. It taps what can be
// tapped, presses back, steers and waits, and fails on a crash, an exception that the engine caught, or a screen that
// offers no way out. Each of the three games gets a share of the time, and the menus the rest; a game that has been
// left is entered again from the main menu. Under the sanitize preset, a leak of ours at the end fails it as well.
//
//     brickmoor-tapper [--minutes N] [--seed N] [--before "LINE"]...
//
// Each --before line is a script line that runs before the game starts, such as `--before "standin ads nofill"` for
// a day on which no network has an ad.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/files.h"
#include "drive/failure.h"
#include "drive/screen.h"
#include "drive/script.h"
#include "drive/session.h"
#include "drive/words.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/runner/run/game_play_script.h"
#include "lives.h"

namespace sturdy {
namespace {

constexpr double kDefaultMinutes = 20;
// A screen with nothing to tap, which the back key does not leave, for this long, has no way out.
constexpr double kStuckSeconds = 20;
constexpr std::string_view kKeys[] = {"W", "A", "S", "D", "Space", "Left", "Right", "Up", "Down", "W+D"};

struct Part {
    std::string_view name;
    std::string_view door;  // what the main menu shows to enter it, empty for the menus themselves
};
constexpr Part kParts[] = {
    {"menus", ""}, {"block world", "Mortarvale"}, {"brawler", "Brawlix"}, {"runner", "Ridgeleap"}};

constexpr std::string_view kSetUp = R"(set FirstGift 0
include screens/menu.steps)";

class Tapper {
public:
    Tapper(const drive::Options& options, unsigned seed, const std::vector<std::string>& before)
        : session_(options), random_(seed) {
        for (const std::string& line : before) session_.Run(line);
        drive::Script script = drive::Script::FromText(std::string(kSetUp), PLAY_SCRIPTS);
        while (std::optional<std::string> line = script.NextLine()) session_.Run(*line);
    }

    void Play(const Part& part, double seconds) {
        fmt::print("{}: {:.0f} s\n", part.name, seconds);
        std::fflush(stdout);
        const double end = session_.SecondsPassed() + seconds;
        double lastWayOut = session_.SecondsPassed();
        while (session_.SecondsPassed() < end) {
            if (!session_.IsRunning()) drive::Fail("the game quit");
            const std::vector<ui::Sighting> choices = Reachable();
            if (!choices.empty() || IsRunning()) lastWayOut = session_.SecondsPassed();
            if (session_.SecondsPassed() - lastWayOut > kStuckSeconds) {
                drive::Fail("for {:.0f} s nothing could be tapped, and back did not help:\n{}", kStuckSeconds,
                            drive::DescribeScreen());
            }
            Act(part, choices);
        }
        if (const char* folder = std::getenv("BRICKMOOR_TAPPER_PICTURES")) {
            drive::SavePicture(std::filesystem::path(folder) / fmt::format("{}.png", part.name));
        }
    }

    // What a failure shows of the screen.
    std::string Describe() { return session_.DescribeFailure(drive::FailurePicture("tapper")); }
    void Quit() { session_.Quit(); }

private:
    int Pick(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }

    // A run of the runner is steered by taps anywhere on the screen, and its tutorial has no pause on purpose.
    static bool IsRunning() {
        const Ref<runner::GamePlayScript> run = Scene::FindComponent<runner::GamePlayScript>();
        return run && run->object.IsActive() && run->HasStarted() && !run->IsOver();
    }

    static std::vector<ui::Sighting> Reachable() {
        std::vector<ui::Sighting> controls = ui::Tappables();
        std::erase_if(controls, [](const ui::Sighting& control) { return !control.tapPoint || !control.interactable; });
        return controls;
    }

    void Act(const Part& part, std::vector<ui::Sighting> choices) {
        // Back into the game whose turn it is, when a tap has led out of it to the main menu.
        const auto isDoor = [](const ui::Sighting& choice) {
            return std::ranges::any_of(kParts, [&](const Part& other) { return choice.object->name == other.door; });
        };
        if (part.door.empty()) {
            // The menus' share stays in the menus.
            std::erase_if(choices, isDoor);
        } else {
            // And a game's share in that game.
            std::erase_if(choices, [&](const ui::Sighting& choice) {
                return isDoor(choice) && choice.object->name != part.door;
            });
            if (Pick(0, 3) > 0) {
                for (const ui::Sighting& choice : choices) {
                    if (choice.object->name == part.door) return Tap(*choice.tapPoint);
                }
            }
        }
        // Where there is nothing to tap, the whole screen may be what listens.
        const int roll = choices.empty() && Pick(0, 1) == 0 ? 90 : Pick(0, 99);
        if (roll < 70 && !choices.empty()) return Tap(*choices[size_t(Pick(0, int(choices.size()) - 1))].tapPoint);
        if (roll < 78) return session_.Run("key Escape");
        if (roll < 90) {
            return session_.Run(fmt::format("key {} {:.1f}", kKeys[Pick(0, std::size(kKeys) - 1)], Pick(1, 20) / 10.0));
        }
        if (roll < 95) return Tap({float(Pick(0, Display::Width() - 1)), float(Pick(0, Display::Height() - 1))});
        session_.Run(fmt::format("wait {:.1f}", Pick(1, 30) / 10.0));
    }

    // A tap that misses, because what it aimed at moved or was covered meanwhile, is no fault of the game. An exception
    // that the engine caught meanwhile is still reported, by the next line.
    void Tap(Vec2 place) {
        try {
            session_.Run(fmt::format("tap {}", drive::Written(place)));
        } catch (const drive::Failure& failure) {
            if (!IsMiss(failure)) throw;
        }
        session_.Run(fmt::format("wait {:.2f}", Pick(1, 30) / 60.0));
    }

    static bool IsMiss(const drive::Failure& failure) {
        const std::string_view text = failure.what();
        return text.find("covered by") != text.npos || text.find("off screen") != text.npos ||
               text.find("cannot be seen") != text.npos;
    }

    drive::Session session_;
    std::mt19937 random_;
};

struct Arguments {
    double minutes = kDefaultMinutes;
    unsigned seed = 1;
    std::vector<std::string> before;
};

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    ReadOptions(words, [&arguments](std::string_view option, const std::string& value) {
        if (option == "--before") {
            arguments.before.push_back(value);
        } else if (option == "--minutes") {
            arguments.minutes = drive::Words(value).Number();
        } else if (option == "--seed") {
            arguments.seed = drive::Words(value).Integer();
        } else {
            return false;
        }
        return true;
    });
    return arguments;
}

}  // namespace
}  // namespace sturdy

// Each part in a process of its own, which starts at the main menu and ends with the game quitting properly.
int PlayPart(const sturdy::Part& part, const sturdy::Arguments& arguments) {
    const TemporaryFolder data;
    sturdy::Tapper tapper({.dataFolder = data.Path(), .seed = arguments.seed}, arguments.seed, arguments.before);
    try {
        tapper.Play(part, arguments.minutes * 60 / std::size(sturdy::kParts));
        tapper.Quit();
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "failed in the {}: {}{}\n", part.name, failure.what(), tapper.Describe());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
    try {
        const sturdy::Arguments arguments = sturdy::ReadArguments({argv + 1, argv + argc});
        for (const sturdy::Part& part : sturdy::kParts) {
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) std::exit(PlayPart(part, arguments));
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
                if (WIFSIGNALED(status))
                    fmt::print(stderr, "the {} crashed: {}\n", part.name, strsignal(WTERMSIG(status)));
                return EXIT_FAILURE;
            }
        }
        fmt::print("played {} minutes without a fault\n", arguments.minutes);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
