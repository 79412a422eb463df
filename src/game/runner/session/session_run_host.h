// What the run is told and tells: the player's progress through the GameManager, and its screen through the in-run
// view.
#pragma once

#include "game/runner/run/run_host.h"

namespace runner {

class SessionRunHost : public RunHost {
public:
    bool OpensWithTutorial() override;
    std::string SelectedCharacter() const override;
    int CoinsSegmentRate() const override;
    float ScreenFactor() const override;

    int Score() const override;
    void SetScore(int score) override;
    void AddCoin() override;
    std::vector<int> UnlockedBGs() const override;
    void AddBG(int background) override;
    void UpdateMission(std::string_view id, int count, std::string_view context = {}) override;
    void ReportAchievementSignal(std::string_view counter, int value, bool absolute = false) override;

    void UpdateScores() override;
    void EndGame() override;
    void PromptContinue() override;
    void ShowTutoStep(int step) override;
    void HideTutoHand() override;
    void TutoMatrixHandDisplay(bool shown) override;
    void ResumeTutorial() override;
    void CompleteTutorial() override;
};

}  // namespace runner
