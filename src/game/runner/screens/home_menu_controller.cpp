/*
 * Runs the home screen, from which a player starts a run, replays the tutorial or leaves for the
 * main game, along with the loading mark and the credits. New runs go through the GameManager, and
 * a replay differs only in switching tutorial mode on beforehand. A static counter of poor runs
 * decides on enabling whether the tutorial popup opens by itself. The static title functions need
 * no screen: one makes up a subtitle from word lists, the other shapes a label around it.
 */
#include "game/runner/screens/home_menu_controller.h"

#include <array>

#include "base/random.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "game/ads/ads_helper.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/services/fir_helper.h"
#include "game/startup/modes/application_manager.h"

namespace runner {

namespace {

// Each placeholder stands at most once in a pattern, and its spelling has to match the one that
// GenerateSubTitle replaces.
constexpr std::array kSubtitlePatterns{
    "and the (adj) (object)",
    "and the (adj) (object) of (qualifier)",
    "and the (object) of (qualifier)",
    "and the (subject) of the (object) of (qualifier)",
    "and the (subject) of the (adj) (object)",
    "and the (subject) of the (adj) (object) of (qualifier)",
};
constexpr std::array kSubjects{"Fate",    "Destiny",  "Curse",     "Fear",     "Shadow",   "Plague",
                               "Raiders", "Escape",   "Descent",   "Treasure", "Return",   "Pursuit",
                               "Legend",  "Prophecy", "Deception", "Abyss",    "Adventure"};
constexpr std::array kObjects{"Book",    "Temple",    "Desert",   "Mountain", "Volcano", "Jungle",  "Spirit",
                              "Pyramid", "Warrior",   "Scorpion", "Scarab",   "Skull",   "Ark",     "Armadillo",
                              "Crypt",   "Castle",    "Dragon",   "Fortress", "Wizard",  "Idol",    "Scepter",
                              "Sword",   "Ring",      "Sushi",    "Spear",    "Kings",   "Thieves", "Labrador",
                              "Cavern",  "Tamagochi", "GameBoy",  "Tweet",    "Gate",    "Toaster", "Lobster"};
constexpr std::array kQualifiers{"War",  "Doom",      "Hell",   "Glory",  "Jade", "Darkness", "Pixels",
                                 "Beer", "the Night", "Dreams", "Evil",   "Fire", "Ice",      "the Winds",
                                 "Fate", "Code",      "Shame",  "Wax",    "Goo",  "Poo",      "Fortune",
                                 "Love", "Danger",    "Fear",   "Destiny"};
// "Golden" is there twice, and so comes up twice as often.
constexpr std::array kAdjectives{"Golden", "Dark",  "Holy",  "Forbidden", "Crystal", "Haunted", "Mighty",
                                 "Green",  "Red",   "Pixel", "Voxel",     "Magic",   "Lost",    "Shining",
                                 "Jelly",  "Ninja", "Vegan", "Lava",      "Flying",  "Zombie",  "Golden"};

constexpr float kTitleHalfWidth = 470.5f;
// Narrowing goes on only above this. From 470.5 in steps of 10 the last try is 80.5, and the step
// back leaves 90.5 as the narrowest box.
constexpr float kTitleMinHalfWidth = 90;
constexpr float kTitleStep = 10;
constexpr float kOneLine = 89;
constexpr float kTwoLines = 178;

// Picks one word for the whole text, so a placeholder that stood twice would get the same word
// twice. Text without the placeholder comes back unchanged.
template <class Words>
std::string Fill(std::string text, std::string_view placeholder, const Words& words) {
    return ReplaceAll(text, placeholder, Random::Pick(words));
}

// Moves both sides evenly and keeps the vertical offsets. The layout is updated at once because
// the caller measures the text's height right afterwards, and that depends on the new width.
void SetHalfWidth(ui::Element& box, float halfWidth) {
    box.SetOffsets({-halfWidth, box.OffsetMin().y}, {halfWidth, box.OffsetMax().y});
    ui::UpdateLayouts();
}

}  // namespace

void HomeMenuController::AtEnable() {
    UpdateDisplay();
    // Has to come before the check at the end, which may open the popup again.
    if (TutoPopup) TutoPopup->SetActive(false);
    GameManager& manager = *GameManager::Instance;
    // Only switches the object on; the run itself starts later, when GameViewScript calls
    // StartPlay.
    if (manager.GameView && manager.GameView->GamePlay) manager.GameView->GamePlay->object.SetActive(true);
    // A player who keeps falling at the start is offered the tutorial again.
    if (GameManager::AutoReplayTutoPopupCounter >= kRunsBeforeSuggestingTutorial) SetTutorialModeAndPlay(true);
}

void HomeMenuController::StartNewGame() { GameManager::Instance->StartaNewGame(); }

void HomeMenuController::UpdateDisplay() {
    if (TapToPlayText) TapToPlayText->LocalizeText();
    if (GameManager::Instance) GameManager::Instance->UpdateCurrencyDisplay();
}

// Only opens the popup. Tutorial mode and the new run wait until the player agrees and
// ReplayTutorial is called.
void HomeMenuController::SetTutorialModeAndPlay(bool autoOpen) {
    if (autoOpen) {
        // Starts the count afresh, so the next suggestion needs another three poor runs, whatever
        // the player answers.
        GameManager::AutoReplayTutoPopupCounter = 0;
        AnalyticsManager::TrackDesign("SuggestReplayTutorial");
        FIRhelper::logEvent("suggest_replay_tutorial");
    }
    if (TutoPopup) TutoPopup->SetActive(true);
}

void HomeMenuController::CancelReplayTotorial() {
    if (TutoPopup) TutoPopup->SetActive(false);
}

void HomeMenuController::ReplayTutorial() {
    GameManager::AutoReplayTutoPopupCounter = 0;
    if (TutoPopup) TutoPopup->SetActive(false);
    // Goes before StartNewGame, since the game view reads the mode to choose between the lessons
    // and an ordinary run.
    GameManager::Instance->SetTutorialModeIsOn(true);
    FIRhelper::logEvent("replay_tutorial");
    AnalyticsManager::TrackDesign("TutorialReplay");
    StartNewGame();
}

void HomeMenuController::EachFrame() {
    if (!TutoPopup || !TutoPopup->IsActiveSelf() || !canClosePopup_ || !Input::KeyReleased(Key::Escape)) return;
    TutoPopup->SetActive(false);
    // Escape is ignored for half a second after closing the popup, so a quick second press does
    // not close it again if it has just reopened.
    canClosePopup_ = false;
    CallbackInvoker::Instance->InvokeCallback(Bind(this, &HomeMenuController::ReEnableClose), {},
                                              kReEnableCloseSeconds);
}

void HomeMenuController::ReEnableClose(const std::any& /*param*/) { canClosePopup_ = true; }

void HomeMenuController::OnExitGamePopupClosed(const std::any& /*param*/) { canClosePopup_ = true; }

void HomeMenuController::OnloadWelCome() {
    // The runner is destroyed on the way, so the application manager, which outlives it, does the work.
    ApplicationManager& application = *ApplicationManager::Instance;
    // The manager is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, whereas captures belong to the lambda, a temporary that is gone by the time
    // the routine continues after its wait.
    application.Start([](ApplicationManager* manager) -> Routine {
        // A second request during loading stops here, before it touches the banner or unloads
        // anything.
        if (manager->IsLoading()) co_return;
        if (AdsHelper::Instance) AdsHelper::Instance->hideBanner(0, false);
        // Lets the current frame finish before the runner's objects are destroyed, among them the
        // one whose method started this.
        co_await EndOfFrame();
        manager->UnloadGame(false);
        manager->OnShowWelcome();
        if (AdsHelper::Instance) {
            AdsHelper::Instance->showFull("load_welcome", 99);
        }
    }(&application));
    FIRhelper::logEvent("kestrow_exit");
}

// The pattern "and the (subject) of the (object) of (qualifier)" may become "and the Fate of the
// Idol of Doom". Some words are in two lists, so "Fate" can turn up twice in one title.
std::string HomeMenuController::GenerateSubTitle() {
    std::string title = Random::Pick(kSubtitlePatterns);
    title = Fill(title, "(subject)", kSubjects);
    title = Fill(title, "(object)", kObjects);
    title = Fill(title, "(qualifier)", kQualifiers);
    return Fill(title, "(adj)", kAdjectives);
}

void HomeMenuController::SetFakeTitle(ui::Text& text, const std::string& defaultText) {
    ui::Element& box = text.element;
    bool first = true;
    // Tries the given text first, at full width, and makes up new ones until one is no higher than
    // two lines.
    do {
        text.SetText(first && !defaultText.empty() ? defaultText : GenerateSubTitle());
        first = false;
        SetHalfWidth(box, kTitleHalfWidth);
    } while (text.PreferredHeight() > kTwoLines);
    // Text this low has nothing to gain from a narrower box and keeps the full width.
    if (text.PreferredHeight() < kOneLine) return;

    float halfWidth = kTitleHalfWidth;
    while (halfWidth > kTitleMinHalfWidth && text.PreferredHeight() < kTwoLines) {
        halfWidth -= kTitleStep;
        SetHalfWidth(box, halfWidth);
    }
    // The loop stops one step too far, at the first width where the text reaches the two-line
    // limit, or at the floor. If that happens at 300.5, the box ends at 310.5.
    SetHalfWidth(box, halfWidth + kTitleStep);
}

void LoadingMenu::PlayLoadingAnim() {
    if (!LoadingAnimationController) return;
    // The object has to be on before Play, as an animator that is switched off does not run.
    LoadingAnimationController->object.SetActive(true);
    LoadingAnimationController->Play("loading", 0);
}

// Switching the animator's object off stops it too.
void LoadingMenu::StopLoadingAnim() {
    if (LoadingAnimationController) LoadingAnimationController->object.SetActive(false);
}

void CreditsScreenScript::EachFrame() {
    if (canClose_ && Input::KeyReleased(Key::Escape)) GoBack();
}

void CreditsScreenScript::GoBack() {
    // Keeps another release of Escape from going back a second time while the screen is leaving;
    // enabling the screen allows it again.
    canClose_ = false;
    GameManager::Instance->menuController->GoToHomeMenu(true);
}

}  // namespace runner
