// brickmoor-kills: ends the game with SIGKILL at random moments while it builds, buys, lays eggs and plays the runner,
// starts it again on the same data each time, and checks that it starts, that no file had to be set aside as
// unreadable, that every record of the runner reads, and that every edit that was finished before the kill is still
// there: blocks, balances, eggs, what was bought in the shop (a handful of gems from the store, a cat for gold: owned,
// and paid for exactly once), and the coins and the best score of every run that reached its score card. The first
// handful of gems pays double: world lives end with a kill at the tap that buys it until one has gone through, and
// from then on every handful pays single.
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
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "drive/failure.h"
#include "drive/game_process.h"
#include "drive/script.h"
#include "drive/words.h"
#include "engine/storage/paths.h"
#include "game/runner_platform/storage/file_manager.h"
#include "lives.h"

namespace sturdy {
namespace {

using drive::GameProcess;

constexpr int kDefaultKills = 200;
constexpr int kLongestKillDelayMilliseconds = 80;
// The yard: a floor of block 6 in the sky. The player stands at its south end and looks north; eggs are laid in front
// of him, and blocks go further off, where they cannot hide the eggs.
constexpr int kFloorY = 60, kWest = 502, kEast = 521, kNorth = 517, kBlocksFrom = 512;
// Eggs lie apart, so that a tap for one never lands on another.
constexpr std::pair<int, int> kEggPlaces[] = {{509, 508}, {511, 508}, {513, 508}, {510, 511}, {512, 511}};

// The first life plays the runner's tutorial and takes its gift, then lays the yard out in the world. It buys nothing:
// the first handful of gems, which pays double, is left for a kill. The playtime gifts, which would open on their own
// once the lives have spent five minutes in the world, stay away.
constexpr std::string_view kFirstLife = R"(set FirstGift 0
set OnlineGiftSecond -9999
include runner/tutorial.steps
until tappable "Free gift!" within 10
tap "Free gift!"
until tappable "OK" within 5
tap "OK"
until tappable @Home within 5
tap @Home
until tappable @Exit within 10
tap @Exit
until tappable @Mortarvale within 30
tap @Mortarvale
until world within 30
until no object RealLoading
fill 502,60,500 521,60,517 6
stand 511,61,503
look 511,60,508
set 386 50)";
// Every later life starts in the main menu, and goes on into the world or into the runner. Its time in the world adds
// up over the lives, so each puts the first playtime gift as far off again.
constexpr std::string_view kToTheMenu = R"(set OnlineGiftSecond -9999
launch
until tappable @Mortarvale within 30)";
constexpr std::string_view kIntoTheWorld = R"(tap @Mortarvale
tap @UIListSaveGame/Play
until world within 30
until no object RealLoading
stand 511,61,503
look 511,60,508)";
constexpr std::string_view kIntoTheRunner = R"(tap "Run!"
until tappable "Play" within 10)";
// What the shop asks and gives: a handful of gems from the store, of which the first pays double, and a cat for gold,
// whose stock is kept under its kind.
constexpr int kGemsInAHandful = 80, kCatPrice = 800;

// The runner keeps these records; each that is there must read.
constexpr std::string_view kRunnerRecords[] = {"GameSave", "GameSave_old", "Registry"};

struct Arguments {
    int kills = kDefaultKills;
    unsigned seed = 1;
    std::filesystem::path data;
};

class Killer {
public:
    explicit Killer(const Arguments& arguments) : random_(arguments.seed), options_{.dataFolder = arguments.data} {}

    void Play(int kills) {
        Paths::SetData(options_.dataFolder);
        for (int life = 0; life <= kills; ++life) {
            options_.seed = unsigned(life + 1);
            const bool running = life > 0 && Pick(0, 2) == 0;
            GameProcess game(options_, drive::FailurePicture("kills"));
            if (life == 0) {
                Run(game, kFirstLife);
                runs_ = ReadRuns(game, life);
            } else {
                Run(game, kToTheMenu);
                FindRunsAgain(game, life);
                Run(game, running ? kIntoTheRunner : kIntoTheWorld);
            }
            Check(game, life, running);
            if (life == kills) return game.Finish();
            if (running) {
                for (int runs = Pick(0, 2); runs > 0; --runs) PlayRun(game, life, true);
                PlayRun(game, life, false);
            } else {
                for (int edits = Pick(1, 3); edits > 0; --edits) Edit(game, true);
                Edit(game, false, doubleOnOffer_ ? std::optional(kBuyGems) : std::nullopt);
            }
            recordsLeft_.clear();
            for (std::string_view name : kRunnerRecords) {
                if (FileExists(runner::FileManager::StoredPath(std::string(name) + ".json"))) {
                    recordsLeft_.insert(std::string(name));
                }
            }
            fmt::print("life {}: killed {}, {} things to find again, the runner's best {} with {} coins\n", life + 1,
                       running ? "running" : "in the world", Expectations(true).size(), runs_->best, runs_->coins);
            std::fflush(stdout);
        }
    }

