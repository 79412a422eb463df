/*
 * Runs the screen where a runner is chosen, bought or drawn. BrammSelector builds a slot for each
 * character offer that has a template, then moves the row every frame, takes the slot nearest the
 * centre as the selection and refreshes the buttons when it changes. The buttons call
 * BrammSelectMenuController, which passes play, purchase and share on to the selector and uses
 * IsClosable to hold back the back key meanwhile. Ownership and the chosen runner live in the
 * save, so the slots' locks are set from it again on entry and after a purchase.
 */
#include "game/runner/characters/character_select.h"

#include "base/log.h"
#include "base/math.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/readouts.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {
namespace {

constexpr auto kStand = "Bramm_Stand";
constexpr Color kLockedTint{0.2f, 0.2f, 0.2f, 1};
constexpr Color kSelectAmbient{0.4f, 0.4f, 0.6f, 1};
// The runners are shown at a boost of 1, under the cool light above: a warm key light from over the camera's left
// shoulder gives the faces that look at the player their own colours, and the clouds their white.
constexpr Sun kSelectKeyLight{.direction = {0.35f, -0.45f, 0.82f}, .color = {0.8f, 0.76f, 0.62f}};
// Has to equal the constant of the same name in the template, or the hills would jump when their
// shift wraps.
constexpr float kBackdropPeriod = 24.448f;

bool Owns(const GameProgressData& save, std::string_view id) {
    return std::ranges::count(save.OwnedCharacters, id) > 0;
}

std::vector<Ref<Object>>& MenuScenes() {
    static std::vector<Ref<Object>> scenes;
    return scenes;
}

}  // namespace

void RegisterMenuScene(const Ref<Object>& scene) {
    // Scenes that are gone leave empty references behind; dropping them here keeps the list from
    // growing each time a scene is built anew.
    std::erase_if(MenuScenes(), [](const Ref<Object>& known) { return !known; });
    MenuScenes().push_back(scene);
}

// A moment later, since the screen that follows may be one of them.
void ShowRunUnlessAMenuSceneShows(Component& asker, const Ref<Object>& run) {
    if (!run) return;
    asker.After(0.05f, [run] {
        const bool menuShows =
            std::ranges::any_of(MenuScenes(), [](const Ref<Object>& scene) { return scene && scene->IsActiveSelf(); });
        // The reference is tested again, as the run may have been destroyed during the delay.
        if (run && !menuShows) run->SetActive(true);
    });
}

// ---- A slot

bool BrammShopElement::Init(const std::string& charID, bool locked) {
    // The runner already shown is kept as it is, and `locked` is not applied to it; SetLocked does
    // that. An empty id is excluded because it would match a cleared slot and report a figure that
    // is not there.
    if (charID == selectedCharacter_ && !charID.empty()) return true;
    selectedCharacter_ = charID;
    if (character_) character_->Destroy();
    character_ = nullptr;
    characterScript_ = nullptr;
    const Template figure = Template::Find(charID);
    if (!figure) return false;
    Object& made = figure.Instantiate({.parent = CharacterRoot});
    made.SetLocalPosition({});
    made.SetLocalRotation({});
    character_ = made;
    if (const Ref<Animator> animator = made.GetInChildren<Animator>(Inactive::Include);
        animator && animator->HasState(kStand)) {
        animator->Play(kStand);
    }
    characterScript_ = made.Get<runner::CharacterScript>();
    // Needs character_ and characterScript_ to be set already: the tint goes through the script,
    // and the pose through the figure's animator.
    SetLocked(locked);
    if (characterScript_) characterScript_->SetBoost(1);
    return true;
}

// The padlock's active flag is the only record of the lock, so a slot without a padlock counts as
// unlocked.
bool BrammShopElement::Locked() const { return Lock && Lock->IsActiveSelf(); }

void BrammShopElement::SetLocked(bool locked) {
    if (!Lock) return;
    if (characterScript_) characterScript_->SetColor(locked ? kLockedTint : kWhite);
    // Switched before UpdateAnim, which reads the flag back through Locked().
    Lock->SetActive(locked);
    UpdateAnim();
}

void BrammShopElement::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    UpdateAnim();
}

