// brickmoor-aimed-kills: ends the game with SIGKILL at random moments within the few lines where it writes two things
// that belong together: an egg that hatches into a pet (also after a kill that lost the next pet's serial number), a
// block placed, an egg laid and picked up again, an animal set down, a building that is finished and pays its gains, a
// block built on a site, blocks bought with gems, the runner's lucky draw, the ways out of the world and the runner,
// and the settings' commit followed by a start in a folder that cannot be written. Each moment is set up once and
// copied for every try; after each kill the game starts again on the copy, and the two things must have happened both
// or neither. (What is stored only in the settings needs no such care: they are committed whole, once a frame.)
//
//     brickmoor-aimed-kills [--tries N] [--seed N] [--moment NAME]

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "drive/failure.h"
#include "drive/game_process.h"
#include "drive/script.h"
#include "drive/words.h"
#include "engine/storage/paths.h"
#include "lives.h"

namespace sturdy {
namespace {

using drive::GameProcess;
namespace fs = std::filesystem;

constexpr int kDefaultTries = 40;

// From the main menu into the saved world, standing where the yard's scripts stand.
constexpr std::string_view kIntoTheWorld = R"(launch
until tappable @Mortarvale within 30
tap @Mortarvale
tap @UIListSaveGame/Play
until world within 30
until no object RealLoading)";

constexpr std::string_view kIntoTheMenu = R"(launch
until tappable @Mortarvale within 30)";

constexpr std::string_view kIntoTheRunner = R"(launch
until tappable "Run!" within 30
tap "Run!"
until tappable "Play" within 10)";

struct Moment {
    std::string_view name;
    // Played once from an empty data folder, ending with a proper quit. Every try starts from a copy of what it left.
    std::string_view prepare;
    // Each try: up to the line that is killed.
    std::string_view before;
    std::string_view killed;  // one line or several
    int longestDelay;         // milliseconds into the killed line
    // In a new process on what the kill left: up to the state that is checked.
    std::string_view after;
    // Each is a whole state that may be found; one of them must hold.
    std::vector<std::vector<std::string_view>> states;
    // The way in from the launch, before and after the kill: into the world, or the runner for its moments.
    std::string_view into = {};
    // The process after the kill finds a data folder that it may not write, with the index of the settings' log or
    // without it.
    bool startsReadOnly = false;
};

