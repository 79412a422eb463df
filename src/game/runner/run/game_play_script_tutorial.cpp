// The tutorial's track: the hero waits at each new thing until the player taps, and a death puts him back at the
// start of the lesson.
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_host.h"
#include "game/runner/run/time_warp_script.h"
#include "game/runner/track/track.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/services/fir_helper.h"

namespace runner {

namespace {

using Step = int;

// Indexed by the integer value of TutorialStep, so the order has to match the enum;
// RetryTutorial's numeric limits rest on the same order.
constexpr const char* kStepNames[] = {
    "start",          "TapToTurn",      "AfterTurn",      "TapToJump", "AfterJump",        "TapToDblJump_1",
    "AfterDblJump_1", "TapToDblJump_2", "AfterDblJump_2", "FinalPart", "TutorialComplete",
};

constexpr int kLastSegment = 12;

}  // namespace

// Moves the lesson on, reports the step and tells the host. The name carries the padded number, so
// 3 becomes "03_TapToJump". Outside tutorial mode the call does nothing.
void GamePlayScript::SetTutorialStep(TutorialStep step) {
    if (!tutorialMode_) return;
    const int value = static_cast<int>(step);
    const std::string name = Format("{0:00}_{1}", value, kStepNames[value]);
    Log::Info("<color=red>Track Tuto Step : " + name + "</color>");
    AnalyticsManager::TrackDesign("TuotorialStep", 0, {{"step", name}});
    tutorialStep_ = step;
    host->ShowTutoStep(value);
}

// The strongest slow zone wins: the ratio starts at 1, and each zone can only lower it. Any value
// below 1 also shows the hand.
void GamePlayScript::ComputeTutorialSlowDown() {
    float ratio = 1;
    // Stays true from the first leap until the second; vertical speed plays no part in it.
    const bool rising = hero_.inJump && !hero_.hasDoubleJumped;
    for (const Ref<TimeWarpScript>& warp : TimeWarps) {
        if (warp) ratio = std::min(ratio, warp->TimeRatio(hero_.position, hero_.goingRight, hero_.touchGround, rising));
    }
    host->TutoMatrixHandDisplay(ratio < 1);
    // After a death or game over the time scale is left as it stands.
    if (!gameOver_ && !isDead_) Time::SetScale(std::min(ratio, speed_));
    // Once the tutorial has ended, the flag set at completion holds until no zone slows the hero
    // any more.
    if (!tutorialMode_ && ratio >= 1) leavingTutorialZone_ = false;
}

void GamePlayScript::CheckTutorialPrompts() {
    if (!tutorialMode_) return;
    struct Prompt {
        TutorialStep from, to;
        int segment;  // -1 for any
        float z;
    };
    // Each row fires once its step is current, its segment matches and the hero has reached z.
    // Moving to the next step keeps it from firing again on the next call.
    static constexpr Prompt kPrompts[] = {
        {TutorialStep::Start, TutorialStep::TapToTurn, -1, 17},
        {TutorialStep::AfterTurn, TutorialStep::TapToJump, 2, 24},
        {TutorialStep::AfterJump, TutorialStep::TapToDblJump_1, 4, 41.1f},
        {TutorialStep::AfterDblJump_1, TutorialStep::TapToDblJump_2, 4, 45.6f},
    };
    for (const Prompt& prompt : kPrompts) {
        if (tutorialStep_ != prompt.from) continue;
        if (prompt.segment >= 0 && currentSegment_ != prompt.segment) continue;
        if (hero_.position.z < prompt.z) continue;
        // A long frame may carry him past the mark, say to 24.3, so he is put back to 24 before
        // the freeze. His height is not touched.
        hero_.position.z = prompt.z;
        PlaySound("Tuto");
        SetTutorialStep(prompt.to);
        TutorialPause();
        return;
    }
    if (currentSegment_ >= kLastSegment && tutorialStep_ != TutorialStep::TutorialComplete) {
        PlaySound("Tuto");
        // Must come before tutorialMode_ is cleared, or SetTutorialStep would return early and the
        // last step would go unreported.
        SetTutorialStep(TutorialStep::TutorialComplete);
        tutorialMode_ = false;
        leavingTutorialZone_ = true;
        host->CompleteTutorial();
    }
}

bool GamePlayScript::TutorialAllowsTurn() const {
    // The first corner can be turned only at its prompt. The turn itself moves the step to
    // AfterTurn, so a second tap is refused until segment 2.
    if (currentSegment_ <= 1) return tutorialStep_ == TutorialStep::TapToTurn;
    return true;
}

// Any of three: one of the two lessons' segments, a lesson's step, or the free run at the end.
bool GamePlayScript::TutorialAllowsJump() const {
    if (currentSegment_ <= 1) return false;
    const bool lessonSegment = currentSegment_ == 3 || currentSegment_ == 5;
    const bool lessonStep = tutorialStep_ == TutorialStep::TapToJump || tutorialStep_ == TutorialStep::TapToDblJump_1 ||
                            tutorialStep_ == TutorialStep::TapToDblJump_2;
    // On segment 6 with AfterDblJump_2, for example, none of the three holds and the jump is
    // refused.
    return lessonSegment || lessonStep || currentSegment_ >= 7;
}

void GamePlayScript::NoteTutorialTurn() {
    // Without a block under the hero, the run's current segment stands in.
    const int segment = hero_.currentBlock ? hero_.currentBlock.segment->Number : currentSegment_;
    if (tutorialStep_ == TutorialStep::TapToTurn) SetTutorialStep(TutorialStep::AfterTurn);
    if (segment == 6 && tutorialStep_ == TutorialStep::AfterDblJump_2) {
        SetTutorialStep(TutorialStep::FinalPart);
        host->HideTutoHand();
    }
    if ((segment == 2 && tutorialStep_ == TutorialStep::AfterTurn) ||
        (segment == 4 && tutorialStep_ == TutorialStep::AfterJump) || segment == 6) {
        // -1 is no step: it goes straight to the host, so tutorialStep_ stays and nothing is
        // reported.
        host->ShowTutoStep(-1);
    }
}

void GamePlayScript::NoteTutorialJump() {
    const auto after = [&](TutorialStep next) {
        SetTutorialStep(next);
        host->HideTutoHand();
    };
    switch (tutorialStep_) {
        case TutorialStep::TapToJump: after(TutorialStep::AfterJump); break;
        case TutorialStep::TapToDblJump_1: after(TutorialStep::AfterDblJump_1); break;
        case TutorialStep::TapToDblJump_2: after(TutorialStep::AfterDblJump_2); break;
        // A jump in any other step leaves the lesson where it is.
        default: break;
    }
}

void GamePlayScript::TutorialPause() {
    if (isTutorialPaused_) return;
    isTutorialPaused_ = true;
    Freeze();
}

void GamePlayScript::TutorialResume() {
    // Without a tutorial pause there is nothing to undo, so a freeze made elsewhere is left alone.
    if (!isTutorialPaused_) return;
    isTutorialPaused_ = false;
    Unfreeze();
}

// Picks the restart from the step number. Dying in step 7, TapToDblJump_2, leads back to segment 4
// with AfterJump, so both double jump prompts come again. From step 9 on the step is kept and the
// last walked segment restored.
void GamePlayScript::RetryTutorial() {
    const int step = static_cast<int>(tutorialStep_);
    if (step <= 2) {
        RevivePlayerTuto(0, TutorialStep::Start, 0);
    } else if (step <= 4) {
        RevivePlayerTuto(2, TutorialStep::AfterTurn, 1);
    } else if (step <= 8) {
        RevivePlayerTuto(4, TutorialStep::AfterJump, 1);
    } else {
        RevivePlayerTuto(lastWalkedSegment_, tutorialStep_, 1);
    }
}

// The death is reported with the step in which the hero died, before the step goes back to the restored one.
void GamePlayScript::RevivePlayerTuto(int restoreSegment, TutorialStep tutoStep, float resumeDelay) {
    const int diedIn = static_cast<int>(tutorialStep_);
    const std::string step = Format("{0:00}", diedIn);
    Log::Info("zivozu: reviveplaytuto");
    Log::Info("<color=red>Track TutorialDie step" + step + "</color>");
    AnalyticsManager::TrackDesign("TutorialDie", 0, {{"step", step}});
    FIRhelper::logEvent("kestrow_tutorial_die_" + std::to_string(diedIn));
    // Set directly rather than through SetTutorialStep, so going back is not reported as progress.
    tutorialStep_ = tutoStep;
    boulder->Hide();
    RestorePlayerOnTrack(restoreSegment);
    // Drops a resume still waiting from an earlier call, which could otherwise fire before this
    // delay is over.
    pendingStep_.Kill();
    pendingStep_ = Tween::DelayedCall(this, resumeDelay, [this] { Resume(); });
}

}  // namespace runner