void BrammShopElement::UpdateAnim() {
    if (!character_) return;
    if (const Ref<Animator> animator = character_->GetInChildren<Animator>(Inactive::Include)) {
        // Only a runner that is both unlocked and selected leaves the standing pose.
        animator->SetBool("Stand", Locked() || !Selected());
    }
}

void BrammShopElement::AtEnable() {
    const std::string& selected = ZentavoSaveManager::Progress().SelectedCharacter;
    if (UpdateOnActivate && selectedCharacter_ != selected) Init(selected, false);
}

void BrammShopElement::Clear() {
    // The id goes too, or the next Init for the same runner would return early and show nothing.
    selectedCharacter_.clear();
    if (character_) character_->Destroy();
    character_ = nullptr;
    characterScript_ = nullptr;
}

void BrammShopElement::SwapCat() {
    const std::string selected = ZentavoSaveManager::Progress().SelectedCharacter;
    // A slot that already has a figure slides it out first; an empty one is filled at once.
    if (character_) return SwapCat(selected);
    Init(selected, false);
}

void BrammShopElement::SwapCat(const std::string& newId) {
    if (newId == selectedCharacter_) return;
    swapSequence_.Kill();
    Object& root = *CharacterRoot;
    // The root slides out to -600 in 0.3 s, the figure is replaced out there, and the root is back
    // at 0 after 0.6 s. The id is captured by value because the tween outlives this call.
    swapSequence_ = Tween::Sequence(CharacterRoot)
                        .Insert(0, TweenLocalPosition(root, TweenAxis::X, -600, 0.3f)
                                       .WithEase(Ease::OutQuad)
                                       .OnComplete(Bind(this, [this, newId] { Init(newId, false); })))
                        .Insert(0.3f, TweenLocalPosition(root, TweenAxis::X, 0, 0.3f).WithEase(Ease::OutQuad));
}

// ---- The carousel

BrammShopElement& BrammSelector::Slot(int index) const {
    // at() throws for an index outside the row, so the callers here check against Count() first.
    return *charactersObjects_.at(index)->Get<BrammShopElement>();
}

void BrammSelector::AtStart() {
    charactersObjects_.clear();
    charactersOffers_.clear();
    const Template slot = Template::Load(kSlotTemplate);
    const GameProgressData& save = ZentavoSaveManager::Progress();
    std::vector<Offer> source = Config().Offers.value_or(std::vector<Offer>());
    // Owning Olivia adds both to the row; Tommy still shows as locked until the save lists him as
    // well.
    if (Owns(save, "Olivia")) {
        source.push_back(Offer::CreateCharacterOffer("Olivia"));
        source.push_back(Offer::CreateCharacterOffer("Tommy"));
    }
    for (const Offer& offer : source) {
        if (offer.Content.Value() != "Character") continue;
        // Placed by the number of slots kept so far, so that skipped offers leave no gap: after
        // three slots the next stands at 3 * 2.6 = 7.8.
        const float x = SpaceBetweenCharacters * static_cast<float>(charactersObjects_.size());
        Object& made = slot.Instantiate({.parent = CharactersRoot});
        made.SetLocalPosition({x, 0, 0});
        made.SetLocalRotation({});
        if (!made.Get<BrammShopElement>()->Init(offer.Id.Value(), !Owns(save, offer.Id.Value()))) {
            made.Destroy();
            continue;
        }
        // Both lists grow together, and only for a slot with a figure: one index has to mean the
        // same runner in each.
        charactersObjects_.push_back(made);
        charactersOffers_.push_back(offer);
    }
    started_ = true;
    Enter();
}

void BrammSelector::AtEnable() {
    // Before AtStart there are no slots to enter with. AtStart calls Enter itself, and later
    // openings come through here.
    if (started_) Enter();
}

