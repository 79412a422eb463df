// The measures of the table. Each sets the scene up with the driver's words, as the play scripts do, and then times the
// real game.

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "bench/table/measure.h"
#include "drive/failure.h"
#include "drive/runner_player.h"
#include "engine/input/input_feed.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scripted_run.h"
#include "engine/storage/settings.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player.h"
#include "game/runner/run/game_play_script.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/environment/voxel_systems.h"

namespace bench {
namespace {

constexpr int kFramesOfATurn = 150;
constexpr float kFlyingSpeed = 20;       // blocks a second, as a mount flies
constexpr float kFlyingHeight = 24;      // above the ground below
constexpr float kFlightDistance = 5000;  // for the memory after a long flight
constexpr double kSlowFrame = 50;        // milliseconds: a frame that long is a visible hitch
constexpr float kHoleCheckAngle = 0.6f;  // radians either side of the way ahead, within the camera's view
// Drawn before a measure's frames are timed, as the loading screen and the first frames are for a player: the bench
// sets each scene up without drawing, so its first drawn frames decode and upload all that is shown.
constexpr int kWarmUpFrames = 60;

void ReportCosts(std::string_view name, const FrameCosts& costs) {
    Report(fmt::format("{}.main_cpu", name), costs.mainThread.Median());
    Report(fmt::format("{}.process_cpu", name), costs.process.Median());
    Report(fmt::format("{}.draws", name), costs.drawCalls);
    Report(fmt::format("{}.triangles", name), costs.triangles);
    Report(fmt::format("{}.shaders", name), costs.shaderChanges);
}

void ReportFrames(std::string_view name, const Laps& laps, bool drawn, const FrameCosts& costs) {
    if (drawn) {
        Report(fmt::format("{}.frames", name), double(laps.Count()));
        Report(fmt::format("{}.median", name), laps.Median());
        Report(fmt::format("{}.p99", name), laps.Percentile(99));
        Report(fmt::format("{}.worst", name), laps.Worst());
        ReportCosts(name, costs);
    } else {
        Report(fmt::format("{}.undrawn", name), laps.Median());
    }
}

Vec3 PlayerPosition() { return Player::Instance->object.Position(); }

// Holds W and turns right a quarter at a time, so that the walk goes round a block of the place and back.
Laps WalkAround(Game& game, int frames, bool drawn) {
    InputFeed::KeyDown(Key::W);
    Vec3 heading = kForward;
    Laps laps = game.RunFrames(frames, drawn, [&](int frame) {
        if (frame % kFramesOfATurn == 0) {
            heading = Vec3(heading.z, 0, -heading.x);
            PersonCamera::Instance->LookAt(PlayerPosition() + heading * 10.0f, false);
        }
        return true;
    });
    InputFeed::KeyUp(Key::W);
    return laps;
}

void MeasureWalk(std::string_view name, std::string_view setUp, int frames) {
    Game game;
    game.Run(setUp);
    game.RunFrames(kWarmUpFrames, true);
    const Vec3 start = PlayerPosition();
    ReportFrames(name, WalkAround(game, frames, true), true, game.LastCosts());
    Report(fmt::format("{}.walked", name), Length(PlayerPosition() - start));
    ReportFrames(name, WalkAround(game, frames, false), false, game.LastCosts());
    Report(fmt::format("{}.peak_mib", name), PeakMemory());
}

// The chunks ahead that should show ground yet have no mesh, and the nearest of them, nearer than the fog's end.
struct Holes {
    int count = 0;
    float nearest = 0;
};

Holes FindHoles(VantrelEnvironment& world, Vec3 eye, Vec3 ahead) {
    Holes holes;
    const float reach = Atmosphere::fog.end - CHUNK_SIZE;  // a chunk wholly inside the fog's end
    for (int x = -16; x <= 16; ++x) {
        for (int z = -16; z <= 16; ++z) {
            const Vec3 middle = VantrelEnvironment::GetChunkPosition(eye + Vec3(x, 0, z) * float(CHUNK_SIZE));
            const Vec3 flat = WithY(middle - eye, 0);
            const float distance = Length(flat);
            if (distance > reach || distance < CHUNK_SIZE) continue;
            if (std::acos(std::clamp(Dot(flat / distance, ahead), -1.0f, 1.0f)) > kHoleCheckAngle) continue;
            const Vec3 ground = WithY(middle, float(world.GetTerrainHeight(middle)));
            const VoxelChunk* chunk = world.GetChunk(ground);
            if (chunk && chunk->isRendered()) continue;
            if (holes.count++ == 0 || distance < holes.nearest) holes.nearest = distance;
        }
    }
    return holes;
}

}  // namespace

void MeasureVillage(int frames) {
    MeasureWalk("village", R"(include world/enter.steps
                              stand 430,28,600)",
                frames);
}

