// A run without the runner's screens: a host that keeps the score, the coins and the landscapes to itself and notes
// what the run tells the screens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/runner/run/run_host.h"

class Object;

namespace runner {

class GamePlayScript;

class StageHost : public RunHost {
public:
    bool tutorial = false;
    std::string character = "Bramm";
    int coinRate = 3;
    int score = 0;
    int coins = 0;
    std::vector<int> unlocked{0};
    std::map<std::string, int> missions, signals;
    int ends = 0, continues = 0, completions = 0, retries = 0;
    std::vector<int> steps;  // the tutorial's prompts, as shown
    bool glowing = false;    // the hand's glow of a slow zone

    bool OpensWithTutorial() override { return tutorial; }
    std::string SelectedCharacter() const override { return character; }
    int CoinsSegmentRate() const override { return coinRate; }
    float ScreenFactor() const override { return 1; }
    int Score() const override { return score; }
    void SetScore(int value) override { score = value; }
    void AddCoin() override { ++coins; }
    std::vector<int> UnlockedBGs() const override { return unlocked; }
    void AddBG(int background) override;
    void UpdateMission(std::string_view id, int count, std::string_view context) override;
    void ReportAchievementSignal(std::string_view counter, int value, bool absolute) override;
    void UpdateScores() override {}
    void EndGame() override { ++ends; }
    void PromptContinue() override { ++continues; }
    void ShowTutoStep(int step) override { steps.push_back(step); }
    void HideTutoHand() override {}
    void TutoMatrixHandDisplay(bool display) override { glowing = display; }
    void ResumeTutorial() override { ++retries; }
    void CompleteTutorial() override { ++completions; }
};

// The run, under `parent`.
GamePlayScript& AddStagedRun(Object& parent, std::shared_ptr<StageHost> host);

}  // namespace runner
