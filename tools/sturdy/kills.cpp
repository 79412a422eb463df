// brickmoor-kills: ends the game with SIGKILL at random moments while it builds, buys and lays eggs, starts it again
// on the same data each time, and checks that it starts, that no file had to be set aside as unreadable, and that every
// edit that was finished before the kill is still there.
//
//     brickmoor-kills [--kills N] [--seed N] [--data DIR]

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/files.h"
#include "drive/failure.h"
#include "drive/game_process.h"
#include "drive/script.h"
#include "drive/words.h"

namespace sturdy {
namespace {

using drive::Failure;
using drive::GameProcess;

constexpr int kDefaultKills = 200;
constexpr int kLongestKillDelayMilliseconds = 80;
// The yard: a floor of block 6 in the sky. The player stands at its south end and looks north; eggs are laid in front
// of him, and blocks go further off, where they cannot hide the eggs.
constexpr int kFloorY = 60, kWest = 502, kEast = 521, kNorth = 517, kBlocksFrom = 512;
// Eggs lie apart, so that a tap for one never lands on another.
constexpr std::pair<int, int> kEggPlaces[] = {{509, 508}, {511, 508}, {513, 508}, {510, 511}, {512, 511}};

constexpr std::string_view kFirstLife = R"(include world/yard.steps
set 386 50)";
constexpr std::string_view kLaterLife = R"(launch
until tappable @Mortarvale within 30
tap @Mortarvale
tap @UIListSaveGame/Play
until world within 30
until no object RealLoading
stand 511,61,503
look 511,60,508)";

struct Arguments {
    int kills = kDefaultKills;
    unsigned seed = 1;
    std::filesystem::path data;
};

class Killer {
public:
    explicit Killer(const Arguments& arguments) : random_(arguments.seed), options_{.dataFolder = arguments.data} {}

    void Play(int kills) {
        for (int life = 0; life <= kills; ++life) {
            options_.seed = unsigned(life + 1);
            GameProcess game(options_, drive::FailurePicture("kills"));
            Run(game, life == 0 ? kFirstLife : kLaterLife);
            Check(game, life);
            if (life == kills) return game.Finish();
            for (int edits = Pick(1, 3); edits > 0; --edits) Edit(game, true);
            Edit(game, false);
            fmt::print("life {}: killed, {} things to find again\n", life + 1, Expectations().size());
            std::fflush(stdout);
        }
    }

    // Those that came before the line had finished.
    int KillsWithinALine() const { return killsWithinALine_; }

private:
    int Pick(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }

    // A line of the script, or several, with includes named from the play scripts.
    static void Run(GameProcess& game, std::string_view lines) {
        drive::Script script = drive::Script::FromText(std::string(lines), PLAY_SCRIPTS);
        while (std::optional<std::string> line = script.NextLine()) game.Run(*line);
    }

