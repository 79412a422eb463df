// Moves between the runner's screens. They share one canvas, whose animator switches them on and off and reports the
// key moments of each change; the clips are in assets/Clips/Runner/Screens.clips.
#pragma once

#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Animator;
class AudioSource;

namespace runner {

class BrammGacha;
class GamePlayScript;
class GameViewScript;
class OptionsScreenManager;
class ScoreCardScript;

class MenuTransitionsController : public Component {
public:
    static constexpr float kAdAudioSeconds = 10;
    // The audio ad's badge, from the top right corner: under the coins on the menus, and in a run level with the pause
    // button, above the track, where the hero runs past the corners below it.
    static constexpr Vec2 kAdAudioOnMenus{16, 144}, kAdAudioInRun{24, 40};

    // Set by the template.
    Ref<Animator> AnimController;
    Ref<OptionsScreenManager> OptionsScreen;
    Ref<GameViewScript> GameView;
    Ref<ScoreCardScript> ScoreCardMenu;
    Ref<BrammGacha> GachaPanel;
    Ref<GamePlayScript> Gameplay;
    Ref<AudioSource> ScreenTransitionSound, Music;
    // These open with their pages, and close themselves.
    Ref<Object> CoinShopScreen, SelectCatScreen;
    Ref<ui::Element> adAudio;

    float MusicPich = 1;  // driven by the clips

    MenuTransitionsController();

    void GoToOptionsMenu(bool startOnMainScreen);
    void GoToGame();
    void GoToHomeMenu(bool playSwoosh);
    void GoToSelectCat();
    // Takes the price, and stays where it is when the player cannot pay. True when the gacha opens.
    bool GoToCatGatcha();
    void GoToCoinShop();
    void CloseCoinShop() { Swoosh("CloseCoinShop"); }
    void GachaReRoll() { Swoosh("GachaReRoll"); }
    void GoToScoreCard();
    // One screen back, for the menus' back buttons.
    void GoBack();

    // ---- Raised by the clips
    void OnTransitionToGameEnd();
    void OnTransitionOutOfGame();
    void ArrivedOnScoreCard();
    void AnimateSpotOfferOnScoreCard(int index);
    void ResetGameplay();
    void OnGachaReRollEvent();

private:
    void AtCreation() override;
    void EachFrame() override;
    void SetTrigger(std::string_view trigger);
    void Swoosh(std::string_view trigger);
    void OnShowAdAudio();
    void PlaceAdAudio();

    float lastSetMusicPich_ = 1;
    bool adAudioInRun_ = false;
};

}  // namespace runner
