// The tutorial run's overlay: what to do at each step, with a pointing hand, a panel after a fall and one at the end.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Animator;

namespace runner {

class TutorialHandler : public Component {
public:
    static constexpr float kRetrySeconds = 0.8f;
    static constexpr float kEndSeconds = 2;

    // Set by the template.
    Ref<Object> TutoRetry, TutoTurn, TutoShortJump, TutoDoubleJump, TutorialEnd;
    Ref<Object> TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand;
    Ref<Object> MatrixHand;                      // while time is slowed down
    std::array<Ref<Animator>, 4> HandAnimators;  // the matrix hand's, then the three others

    // 1 turn, 3 jump, 5 and 7 double jump, -1 none; other steps change nothing.
    void DisplayTutorialStep(int step);
    void HideTutorialHandOfStopSteps() { DisplayTutorialStep(-1); }
    void TutoMatrixHandDisplay(bool display);
    void ResumeTutorial();
    void EndTutorial();
    void DisableRetryTuto();
    void DisableTutoEnd();

private:
    void AtStart() override;
    // Hides the other panels, and with a hand the other hands.
    void ShowOnly(const Ref<Object>& panel, const Ref<Object>& hand);
};

}  // namespace runner
