// The runners that the player can choose: a carousel of their figures, dragged sideways with the finger, with the
// buttons to play, buy and draw one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/event_callback.h"

class Animator;
class AudioSource;
class Camera;
class Sprite;
struct PurchaseCallback;

namespace runner {

class BitmapDigitDisplay;
class CharacterScript;
class SharePhotoScript;
struct GameProgressData;

inline constexpr auto kSlotTemplate = "CharacterShopElement";

// One slot of the carousel; with UpdateOnActivate it shows the selected runner wherever it is.
class BrammShopElement : public Component {
public:
    Ref<Object> CharacterRoot;
    Ref<Object> Lock;  // may be missing
    bool UpdateOnActivate = false;

    // False, and no figure, for a runner without a template.
    bool Init(const std::string& charID, bool locked);
    bool Locked() const;
    void SetLocked(bool locked);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    void UpdateAnim();
    void Clear();
    void SwapCat();
    void SwapCat(const std::string& newId);

    const Ref<Object>& CatSceneObject() const { return character_; }
    const Ref<runner::CharacterScript>& CharacterScript() const { return characterScript_; }
    const std::string& Shown() const { return selectedCharacter_; }

private:
    void AtEnable() override;

    Ref<Object> character_;
    Ref<runner::CharacterScript> characterScript_;
    std::string selectedCharacter_;
    bool selected_ = false;
    Tween swapSequence_;
};

class BrammSelector : public Component, public ui::PressHandler {
public:
    // Set by the template.
    Ref<Object> GameplayRoot, CharacterSelectRoot, CharactersRoot, BGRoot;
    Ref<Camera> SelectorCamera;
    Ref<Object> GachaButton, PlayButton, InstaBuyButton;
    Ref<ui::Text> InstaBuyPrice, DisplayText;
    Ref<ui::ButtonWidget> ShareButton;
    Ref<runner::SharePhotoScript> SharePhotoScript;
    Ref<AudioSource> TickSound;
    Ref<BitmapDigitDisplay> GachaPrice;
    float SpaceBetweenCharacters = 1;

    bool AnimMode = false;
    int SelectedcharIndex = -666;
    int TargetCharIndex = 0;

    void OnPlayButtonClicked();
    void OnBuyclicked(EventCallback callback);
    void OnPurchaseComplete(bool purchased, const Offer* offerPurchased);
    void OnShareClicked();
    void UpdateButtons();
    void UpdateLockedCats(const GameProgressData& save);
    int GetCharIndex(std::string_view id) const;
    static void ApplyFriction(float frictionFactor, float& speedValue);

    void OnPointerDown(ui::PointerEvent& event) override;
    void OnPointerUp(ui::PointerEvent&) override { mouseDown_ = false; }

    int Count() const { return static_cast<int>(charactersObjects_.size()); }
    BrammShopElement& Slot(int index) const;
    const Offer& SlotOffer(int index) const { return charactersOffers_.at(index); }

private:
    void AtStart() override;
    void AtEnable() override;
    void AtDisable() override;
    void EachFrame() override;
    void ShowWhetherGachaIsAffordable();
    std::optional<float> PointerX(Vec2 screen) const;
    int NearestSlot(float x) const;
    void Move(float x);
    void Enter();

    std::vector<Ref<Object>> charactersObjects_;
    std::vector<Offer> charactersOffers_;
    bool mouseDown_ = false;
    float xAtDown_ = 0, sliderXAtDown_ = 0, sliderSpeed_ = 0;
    EventCallback onCatPurchaseComplete_;
    bool started_ = false;
    std::optional<Sun> sunBeforeEntering_;  // put back when the screen closes
};

class BrammSelectMenuController : public Component {
public:
    Ref<Object> Banner, ButtonsHolder, CharacterName;
    Ref<BrammSelector> CharactersManager;
    Ref<ui::CounterWidget> Balance;  // the coins, so that a draw that cannot be paid is plain
    bool IsClosable = true;

    void PlayWithSelectedCharacter();
    void PurchaseSelectedCharacter();
    void OnPurchaseComplete() { IsClosable = true; }
    void GoToHomeMenu();
    void ShareCharacter();
    void GotoGacha();
    void HideUIForRewardPopup() { ShowUI(false); }
    void ShowUIAfterRewardPopup() { ShowUI(true); }

private:
    void AtEnable() override;
    void AtDisable() override { IsClosable = false; }
    void EachFrame() override;
    void ShowUI(bool show);

    Tween balanceShake_;
};

// A runner in a panel of the interface, as the score card's offer shows one.
class CharacterUIDisplayer : public Component {
public:
    Ref<Object> CharacterRoot;

    void Init(const std::string& chracterName);
    void CleanDisplayer();

private:
    Ref<Object> character_;
    Ref<Animator> characterAnimator_;
};

struct SpecialCharacterSprite {
    Ref<Sprite> Sprite;
    std::string Char;
};

// The run's world comes back once neither the carousel's scene nor the machine's shows.
void RegisterMenuScene(const Ref<Object>& scene);
void ShowRunUnlessAMenuSceneShows(Component& asker, const Ref<Object>& run);

struct CharacterSelectParts {
    BrammSelectMenuController& menu;
    BrammSelector& selector;
};

// The scene of the carousel, far from the run's, and its page of the interface. Both are hidden at first.
CharacterSelectParts BuildCharacterSelect(Object& page, Object& world);

}  // namespace runner