const Moment kMoments[] = {
    {.name = "hatch",
     // An egg on the yard's floor, whose day of brooding is over once the clock has moved on.
     .prepare = R"(include world/yard.steps
set 386 1
carry Egg-386
tap face 511,60,508 top
until setting egg_open_time_511.5_61.5_508.5 within 2
wait 1)",
     .before = "clock +86401",
     .killed = "wait 1",
     .longestDelay = 12,
     .after = "wait 2",
     // The egg still broods, or it is gone and its pet is there.
     .states = {{"expect block 511,61,508 386", "expect pets 0", "expect setting egg_open_time_511.5_61.5_508.5"},
                {"expect block 511,61,508 0", "expect pets 1"}}},
    {.name = "hatch after a lost serial",
     // The same, with a pet already kept whose serial number is stored as the next, as a game that ended right after
     // it kept the pet leaves it.
     .prepare = R"(include world/yard.steps
set 386 3
carry Egg-386
tap face 513,60,508 top
until setting egg_open_time_513.5_61.5_508.5 within 2
clock +86401
until text "Your pet's eggs have hatched. Would you like to visit them?"
tap "Visit"
until no object UIHatchingAnimal
stand 511,61,503
look 511,60,508
carry Egg-386
tap face 511,60,508 top
until setting egg_open_time_511.5_61.5_508.5 within 2
set mem_key_id_ani_check 1
wait 1)",
     .before = "clock +86401",
     .killed = "wait 1",
     .longestDelay = 12,
     .after = "wait 2",
     .states = {{"expect block 511,61,508 386", "expect pets 1", "expect setting egg_open_time_511.5_61.5_508.5"},
                {"expect block 511,61,508 0", "expect pets 2"}}},
    {.name = "settings in a folder that cannot be written",
     .prepare = "include world/enter.steps",
     // The gold is committed for sure, the gems perhaps: each frame commits what changed in it.
     .before = "own gold 777\nwait 1",
     .killed = "own gems 5\nwait 1",
     .longestDelay = 10,
     .after = "wait 1\nexpect log \"Settings will not be kept\"",
     .states = {{"expect balance gold 777", "expect balance gems 5"},
                {"expect balance gold 777", "expect balance gems 0"}},
     .into = kIntoTheMenu,
     .startsReadOnly = true},
    {.name = "placing a block",
     .prepare = "include world/yard.steps",
     .before = "carry 12",
     // The stock is a file, and so is the world's column.
     .killed = "tap face 511,60,507 top\nwait 1",
     .longestDelay = 30,
     .after = "wait 1",
     .states = {{"expect block 511,61,507 0", "expect stock 12 300"},
                {"expect block 511,61,507 12", "expect stock 12 299"}}},
    {.name = "laying an egg",
     .prepare = "include world/yard.steps\nset 386 3\nwait 1",
     .before = "carry Egg-386",
     // The eggs in stock are counted in the settings, and the egg is laid in the world's column.
     .killed = "tap face 511,60,508 top\nwait 1",
     .longestDelay = 30,
     .after = "wait 1",
     .states = {{"expect block 511,61,508 0", "expect stock Egg-386 3"},
                {"expect block 511,61,508 386", "expect stock Egg-386 2"}}},
    {.name = "picking up an egg",
     .prepare = R"(include world/yard.steps
set 386 3
carry Egg-386
tap face 511,60,508 top
until setting egg_open_time_511.5_61.5_508.5 within 2
wait 1)",
     .before = "carry 1",
     // The egg leaves the world's column, and its count in the settings grows.
     .killed = "rightclick cell 511 61 508\nwait 1",
     .longestDelay = 30,
     .after = "wait 1",
     .states = {{"expect block 511,61,508 386", "expect stock Egg-386 2"},
                {"expect block 511,61,508 0", "expect stock Egg-386 3"}}},
    {.name = "setting down an animal",
     .prepare = "include world/yard.steps\nset xiong 1\nwait 1",
     .before = "carry Animal-xiong",
     // Its count is in the settings, and the kept animals are a file.
     .killed = "tap face 511,60,508 top\nwait 1",
     .longestDelay = 30,
     .after = "wait 1",
     .states = {{"expect pets 0", "expect stock Animal-xiong 1"}, {"expect pets 1", "expect stock Animal-xiong 0"}}},
    {.name = "building",
     // A well whose site is laid out, in front of the player.
     .prepare = "include village/well_site.steps\nown gold 590\nwait 1",
     // Finishing it at once costs all the gold.
     .before = "until object BuildingState within 10",
     .killed = "tap @BuildingState/Finish\nwait 5",
     .longestDelay = 400,
     .after = "wait 1",
     // Paid with its gains, or still a site that can be finished.
     .states = {{"expect balance gold 150", "expect experience 60"},
                {"expect balance gold 590", "expect experience 0", "until object BuildingState within 5"}}},
    {.name = "building a block",
     // A well's site, of whose first block 300 are in stock.
     .prepare = "include village/well_site.steps\nwait 1",
     .before = "until tappable @BuildingHint within 10",
     // The stock, the cell's column and the building's record are written one after the other.
     .killed = "tap @BuildingHint\nwait 1",
     .longestDelay = 30,
     .after = "until object BuildingState within 10",
     .states = {{"expect text \"0 / 59\"", "expect stock 6 300"}, {"expect text \"1 / 59\"", "expect stock 6 299"}}},
    {.name = "the last block of a site",
     .prepare = "include village/well_site.steps\nraise Well 1\nwait 1",
     // Raised at once, the site gives no turn to its last cell, which lies high on the roof, under the site's panel.
     .before = "look 430,31,605\nuntil tappable @BuildingHint within 10",
     // Its record is stored finished, and the gains are owed.
     .killed = "tap @BuildingHint\nwait 1",
     .longestDelay = 30,
     // The panel shows only while the player faces the site, and he has turned to where its last block goes.
     .after = "look 430,31,605\nwait 2",
     // Still to build, finished and celebrated anew, or finished with its gains paid at the start.
     .states = {{"expect text \"58 / 59\"", "expect balance gold 8900"},
                {"expect object UIBuildingFinish", "expect balance gold 8900"},
                {"expect no object BuildingState", "expect balance gold 9050"}}},
    {.name = "buying blocks",
     // A model block of which none are left, and the gems for five.
     .prepare = R"(include world/yard.steps
own gems 20
wait 1)",
     .before = "carry 548\ntap face 511,60,507 top\nuntil tappable @UIBuyBlock/Buy within 5",
     // The stock is a file, the gems are in the settings.
     .killed = "tap @UIBuyBlock/Buy\nwait 1",
     .longestDelay = 30,
     .after = "wait 1",
     .states = {{"expect stock 548 0", "expect balance gems 20"}, {"expect stock 548 5", "expect balance gems 0"}}},
    {.name = "draw",
     // The runner with 1500 coins, enough for a draw.
     .prepare = R"(include runner/enter.steps
tap @Coins/Plus
wait 1
tap "$2.99"
tap @StoreSheet/Buy
until text "1500"
tap "OK"
wait 1)",
     .before = "tap @Characters\nwait 1.5\nuntil tappable \"Lucky draw\" within 5",
     .killed = "tap \"Lucky draw\"\nwait 4",
     .longestDelay = 25,
     .after = "wait 1",
     // Paid for with a new runner, or neither.
     .states = {{"expect record GameSave currencyAmount 1500", "runners 1"},
                {"expect record GameSave currencyAmount 1400", "runners 2"}}},
    {.name = "leaving the world",
     .prepare = "include world/yard.steps",
     // Edits just before the way out, which writes the player, the world's picture and the settings.
     .before = "fill 505,61,505 506,61,506 4\nown gold 777",
     .killed = "tap \"Menu\"\nuntil tappable @Mortarvale within 30",
     .longestDelay = 60,
     .after = "wait 1",
     .states = {{"expect block 505,61,505 4", "expect block 506,61,506 4", "expect balance gold 777"}}},
    {.name = "leaving the runner",
     // Past the runner's tutorial and its gift.
     .prepare = R"(set FirstGift 0
include runner/tutorial.steps
until tappable "Free gift!" within 10
tap "Free gift!"
until tappable "OK" within 5
tap "OK"
until tappable @Home within 5
tap @Home
until tappable "Play" within 10
wait 1)",
     .before = "tap \"Play\"\nrunner 3 60\ntap @PauseButton\nuntil tappable \"Stop the run\" within 5\ntap \"Stop the "
               "run\"\nuntil tappable @Home within 10\ntap @Home\nuntil tappable @Exit within 10",
     .killed = "tap @Exit\nuntil tappable \"Run!\" within 30",
     .longestDelay = 60,
     .after = "wait 1",
     // The run's score and coins, stored at the score card, are kept.
     .states = {{"runs kept"}}},
};

