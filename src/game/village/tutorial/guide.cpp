/*
 * Runs the tutorial's tasks one after another, each after a short delay, and decides who still
 * gets the build-button lesson.
 */
#include "game/village/tutorial/guide.h"

#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/startup/settings/pref.h"
#include "game/world/editing/cube_selector.h"

namespace {

constexpr const char* kFirstEnterKey = "FirstEnter";
constexpr int kHasEntered = 2;

constexpr float kEggTaskDelay = 0.6f;
constexpr float kBuildTaskDelay = 0.1f;

// Whoever has come further than this finds the build button alone.
constexpr int kLastLevelTaught = 2, kMostExpTaught = 100;

}  // namespace

void Guide::PlayTasks() {
    Pref::DontSave = false;
    if (Pref::GetInt(kFirstEnterKey) == 0) Pref::SetInt(kFirstEnterKey, kHasEntered);
    // Clicks stay off through the delay as well, until the egg task allows them.
    CubeSelector::EnableClick = CubeSelector::EnableHold = false;
    CubeSelector::FixedPosition = true;
    object.SetActive(true);
    Start(PlayTasks(kEggTaskDelay, {placeRemoveBlock}));
}

void Guide::PlayClickShowBuildingTasks() {
    if (clickBuilding->IsPlaying() || Player::Level() > kLastLevelTaught) return;
    // At level 2, 100 experience still gets the lesson and 101 does not.
    if (Player::Level() == kLastLevelTaught && Player::Exp() > kMostExpTaught) return;
    Start(PlayTasks(kBuildTaskDelay, {clickBuilding}));
}

void Guide::FinishGuide() {
    if (clickBuilding->IsPlaying()) clickBuilding->Finish();
}

// The list is taken by value, since the routine outlives the caller's temporary.
Routine Guide::PlayTasks(float delay, std::vector<Ref<GuideTask>> tasks) {
    co_await Seconds(delay);
    for (const Ref<GuideTask>& task : tasks) {
        // Play also resets a state left at Finished, which would otherwise end the wait at once.
        task->Play();
        while (task->state != TaskState::Finished) co_await EndOfFrame();
    }
}

void Guide::AtDestruction() { Pref::DontSave = false; }