void MeasureCity(int frames) {
    MeasureWalk("city", R"(include world/enter.steps
                           stand 560,28,614
                           look 590,29,614
                           wait 3)",
                frames);
}

void MeasureBrawler(int frames) {
    Game game;
    // Past the levels with few bots, on a map of its own.
    game.Run(R"(set LevelGame_brawlix 6
                include brawler/enter.steps
                tap "Play"
                until match playing within 10)");
    Report("brawler.bots", double(brawlix::GameplayCtrl::Instance->getListBaseChar().size()) - 1);
    game.RunFrames(kWarmUpFrames, true);
    ReportFrames("brawler", game.RunFrames(frames, true), true, game.LastCosts());
}

void MeasureRunner(int frames) {
    Game game;
    game.Run(R"(include runner/first_gift.steps
                until tappable @Again within 5
                tap @Again
                until tappable "Play" within 5
                tap "Play"
                wait 1)");
    const Ref<runner::GamePlayScript> run = Scene::FindComponent<runner::GamePlayScript>();
    runner::SurvivalPlayer player(*run);
    const auto play = [&](int) {
        player.Act();
        return !run->IsHeroDead();
    };
    game.RunFrames(kWarmUpFrames, true, play);
    ReportFrames("runner", game.RunFrames(frames, true, play), true, game.LastCosts());
    player.Finish();
}

// Straight on over ground never seen, at a mount's speed and height, looking ahead and a little down.
void MeasureFlying(int frames) {
    Game game;
    game.Run("include world/enter.steps");
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    Object& body = Player::Instance->object;
    Vec3 place = PlayerPosition();
    const float origin = place.x;
    const auto fly = [&](int) {
        place.x += kFlyingSpeed / ScriptedRun::kFramesPerSecond;
        place.y = float(world.GetTerrainHeight(place)) + kFlyingHeight;
        body.SetPosition(place);
        PersonCamera::Instance->LookAt(place + Vec3(30, -8, 0), false);
        return true;
    };
    game.RunFrames(kWarmUpFrames, true, fly);

    Holes worst;
    int framesWithHoles = 0;
    const Laps laps = game.RunFrames(frames, true, [&](int frame) {
        if (frame > 0) {
            const Holes holes = FindHoles(world, world.cameraMain->object.Position(), kRight);
            if (holes.count > 0) {
                ++framesWithHoles;
                if (worst.count == 0 || holes.nearest < worst.nearest) worst.nearest = holes.nearest;
                worst.count = std::max(worst.count, holes.count);
            }
        }
        return fly(frame);
    });
    Report("flying.median", laps.Median());
    Report("flying.worst", laps.Worst());
    Report("flying.over_50", double(laps.CountOver(kSlowFrame)));
    if (laps.Count() > 0) Report("flying.worst_main", game.LastCosts().mainThread.At(laps.WorstIndex()));
    Report("flying.frames_with_holes", framesWithHoles);
    Report("flying.nearest_hole", worst.count > 0 ? worst.nearest : 0);
    Report("flying.fog_end", Atmosphere::fog.end);
    ReportCosts("flying", game.LastCosts());

    // The rest of the way, undrawn, for the memory that it leaves.
    const int rest = int((origin + kFlightDistance - place.x) / kFlyingSpeed * ScriptedRun::kFramesPerSecond);
    game.RunFrames(frames >= 600 ? rest : 0, false, fly);
    Report("flying.km", (place.x - origin) / 1000);
    Report("flying.chunks", world.Systems().chunks.PoolSize());
    Report("flying.peak_mib", PeakMemory());
}

