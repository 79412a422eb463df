/*
 * Runs the card after a run and its offer bars. Init writes the score, sets up a bar for each
 * offer and hides its contents; AnimateSpotOffer then brings them in, and CheckAutoOpenSpotOffer
 * either lets the back key work or points a hand at the periodic gift. A tap travels from the
 * bar's OfferButtonClicked through its event to the card, which passes the bar's position to
 * GameManager. Both ways out end in LeaveBehindAd, which acts once until the next Init.
 * GameManager::Instance must exist before the card is filled.
 */
#include "game/runner/screens/score_card_script.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/animation/clip_driver.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/ads_helper.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/screens/interstitial_answer.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/behaviour_popup.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/startup/settings/game_res.h"

namespace runner {

namespace {

constexpr float kHandAnimationSpeed = 1.2f;

// Parts that the template left unset are skipped, so callers need no check of their own.
void Show(const Ref<Object>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The store's price as it shows on a bar: without any blanks.
std::string PriceText(const Offer* offer) {
    std::string price = offer ? offer->FormattedPrice() : std::string();
    // The no-break space takes two bytes in UTF-8, so it is replaced as a string; std::erase below
    // removes single characters. "4,99 €" becomes "4,99€" with either kind of blank, and a missing
    // offer gives an empty text.
    price = ReplaceAll(price, "\u00A0", "");
    std::erase(price, ' ');
    return price;
}

}  // namespace

// ---- A bar

float SpotOfferBar::MissionTimeShare(TimeSpan left) {
    // Both sides are in minutes: with a duration of 24 hours the whole is 1440, so 360 minutes
    // left give 0.25. A duration of zero gives 0 instead of a division by zero.
    const double whole = Config().MissionDurationHours * 60.0;
    return whole > 0 ? static_cast<float>(std::clamp(left.TotalMinutes() / whole, 0.0, 1.0)) : 0;
}

float SpotOfferBar::MissionShare(const GameProgressData& progress) {
    // Guards the division. A count of 3 out of 5 gives 0.6, and 7 out of 5 stays at 1.
    if (progress.MissionObjective <= 0) return 0;
    return std::clamp(static_cast<float>(progress.MissionCounter) / static_cast<float>(progress.MissionObjective), 0.0f,
                      1.0f);
}

std::string SpotOfferBar::MissionTimerText(TimeSpan left) {
    // 59.2 minutes become 60 and read "x01:00"; the last seconds still read "x00:01", and a time
    // that has run out reads "x00:00".
    const auto minutes = static_cast<int64_t>(std::ceil(std::max(0.0, left.TotalMinutes())));
    return fmt::format("x{:02}:{:02}", minutes / 60, minutes % 60);
}

void SpotOfferBar::SetInteractable(bool interactable, bool greys) {
    if (BarButtonBehavior) {
        // Greying is set for this one call and then put back. It can be switched off here but not
        // on: a button that does not allow greying stays that way whatever the caller passes.
        const bool allowed = std::exchange(BarButtonBehavior->AllowGreying, greys && BarButtonBehavior->AllowGreying);
        BarButtonBehavior->SetInteractable(interactable);
        BarButtonBehavior->AllowGreying = allowed;
    } else if (BarButton) {
        BarButton->greysOut = greys;
        BarButton->SetInteractable(interactable);
    }
}

void SpotOfferBar::SetSpotOffer(SpotOfferTypes offer, bool /*firstInit*/) {
    // A bar is used again for other offers, so what an earlier one turned on is cleared first. The
    // reset also makes the bar tappable, which leaves the cases below to switch that off where
    // needed.
    Show(TutoHand, false);
    ResetOfferBar();
    Show(CharacterDisplayHolder, false);
    currentOffer_ = static_cast<int>(offer);
    const LocalizationManager& texts = LocalizationManager::Instance();

    switch (offer) {
        case SpotOfferTypes::RemoveAds:
            if (AdsHelper::isRemoveAds(0)) {
                TickOfferBar();
            } else {
                BarText->SetText(texts.Localize("spotoffer_label_noads") + "\n" +
                                 PriceText(OfferManager::GetOfferById("RemoveAds")));
            }
            break;
        case SpotOfferTypes::PeriodicGift: {
            const TimeSpan left = GameManager::NextPeriodicGift();
            if (left > TimeSpan()) {
                SetDisabled(texts.Localize("spotoffer_label_next") + " " + texts.LocalizeTime(left, true, false));
                if (GiftTimer) {
                    // The timer counts towards a moment, not a length of time, so the wait is
                    // added to the current UTC time. It takes over the bar's text from here.
                    GiftTimer->SetReferenceDate(Clock::UtcNow() + left);
                    GiftTimer->TextComponent = BarText;
                }
            } else {
                BarText->SetText(texts.Localize("PeriodicGift"));
            }
            break;
        }
        case SpotOfferTypes::VideoGift:
            if (GameManager::Instance->ConsumedVideoGift) {
                TickOfferBar();
            } else {
                BarText->SetText(texts.Localize("VideoGift"));
            }
            break;
        case SpotOfferTypes::Rate:
            if (ZentavoPlatform::RatingRequired()) {
                BarText->SetText(texts.Localize("Rate"));
            } else {
                TickOfferBar();
            }
            break;
        case SpotOfferTypes::Challenge: {
            const GameProgressData& progress = ZentavoSaveManager::Progress();
            Show(CoinPrice ? Ref<Object>(CoinPrice->object) : Ref<Object>(), false);
            Show(TickedImg, false);
            BarText->SetText(GameManager::MissionCaption());
            if (MissionObjectiveDisplay) {
                MissionObjectiveDisplay->object.SetActive(true);
                // The count is capped for display: 7 out of 5 reads "5/5".
                MissionObjectiveDisplay->SetTextValue(fmt::format(
                    "{}/{}", std::min(progress.MissionCounter, progress.MissionObjective), progress.MissionObjective));
            }
            Show(MissionTimerHolder, true);
            Show(MissionProgressHolder, true);
            if (MissionProgress) MissionProgress->SetValue(MissionShare(progress));
            const TimeSpan left = GameManager::MissionTimeLeft();
            if (MissionTimeDisplay) MissionTimeDisplay->SetTextValue(MissionTimerText(left));
            if (MissionGauge) MissionGauge->Value = MissionTimeShare(left);
            // The bar can be tapped once the count has reached its objective, and not before.
            if (progress.MissionCounter < progress.MissionObjective) SetInteractable(false);
            BarText->object.SetActive(true);
            break;
        }
        // The gacha gets its price after the switch, and the character its place through SetOffer.
        case SpotOfferTypes::BuyCharacter:
        case SpotOfferTypes::Gacha: break;
    }

    BarText->SetAlign(offer == SpotOfferTypes::Gacha ? ui::Left : ui::Center);
    if (offer == SpotOfferTypes::Gacha && CoinPrice) {
        CoinPrice->object.SetActive(true);
        CoinPrice->SetValue(Config().GachaPrice);
    }
    // The offer's number is the index here, so a new kind needs an entry in the array; at() throws
    // beyond its end. An empty name keeps the present icon.
    const std::string& sprite = ButtonsDownSprites.at(currentOffer_);
    if (ButtonImage && !sprite.empty()) ButtonImage->SetSprite(theme::GetSprite(sprite));
}

// Hides the contents and leaves the bar's own object active, because AnimateSpotOffer tells by
// that object whether the bar has an offer.
void SpotOfferBar::SetHidden() {
    if (ItemsHolder) ItemsHolder->object.SetActive(false);
}

void SpotOfferBar::AnimiateAppearance() {
    if (!ItemsHolder) return;
    ui::Element& holder = *ItemsHolder;
    // The contents are moved to their starting offset of -100 before they are shown, so that they
    // do not flash up at their resting place. OutBack carries them a little past 0 before they
    // settle.
    holder.SetOffset({holder.Offset().x, -kAppearDrop});
    holder.object.SetActive(true);
    TweenOffset(holder.object, ui::Vertical, 0, kAppearSeconds).WithEase(Ease::OutBack);
}

void SpotOfferBar::EnableTutoHand() {
    Show(TutoHand, true);
    if (!TutoHand) return;
    if (const Ref<ClipDriver> animator = TutoHand->Get<ClipDriver>()) animator->speed = kHandAnimationSpeed;
}

void SpotOfferBar::OfferButtonClicked() {
    Show(TutoHand, false);
    // Switched off before the event, so that a second tap cannot raise it again, and so that a
    // handler which sets the bar up anew can switch it back on.
    SetInteractable(false);
    OnOfferClicked.Raise(*this);
}

void SpotOfferBar::ResetOfferBar() {
    // A timer left attached would go on writing the gift's countdown over the next offer's text.
    if (GiftTimer) GiftTimer->TextComponent = nullptr;
    if (MissionObjectiveDisplay) MissionObjectiveDisplay->object.SetActive(false);
    Show(MissionTimerHolder, false);
    Show(MissionProgressHolder, false);
    SetInteractable(true);
    if (CoinPrice) CoinPrice->object.SetActive(false);
    Show(TickedImg, false);
    if (BarText) BarText->object.SetActive(true);
}

void SpotOfferBar::TickOfferBar() {
    if (CoinPrice) CoinPrice->object.SetActive(false);
    // A bar that is done keeps its colours: its tick is what tells the player so.
    SetInteractable(false, false);
    Show(TickedImg, true);
    if (BarText) BarText->object.SetActive(false);
}

// An empty message leaves the bar's text as it is.
void SpotOfferBar::SetDisabled(const std::string& message) {
    SetInteractable(false);
    if (!message.empty() && BarText) BarText->SetText(message);
}

// Opens the place for the runner and does not read the offer. It has to come after SetSpotOffer,
// which hides that place again.
void SpotOfferBar::SetOffer(const Offer& /*offer*/) { Show(CharacterDisplayHolder, true); }

// ---- The card

void ScoreCardScript::AtStart() {
    for (const Ref<SpotOfferBar>& bar : SpotOfferBars) {
        if (bar) bar->OnOfferClicked.Add(this, &ScoreCardScript::OnOfferClicked);
    }
}

void ScoreCardScript::Init(int score, bool newHighScore, int currentHighScore) {
    IsClosable = false;
    // Without this reset the card could be left once and then never again.
    leaving_ = false;
    lastScore_ = score;
    const LocalizationManager& texts = LocalizationManager::Instance();
    ScoreDisplay->SetTextValue(texts.Format("scorecard_points", {std::to_string(score)}));
    ScoreSubText->SetText(newHighScore
                              ? texts.Localize("scorecard_highscore")
                              : texts.Localize("scorecard_label_best") + " " + std::to_string(currentHighScore));
    // A new record rings.
    if (newHighScore && SoundsManager::Instance) SoundsManager::Instance->PlayValidSound();

    const auto& offers = GameManager::Instance->SpotOffersToDisplay();
    for (size_t position = 0; position < SpotOfferBars.size(); ++position) {
        SpotOfferBar* bar = SpotOfferBars[position].Get();
        if (!bar) continue;
        // With one offer the first bar is set up and the second is switched off.
        const bool shown = position < offers.size();
        bar->object.SetActive(shown);
        if (!shown) continue;
        InitSpotOffer(static_cast<int>(position), true);
        bar->SetHidden();
    }
    // Until the automatic reward has been given, the buttons stay hidden; a tap on a bar brings
    // them back in OnOfferClicked.
    if (GameManager::DidAlreadyAutoReward()) {
        ShowButtomButtons();
    } else {
        HideButtomButtons();
    }
}

void ScoreCardScript::InitSpotOffer(int offerIndex, bool firstInit) {
    const auto& offers = GameManager::Instance->SpotOffersToDisplay();
    // The index is checked against the bars and the offers separately, since their numbers can
    // differ. A repeated call refreshes a bar in place: it becomes tappable again if its offer
    // allows, and its contents stay visible.
    if (offerIndex < 0 || offerIndex >= static_cast<int>(SpotOfferBars.size())) return;
    if (offerIndex >= static_cast<int>(offers.size()) || !SpotOfferBars[offerIndex]) return;
    SpotOfferBars[offerIndex]->SetSpotOffer(offers[offerIndex], firstInit);
}

void ScoreCardScript::AnimateSpotOffer(int idx) {
    if (idx < 0 || idx >= static_cast<int>(SpotOfferBars.size())) return;
    SpotOfferBar* bar = SpotOfferBars[idx].Get();
    if (bar && bar->object.IsActiveSelf()) bar->AnimiateAppearance();
}

void ScoreCardScript::CheckAutoOpenSpotOffer() {
    if (GameManager::DidAlreadyAutoReward()) {
        IsClosable = true;
        return;
    }
    // The back key stays off on this path. If no bar holds the periodic gift, no hand appears.
    const int index = GameManager::Instance->GetIndexOfSpotOffer(SpotOfferTypes::PeriodicGift);
    if (index >= 0 && index < static_cast<int>(SpotOfferBars.size()) && SpotOfferBars[index]) {
        SpotOfferBars[index]->EnableTutoHand();
    }
}

void ScoreCardScript::ShowPanels(bool shown) {
    // The holder of the bottom buttons is not among these and keeps its own state.
    Show(Background, shown);
    Show(TopPanel, shown);
    Show(ButtomPanel, shown);
}

void ScoreCardScript::ShowButtomButtons() { Show(ButtomButtonsHolder, true); }

void ScoreCardScript::HideButtomButtons() { Show(ButtomButtonsHolder, false); }

void ScoreCardScript::OnOfferClicked(SpotOfferBar& bar) {
    ShowButtomButtons();
    for (size_t position = 0; position < SpotOfferBars.size(); ++position) {
        // The bar is found by its address, because GameManager knows offers by position.
        if (SpotOfferBars[position] == &bar) GameManager::Instance->HandleSpotOffer(static_cast<int>(position));
    }
}

void ScoreCardScript::EachFrame() {
    // While a popup is open the key is left to it.
    if (IsClosable && !BehaviourPopup::APopIsDisplayed && Input::KeyReleased(Key::Escape)) BackToHome();
}

void ScoreCardScript::BackToGame() { LeaveBehindAd("ridgeleap_back_to_game", false); }

void ScoreCardScript::BackToHome() { LeaveBehindAd("ridgeleap_back_to_home", true); }

void ScoreCardScript::LeaveBehindAd(std::string_view placement, bool afterClose) {
    Log::Info("BAck to home from Score Card call");
    // The flag is set and tested in one step: a second tap, or the back key after a tap, ends here
    // and asks for no second ad.
    if (std::exchange(leaving_, true)) return;
    IsClosable = false;
    MenuTransitionsController& menus = *GameManager::Instance->menuController;
    // The sound is faded out while the ad shows, and comes back once it has gone.
    auto answer = std::make_shared<InterstitialAnswer>(afterClose);
    // The callback can run several times, once for each state the ad reports, and after this
    // method has returned. The shared answer therefore lives on with it and remembers what came
    // before.
    const AdCallBack callback = Bind(&menus, [&menus, answer](AD_State state) {
        SoundsManager* sounds = SoundsManager::Instance.Get();
        // Comes before the check for sounds, so that the way home does not depend on there being a
        // sound manager.
        if (answer->MovesOn(state)) menus.GoToHomeMenu(true);
        if (!sounds) return;
        if (InterstitialAnswer::IsShown(state)) sounds->FadeOffMasterVolume();
        if (InterstitialAnswer::HasGone(state)) sounds->FadeOnMasterVolume();
    });
    const bool shown =
        AdsHelper::Instance &&
        AdsHelper::Instance->showFull(std::string(placement), GameRes::GetLevel(Level_type::Normal), callback);
    // With no ad to wait for, the card goes home at once; leaving_ is already set, so the player
    // could not ask again.
    if (!shown) menus.GoToHomeMenu(true);
}

void ScoreCardScript::OpenPlatformAchievements() { ZentavoPlatform::DisplayAchievements(); }

void ScoreCardScript::SetupDisplayCharacter() {
    const Offer* offer = GameManager::Instance->InstaBuyCharacterSpot;
    if (!offer) offer = GameManager::GetRandomPurchasableCharacter(true);
    if (!offer || !CharacterDisplayer) return;
    CharacterDisplayer->object.SetActive(true);
    // The runner shown before is cleared away before the new one is built.
    CharacterDisplayer->CleanDisplayer();
    CharacterDisplayer->Init(offer->Id.Value());
    const int slot = GameManager::Instance->GetIndexOfSpotOffer(SpotOfferTypes::BuyCharacter);
    if (slot >= 0 && slot < static_cast<int>(SpotOfferBars.size()) && SpotOfferBars[slot]) {
        // The displayer holds the runner itself; the bar just opens its place for it.
        SpotOfferBars[slot]->SetOffer(*offer);
    }
}

void ScoreCardScript::AtDisable() {
    // Clears the runner when the card goes, so that the next card does not start with an old one.
    if (!CharacterDisplayer) return;
    CharacterDisplayer->CleanDisplayer();
    CharacterDisplayer->object.SetActive(false);
}

}  // namespace runner
