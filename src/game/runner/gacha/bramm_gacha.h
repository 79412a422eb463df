// The lucky draw: coins buy a random runner, revealed by a machine whose doors swing open between two torches. One draw
// may be exchanged for another, for a video unless ads are removed.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

class Animator;
class AudioSource;

namespace runner {

class ButtonBehaviour;
class GamePlayScript;
class SharePhotoScript;

class BrammGacha : public Component {
public:
    // Set by the template.
    Ref<ButtonBehaviour> ReRollOnBTN_wad, ReRollOnBTN_free;
    Ref<Object> GameSceneObject, GachaSceneObject;
    Ref<Animator> GachaAnimatior;
    Ref<Object> CharacterRoot;
    Ref<runner::SharePhotoScript> SharePhotoScript;
    Ref<ui::Text> CatName, CatOwned;
    Ref<ui::Text> RerollTextWAD, RerollTextFree;
    Ref<ui::Image> OKButtonImage, ReRollOnBTN_wadImage, ReRollOnBTN_freeImage;
    // Faded with the buttons, so that neither a label nor the runner's name shows before the doors open.
    std::vector<Ref<ui::Group>> RevealedGroups;
    Ref<GamePlayScript> Gameplay;  // whose fog darkens while the machine shows

    // Null when nothing could be drawn: with no runner to draw, the gacha neither opens nor costs anything.
    static bool CanDraw();
    // Draws the runner that a paid draw gives and records it in the save, which the payment then writes with it: a
    // kill before the machine has opened must not take the coins and leave the runner out. The machine shows it.
    void DrawAhead();
    void InitGacha(bool reRoll);
    void OnGachaDisplayed() { isClosable_ = true; }
    void OnOKClicked();
    void OnShareClicked();
    void OnChangeClicked();
    void Reroll();
    void AdFinishedCallback(bool adDisplayed, bool rewardValidated);
    void HideUI(bool hide);

    const std::string& Given() const { return charcaterGiven_; }
    bool GivenWasOwned() const { return givenCharIsOwned_; }
    bool IsClosable() const { return isClosable_; }

private:
    void AtEnable() override;
    void AtDisable() override;
    void EachFrame() override;
    Routine RebindAndStartAfterNextFrame();
    static std::vector<std::string> Eligible();
    static bool OpenedForADraw();
    // Picks and records a runner; false when there is none to draw.
    bool Draw(bool reRoll);
    void ShowRevealed(bool show);

    std::string charcaterGiven_;
    std::string lastCharGiven_;
    std::vector<Tween> revealFades_;
    bool givenCharIsOwned_ = false;
    bool drawnAhead_ = false;
    bool isClosable_ = false;
};

// On the machine: the light, the quake and the torches that its clips ask for.
class GachaAnimScript : public Component {
public:
    Color ambientLight{0, 1, 1, 1};  // driven by the clips
    Ref<AudioSource> TorchSound, DoorSound;
    Ref<Object> CameraQuakeRoot;
    Ref<BrammGacha> Gacha;

    GachaAnimScript();
    void OpenDoor();
    void LightTorch();
    void EndOfAnim();

private:
    void AtEnable() override;
    void AtDisable() override;
    void EachFrame() override;
    bool PlaysForward() const;

    Color lastSetColor_{0, 1, 1, 1};
};

struct GachaParts {
    BrammGacha& gacha;
    Object& page;
};

// The machine's scene, far from the run's, and its page of the interface. Both are hidden at first.
GachaParts BuildGacha(Object& page, Object& world);

}  // namespace runner