void BrammSelector::Enter() {
    Atmosphere::ambient = kSelectAmbient;
    // Saved only when none is held, so that entering twice in a row does not store the key light
    // as the sun to put back.
    if (!sunBeforeEntering_) sunBeforeEntering_ = Atmosphere::sun;
    Atmosphere::sun = kSelectKeyLight;
    if (GameplayRoot) GameplayRoot->SetActive(false);
    if (CharacterSelectRoot) CharacterSelectRoot->SetActive(true);
    const int count = Count();
    if (count > 0) {
        AnimMode = true;
        TargetCharIndex = GetCharIndex(ZentavoSaveManager::Progress().SelectedCharacter);
        const float s = SpaceBetweenCharacters;
        // The row centres slot i at x = -s * i. It starts ten slots away from its target and
        // glides in: with six slots 2.6 apart, target 1 starts at -2.6 - 26 = -28.6 and target 4
        // at -10.4 + 26 = 15.6.
        const float start = -s * TargetCharIndex + (TargetCharIndex < count / 2 ? -10 * s : 10 * s);
        Move(start);
        UpdateLockedCats(ZentavoSaveManager::Progress());
    }
    if (GachaPrice) GachaPrice->SetValue(Config().GachaPrice);
}

void BrammSelector::AtDisable() {
    // The exchange also empties the saved sun, so that the next Enter stores whatever sun shines
    // then.
    if (sunBeforeEntering_) Atmosphere::sun = *std::exchange(sunBeforeEntering_, std::nullopt);
    // This scene is itself registered as a menu scene, so it has to be off by the time the delayed
    // check runs, or the run would stay hidden.
    if (CharacterSelectRoot) CharacterSelectRoot->SetActive(false);
    ShowRunUnlessAMenuSceneShows(*this, GameplayRoot);
}

int BrammSelector::GetCharIndex(std::string_view id) const {
    for (int index = 0; index < Count(); ++index) {
        if (charactersOffers_[index].Id.Value() == id) return index;
    }
    // An id that is not in the row falls back to the first slot; Enter asks only when there is
    // one.
    return 0;
}

void BrammSelector::UpdateLockedCats(const GameProgressData& save) {
    for (int index = 0; index < Count(); ++index)
        Slot(index).SetLocked(!Owns(save, charactersOffers_[index].Id.Value()));
}

// Takes a fixed amount per second off the speed, whatever its sign, and stops at zero rather than
// turning it round.
void BrammSelector::ApplyFriction(float frictionFactor, float& speedValue) {
    const float d = Time::Delta() * frictionFactor;
    if (std::abs(speedValue) <= d) {
        speedValue = 0;
    } else {
        speedValue += speedValue > 0 ? -d : d;
    }
}

std::optional<float> BrammSelector::PointerX(Vec2 screen) const {
    const std::optional<Vec2> local = ui::Element::Of(object).ScreenToLocal(screen);
    return local ? std::optional(local->x) : std::nullopt;
}

void BrammSelector::OnPointerDown(ui::PointerEvent& event) {
    const std::optional<float> x = PointerX(event.position);
    if (!x) return;
    mouseDown_ = true;
    // A drag is measured from this pair, the row's place and the pointer's, and not from frame to
    // frame, so no error adds up.
    sliderXAtDown_ = CharactersRoot->LocalPosition().x;
    xAtDown_ = *x;
}

int BrammSelector::NearestSlot(float x) const {
    // At x = -5.5, 5.5 / 2.6 is about 2.1, which gives slot 2. The inner max keeps the upper bound
    // from falling below 0 in an empty row, which std::clamp does not allow.
    return std::clamp(RoundToInt(-x / SpaceBetweenCharacters), 0, std::max(Count() - 1, 0));
}

void BrammSelector::Move(float x) {
    Vec3 position = CharactersRoot->LocalPosition();
    position.x = x;
    CharactersRoot->SetLocalPosition(position);
}

