// The card after a run: its points, the best score, up to two offer bars and the ways back home.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/config/secure_value.h"
#include "game/runner_platform/save/game_progress_data.h"

namespace runner {

class BitmapDigitDisplay;
class ButtonBehaviour;
class CharacterUIDisplayer;
class PieGauge;
class ProgressBar;
class TimerText;
struct Offer;

// One offer of the score card.
class SpotOfferBar : public Component {
public:
    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kAppearDrop = 100;

    // Set by the template.
    Ref<ui::Element> ItemsHolder;
    Ref<Object> TutoHand, TickedImg, MissionTimerHolder, CharacterDisplayHolder;
    Ref<ui::Text> BarText;
    Ref<ui::ButtonWidget> BarButton;
    Ref<ButtonBehaviour> BarButtonBehavior;
    Ref<ui::Image> ButtonImage;
    std::array<std::string, 7> ButtonsDownSprites;  // by offer kind
    Ref<BitmapDigitDisplay> CoinPrice, MissionObjectiveDisplay, MissionTimeDisplay;
    Ref<PieGauge> MissionGauge;        // optional: the share of the mission's time that is left
    Ref<ProgressBar> MissionProgress;  // optional: how far the mission's count has come
    Ref<TimerText> GiftTimer;          // optional: counts the wait for the next gift down on the bar's text
    Ref<Object> MissionProgressHolder;

    Event<SpotOfferBar&> OnOfferClicked;

    int CurrentOffer() const { return currentOffer_; }

    void SetSpotOffer(SpotOfferTypes offer, bool firstInit);
    void SetHidden();
    void AnimiateAppearance();
    void EnableTutoHand();
    void OfferButtonClicked();
    void ResetOfferBar();
    void TickOfferBar();
    void SetDisabled(const std::string& message);
    void SetOffer(const Offer& offer);

    // The mission's time left, as "x10:00": hours and minutes, the minutes rounded up.
    static std::string MissionTimerText(TimeSpan left);
    static float MissionTimeShare(TimeSpan left);
    // The share of the mission's count that is done, from 0 to 1.
    static float MissionShare(const GameProgressData& progress);

private:
    void SetInteractable(bool interactable, bool greys = true);

    int currentOffer_ = -1;
};

class ScoreCardScript : public Component {
public:
    // Set by the template.
    Ref<Object> Background, TopPanel, ButtomPanel, ButtomButtonsHolder;
    Ref<BitmapDigitDisplay> ScoreDisplay;
    Ref<ui::Text> ScoreSubText;
    std::array<Ref<SpotOfferBar>, 2> SpotOfferBars;
    Ref<CharacterUIDisplayer> CharacterDisplayer;  // optional

    bool IsClosable = false;  // by the back key

    void Init(int score, bool newHighScore, int currentHighScore);
    void InitSpotOffer(int offerIndex, bool firstInit);
    void AnimateSpotOffer(int idx);
    // The card has come in.
    void CheckAutoOpenSpotOffer();
    void HideScoreCard() { ShowPanels(false); }
    void DisplayScoreCard() { ShowPanels(true); }
    void ShowButtomButtons();
    void HideButtomButtons();
    // Both go home behind an interstitial; BackToHome waits for it to close.
    void BackToGame();
    void BackToHome();
    void OpenPlatformAchievements();
    // Shows the runner on offer in the bar of the BuyCharacter offer, which no card chooses at present.
    void SetupDisplayCharacter();
    int LastScore() const { return lastScore_.Value(); }

private:
    void AtStart() override;
    void AtDisable() override;
    void EachFrame() override;
    void ShowPanels(bool shown);
    void OnOfferClicked(SpotOfferBar& bar);
    void LeaveBehindAd(std::string_view placement, bool afterClose);

    SecureValue<int> lastScore_;
    bool leaving_ = false;  // the way home has been asked for
};

}  // namespace runner
