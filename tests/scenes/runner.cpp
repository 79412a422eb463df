// The run alone, which starts by itself, continues once after a death and starts again after the end. The setting
// "runner_tutorial" 1 lays the tutorial's track, "runner_bg" picks the landscape, and "runner_showcase" 1 lays a track
// that shows every kind of danger early, for pictures. "runner_hold" 1 keeps the hero at the start.

#include "base/log.h"
#include "engine/input/input_feed.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_template.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/patterns.h"
#include "game/runner/track/track.h"
#include "scenes/runner_stage.h"

namespace runner {

// Lets the run play without its screens. StageHost notes what the run reports, and Autopilot
// compares those counters every frame with the values it last saw and answers in the screens'
// place, with a resume or a fresh start. Both hold the same host through a shared pointer.
// BuildRunner fills in the host's tutorial flag and landscapes before it creates the run, so the
// run finds them from its first question on.
void StageHost::AddBG(int background) {
    if (std::ranges::find(unlocked, background) == unlocked.end()) unlocked.push_back(background);
}

// A mission not seen before starts at 0, as the map creates it on first use. The context is
// ignored.
void StageHost::UpdateMission(std::string_view id, int count, std::string_view) { missions[std::string(id)] += count; }

// An absolute value replaces the total and any other is added: after 5, a relative 3 gives 8 and
// an absolute 3 gives 3.
void StageHost::ReportAchievementSignal(std::string_view counter, int value, bool absolute) {
    int& total = signals[std::string(counter)];
    total = absolute ? value : total + value;
}

GamePlayScript& AddStagedRun(Object& parent, std::shared_ptr<StageHost> host) { return AddRun(parent, host); }

namespace {

// Plays the part of the screens.
class Autopilot : public Component {
public:
    std::shared_ptr<StageHost> host;
    Ref<GamePlayScript> run;

private:
    void AtStart() override {
        // The showcase is laid at 0.05 seconds, well before the start at 0.5. It is also scheduled
        // before the check for "runner_hold", so both settings together give the special track
        // with the hero standing still.
        if (Settings::GetInt("runner_showcase", 0) == 1) After(0.05f, [this] { LayShowcase(); });
        if (Settings::GetInt("runner_hold", 0) == 1) return;
        After(0.5f, [this] { run->StartPlay(); });
    }

    void LayShowcase() {
        Track& track = *run->track;
        const std::vector<PatternDef> patterns = MakePatterns();
        track.Clear(false);
        const Track::Laying exact{.exact = true};
        track.AddSegment(LevelSegment::GenerateStraight(3), exact);
        // These are positions in the list from MakePatterns, read without a bounds check: the list
        // must keep more than 62 entries, and reordering it changes what is shown.
        for (int pattern : {44, 33, 12, 31, 2, 62, 45}) {
            const bool cactus = run->backgrounds->CurrentBG == kDesertBG;
            track.AddSegment(LevelSegment::GenerateNew(patterns[pattern], cactus, true), exact);
        }
        track.ExtendPath(45, 3, 5);
        run->camera->BuildPose(run->Hero().position, 0);
    }

    // Turns at each corner, as a player who never jumps.
    void Steer() {
        // A press lasts one frame: it is let go on the next, before another turn is considered.
        if (pressed_) {
            InputFeed::Release();
            pressed_ = false;
            return;
        }
        const HeroMotion& hero = run->Hero();
        if (!hero.CanTurn() || hero.currentBlock.index != 0) return;
        // Measured along the hero's heading from the start of the corner segment: at -0.4 the hero
        // is still too far off and nothing happens, at -0.2 the press comes.
        if (Dot(hero.position - hero.currentBlock.segment->StartPosition, Heading(hero.goingRight)) < -0.25f) return;
        InputFeed::Press({200, 100});
        pressed_ = true;
    }

    void EachFrame() override {
        if (Settings::GetInt("runner_autoturn", 0) == 1) Steer();
        // The count is noted before the calls are scheduled, or each later frame would schedule
        // them again. The hero is put back on the track a second before the run resumes.
        if (host->continues > seenContinues_) {
            seenContinues_ = host->continues;
            After(1, [this] { run->RestorePlayerOnTrack(); });
            After(2, [this] { run->Resume(); });
        }
        if (host->ends > seenEnds_) {
            seenEnds_ = host->ends;
            After(1.5f, [this] {
                run->ForceRebuild = true;
                run->BuildLevel(false);
            });
            // Comes a second after the rebuild above, so the new run starts on a finished track.
            After(2.5f, [this] { run->StartPlay(); });
        }
    }

    bool pressed_ = false;
    int seenContinues_ = 0;
    int seenEnds_ = 0;
};

void BuildRunner(Object& stage) {
    Display::SetOrientation(Orientation::Portrait);
    auto host = std::make_shared<StageHost>();
    host->tutorial = Settings::GetInt("runner_tutorial", 0) == 1;
    // Replaces the host's default list, so the chosen landscape is the only one unlocked until
    // AddBG adds another.
    host->unlocked = {Settings::GetInt("runner_bg", 0)};
    GamePlayScript& run = AddStagedRun(stage, host);
    auto& pilot = stage.AddChild("Autopilot").Add<Autopilot>();
    pilot.host = host;
    pilot.run = run;
}

const SceneRegistration kScene("Runner", BuildRunner);

}  // namespace

}  // namespace runner