void BrammSelector::EachFrame() {
    ShowWhetherGachaIsAffordable();
    const float s = SpaceBetweenCharacters;
    const float maxX = s * static_cast<float>(Count() - 1);
    const float dt = Time::Delta();
    // The speed is kept per sixtieth of a second, so that a fling glides as far at any frame rate.
    const float frames = dt * 60;
    const float x = CharactersRoot->LocalPosition().x;
    // The glide comes before the finger: a press during it moves nothing until it is over.
    if (AnimMode) {
        // Covers 4 * dt of the way left, a fifteenth at 60 frames a second, so a step under 0.01
        // means that about 0.15 remains. The branches below take the row from there.
        const float next = x + (-s * TargetCharIndex - x) * Clamp01(4 * dt);
        Move(next);
        if (std::abs(next - x) < 0.01f) AnimMode = false;
    } else if (mouseDown_) {
        if (const std::optional<float> pointer = PointerX(Input::PointerPosition())) {
            const float height = ui::Element::Of(object).Size().y;
            // World units per unit of the interface: the camera sees twice its orthographic size
            // from top to bottom. With a size of 8 and an element 1280 high, k is 16 / 1280 =
            // 0.0125, and a drag of 100 moves the row by 1.25.
            const float k = height > 0 ? 2 * SelectorCamera->orthographicSize / height : 0;
            float next = sliderXAtDown_ + k * (*pointer - xAtDown_);
            // Past either end the drag gives way a little, by a thousandth of the overshoot
            // squared, and the clamp then stops it 3 units out.
            if (next > 0) next -= 0.001f * next * next;
            if (next < -maxX) next += 0.001f * (-maxX - next) * (-maxX - next);
            next = std::clamp(next, -(maxX + 3), 3.f);
            Move(next);
            // The last speed of the drag becomes the fling after release. No time may have passed
            // in a frame, hence the test before dividing.
            if (frames > 0) sliderSpeed_ = (next - x) / frames;
        }
    } else {
        float pull = 0;
        if (x > 0) {
            // Beyond an end the row is drawn back by half the overshoot per sixtieth of a second,
            // with extra friction. Clamp01 keeps a slow frame from pulling it past the end.
            pull = -x * Clamp01(30 * dt);
            ApplyFriction(1, sliderSpeed_);
        }
        if (x < -maxX) {
            pull = (-maxX - x) * Clamp01(30 * dt);
            ApplyFriction(1, sliderSpeed_);
        }
        const float speed = sliderSpeed_;
        float next = x + speed * frames + pull;
        if (std::abs(speed) < 0.15f) {
            // Halfway to the slot in each sixtieth of a second.
            const float slot = -s * static_cast<float>(NearestSlot(next));
            sliderSpeed_ = 0;
            // The power makes this independent of the frame rate: one frame at 30 a second leaves
            // 0.5 squared, a quarter of the distance, as two frames at 60 do.
            next = slot + (next - slot) * std::pow(0.5f, frames);
        }
        Move(std::clamp(next, -(maxX + 3), 3.f));
        // At 60 frames a second this takes 0.015 off per frame, so a fling of 0.6 falls to the
        // settling speed of 0.15 in about 30 frames, some 11 units or four slots further on.
        ApplyFriction(0.9f, sliderSpeed_);
    }

    const float now = CharactersRoot->LocalPosition().x;
    const int selected = NearestSlot(now);
    // SelectedcharIndex starts out of range, so the first frame with slots always selects one and
    // fills in the buttons; the range test below then finds no earlier slot to deselect. Slots
    // passed during a glide or fling are selected in turn, each restarting the tick.
    if (Count() >= 1 && selected != SelectedcharIndex) {
        if (SelectedcharIndex >= 0 && SelectedcharIndex < Count()) Slot(SelectedcharIndex).SetSelected(false);
        SelectedcharIndex = selected;
        Slot(selected).SetSelected(true);
        UpdateButtons();
        if (TickSound) {
            TickSound->Stop();
            TickSound->SetPosition(0);
            TickSound->Play();
        }
    }
    for (const Ref<Object>& slot : charactersObjects_) {
        // The distance from the centre of the view, as slots are placed relative to the row.
        // Beyond 10 a slot is switched off.
        const float d = std::abs(now + slot->LocalPosition().x);
        if (d > 10) {
            slot->SetActive(false);
            continue;
        }
        if (!slot->IsActiveSelf()) {
            slot->SetActive(true);
            slot->Get<BrammShopElement>()->UpdateAnim();
        }
        // At the centre w is 1: scale 1.5, lowered by 1, at depth 10. From a distance of 2.5 on it
        // is 0: scale 0.7 at depth 15. With slots 2.6 apart, only the chosen runner is enlarged
        // once the row rests.
        const float w = SmoothStep(0, 1, 1 - 0.4f * d);
        slot->SetLocalScale(0.7f + 0.8f * w);
        slot->SetLocalPosition({slot->LocalPosition().x, -w, 15 - 5 * w});
    }
    // The hills shift half as far as the row and start over after each period, which the two
    // strips of the backdrop hide.
    if (BGRoot) BGRoot->SetLocalPosition({std::fmod(std::abs(0.5f * now), kBackdropPeriod), 0, 30});
}