    void Check(GameProcess& game, int life) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(options_.dataFolder)) {
            if (file.path().string().find(".damaged") != std::string::npos) {
                drive::Fail("after kill {}, {} could not be read and was set aside", life, file.path().string());
            }
        }
        for (const std::string& expectation : Expectations()) game.Run(expectation);
    }

    // One edit, kept when it is finished. An edit that is not finished ends with a kill at a random moment within its
    // last line, and what it touches is then unknown.
    void Edit(GameProcess& game, bool finished) {
        std::vector<std::string> lines;
        std::function<void()> keep, lose;
        switch (Pick(0, 3)) {
            case 0: {  // a block, or a slab of them, behind the eggs as the camera sees them
                const Cell from{Pick(kWest, kEast), Pick(kFloorY + 1, kFloorY + 6), Pick(kBlocksFrom, kNorth)};
                const int id = Pick(1, 8), size = Pick(0, 6);
                const Cell to{std::min(from.x + size, kEast), from.y, std::min(from.z + size, kNorth)};
                lines.push_back(fmt::format("fill {} {} {}", Text(from), Text(to), id));
                const auto each = [=](auto action) {
                    for (int x = from.x; x <= to.x; ++x) {
                        for (int z = from.z; z <= to.z; ++z) action(Cell{x, from.y, z});
                    }
                };
                keep = [=, this] { each([&](Cell cell) { blocks_[cell] = id; }); };
                lose = [=, this] { each([&](Cell cell) { blocks_.erase(cell); }); };
                break;
            }
            case 1: {  // a hole in the floor
                const Cell cell{Pick(kWest, kEast), kFloorY, Pick(kBlocksFrom, kNorth)};
                lines.push_back(fmt::format("fill {} {} 0", Text(cell), Text(cell)));
                keep = [=, this] { blocks_[cell] = 0; };
                lose = [=, this] { blocks_.erase(cell); };
                break;
            }
            case 2: {  // a balance, stored as a purchase stores it
                const int gold = Pick(1, 90000);
                lines = {fmt::format("own gold {}", gold), "wait 0.5"};
                keep = [=, this] { gold_ = gold; };
                lose = [this] { gold_.reset(); };
                break;
            }
            default: {  // an egg laid on the floor in front of the player
                const auto [x, z] = kEggPlaces[Pick(0, std::size(kEggPlaces) - 1)];
                const Cell cell{x, kFloorY + 1, z};
                if (eggs_.contains(cell) || laid_.contains(cell)) return;
                laid_.insert(cell);
                const Cell floor{cell.x, kFloorY, cell.z};
                lines = {"carry Egg-386", fmt::format("tap face {} top", Text(floor)),
                         fmt::format("until setting egg_open_time_{}.5_{}.5_{}.5 within 2", cell.x, cell.y, cell.z)};
                keep = [=, this] { eggs_.insert(cell); };
                lose = [] {};
                break;
            }
        }
        for (size_t i = 0; i + 1 < lines.size(); ++i) game.Run(lines[i]);
        if (finished) {
            game.Run(lines.back());
            keep();
        } else {
            // A line that had finished before the kill must have kept all that it did.
            const bool done = game.KillDuring(lines.back(), Pick(0, kLongestKillDelayMilliseconds));
            done ? keep() : lose();
            if (!done) ++killsWithinALine_;
        }
    }

    std::vector<std::string> Expectations() const {
        std::vector<std::string> lines;
        for (const auto& [cell, id] : blocks_) lines.push_back(fmt::format("expect block {} {}", Text(cell), id));
        if (gold_) lines.push_back(fmt::format("expect balance gold {}", *gold_));
        for (const Cell& egg : eggs_) {
            lines.push_back(fmt::format("expect setting egg_open_time_{}.5_{}.5_{}.5", egg.x, egg.y, egg.z));
        }
        return lines;
    }

    struct Cell {
        int x, y, z;
        auto operator<=>(const Cell&) const = default;
    };
    static std::string Text(Cell cell) { return fmt::format("{},{},{}", cell.x, cell.y, cell.z); }

    std::mt19937 random_;
    drive::Options options_;
    std::map<Cell, int> blocks_;
    std::optional<int> gold_;
    std::set<Cell> eggs_;  // laid and kept
    std::set<Cell> laid_;  // tried, kept or not
    int killsWithinALine_ = 0;
};

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        if (i + 1 == words.size()) throw drive::SyntaxError(word + " needs a value");
        const std::string value = words[++i];
        if (word == "--kills") {
            arguments.kills = drive::Words(value).Integer();
        } else if (word == "--seed") {
            arguments.seed = drive::Words(value).Integer();
        } else if (word == "--data") {
            arguments.data = std::filesystem::absolute(value);
        } else {
            throw drive::SyntaxError(word + " is not understood");
        }
    }
    return arguments;
}

}  // namespace
}  // namespace sturdy

int main(int argc, char** argv) {
    try {
        sturdy::Arguments arguments = sturdy::ReadArguments({argv + 1, argv + argc});
        std::optional<TemporaryFolder> temporary;
        if (arguments.data.empty()) arguments.data = temporary.emplace().Path();
        sturdy::Killer killer(arguments);
        killer.Play(arguments.kills);
        fmt::print("every edit survived {} kills, {} of them in the middle of a line\n", arguments.kills,
                   killer.KillsWithinALine());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