    // Those that came before the line had finished.
    int KillsWithinALine() const { return killsWithinALine_; }
    int Purchases() const { return purchases_; }
    // Lives killed at the tap that buys the first handful of gems, and whether the double was paid.
    int DoubleKills() const { return doubleKills_; }
    bool DoublePaid() const { return !doubleOnOffer_; }
    std::pair<int, int> PurchasesKilled() const { return {purchasesKilled_, purchasesKilledAfterPaying_}; }

private:
    int Pick(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }

    void Check(GameProcess& game, int life, bool running) {
        CheckNothingSetAside(options_.dataFolder, fmt::format("after kill {}", life));
        if (interrupted_) SettlePurchase(game);
        for (const std::string& expectation : Expectations(!running)) game.Run(expectation);
    }

    // A purchase killed in the middle either happened or did not, but whole: a cat is owned exactly when its gold was
    // paid, and a handful of gems comes once or not at all.
    struct Purchase {
        int gold, gems, cats;
        bool cat;
        int handful;  // the gems it gives
    };
    void SettlePurchase(GameProcess& game) {
        const Purchase was = *std::exchange(interrupted_, std::nullopt);
        bool happened = false;
        if (was.cat) {
            happened = Holds(game, fmt::format("expect stock Animal-mao {}", was.cats + 1));
            if (!happened) game.Run(fmt::format("expect stock Animal-mao {}", was.cats));
        } else {
            happened = Holds(game, fmt::format("expect balance gems {}", was.gems + was.handful));
            // Paid double, the double is over; if not, it is still on offer, and the next handful must pay it.
            if (happened) doubleOnOffer_ = false;
        }
        gold_ = happened && was.cat ? was.gold - kCatPrice : was.gold;
        gems_ = happened && !was.cat ? was.gems + was.handful : was.gems;
        cats_ = happened && was.cat ? was.cats + 1 : was.cats;
        ++purchasesKilled_;
        if (happened) ++purchasesKilledAfterPaying_;
    }

    // What the runner's records hold, as the game reads them. Each record the kill left must read.
    struct Runs {
        int best = 0, coins = 0;
    };
    Runs ReadRuns(GameProcess& game, int life) {
        Runs runs;
        for (std::string_view name : kRunnerRecords) {
            const std::filesystem::path copy = unsealed_ / (std::string(name) + ".json");
            game.Run(fmt::format("unseal {} {}", name, copy.string()));
            const Json record = Json::Parse(ReadFile(copy));
            if (record.IsNull() && recordsLeft_.contains(std::string(name))) {
                drive::Fail("after kill {}, the runner's {} does not read", life, name);
            }
            if (name != "GameSave" || record.IsNull()) continue;
            if (const Json* best = record.Find("highScore")) runs.best = best->AsInt();
            if (const Json* coins = record.Find("currencyAmount")) runs.coins = coins->AsInt();
        }
        return runs;
    }

    // Before the runner is entered again: the best score and the coins of every run finished before the kill are
    // kept, and what a kill within a run's last line kept is known from here on.
    void FindRunsAgain(GameProcess& game, int life) {
        const Runs kept = ReadRuns(game, life);
        if (kept.best < runs_->best || kept.coins < runs_->coins) {
            drive::Fail("after kill {}, the runner's best of {} and {} coins came back as {} and {}", life, runs_->best,
                        runs_->coins, kept.best, kept.coins);
        }
        runs_ = kept;
    }

    // A stretch of the runner from its home screen, stopped from the pause and back home from the score card. One
    // that is not finished is killed during the run or on its way to the score card, and must keep all that the runs
    // before it earned.
    void PlayRun(GameProcess& game, int life, bool finished) {
        const std::vector<std::string> lines = {"tap \"Play\"",
                                                fmt::format("runner {} 60", Pick(3, 16)),
                                                "tap @PauseButton",
                                                "until tappable \"Stop the run\" within 5",
                                                "tap \"Stop the run\"",
                                                "until tappable @Home within 10",
                                                "tap @Home",
                                                "until tappable \"Play\" within 10"};
        const size_t killed = finished ? lines.size() : Pick(0, 1) == 0 ? 1 : 5;
        for (size_t i = 0; i < killed; ++i) game.Run(lines[i]);
        if (finished) {
            runs_ = ReadRuns(game, life);
        } else if (!game.KillDuring(lines[killed], Pick(0, killed == 1 ? 4000 : 1500))) {
            ++killsWithinALine_;
        }
    }