void MeasureEntry(int) {
    Game game;
    game.Run(R"(set FirstGift 0
                include screens/menu.steps
                until tappable @Mortarvale)");
    game.Run("press @Mortarvale");
    const auto tapped = std::chrono::steady_clock::now();
    game.Run("release");
    game.SecondsUntil("world", 60);
    game.SecondsUntil("no object RealLoading", 60);
    Report("entry.seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - tapped).count());
}

// From the moment the parent started this process, on the machine's monotonic clock.
void MeasureSplash(int) {
    const char* started = std::getenv("BRICKMOOR_BENCH_STARTED_NS");
    if (!started) drive::Fail("the parent gives the moment it started this process");
    Game game;
    Drawing::SetEnabled(true);
    game.Run("launch");
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nanoseconds = double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::strtod(started, nullptr);
    Report("splash.seconds", nanoseconds / 1e9);
}

// A block on the floor of the yard as the player's tap puts it there, with the column saved and the settings
// committed. The mesh is left to the workers, as it is for a player.
void MeasurePlacing(int frames) {
    Game game;
    game.Run("include world/yard.steps");
    Laps laps;
    for (int i = 0; i < std::max(frames / 10, 10); ++i) {
        const Vector3i cell(504 + i % 16, 61, 505 + i / 16 % 12);
        const auto start = std::chrono::steady_clock::now();
        BlockWorld::Instance->AddBlock(cell, Vector3i::Up, {}, 6);
        Settings::Commit();
        laps.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        game.RunFrames(2, false);
    }
    Report("placing.median", laps.Median());
    Report("placing.worst", laps.Worst());
}

// From the world back to the main menu, after long enough in the world for the menu's pictures to have left the
// graphics card: the frames from the tap on "Menu" until the menu has been up for a moment, as a player gets them.
void MeasureBack(int) {
    constexpr int kStayFrames = 6 * ScriptedRun::kFramesPerSecond;
    constexpr InputFeed::Finger kDriversFinger = 1;  // the one that the driver's `press` puts down
    Game game;
    // Drawn, as a player's screen is: the loading panel that covers the way back has shown on the way in.
    Drawing::SetEnabled(true);
    game.Run(R"(set FirstGift 0
                include screens/menu.steps
                tap @Mortarvale
                until world within 60
                until no object RealLoading within 60)");
    Drawing::SetEnabled(false);
    game.RunFrames(kStayFrames, true);
    game.Run("press \"Menu\"");
    const Laps laps = game.RunFrames(2 * ScriptedRun::kFramesPerSecond, true, [](int frame) {
        if (frame == 0) InputFeed::Release(kDriversFinger);
        return true;
    });
    game.Run("until tappable @Mortarvale within 10");
    Report("back.worst", laps.Worst());
    Report("back.worst_frame", double(laps.WorstIndex()));
    Report("back.peak_mib", PeakMemory());
}

// Into each mode and out again from the main menu, with the memory in each mode after its 2nd and its last entry. Each
// stay ends with a drawn second, so that the pictures that a player's screen shows are held from the first entry on, as
// they are for a player; undrawn, the first pictures drawn would be those of the world's picture taken on a later way
// out, and would count as growth.
void MeasureEntries(int frames) {
    struct Mode {
        std::string_view name, enter, leave;
    };
    const Mode modes[] = {
        {"world", "tap @Mortarvale\n{}until world within 60\nuntil no object RealLoading within 60",
         "tap \"Menu\"\nuntil tappable @Mortarvale within 30"},
        {"brawler", "tap \"Brawl!\"\nuntil tappable \"Play\" within 30\ntap \"Play\"\nuntil match playing within 10",
         "tap \"Back\"\nuntil tappable \"Brawl!\" within 30"},
        {"runner", "tap \"Run!\"\nuntil tappable \"Play\" within 30", "tap @Exit\nuntil tappable \"Run!\" within 30"},
    };
    const int entries = frames >= 600 ? 20 : 3;
    Game game;
    game.Run(R"(set FirstGift 0
                set LevelGame_brawlix 2
                include screens/menu.steps)");
    for (const Mode& mode : modes) {
        double second = 0;
        for (int entry = 1; entry <= entries; ++entry) {
            // The first entry makes the world, and later ones choose it from the list of saved worlds.
            const bool chooses = mode.name == "world" && entry > 1;
            game.Run(fmt::format(fmt::runtime(mode.enter), chooses ? "tap @UIListSaveGame/Play\n" : ""));
            game.Run("wait 1");
            Drawing::SetEnabled(true);
            game.Run("wait 1");
            Drawing::SetEnabled(false);
            if (entry == 2) second = HeldMemory(game, false);
            if (entry == entries) Report(fmt::format("entries.{}_mib", mode.name), HeldMemory(game, false) - second);
            game.Run(mode.leave);
        }
    }
    Report("entries.count", entries);
}

}  // namespace bench