// A draw that the coins cannot pay looks greyed out; its tap still answers by shaking the balance.
void BrammSelector::ShowWhetherGachaIsAffordable() {
    if (!GachaButton) return;
    const Ref<ui::ButtonWidget> button = GachaButton->Get<ui::ButtonWidget>();
    if (button) button->SetOutOfReach(ZentavoSaveManager::GameSaveContainer().CurrencyAmount < Config().GachaPrice);
}

void BrammSelector::UpdateButtons() {
    if (SelectedcharIndex < 0 || SelectedcharIndex >= Count()) return;
    // Read from the slot's padlock, so after a change of ownership UpdateLockedCats has to run
    // before this.
    const bool locked = Slot(SelectedcharIndex).Locked();
    const Offer& offer = charactersOffers_[SelectedcharIndex];
    if (ShareButton) ShareButton->object.SetActive(false);
    if (GachaButton) GachaButton->SetActive(true);
    if (PlayButton) PlayButton->SetActive(!locked);
    // A locked runner that is not sold as an in-app purchase gets no buy button, which leaves the
    // draw.
    const bool buyable = locked && offer.IsAnInApp();
    if (InstaBuyButton) InstaBuyButton->SetActive(buyable);
    if (buyable && InstaBuyPrice) {
        InstaBuyPrice->SetText(PriceText(offer));
        FitPrice(*InstaBuyPrice);
    }
    if (DisplayText) DisplayText->SetText(locked ? "???" : Localize(offer.Id.Value()));
}

void BrammSelector::OnPlayButtonClicked() {
    GameProgressData& save = ZentavoSaveManager::Progress();
    if (SelectedcharIndex >= 0 && SelectedcharIndex < Count()) {
        // Without a valid selection the runner saved earlier stays chosen. The save is written
        // before the new game starts.
        save.SelectedCharacter = charactersOffers_[SelectedcharIndex].Id.Value();
    }
    ZentavoSaveManager::SaveToDisk();
    Log::Info("Back to game from Cat Select call");
    AnalyticsManager::TrackDesign("CharacterSelected", {}, {{"CharacterID", save.SelectedCharacter}});
    if (GameManager::Instance) GameManager::Instance->StartaNewGame();
}

// The runner granted is the one that was bought, whichever slot the carousel has glided to meanwhile.
void BrammSelector::OnBuyclicked(EventCallback callback) {
    if (SelectedcharIndex < 0 || SelectedcharIndex >= Count() || !InappHelper::Instance) return;
    onCatPurchaseComplete_ = std::move(callback);
    const Offer bought = charactersOffers_[SelectedcharIndex];
    InappHelper::Instance->BuyPackage(bought.Id.Value(), "buy_char_ridgeleap",
                                      Bind(this, [this, bought](const PurchaseCallback& result) {
                                          // The pointer leads to the lambda's own copy of the
                                          // offer, so OnPurchaseComplete must not keep it after it
                                          // returns.
                                          OnPurchaseComplete(result.Succeeded(), &bought);
                                      }));
}

void BrammSelector::OnPurchaseComplete(bool purchased, const Offer* offerPurchased) {
    if (purchased && offerPurchased) {
        GameProgressData& save = ZentavoSaveManager::Progress();
        // Counted before the new runner is added: the purchase of a fourth runner reports 3.
        const size_t count = save.OwnedCharacters.size();
        AnalyticsManager::TrackDesign("CharacterUnlocked", static_cast<float>(count),
                                      {{"CountOfCharacters", ToText(count)}});
        // A runner that is already owned is not listed twice.
        if (!Owns(save, offerPurchased->Id.Value())) save.OwnedCharacters.push_back(offerPurchased->Id.Value());
        ZentavoSaveManager::GameSaveContainer().PlayerValue += offerPurchased->DollarValue;
        GameManager::ReportOwnedCharacters();
        ZentavoSaveManager::SaveToDisk();
        UpdateLockedCats(save);
        UpdateButtons();
    }
    // Reached after a failed purchase too, since the menu waits for this call to become closable
    // again.
    CallOnce(onCatPurchaseComplete_, std::any());
}

