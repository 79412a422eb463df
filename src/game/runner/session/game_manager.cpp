/*
 * Leads the game from platform start to home menu, through a run to its score card, and keeps the
 * coins, best score and play counts in the save. One instance lives at a time, and it shows the
 * home menu only when the platform reports that it is ready. A run starts by clearing the score
 * and the used continue, and ends in ShowScoreCard, which updates the save before writing it. Coin
 * changes go through the methods here so that the display follows the saved amount.
 */
#include "game/runner/session/game_manager.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/fir_helper.h"

namespace runner {

namespace {

constexpr float kCameraSize = 17;
constexpr int kLowScore = 6;  // a run below this counts towards suggesting the tutorial again

// Play counts are reported only at these values: 5 and 10 are sent, 6 to 9 are not, and nothing is
// sent past 10000.
constexpr std::array<int64_t, 29> kPlayCountMilestones{1,    2,    3,    4,    5,    10,   20,   30,   40,   50,
                                                       100,  200,  300,  400,  500,  600,  700,  800,  900,  1000,
                                                       2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};

void ReportGameCount(const std::string& eventName, int64_t count) {
    AnalyticsManager::TrackDesign(eventName, {}, {{"Game-N", std::to_string(count)}});
}

const FrameTask kForgetTheRuns(FramePhase::ShutDown, GameManager::ForgetTheRuns);

}  // namespace

// Each upper bound belongs to its own band: 10 gives "0-10", 11 gives "10-20" and 301 gives
// "Over300".
std::string GameManager::ScoreBand(int64_t score) {
    if (score <= 10) return "0-10";
    if (score <= 20) return "10-20";
    if (score <= 30) return "20-30";
    if (score <= 50) return "30-50";
    if (score <= 100) return "50-100";
    if (score <= 150) return "100-150";
    if (score <= 200) return "150-200";
    if (score <= 300) return "200-300";
    return "Over300";
}

// ---- Creation

void GameManager::AtCreation() {
    // A second manager removes itself and leaves the first in place. The check in AtStart keeps it
    // from starting the platform again.
    if (Instance) {
        object.Destroy();
        return;
    }
    Instance = this;
}

void GameManager::AtStart() {
    if (Instance != this) return;
    ZentavoPlatform::Instance->InitPlatform(Bind(this, [this](const std::any&) { ZentavoInitializationComplete(); }));
    Log::Info(fmt::format("diror: gameplay screen soze w={}, h={}", Display::Width(), Display::Height()));
    if (const Ref<Camera> camera = Camera::Main()) camera->orthographicSize = GetAaspect() * kCameraSize;
}

void GameManager::ZentavoInitializationComplete() {
    Log::Info("GameManager received zt's end init");
    menuController->GoToHomeMenu(false);
    UpdateCurrencyDisplay();
}

// How much longer the screen is than 720 by 1280, whichever way it is held. A 1080 by 2400 screen
// gives 1.875 / 1.5 = 1.25, so AtStart sets the camera to 21.25 instead of 17: held upright, it
// sees the same width and more height.
float GameManager::GetAaspect() {
    const auto width = static_cast<float>(Display::Width());
    const auto height = static_cast<float>(Display::Height());
    const float shortSide = height > width ? width : height;
    const float longSide = height > width ? height : width;
    return (longSide / 1280) / (shortSide / 720);
}

// ---- The save

bool GameManager::IsCharacterOwned(std::string_view id) {
    const auto& owned = ZentavoSaveManager::Progress().OwnedCharacters;
    return std::ranges::find(owned, id) != owned.end();
}

bool GameManager::ShouldDisplayTutoGacha() {
    return !ZentavoSaveManager::Progress().TutoGachaDisplayed && GetCurrentSave().CurrencyAmount >= Config().GachaPrice;
}

// ---- The tutorial

void GameManager::SetTutorialModeIsOn(bool on) {
    runningTutorialMode = on;
    if (GameView && GameView->GamePlay) GameView->GamePlay->ForceRebuild = on;
}

void GameManager::EndTutorial() {
    runningTutorialMode = false;
    GameProgressData& progress = ZentavoSaveManager::Progress();
    // Only the first finished tutorial writes the save; replays just leave tutorial mode.
    if (progress.WasTutorialPlayed) return;
    progress.WasTutorialPlayed = true;
    ZentavoPlatform::SaveGame(false);
}

// ---- A run

void GameManager::StartaNewGame() {
    CurrentGameScore = 0;
    usedContinueForCurrentGame_ = false;
    menuController->GoToGame();

    GameProgressData& progress = ZentavoSaveManager::Progress();
    // The count before this run keeps the very first start from being reported, although 1 is a
    // milestone. The second start is reported with a count of 2.
    const int64_t before = progress.StartedGames++;
    if (before != 0 && IsCountOfGamesInADimension(progress.StartedGames)) {
        ReportGameCount("StartedGame", progress.StartedGames);
    }
    FIRhelper::logEvent("kestrow_start_game");
}

// One continue per run, and only from the configured score up. A cost below 1 means that a
// rewarded video has to be available; with a cost in coins, whether the player can pay is not
// checked here.
bool GameManager::IsContinueAvailable() const {
    if (Config().ContinueCost.Value() < 1 && !ZentavoPlatform::IsRewardedVideoAvailible()) return false;
    if (usedContinueForCurrentGame_) return false;
    return CurrentGameScore.Value() >= Config().MinScoreToContinue;
}

void GameManager::HandleContinueGame() {
    usedContinueForCurrentGame_ = true;
    GameView->AnimTransitionToResume(false);
}

void GameManager::HandleResumeGame() {
    // A resume uses up the run's one continue just as HandleContinueGame does.
    usedContinueForCurrentGame_ = true;
    GameView->AnimTransitionToResume(true);
}

void GameManager::ResumeGame() {
    GameView->SetAnimationTrigger("AnimToPlayMode");
    GameView->ResumeGame();
}

void GameManager::InitiateGameEnd() {
    GameView->EndGame();
    GameView->SetAnimationTrigger("PlayMode");
}

void GameManager::ShowScoreCard(bool exitFromPause) {
    const int64_t score = CurrentGameScore.Value();
    ZentavoPlatform::ReportAchievementSignal("maxScore", static_cast<int>(score), true, false);
    ConsumedVideoGift = false;

    AnalyticsManager::TrackDesign("ScorePoints", static_cast<float>(score), {{"range", ScoreBand(score)}});
    ZentavoGameSaveContainer& save = GetCurrentSave();
    // Decided before the save changes, and an equal score is not a new best.
    const bool newHighScore = score > save.HighScore;
    if (newHighScore) {
        save.HighScore = score;
        AnalyticsManager::TrackDesign("NewHighScore", static_cast<float>(score));
    }
    // The leaderboard gets the best score, not this run's.
    ZentavoPlatform::SubmitScoreToLeaderBoard(static_cast<int>(save.HighScore), GetLeaderboardPlatformId("Main"));
    ++countOfGamesInSession_;
    spotOfferToDisplay_ = NextSpotOffer(exitFromPause);
    // Counts low runs in a row: scores of 3, 5 and 2 bring it to 1, 2 and 3, and a 6 sets it back
    // to 0.
    AutoReplayTutoPopupCounter = score < kLowScore ? AutoReplayTutoPopupCounter + 1 : 0;
    // The card is filled before GameEndDisplayInterstitialCB brings it on screen.
    ScoreCard->Init(static_cast<int>(score), newHighScore, static_cast<int>(save.HighScore));

    GameProgressData& progress = ZentavoSaveManager::Progress();
    ++progress.CompletedGames;
    if (IsCountOfGamesInADimension(progress.CompletedGames)) ReportGameCount("CompletedGame", progress.CompletedGames);
    // Comes after the best score and the count of completed games have changed, so that one save
    // holds both.
    ZentavoPlatform::SaveGame(false);
    GameEndDisplayInterstitialCB();
    FIRhelper::logEvent("kestrow_win");
}

void GameManager::GameEndDisplayInterstitialCB() {
    menuController->GoToScoreCard();
    if (SoundsManager::Instance) SoundsManager::Instance->PlayMusic(0);
}

void GameManager::ReturnToHomeMenu(bool playSwoosh) { menuController->GoToHomeMenu(playSwoosh); }

bool GameManager::IsCountOfGamesInADimension(int64_t count) {
    return std::ranges::find(kPlayCountMilestones, count) != kPlayCountMilestones.end();
}

// ---- Coins

void GameManager::UpdateCurrencyDisplay() {
    if (!CurrencyDisplay) return;
    const int64_t amount = GetCurrentSave().CurrencyAmount;
    CurrencyDisplay->SetText(std::to_string(amount));
    // An amount set while the display is hidden is not noted as shown, so coins won meanwhile
    // still pop at the first update after it appears.
    if (!CurrencyDisplay->object.IsActive()) return;
    // The normal colour is read once, on the first visible update, before a pop can have changed
    // it.
    if (!shownCurrency_) currencyInk_ = CurrencyDisplay->GetColor();
    // Only a rise pops: from 100 to 150 does, from 150 down to 120 does not, and neither does the
    // first amount shown.
    if (CurrencyPop && shownCurrency_ && amount > *shownCurrency_) {
        CurrencyPop->SetColor(currencyInk_, true);
        // A second gain during a pop starts the time afresh; otherwise the earlier timer would end
        // the new pop too soon.
        currencyPopEnd_.Kill();
        currencyPopEnd_ = Tween::DelayedCall(this, kCurrencyPopSeconds, [this] {
            if (CurrencyPop) CurrencyPop->SetColor(currencyInk_, false);
        });
    }
    shownCurrency_ = amount;
}

void GameManager::SetCurrency(int64_t amount) {
    GetCurrentSave().CurrencyAmount = amount;
    UpdateCurrencyDisplay();
}

void GameManager::AddCurrency(int64_t amount, bool save) {
    GetCurrentSave().CurrencyAmount += amount;
    // Without `save` the new amount stays in memory until something else writes the save.
    if (save) ZentavoSaveManager::SaveToDisk();
    UpdateCurrencyDisplay();
}

bool GameManager::SpendCurrency(int64_t amount, std::string_view /*itemType*/, std::string_view /*itemId*/) {
    ZentavoGameSaveContainer& save = GetCurrentSave();
    // A refusal changes nothing and plays no sound. An amount equal to the balance is accepted and
    // leaves 0.
    if (save.CurrencyAmount < amount) return false;
    if (CoinSpendSound) CoinSpendSound->Play();
    save.CurrencyAmount -= amount;
    // Written at once, so that spent coins do not come back if the game is closed right after.
    ZentavoSaveManager::SaveToDisk();
    UpdateCurrencyDisplay();
    return true;
}

// ---- The coin shop and restores

void GameManager::OpenCoinShop() {
    OnCoinShopOpened.Raise();
    if (ZentavoPlatform::IsInAppStoreAvailable()) {
        menuController->GoToCoinShop();
        return;
    }
    if (!ZentavoCanvas::Instance) return;
    // The message takes the shop's place, and closing it raises the closed event, so those who
    // heard the shop open also hear it close.
    ZentavoCanvas::Instance->ShowMessagePopup(
        "inappstore_unavailable", {.closeCallback = Bind(this, [this](const std::any&) { OnCoinShopClosed.Raise(); })});
}

void GameManager::CloseCoinShop() {
    OnCoinShopClosed.Raise();
    menuController->CloseCoinShop();
}

void GameManager::RestoreOffers(EventCallback callback) {
    // Kept until OnOfferRestored is called without an offer, which marks the end of the restore.
    restorePurchasesComplete_ = std::move(callback);
    ZentavoPlatform::Instance->RestoreNonConsumableOffers(
        Bind(this, [this](const Offer* offer) { OnOfferRestored(offer); }));
}

void GameManager::OnOfferRestored(const Offer* offer) {
    if (!offer) {
        CallOnce(restorePurchasesComplete_, std::any());
        return;
    }
    const std::string& id = offer->Id.Value();
    Log::Info(fmt::format("Restoring : {}", id));
    if (offer->Content.Value() == "Character") {
        Log::Info(fmt::format("Adding Character : {}", id));
        // A second restore must not own the same runner twice, which the counts of runners would then include.
        if (!IsCharacterOwned(id)) ZentavoSaveManager::Progress().OwnedCharacters.push_back(id);
    } else if (offer->Content.Value() == "RemoveAds") {
        ZentavoSaveManager::Progress().DisabledAds = true;
    }
    // Saved after each offer, so a restore that breaks off keeps what has already arrived.
    ZentavoSaveManager::SaveToDisk();
}

// ---- The rest

void GameManager::ChangeLanguageTo(const std::string& languageCode) {
    // The language changes first, because the screens below refresh their texts from it.
    ZentavoPlatform::ChangeLanguage(languageCode);
    if (HomeMenu) HomeMenu->UpdateDisplay();
    if (OptionsScreen) OptionsScreen->OnLanguageSelected();
}

std::string GameManager::GetLeaderboardPlatformId(std::string_view leaderboardId) const {
    const auto found = std::ranges::find(LeaderboardDefList, leaderboardId, &LeaderboardDefinition::Id);
    // An id that is not in the list gives the plain name "leaderboard" rather than an empty one.
    return found == LeaderboardDefList.end() ? "leaderboard" : found->AndroidId;
}

std::string GameManager::GetRandomCompliment() {
    const std::optional<int> count = TryParseInt(Localize("compliment_Count"));
    // The number of compliments is itself a localized text, so it can differ by language. The key
    // has two digits: 7 asks for "compliment_07". A count that is missing or below 1 leaves 0,
    // which asks for "compliment_00".
    int k = 0;
    if (count && *count >= 1) {
        k = Random::Range(1, *count + 1);
    } else {
        Log::Info("could not parse count of compliments list");
    }
    return Localize(fmt::format("compliment_{:02}", k));
}

}  // namespace runner
