/*
 * Turns requests for another screen into triggers for the one animator that the screens share, and
 * passes the events its clips raise on to the parts they concern. A request first readies the page
 * it leads to and then sets the trigger, with or without the transition sound. Events come back by
 * name through the listeners set up in the constructor. Each frame also carries two things from
 * the animator to the outside: the clip-driven music pitch, and the place of the audio ad's badge.
 * The parts are references that the template fills in, so they are checked before use.
 */
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/gacha/bramm_gacha.h"

#include "base/log.h"
#include "engine/animation/animated_value.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/built.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {

namespace {

// Registers the field under the name by which clips address it; without this they could not drive
// the pitch.
const AnimatedValueRegistration kMusicPitch(AnimatedField<&MenuTransitionsController::MusicPich>("MusicPich"));

}  // namespace

// These names are the link to the clips: a handler runs when an event of exactly that name
// arrives, so a rename has to be made on both sides. The spot offer's event also carries its index
// as a number, which is cut to an int.
MenuTransitionsController::MenuTransitionsController() {
    Listen("OnTransitionToGameEnd", [this](const Message&) { OnTransitionToGameEnd(); });
    Listen("OnTransitionOutOfGame", [this](const Message&) { OnTransitionOutOfGame(); });
    Listen("ArrivedOnScoreCard", [this](const Message&) { ArrivedOnScoreCard(); });
    Listen("AnimateSpotOfferOnScoreCard",
           [this](const Message& event) { AnimateSpotOfferOnScoreCard(static_cast<int>(event.number)); });
    Listen("ResetGameplay", [this](const Message&) { ResetGameplay(); });
    Listen("OnGachaReRollEvent", [this](const Message&) { OnGachaReRollEvent(); });
}

void MenuTransitionsController::AtCreation() {
    Every("OnShowAdAudio", kAdAudioSeconds, kAdAudioSeconds, [this] { OnShowAdAudio(); });
}

void MenuTransitionsController::OnShowAdAudio() { AdAudioHelper::show(object.Get<ui::Canvas>(), adAudio); }

void MenuTransitionsController::EachFrame() {
    PlaceAdAudio();
    // The pitch is written when the clips have changed it, not in every frame, so a pitch set
    // elsewhere lasts until the next change. Both values start at 1, so nothing is written at
    // first.
    if (MusicPich == lastSetMusicPich_) return;
    lastSetMusicPich_ = MusicPich;
    if (Music) Music->pitch = MusicPich;
}

void MenuTransitionsController::PlaceAdAudio() {
    const bool inRun = AnimController && AnimController->CurrentState(0).Is("GameScreen");
    // The flag starts as false, for the menus, so the badge is first moved here on entering a run.
    // While there is no badge the flag stays as it is, and one that is set during a run is still
    // moved to its place there.
    if (!adAudio || inRun == adAudioInRun_) return;
    adAudioInRun_ = inRun;
    ui::placing::At(*adAudio, ui::TopRight, inRun ? kAdAudioInRun : kAdAudioOnMenus);
    AdAudioHelper::updatePos(object.Get<ui::Canvas>(), adAudio);
}

void MenuTransitionsController::SetTrigger(std::string_view trigger) {
    if (AnimController) AnimController->SetTrigger(trigger);
}

void MenuTransitionsController::Swoosh(std::string_view trigger) {
    if (ScreenTransitionSound) ScreenTransitionSound->Play();
    SetTrigger(trigger);
}

// ---- Screen changes

void MenuTransitionsController::GoToOptionsMenu(bool startOnMainScreen) {
    if (OptionsScreen) {
        // Set before the screen is switched on, so that the choice is already there when it wakes.
        OptionsScreen->StartOnMain = startOnMainScreen;
        OptionsScreen->object.SetActive(true);
    }
    SetTrigger("GoToOptions");
}

void MenuTransitionsController::GoToSelectCat() {
    if (SelectCatScreen) SelectCatScreen->SetActive(true);
    Swoosh("GoToSelectCat");
}

void MenuTransitionsController::GoToCoinShop() {
    if (CoinShopScreen) CoinShopScreen->SetActive(true);
    Swoosh("GoToCoinShop");
}

