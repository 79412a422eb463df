/*
 * The page draws a runner, records it in the player's progress and reveals it with an animated
 * machine. Opening the page leads through InitGacha to Draw, unless DrawAhead has already drawn,
 * and then to the captions, the figure and the Reveal clip. An exchange goes through an
 * advertisement, or straight on where ads are removed, to Reroll, which takes back a new runner
 * before InitGacha(true) draws again. GachaAnimScript receives the machine's messages and passes
 * the hiding of buttons and the end of the animation back to the page.
 */
#include "game/runner/gacha/bramm_gacha.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animated_value.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {
namespace {

constexpr auto kGiven = "Bramm";  // the name of the drawn runner's figure under CharacterRoot
constexpr Color kFog = Color::Hex(0x293A2E);
constexpr Color kAmbient = Color::Hex(0x7166AA);

const AnimatedValueRegistration kAmbientLight(AnimatedField<&GachaAnimScript::ambientLight>("ambientLight"));

}  // namespace

// Every configured runner but the one that all players have, and only those with a figure, so that a draw always ends.
std::vector<std::string> BrammGacha::Eligible() {
    std::vector<std::string> ids;
    // A configuration without offers counts as an empty list, so CanDraw is then false.
    for (const Offer& offer : Config().Offers.value_or(std::vector<Offer>())) {
        const std::string id = offer.Id.Value();
        if (offer.Content.Value() == "Character" && id != kDefaultCharacter && Template::Find(id)) ids.push_back(id);
    }
    return ids;
}

bool BrammGacha::CanDraw() { return !Eligible().empty(); }

// The menus' clips also show this page for a moment while they leave it; only the gacha's own screen draws.
bool BrammGacha::OpenedForADraw() {
    // Without the menus there is no state to ask, and the page counts as opened for a draw.
    if (!GameManager::Instance || !GameManager::Instance->menuController) return true;
    const Ref<Animator> menus = GameManager::Instance->menuController->AnimController;
    return !menus || menus->CurrentState().Is("CatGatchaScreen");
}

void BrammGacha::AtEnable() {
    if (!OpenedForADraw()) return;
    Atmosphere::fog.color = kFog;
    Atmosphere::ambient = kAmbient;
    InitGacha(false);
}

void BrammGacha::AtDisable() {
    isClosable_ = false;
    if (GachaSceneObject) GachaSceneObject->SetActive(false);
    ShowRunUnlessAMenuSceneShows(*this, GameSceneObject);
}

// A first draw takes any runner; a draw after an exchange never gives the one it replaces, and gives one more chance
// at a runner not owned yet. With nobody else to draw, an exchange keeps the result.
bool BrammGacha::Draw(bool reRoll) {
    givenCharIsOwned_ = false;
    const std::vector<std::string> candidates = Eligible();
    if (candidates.empty()) {
        Log::Warning("There is no runner to draw");
        return false;
    }
    // An exchange with nobody else to draw keeps the result, which still cannot be exchanged again.
    const bool anyoneElse =
        std::ranges::any_of(candidates, [this](const std::string& id) { return id != lastCharGiven_; });
    // Without this branch the loop below would never end, as it refuses the last runner each time.
    // If Reroll has just taken that runner away, the code after the loop adds it again.
    if (reRoll && !anyoneElse) {
        charcaterGiven_ = lastCharGiven_;
    } else {
        int picks = 0;
        bool sameAsLast = false;
        bool ownedOnFirst = false;
        // A first draw goes round once. In an exchange of A, with B owned and C not, a first pick
        // of B is refused, but B is accepted on the second. If the first pick is A, the extra
        // chance is spent, and B may then follow.
        do {
            charcaterGiven_ = Random::Pick(candidates);
            sameAsLast = charcaterGiven_ == lastCharGiven_;
            ownedOnFirst = picks++ == 0 && GameManager::IsCharacterOwned(charcaterGiven_);
        } while (reRoll && (sameAsLast || ownedOnFirst));
    }

    lastCharGiven_ = charcaterGiven_;
    // Asked before the runner is added, or every result would count as already owned. The answer
    // chooses the caption and tells Reroll whether there is something to take back.
    givenCharIsOwned_ = GameManager::IsCharacterOwned(charcaterGiven_);
    GameProgressData& save = ZentavoSaveManager::Progress();
    if (!givenCharIsOwned_) save.OwnedCharacters.push_back(charcaterGiven_);
    save.TutoGachaDisplayed = true;
    save.SelectedCharacter = charcaterGiven_;
    return true;
}

// Makes the draw before the page opens. InitGacha(false) then shows this result instead of drawing
// a second time.
void BrammGacha::DrawAhead() { drawnAhead_ = Draw(false); }

