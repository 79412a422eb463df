// Owns a visit to the runner: it starts the framework, keeps the score and the coins, opens and closes each run, and
// chooses the missions and offers that follow it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/config/secure_value.h"
#include "game/runner_platform/event_callback.h"
#include "game/runner_platform/save/zentavo_save_manager.h"

class AudioSource;

namespace runner {

class BrammGacha;
class BrammSelectMenuController;
class GameViewScript;
class HomeMenuController;
class MenuTransitionsController;
class OptionsScreenManager;
class PoppingTextScript;
class RewardPopup;
class ScoreCardScript;
struct Offer;

struct LeaderboardDefinition {
    std::string Id, AndroidId, AppleId;
};

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    // How many runs in a row have ended with next to no score, since the game started.
    static inline int AutoReplayTutoPopupCounter = 0;
    // As the game shuts down.
    static void ForgetTheRuns() {
        AutoReplayTutoPopupCounter = 0;
        lastMissionProgress_ = 0;
    }
    static constexpr float kCurrencyPopSeconds = 1.2f;

    // Set by the template.
    Ref<AudioSource> CoinSpendSound;
    Ref<ui::Text> CurrencyDisplay;
    Ref<PoppingTextScript> CurrencyPop;  // optional: makes the counter blink when it grows in sight
    Ref<HomeMenuController> HomeMenu;
    Ref<GameViewScript> GameView;
    Ref<ScoreCardScript> ScoreCard;
    Ref<OptionsScreenManager> OptionsScreen;
    Ref<BrammGacha> Gacha;
    Ref<BrammSelectMenuController> CharacterSelectionMenu;
    Ref<RewardPopup> RewardPopup_;
    Ref<MenuTransitionsController> menuController;
    std::vector<LeaderboardDefinition> LeaderboardDefList;

    SecureValue<int64_t> CurrentGameScore;
    bool runningTutorialMode = false;  // the tutorial has been asked for
    bool ConsumedVideoGift = false;    // on this score card
    const Offer* InstaBuyCharacterSpot = nullptr;
    Event<> OnCoinShopOpened, OnCoinShopClosed;

    // ---- The save
    static ZentavoGameSaveContainer& GetCurrentSave() { return ZentavoSaveManager::GameSaveContainer(); }
    static int GetHighScore() { return static_cast<int>(GetCurrentSave().HighScore); }
    static bool IsTutorialPlayed() { return ZentavoSaveManager::Progress().WasTutorialPlayed; }
    static bool DidAlreadyAutoReward() { return ZentavoSaveManager::Progress().DidAutoReward; }
    static bool IsCharacterOwned(std::string_view id);
    static bool ShouldDisplayTutoGacha();

    // ---- The tutorial
    bool TutorialModeIsOn() const { return runningTutorialMode || !IsTutorialPlayed(); }
    void SetTutorialModeIsOn(bool on);
    void ForceTutorialMode() { runningTutorialMode = true; }
    void EndTutorial();

    // ---- A run
    void StartaNewGame();
    bool IsContinueAvailable() const;
    // Both start the countdown, which ends in ResumeGame, and both use up the run's one continue.
    void HandleContinueGame();
    void HandleResumeGame();
    void ResumeGame();
    void InitiateGameEnd();
    void StopGame() { InitiateGameEnd(); }
    void ShowScoreCard(bool exitFromPause = false);
    // Brings in the score card and its music.
    void GameEndDisplayInterstitialCB();
    void ReturnToHomeMenu(bool playSwoosh);

    // ---- Coins and purchases
    void UpdateCurrencyDisplay();
    void SetCurrency(int64_t amount);
    void AddCurrency(int64_t amount, bool save);
    // False, and nothing is taken, when there are too few.
    bool SpendCurrency(int64_t amount, std::string_view itemType = {}, std::string_view itemId = {});
    // Shows the reward popup, and adds and saves the coins.
    void GiveCoinReward(int amount);
    void OpenCoinShop();
    void CloseCoinShop();
    void RestoreOffers(EventCallback callback);
    void OnOfferRestored(const Offer* offer);
    // Thanks the player and saves. The offer may be null.
    static void RecordRemoveAdsPurchase(const Offer* offer);

    // ---- Missions
    static void StartNewMission();
    // Counts when it is the current mission, and the context is empty or the mission's own.
    static void UpdateMission(std::string_view id, int value, bool absolute = false, std::string_view context = {});
    static bool IsMissionClaimable();
    static std::string MissionCaption();
    static TimeSpan MissionTimeLeft();

    // ---- The score card's offers
    const std::vector<SpotOfferTypes>& SpotOffersToDisplay() const { return spotOfferToDisplay_; }
    // Also counts the run as played, and renews a mission that has expired.
    std::vector<SpotOfferTypes> NextSpotOffer(bool exitFromPause);
    // -1 when it is not on offer.
    int GetIndexOfSpotOffer(SpotOfferTypes offer) const;
    void HandleSpotOffer(int slot);
    static TimeSpan NextPeriodicGift();
    static bool IsPeriodicGiftReady() { return NextPeriodicGift() <= TimeSpan(); }
    // Null when there is none.
    static const Offer* GetRandomPurchasableCharacter(bool unObtained);
    static bool AreAllCharsInOffersUnlocked();
    // Reports both signals that count the owned characters.
    static void ReportOwnedCharacters();
    void RewardedVideoDisplayFinishCallback(bool adDisplayed, bool rewardValidated);
    void OnRatingClosed(bool adDisplayed, bool rewardValidated);
    void OnRemoveAdsPurchaseComplete(bool purchased, const Offer* offer);
    static void OnInstaBuyCatComplete(bool purchased, const Offer& offer);

    // ---- The rest
    void ChangeLanguageTo(const std::string& languageCode);
    std::string GetLeaderboardPlatformId(std::string_view leaderboardId) const;
    static std::string GetRandomCompliment();
    // Whether this count of runs is one that is reported.
    static bool IsCountOfGamesInADimension(int64_t count);
    // How much longer the screen is than 16:9.
    static float GetAaspect();
    // The "range" that a score is reported in.
    static std::string ScoreBand(int64_t score);

private:
    static inline int64_t lastMissionProgress_ = 0;  // at the end of the previous run

    void AtCreation() override;
    void AtStart() override;
    void ZentavoInitializationComplete();
    // True when the mission's count has moved since the previous run.
    static bool ReportMissionProgress();
    void ClaimPeriodicGift();
    void ClaimMission();
    void OfferGacha();
    void RefreshOfferBar(SpotOfferTypes offer);

    // The amount that the counter last showed in sight, so that coins won out of it pop once it shows again.
    std::optional<int64_t> shownCurrency_;
    Color currencyInk_;  // the counter's colour when it does not blink
    Tween currencyPopEnd_;
    bool usedContinueForCurrentGame_ = false;
    int countOfGamesInSession_ = 0;
    std::vector<SpotOfferTypes> spotOfferToDisplay_;
    EventCallback restorePurchasesComplete_;
};

}  // namespace runner