void MenuTransitionsController::GoToScoreCard() {
    if (ScoreCardMenu) ScoreCardMenu->DisplayScoreCard();
    SetTrigger("GoToScoreCard");
}

void MenuTransitionsController::GoToGame() {
    Log::Info("Go to game");
    SetTrigger("GoToGame");
    // The level is built for the tutorial if that mode is on, unlike in ResetGameplay, which
    // builds an ordinary one.
    if (Gameplay) Gameplay->BuildLevel(GameManager::Instance->TutorialModeIsOn());
}

void MenuTransitionsController::GoToHomeMenu(bool playSwoosh) {
    if (Gameplay) Gameplay->ResetCharacterAnimation();
    // The way home slides the card away. From any other page there is no card to see, and its clip would flash an
    // empty one.
    const bool fromCard = AnimController && AnimController->CurrentState(0).Is("ScoreCardScreen");
    // The state was read before the trigger below is set, while the animator still reports the
    // page being left.
    if (ScoreCardMenu && !fromCard) {
        ScoreCardMenu->HideScoreCard();
        ScoreCardMenu->HideButtomButtons();
    }
    if (playSwoosh) {
        Swoosh("GoToHome");
    } else {
        SetTrigger("GoToHome");
    }
    Log::Info("Home");
}

bool MenuTransitionsController::GoToCatGatcha() {
    // With nobody to draw, as after a configuration that failed to load, the gacha neither opens nor costs.
    if (!BrammGacha::CanDraw()) return false;
    // The runner is drawn before the coins are spent, so that the save that spends them keeps it too.
    const bool affordable = GameManager::GetCurrentSave().CurrencyAmount >= Config().GachaPrice;
    // With a price of 100, a player with 99 coins fails the test above: nobody is drawn,
    // SpendCurrency is not called, and the transition sound is the whole response. With 100 coins
    // the draw comes first, then the payment, and the gacha opens if the payment succeeds.
    if (affordable && GachaPanel) GachaPanel->DrawAhead();
    if (!affordable || !GameManager::Instance->SpendCurrency(Config().GachaPrice, "CharacterGacha", "CharacterGacha")) {
        if (ScreenTransitionSound) ScreenTransitionSound->Play();
        return false;
    }
    Swoosh("GoToCatGatcha");
    return true;
}

// The way back follows the animator's current state, not a history of visited pages. The gacha
// returns to the character page, and that page and the options return home. In other states, such
// as a run or the score card, nothing happens.
void MenuTransitionsController::GoBack() {
    if (!AnimController) return;
    const AnimatorStatus state = AnimController->CurrentState(0);
    if (state.Is("HomeScreen")) {
        Log::Info("Nothing to do here unless ask if want to leave game for android users.");
    } else if (state.Is("OptionsScreen")) {
        GoToHomeMenu(false);
    } else if (state.Is("SelectCatScreen")) {
        GoToHomeMenu(true);
    } else if (state.Is("CatGatchaScreen")) {
        GoToSelectCat();
    }
}

// ---- Raised by the clips

void MenuTransitionsController::OnTransitionToGameEnd() {
    if (GameView) GameView->OnGameViewFinishedTransition();
}

void MenuTransitionsController::OnTransitionOutOfGame() {
    if (GameView) GameView->OnGameExit();
}

void MenuTransitionsController::ArrivedOnScoreCard() {
    if (ScoreCardMenu) ScoreCardMenu->CheckAutoOpenSpotOffer();
}

void MenuTransitionsController::AnimateSpotOfferOnScoreCard(int index) {
    if (ScoreCardMenu) ScoreCardMenu->AnimateSpotOffer(index);
}

void MenuTransitionsController::ResetGameplay() {
    if (Gameplay) Gameplay->BuildLevel(false);
}

void MenuTransitionsController::OnGachaReRollEvent() {
    // The panel is set up again when the clip raises this event, not when GachaReRoll sets the
    // trigger.
    if (GachaPanel) GachaPanel->InitGacha(true);
}

}  // namespace runner