struct Arguments {
    int tries = kDefaultTries;
    unsigned seed = 1;
    std::string moment;
};

// The runner's record, read as the runner reads it: null when it does not read.
Json RunnerRecord(GameProcess& game) {
    const TemporaryFolder folder;
    game.Run(fmt::format("unseal GameSave {}", (folder / "GameSave.json").string()));
    return Json::Parse(ReadFile(folder / "GameSave.json"));
}

int OwnedRunners(const Json& record) {
    const Json* progress = record.IsNull() ? nullptr : record.Find("gameSave");
    const Json* owned = progress ? progress->Find("ownedBramms") : nullptr;
    return owned ? int(owned->Items().size()) : 0;
}

// The best score and the coins.
std::pair<int, int> Runs(const Json& record) {
    if (record.IsNull()) return {-1, -1};
    const Json *best = record.Find("highScore"), *coins = record.Find("currencyAmount");
    return {best ? best->AsInt() : 0, coins ? coins->AsInt() : 0};
}

// A line of the script, `runners N`, or `runs kept`: the best score and the coins are what they were before the kill.
bool Finds(GameProcess& game, std::string_view line, const Json& before) {
    if (line.starts_with("runners ")) return OwnedRunners(RunnerRecord(game)) == drive::Words(line.substr(8)).Integer();
    if (line == "runs kept") return !before.IsNull() && Runs(RunnerRecord(game)) == Runs(before);
    return Holds(game, line);
}

class Aimer {
public:
    explicit Aimer(const Arguments& arguments) : random_(arguments.seed), tries_(arguments.tries) {}

