// The run alone, which starts by itself, continues once after a death and starts again after the end. The setting
// "runner_tutorial" 1 lays the tutorial's track.

#include "base/log.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_template.h"
#include "scenes/runner_stage.h"

namespace runner {

void StageHost::AddBG(int background) {
    if (std::ranges::find(unlocked, background) == unlocked.end()) unlocked.push_back(background);
}

void StageHost::UpdateMission(std::string_view id, int count, std::string_view) { missions[std::string(id)] += count; }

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
        After(0.5f, [this] { run->StartPlay(); });
    }

    void EachFrame() override {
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
            After(2.5f, [this] { run->StartPlay(); });
        }
    }

    int seenContinues_ = 0;
    int seenEnds_ = 0;
};

void BuildRunner(Object& stage) {
    Display::SetOrientation(Orientation::Portrait);
    auto host = std::make_shared<StageHost>();
    host->tutorial = Settings::GetInt("runner_tutorial", 0) == 1;
    GamePlayScript& run = AddStagedRun(stage, host);
    auto& pilot = stage.AddChild("Autopilot").Add<Autopilot>();
    pilot.host = host;
    pilot.run = run;
}

const SceneRegistration kScene("Runner", BuildRunner);

}  // namespace

}  // namespace runner