void BrammSelector::OnShareClicked() {
    if (SharePhotoScript && SelectedcharIndex >= 0 && SelectedcharIndex < Count()) {
        SharePhotoScript->ShareCharacter(charactersOffers_[SelectedcharIndex].Id.Value());
    }
}

// ---- The screen's buttons

void BrammSelectMenuController::AtEnable() {
    IsClosable = true;
    // Written as the home menu writes it, with no separators.
    if (Balance) Balance->label->SetText(ToText(ZentavoSaveManager::GameSaveContainer().CurrencyAmount));
}

void BrammSelectMenuController::EachFrame() {
    // Back is ignored while a popup shows, or while a purchase, a start or a draw has cleared
    // IsClosable.
    if (IsClosable && !BehaviourPopup::APopIsDisplayed && BackKeyReleased()) GoToHomeMenu();
}

void BrammSelectMenuController::PlayWithSelectedCharacter() {
    IsClosable = false;
    CharactersManager->OnPlayButtonClicked();
}

void BrammSelectMenuController::PurchaseSelectedCharacter() {
    IsClosable = false;
    CharactersManager->OnBuyclicked(Bind(this, [this](const std::any&) { OnPurchaseComplete(); }));
}

void BrammSelectMenuController::GoToHomeMenu() {
    IsClosable = false;
    // With no game manager there is no home menu to return to, so the page just closes.
    if (!GameManager::Instance) return object.SetActive(false);
    if (const Ref<GamePlayScript> run = GameManager::Instance->menuController->Gameplay) run->BuildLevel(false);
    GameManager::Instance->ReturnToHomeMenu(true);
}

void BrammSelectMenuController::ShareCharacter() { CharactersManager->OnShareClicked(); }

// The menus charge the price, and open the gacha only when it can be paid.
void BrammSelectMenuController::GotoGacha() {
    const bool wasClosable = IsClosable;
    IsClosable = false;
    AnalyticsManager::TrackDesign("CharacterGacha", {}, {{"Placement", "SelectCharacter"}});
    if (Balance && ZentavoSaveManager::GameSaveContainer().CurrencyAmount < Config().GachaPrice) {
        // A second tap may come during a shake; without the stop and the reset to 1, the new shake
        // would start from a distorted scale.
        balanceShake_.Kill();
        Balance->object.SetLocalScale(1);
        balanceShake_ = TweenShakeScale(Balance->object, {.seconds = 0.4f, .strength = 0.25f, .vibrato = 12});
    }
    // A draw that cannot be paid leaves the player here, where the back key must still lead home.
    if (GameManager::Instance && !GameManager::Instance->menuController->GoToCatGatcha()) IsClosable = wasClosable;
}

void BrammSelectMenuController::ShowUI(bool show) {
    for (const Ref<Object>& part : {Banner, ButtonsHolder, CharacterName}) {
        if (part) part->SetActive(show);
    }
}

// ---- A runner in a panel

void CharacterUIDisplayer::Init(const std::string& chracterName) {
    // Hidden while the figure is exchanged, and left hidden when the name has no template.
    CharacterRoot->SetActive(false);
    characterAnimator_ = nullptr;
    if (character_) character_->Destroy();
    character_ = nullptr;
    const Template figure = Template::Find(chracterName);
    if (!figure) return;
    Object& made = figure.Instantiate({.parent = CharacterRoot});
    made.SetLayerOfAll("Canvas Camera");
    characterAnimator_ = made.GetInChildren<Animator>(Inactive::Include);
    if (characterAnimator_ && characterAnimator_->HasState(kStand)) {
        characterAnimator_->Play(kStand);
        characterAnimator_->speed = 0.5f;
    }
    made.SetLocalPosition({});
    made.SetLocalRotation({});
    if (const Ref<runner::CharacterScript> script = made.Get<runner::CharacterScript>()) script->SetBoost(1);
    character_ = made;
    CharacterRoot->SetActive(true);
}

void CharacterUIDisplayer::CleanDisplayer() {
    characterAnimator_ = nullptr;
    if (character_) character_->Destroy();
    character_ = nullptr;
    if (CharacterRoot) CharacterRoot->SetActive(false);
}

}  // namespace runner