    // One edit, kept when it is finished, of a kind picked at random unless it is given. An edit that is not finished
    // ends with a kill at a random moment within its last line, and what it touches is then unknown.
    static constexpr int kBuyGems = 5;
    void Edit(GameProcess& game, bool finished, std::optional<int> kind = std::nullopt) {
        std::vector<std::string> lines;
        std::function<void()> keep, lose;
        std::vector<std::string> after;  // what closes a finished edit's screens
        bool settles = false;            // killed, what it did is learnt after the restart, finished line or not
        const int picked = kind.value_or(Pick(0, 4));
        switch (picked == kBuyGems ? 3 : picked) {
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
            case 3: {  // a purchase in the shop, with money from the store or with gold
                const int gold = Pick(kCatPrice, 60000), gems = Pick(0, 5000), cats = Pick(0, 3);
                const bool cat = picked != kBuyGems && Pick(0, 1) == 1;
                const int handful = doubleOnOffer_ ? 2 * kGemsInAHandful : kGemsInAHandful;
                lines = {fmt::format("own gold {}", gold), fmt::format("own gems {}", gems),
                         fmt::format("set mao {}", cats),  "wait 0.5",
                         "tap @Balance_crystal/Plus",      "until object MoneyPage"};
                if (cat) {
                    lines.insert(lines.end(), {"tap @Tabs/Pets", "tap @pet_cat/Buy", "until object UIReward within 5"});
                    after = {"tap @UIReward/Close", "tap @UIShop/Close", "until no object UIShop within 5"};
                } else {
                    lines.insert(lines.end(), {"tap @gems_handful/Buy", "tap @StoreSheet/Buy",
                                               fmt::format("until balance gems {} within 5", gems + handful)});
                    // What was paid in shows a moment after the balance, and is claimed first.
                    after = {"until object UIReward within 5", "tap @UIReward/Close", "tap @UIShop/Close",
                             "until no object UIShop within 5"};
                }
                ++purchases_;
                // Killed, it dies during the tap that buys, and what it did is learnt after the restart.
                if (!finished) lines.pop_back();
                if (!finished && !cat && doubleOnOffer_) ++doubleKills_;
                settles = true;
                // Paid for exactly once, and owned.
                keep = [=, this] {
                    gold_ = cat ? gold - kCatPrice : gold;
                    gems_ = cat ? gems : gems + handful;
                    cats_ = cat ? cats + 1 : cats;
                    if (!cat) doubleOnOffer_ = false;
                };
                lose = [=, this] { interrupted_ = Purchase{gold, gems, cats, cat, handful}; };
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
            for (const std::string& line : after) game.Run(line);
        } else {
            // A line that had finished before the kill must have kept all that it did.
            const bool done = game.KillDuring(lines.back(), Pick(0, kLongestKillDelayMilliseconds));
            done && !settles ? keep() : lose();
            if (!done) ++killsWithinALine_;
        }
    }

    // The world's blocks are looked for only where the world is open; the rest is read from any screen.
    std::vector<std::string> Expectations(bool inWorld) const {
        std::vector<std::string> lines;
        if (inWorld) {
            for (const auto& [cell, id] : blocks_) lines.push_back(fmt::format("expect block {} {}", Text(cell), id));
        }
        if (gold_) lines.push_back(fmt::format("expect balance gold {}", *gold_));
        if (gems_) lines.push_back(fmt::format("expect balance gems {}", *gems_));
        if (cats_) lines.push_back(fmt::format("expect stock Animal-mao {}", *cats_));
        for (const Cell& egg : eggs_) {
            lines.push_back(fmt::format("expect setting egg_open_time_{}.5_{}.5_{}.5", egg.x, egg.y, egg.z));
        }
        if (runs_) {
            lines.push_back(fmt::format("expect record GameSave highScore {}", runs_->best));
            lines.push_back(fmt::format("expect record GameSave currencyAmount {}", runs_->coins));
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
    std::optional<int> gold_, gems_, cats_;
    std::optional<Purchase> interrupted_;
    std::set<Cell> eggs_;  // laid and kept
    std::set<Cell> laid_;  // tried, kept or not
    std::optional<Runs> runs_;
    std::set<std::string> recordsLeft_;  // the runner's records on disk after the last kill
    TemporaryFolder unsealed_;
    int killsWithinALine_ = 0;
    int purchases_ = 0;
    int purchasesKilled_ = 0, purchasesKilledAfterPaying_ = 0;  // at the tap that buys
    bool doubleOnOffer_ = true;                                 // the first handful of gems is not bought yet
    int doubleKills_ = 0;
};

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    ReadOptions(words, [&arguments](std::string_view option, const std::string& value) {
        if (option == "--kills") {
            arguments.kills = drive::Words(value).Integer();
        } else if (option == "--seed") {
            arguments.seed = drive::Words(value).Integer();
        } else if (option == "--data") {
            arguments.data = std::filesystem::absolute(value);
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
        sturdy::Arguments arguments = sturdy::ReadArguments({argv + 1, argv + argc});
        std::optional<TemporaryFolder> temporary;
        if (arguments.data.empty()) arguments.data = temporary.emplace().Path();
        sturdy::Killer killer(arguments);
        killer.Play(arguments.kills);
        const auto [killed, paid] = killer.PurchasesKilled();
        fmt::print(
            "every edit survived {} kills, {} of them in the middle of a line; of {} purchases {} were killed at "
            "the tap that buys, {} of them after it went through; {} at the tap that buys the double handful, which "
            "was {}paid\n",
            arguments.kills, killer.KillsWithinALine(), killer.Purchases(), killed, paid, killer.DoubleKills(),
            killer.DoublePaid() ? "" : "never ");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
