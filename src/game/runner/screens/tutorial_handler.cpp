/*
 * Shows one instruction panel at a time over the tutorial run, with its pointing hand. Step
 * changes, the retry message and the end message go through ShowOnly, which turns the other panels
 * off. The retry and end messages also start a routine that clears them after a wait in real time.
 * The matrix hand is switched on its own.
 */
#include "game/runner/screens/tutorial_handler.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace runner {

namespace {

constexpr float kHandSpeed = 2;

void Show(const Ref<Object>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void TutorialHandler::AtStart() {
    for (const Ref<Animator>& animator : HandAnimators) {
        if (animator) animator->speed = kHandSpeed;
    }
}

// An empty panel matches none of those that are set, so they all go off. Without a hand the hands
// are left alone, and a caller that wants them gone hides them itself, as EndTutorial does.
void TutorialHandler::ShowOnly(const Ref<Object>& panel, const Ref<Object>& hand) {
    for (const Ref<Object>& each : {TutoRetry, TutoTurn, TutoShortJump, TutoDoubleJump, TutorialEnd}) {
        Show(each, each == panel);
    }
    if (!hand) return;
    for (const Ref<Object>& each : {TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand}) Show(each, each == hand);
}

void TutorialHandler::DisplayTutorialStep(int step) {
    switch (step) {
        case 1: ShowOnly(TutoTurn, TutoTurnHand); break;
        case 3: ShowOnly(TutoShortJump, TutoShortJumpHand); break;
        case 5:
        case 7: ShowOnly(TutoDoubleJump, TutoDoubleJumpHand); break;
        case -1: ShowOnly({}, {}); break;  // the hands stay as they are
        default: break;
    }
}

void TutorialHandler::TutoMatrixHandDisplay(bool display) { Show(MatrixHand, display); }

void TutorialHandler::ResumeTutorial() {
    ShowOnly(TutoRetry, {});
    Start([](TutorialHandler* handler) -> Routine {
        co_await RealSeconds(kRetrySeconds);
        handler->DisableRetryTuto();
    }(this));
}

void TutorialHandler::EndTutorial() {
    ShowOnly(TutorialEnd, {});
    // The lessons are over; the slow zone of the corner where the tutorial ends still shows its glow while the
    // hero is in it, and hides it as he leaves.
    for (const Ref<Object>& each : {TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand}) Show(each, false);
    Start([](TutorialHandler* handler) -> Routine {
        co_await RealSeconds(kEndSeconds);
        handler->DisableTutoEnd();
    }(this));
}

void TutorialHandler::DisableRetryTuto() { Show(TutoRetry, false); }

void TutorialHandler::DisableTutoEnd() {
    Show(TutorialEnd, false);
    // The whole overlay goes off here, so a later run that needs it must activate the object
    // again.
    object.SetActive(false);
}

}  // namespace runner
