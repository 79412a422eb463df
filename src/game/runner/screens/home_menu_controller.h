// The runner's home screen: tap to play, replay the tutorial, or go back to the main game. And the credits.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/event_callback.h"

class Animator;

namespace runner {

class TextLocalizer;

class HomeMenuController : public Component {
public:
    static constexpr float kReEnableCloseSeconds = 0.5f;
    // Runs in a row with next to no score, after which the tutorial is suggested again.
    static constexpr int kRunsBeforeSuggestingTutorial = 3;

    // Set by the template.
    Ref<Object> TutoPopup;
    Ref<TextLocalizer> TapToPlayText;

    void StartNewGame();
    void UpdateDisplay();
    // With autoOpen, the game suggests it by itself.
    void SetTutorialModeAndPlay(bool autoOpen);
    void CancelReplayTotorial();
    void ReplayTutorial();
    // Leaves the runner for the main game.
    void OnloadWelCome();
    void ReEnableClose(const std::any& param);
    void OnExitGamePopupClosed(const std::any& param);

    // A made-up adventure's subtitle, such as "and the Fate of the Golden Idol of Doom".
    static std::string GenerateSubTitle();
    // Fits a subtitle into two lines of the label, as narrow as that allows.
    static void SetFakeTitle(ui::Text& text, const std::string& defaultText);

private:
    void AtEnable() override;
    void EachFrame() override;

    bool canClosePopup_ = true;
};

// A loading mark with a made-up title, for waits that a screen wants to dress up.
class LoadingMenu : public Component {
public:
    // Set by the template.
    Ref<Animator> LoadingAnimationController;
    Ref<ui::Text> FakeTitle;

    void PlayLoadingAnim();
    void StopLoadingAnim();
};

class CreditsScreenScript : public Component {
public:
    void GoBack();

private:
    void AtEnable() override { canClose_ = true; }
    void EachFrame() override;

    bool canClose_ = false;
};

}  // namespace runner