void BrammGacha::InitGacha(bool reRoll) {
    if (GameSceneObject) GameSceneObject->SetActive(false);
    if (GachaSceneObject) GachaSceneObject->SetActive(true);
    // The exchange clears the flag, so a result drawn ahead is used for one opening only.
    const bool drawn = !reRoll && std::exchange(drawnAhead_, false);
    if (!drawn && !Draw(reRoll)) return;
    CatName->SetText(ToUpper(Localize(charcaterGiven_)));
    CatOwned->SetText(Localize(givenCharIsOwned_ ? "gacha_already_owned" : "gacha_new_character"));
    // Draw has already put the runner into the progress, so the save holds the result before the
    // reveal starts.
    ZentavoPlatform::SaveGame(false);

    // The old figure has to go before the new one takes the same name, so that one figure at most
    // answers to it.
    if (const Ref<Object> previous = CharacterRoot->FindChild(kGiven)) previous->DestroyNow();
    Object& figure = Template::Load(charcaterGiven_).Instantiate({.parent = CharacterRoot, .name = kGiven});
    if (const Ref<CharacterScript> script = figure.Get<CharacterScript>()) script->SetBoost(1);
    figure.SetLocalPosition({});
    figure.SetLocalRotation({});
    figure.SetLocalScale(1);

    // Hidden at once, not a frame later when the machine's clip starts, so that the name never shows early.
    if (GachaAnimatior) ShowRevealed(false);
    // One exchange for each draw: after InitGacha(true) both buttons stay disabled, even when a
    // video is ready.
    const bool canReroll = !reRoll && ZentavoPlatform::IsRewardedVideoAvailible();
    ReRollOnBTN_wad->object.SetActive(true);
    ReRollOnBTN_free->object.SetActive(false);
    ReRollOnBTN_wad->SetInteractable(canReroll);
    ReRollOnBTN_free->SetInteractable(canReroll);
    Start(RebindAndStartAfterNextFrame());
}

// InitGacha starts this as its last step; the clip begins at the end of that frame.
Routine BrammGacha::RebindAndStartAfterNextFrame() {
    co_await EndOfFrame();
    if (GachaAnimatior) GachaAnimatior->Play("Reveal", 0);
    co_await NextFrame();
}

void BrammGacha::OnChangeClicked() {
    // From here on the back key no longer accepts the result that is being exchanged.
    isClosable_ = false;
    if (AdsHelper::isRemoveAds()) return Reroll();
    if (ZentavoPlatform::Instance) {
        ZentavoPlatform::Instance->DisplayRewardedVideo(
            Bind(this, [this](bool displayed, bool validated) { AdFinishedCallback(displayed, validated); }));
    }
}

void BrammGacha::AdFinishedCallback(bool adDisplayed, bool rewardValidated) {
    Log::Info("-- Gacha ReRoll -- Received ad CB");
    // Three outcomes: a validated reward exchanges the runner, an advertisement shown without one
    // brings the message, and one that was never shown leaves the result as it is.
    if (rewardValidated) return Reroll();
    if (adDisplayed && ZentavoCanvas::Instance) ZentavoCanvas::Instance->ShowMessagePopup("cancelcontinue_message");
}

// The menus' clip calls InitGacha(true) when the machine has closed; without the menus, this does.
void BrammGacha::Reroll() {
    AnalyticsManager::TrackDesign("Reroll");
    if (GachaAnimatior) GachaAnimatior->SetTrigger("Rewind");
    // Only a runner that this draw added is taken back; one owned before stays with the player.
    if (!givenCharIsOwned_) {
        std::vector<std::string>& owned = ZentavoSaveManager::Progress().OwnedCharacters;
        if (const auto found = std::ranges::find(owned, charcaterGiven_); found != owned.end()) owned.erase(found);
    }
    if (GameManager::Instance) return GameManager::Instance->menuController->GachaReRoll();
    // The wait leaves time for the Rewind that was triggered above.
    After(0.6f, Bind(this, [this] { InitGacha(true); }));
}

// The runner has been in the progress since Draw, so accepting only reports the new count and
// leaves the page.
void BrammGacha::OnOKClicked() {
    isClosable_ = false;
    const size_t count = ZentavoSaveManager::Progress().OwnedCharacters.size();
    AnalyticsManager::TrackDesign("CharacterUnlocked", static_cast<float>(count),
                                  {{"CountOfCharacters", ToText(count)}});
    GameManager::ReportOwnedCharacters();
    if (!GameManager::Instance) return object.SetActive(false);
    GameManager::Instance->menuController->GoToSelectCat();
}

void BrammGacha::OnShareClicked() {
    if (SharePhotoScript) SharePhotoScript->ShareCharacter(charcaterGiven_);
}

