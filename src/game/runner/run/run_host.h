// What a run needs from whatever stages it: the player's progress, and the screen that lies over the track.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runner {

class RunHost {
public:
    virtual ~RunHost() = default;

    // ---- The session

    // Asked once, at the start. A player who never finished the tutorial is put into it.
    virtual bool OpensWithTutorial() = 0;
    virtual std::string SelectedCharacter() const = 0;
    virtual int CoinsSegmentRate() const = 0;
    // By how much the view is widened on a screen that is longer than 16:9.
    virtual float ScreenFactor() const = 0;

    virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;
    virtual void AddCoin() = 0;
    virtual std::vector<int> UnlockedBGs() const = 0;
    virtual void AddBG(int background) = 0;
    virtual void UpdateMission(std::string_view id, int count, std::string_view context = {}) = 0;
    virtual void ReportAchievementSignal(std::string_view counter, int value, bool absolute = false) = 0;

    // ---- The in-run screen

    virtual void UpdateScores() = 0;
    virtual void EndGame() = 0;
    virtual void PromptContinue() = 0;
    virtual void ShowTutoStep(int step) = 0;
    virtual void HideTutoHand() = 0;
    virtual void TutoMatrixHandDisplay(bool shown) = 0;
    virtual void ResumeTutorial() = 0;
    virtual void CompleteTutorial() = 0;
};

}  // namespace runner
