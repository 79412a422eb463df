// The ways between the modes, as a player takes them in an evening: each from its tap to the first frame in which the
// next screen answers a tap, and on for a second after, so that a hitch in the first frames of what came counts too.

#include <algorithm>
#include <chrono>
#include <initializer_list>

#include "bench/table/measure.h"
#include "drive/failure.h"
#include "engine/input/input_feed.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene.h"
#include "engine/scene/scripted_run.h"
#include "game/runner/run/game_play_script.h"

namespace bench {
namespace {

constexpr int kFramesAfter = ScriptedRun::kFramesPerSecond;
// In each place before leaving it, long enough for the pictures of the place before to leave the graphics card.
constexpr double kStaySeconds = 6;
constexpr double kPatience = 60;

class WayTimer {
public:
    explicit WayTimer(Game& game) : game_(game), panel_(game.Condition("object RealLoading")) {}

    // Presses the target in the first timed frame and lets go in the next, and plays drawn frames until each of the
    // conditions holds, then a second more. The way is timed from the finger's lifting, or with no target from now.
    void Time(std::string_view key, std::string_view tap, std::initializer_list<std::string_view> ready) {
        std::vector<drive::Check> checks;
        for (std::string_view condition : ready) checks.push_back(game_.Condition(condition));
        const std::optional<Vec2> place = tap.empty() ? std::nullopt : std::optional(game_.Locate(tap));
        const int start = place ? 1 : 0;
        const auto holds = [&] { return std::ranges::all_of(checks, [](const drive::Check& c) { return c().holds; }); };
        std::optional<int> readyFrame;
        std::vector<bool> covered;
        const Laps laps = game_.RunFrames(ScriptedRun::FramesIn(kPatience), true, [&](int frame) {
            if (place && frame == 0) InputFeed::Press(*place);
            if (place && frame == 1) InputFeed::Release();
            // What holds before a frame is what the frames so far left on screen.
            covered.push_back(panel_().holds);
            if (!readyFrame && frame > start && holds()) readyFrame = frame - 1;
            return !readyFrame || frame <= *readyFrame + kFramesAfter;
        });
        if (!readyFrame) drive::Fail("{}: `{}` did not come within {} s", key, fmt::join(ready, "` and `"), kPatience);

        double seconds = 0, worstCovered = 0;
        for (size_t frame = 0; frame < laps.Count(); ++frame) {
            if (int(frame) >= start && int(frame) <= *readyFrame) seconds += laps.At(frame) / 1000;
            if (covered[frame]) worstCovered = std::max(worstCovered, laps.At(frame));
        }
        const std::string name = fmt::format("ways.{}", key);
        Report(name + ".seconds", seconds);
        Report(name + ".worst", laps.Worst());
        Report(name + ".worst_frame", double(laps.WorstIndex()));
        Report(name + ".worst_main", game_.LastCosts().mainThread.At(laps.WorstIndex()));
        Report(name + ".worst_covered", worstCovered);
    }

    // Plays on where the way led, as a player looks round before going on.
    void Stay() { game_.RunFrames(ScriptedRun::FramesIn(kStaySeconds), true); }

    // What the process holds where the way led.
    void ReportHeldMemory(std::string_view key) { Report(fmt::format("ways.{}_mib", key), HeldMemory(game_, true)); }

private:
    Game& game_;
    drive::Check panel_;
};

}  // namespace

void MeasureWays(int) {
    Game game;
    WayTimer ways(game);
    // The runner first, as its tutorial needs a fresh profile; a player who has played it comes back later. Drawn, so
    // that what the screens on the way show is on the graphics card, as it is for a player.
    Drawing::SetEnabled(true);
    game.Run(R"(set FirstGift 0
                include runner/first_gift.steps
                until tappable @Again within 5
                tap @Again
                until tappable "Play" within 5)");
    Drawing::SetEnabled(false);
    ways.Stay();
    ways.Time("run_start", "\"Play\"", {"tappable @PauseButton"});
    // With no tap the hero runs off the first corner.
    const Ref<runner::GamePlayScript> run = Scene::FindComponent<runner::GamePlayScript>();
    game.RunFrames(ScriptedRun::FramesIn(kPatience), true, [&](int) { return !run->IsOver(); });
    ways.Time("run_end", "", {"tappable \"Home\""});
    game.Run("tap \"Home\"\nuntil tappable \"Play\" within 10");
    ways.Stay();
    ways.Time("runner_menu", "@Exit", {"tappable \"Run!\"", "no upright"});
    ways.Stay();

    ways.Time("menu_world", "@Mortarvale", {"world", "no object RealLoading"});
    ways.Stay();
    // By now the menu's pictures have left the graphics card, and what stays is the mode's and the loading panel's.
    ways.ReportHeldMemory("world");
    ways.Time("world_menu", "\"Menu\"", {"tappable @Mortarvale", "no object RealLoading"});
    ways.Stay();

    ways.Time("menu_brawler", "\"Brawl!\"", {"tappable \"Play\""});
    ways.Stay();
    ways.ReportHeldMemory("brawler");
    ways.Time("match_start", "\"Play\"", {"match playing"});
    Drawing::SetEnabled(true);
    game.Run("brawl 40");
    Drawing::SetEnabled(false);
    ways.Time("match_end", "", {"tappable \"+100\""});
    game.Run(R"(tap "+100"
                until tappable "Next" within 5
                tap "Next"
                until tappable "Play" within 5)");
    ways.Stay();
    ways.Time("brawler_menu", "\"Back\"", {"tappable \"Brawl!\""});
    ways.Stay();

    ways.Time("menu_runner", "\"Run!\"", {"tappable \"Play\"", "upright"});
    ways.Stay();
    ways.Time("runner_menu_again", "@Exit", {"tappable \"Run!\"", "no upright"});
    ways.Stay();

    game.Run(R"(tap @UIWellcome/Visit
                until text "Plumhaven" within 30)");
    ways.Time("menu_visit", "@Village[1]", {"world", "no object RealLoading"});
    ways.Stay();
    ways.Time("visit_menu", "\"Menu\"", {"tappable @Mortarvale", "no object RealLoading"});
    ways.Stay();

    game.Run("tap @Mortarvale\nuntil tappable @UIListSaveGame/Play within 10");
    ways.Time("menu_saved_world", "@UIListSaveGame/Play", {"world", "no object RealLoading"});
    Report("ways.peak_mib", PeakMemory());
}

}  // namespace bench