void BrammGacha::EachFrame() {
    if (isClosable_ && !BehaviourPopup::APopIsDisplayed && BackKeyReleased()) {
        // Cleared first, so that one release of the key accepts the result once.
        isClosable_ = false;
        OnOKClicked();
    }
}

// While the buttons are faded out they take no touches either, so that a double tap cannot pay twice.
void BrammGacha::HideUI(bool hide) {
    const float alpha = hide ? 0 : 1;
    for (const Ref<ui::Text>& caption : {RerollTextWAD, RerollTextFree}) {
        if (!caption) continue;
        // A behaviour may sit on the caption itself or somewhere above it, so both places are
        // searched. Its greying and alpha switches follow the visibility of the caption.
        for (const Ref<ButtonBehaviour>& behaviour :
             {caption->object.Get<ButtonBehaviour>(), caption->object.Parent()->GetInParents<ButtonBehaviour>()}) {
            if (!behaviour) continue;
            behaviour->AllowGreying = !hide;
            behaviour->AllowAlphaText = !hide;
        }
        caption->SetAlpha(alpha);
    }
    for (const Ref<ui::Image>& image : {OKButtonImage, ReRollOnBTN_wadImage, ReRollOnBTN_freeImage}) {
        if (!image) continue;
        image->SetAlpha(alpha);
        if (const Ref<ui::ButtonWidget> button = image->object.GetInParents<ui::ButtonWidget>())
            button->SetEnabled(!hide);
    }
    ShowRevealed(!hide);
}

void BrammGacha::ShowRevealed(bool show) {
    // A fade-in still running would bring a group back after it has been hidden.
    for (Tween& fade : revealFades_) fade.Kill();
    revealFades_.clear();
    for (const Ref<ui::Group>& group : RevealedGroups) {
        if (!group) continue;
        // Touches are switched at once in both directions; only the appearance takes a quarter of
        // a second.
        group->interactable = show;
        if (show) {
            revealFades_.push_back(TweenAlpha(*group, 1, 0.25f));
        } else {
            group->SetAlpha(0);
        }
    }
}

// ---- The machine

GachaAnimScript::GachaAnimScript() {
    Listen("OpenDoor", [this](const Message&) { OpenDoor(); });
    Listen("LightTorch", [this](const Message&) { LightTorch(); });
    Listen("EndOfAnim", [this](const Message&) { EndOfAnim(); });
    Listen("HideUI", [this](const Message& message) {
        // The number carries the choice: anything but 0 hides the buttons, and 0 shows them.
        if (Gacha) Gacha->HideUI(message.number != 0);
    });
}

void GachaAnimScript::AtEnable() {
    // Forgets the colour set last time, so that the next frame applies the animated light again
    // even if it has not changed since.
    lastSetColor_ = {0, 1, 1, 1};
    if (Gacha && Gacha->Gameplay) Gacha->Gameplay->FadeMusicFrequency(true, 3);
}

void GachaAnimScript::AtDisable() {
    if (Gacha && Gacha->Gameplay) Gacha->Gameplay->FadeMusicFrequency(false, 0.5f);
}

void GachaAnimScript::EachFrame() {
    // Compared with the last colour applied, not with the last frame's, so a slow change still
    // adds up until it passes the limit. The limit is on the squared distance: 1e-10 means
    // 0.00001.
    const Vec4 change = ambientLight.ToVec4() - lastSetColor_.ToVec4();
    if (glm::dot(change, change) < 1e-10f) return;
    lastSetColor_ = ambientLight;
    Atmosphere::ambient = ambientLight;
}

// Keeps the door and the torches quiet while the machine rewinds. Without an animator it counts as
// playing forward.
bool GachaAnimScript::PlaysForward() const {
    const Ref<Animator> animator = object.Get<Animator>();
    if (!animator) return true;
    const AnimatorStatus state = animator->CurrentState();
    return state.speed > 0 && !state.Is("Rewind");
}

void GachaAnimScript::OpenDoor() {
    if (!PlaysForward()) return;
    if (CameraQuakeRoot) {
        TweenShake(*CameraQuakeRoot,
                   {.seconds = 3, .strength = 0.12f, .vibrato = 10, .randomness = 90, .fadeOut = true});
    }
    if (DoorSound) DoorSound->Play();
}

void GachaAnimScript::LightTorch() {
    if (PlaysForward() && TorchSound) TorchSound->Play();
}

void GachaAnimScript::EndOfAnim() {
    // The game manager's page comes first; the one set on this component serves when the manager
    // or its page is absent.
    const Ref<BrammGacha> gacha =
        GameManager::Instance && GameManager::Instance->Gacha ? GameManager::Instance->Gacha : Gacha;
    if (gacha) gacha->OnGachaDisplayed();
}

}  // namespace runner