    void Try(const Moment& moment) {
        const fs::path prepared = work_ / moment.name / "prepared", data = work_ / moment.name / "data";
        {
            GameProcess game({.dataFolder = prepared}, drive::FailurePicture("aimed_kills"));
            Paths::SetData(prepared);
            Run(game, moment.prepare);
            game.Finish();
        }
        const bool isRunner = moment.name.find("runner") != std::string_view::npos || moment.name == "draw";
        const std::string_view into = !moment.into.empty() ? moment.into : isRunner ? kIntoTheRunner : kIntoTheWorld;
        int finished = 0;
        std::vector<int> found(moment.states.size());
        for (int attempt = 1; attempt <= tries_; ++attempt) {
            fs::remove_all(data);
            fs::copy(prepared, data, fs::copy_options::recursive);
            Paths::SetData(data);
            const int delay = std::uniform_int_distribution(0, moment.longestDelay)(random_);
            Json before;
            {
                GameProcess game({.dataFolder = data, .seed = unsigned(attempt)}, drive::FailurePicture("aimed_kills"));
                Run(game, into);
                Run(game, moment.before);
                // The kill lands in one of the lines, picked at random; those before it run whole.
                const std::vector<std::string> lines = Split(std::string(moment.killed), '\n');
                const size_t last = std::uniform_int_distribution<size_t>(0, lines.size() - 1)(random_);
                for (size_t line = 0; line < last; ++line) game.Run(lines[line]);
                if (into == kIntoTheRunner) before = RunnerRecord(game);
                if (game.KillDuring(lines[last], delay)) ++finished;
            }
            std::optional<GameProcess> restarted;
            const auto restart = [&] {
                restarted.emplace(drive::Options{.dataFolder = data, .seed = unsigned(attempt)},
                                  drive::FailurePicture("aimed_kills"));
            };
            if (moment.startsReadOnly) {
                // Every other time without the index of the settings' log, as a game on a full disk keeps it.
                if (attempt % 2 == 0) fs::remove(data / "settings.db-shm");
                SetWritable(data, false);
                WithoutTheRightToIgnoreModes(restart);
            } else {
                restart();
            }
            GameProcess& game = *restarted;
            Run(game, into);
            Run(game, moment.after);
            CheckNothingSetAside(data, fmt::format("{}: after try {}", moment.name, attempt));
            const int state = StateOf(game, moment, before);
            if (state < 0) {
                drive::Fail(
                    "{}: killed {} ms into `{}` (try {}), the game came back in none of the states that may be:{}",
                    moment.name, delay, moment.killed, attempt, Describe(game, moment, before));
            }
            ++found[size_t(state)];
            game.Finish();
            SetWritable(data, true);
        }
        fmt::print("{}: {} kills, {} after the line had finished; states found:", moment.name, tries_, finished);
        for (int count : found) fmt::print(" {}", count);
        fmt::print("\n");
        std::fflush(stdout);
    }

private:
    static int StateOf(GameProcess& game, const Moment& moment, const Json& before) {
        for (size_t state = 0; state < moment.states.size(); ++state) {
            if (std::ranges::all_of(moment.states[state],
                                    [&](std::string_view line) { return Finds(game, line, before); })) {
                return int(state);
            }
        }
        return -1;
    }

    // What each line of each state found.
    static std::string Describe(GameProcess& game, const Moment& moment, const Json& before) {
        std::string description;
        for (const std::vector<std::string_view>& state : moment.states) {
            description += "\n";
            for (std::string_view line : state)
                description += fmt::format("  {} {}", line, Finds(game, line, before) ? "holds" : "fails");
        }
        return description;
    }

    std::mt19937 random_;
    int tries_;
    TemporaryFolder work_;
};

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    ReadOptions(words, [&arguments](std::string_view option, const std::string& value) {
        if (option == "--tries") {
            arguments.tries = drive::Words(value).Integer();
        } else if (option == "--seed") {
            arguments.seed = drive::Words(value).Integer();
        } else if (option == "--moment") {
            arguments.moment = value;
        } else {
            return false;
        }
        return true;
    });
    return arguments;
}

}  // namespace
}  // namespace sturdy

int main(int argc, char** argv) {
    try {
        const sturdy::Arguments arguments = sturdy::ReadArguments({argv + 1, argv + argc});
        sturdy::Aimer aimer(arguments);
        for (const sturdy::Moment& moment : sturdy::kMoments) {
            if (arguments.moment.empty() || arguments.moment == moment.name) aimer.Try(moment);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
