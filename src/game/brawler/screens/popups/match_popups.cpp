/*
 * Runs the popups around a match: the second chance after a loss, the reward after a win, the
 * progress towards a secret gift, and the pause. Popups are hidden and shown again, so handlers
 * are wired once at the start, while AtEnable puts the lose, win and gift popups back to their
 * first state. Ad results arrive as states, and flags such as revivedByAd_, closed_ and isShowGift
 * decide what they lead to. A win goes on to the gift popup while an item is locked, otherwise
 * straight to the next match.
 */
#include "game/brawler/screens/popups/match_popups.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui.h"
#include "game/brawler/constant.h"
#include "game/brawler/items/base_item_manager.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/popups/brawler_ads.h"
#include "game/brawler/screens/popups/match_calls.h"
#include "game/services/fir_helper.h"

namespace brawlix {

// ---- Lose popup

namespace {
constexpr const char* kOfferRevive = "Jump back in where you fell?";
constexpr const char* kDeclineRevive = "No thanks";
constexpr const char* kNoRevive = "Better luck next match!";
// The match is cleared and the next one waits in the menu, at the same level.
constexpr const char* kBackToMenu = "Back to menu";
}  // namespace

void PopupLose::AtStart() {
    btnRevive->clicked.Add(this, &PopupLose::onClickBtnRevive);
    btnClose->clicked.Add(this, &PopupLose::onClickBtnClose);
}

void PopupLose::AtEnable() {
    // The last use may have ended at kClosing with the revive button hidden and the texts changed,
    // so all of it is put back.
    stateSelect = kIdle;
    revivedByAd_ = false;
    btnRevive->object.SetActive(true);
    if (objCountdown) objCountdown->SetActive(true);
    if (txtMessage) txtMessage->SetText(kOfferRevive);
    btnClose->SetText(kDeclineRevive);
    btnClose->SetLook(theme::Dark);
    progressRevive->SetLocalScale({1, 1, 0});
    Start(CountDown());
}

Routine PopupLose::CountDown() {
    for (float elapsed = 0; elapsed < Constant::durationRevive;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // The bar shrinks from 1 to 0: a quarter of the way through it is 0.75 wide. The last
        // frame usually overshoots the duration, and max keeps the width from turning negative.
        progressRevive->SetLocalScale({std::max(0.0f, 1 - elapsed / Constant::durationRevive), 1, 0});
    }
    ShowNoSecondChance();
    // The match is told directly, because this class's own EndSecondChance would stop the very
    // routine that is running.
    match::EndSecondChance();
}

void PopupLose::onClickBtnRevive() {
    if (stateSelect == kClosing) return;
    match::Click();
    FIRhelper::logEvent("click_show_gift_revive");
    if (RequestRewarded(*this, "lose", Bind(this, &PopupLose::OnReviveAd))) stateSelect = kReviveAd;
}

void PopupLose::OnReviveAd(AD_State state) {
    if (state == AD_SHOW) match::Pause();
    if (state == AD_REWARD_OK) {
        // The reward comes before the end of the ad, so it is remembered until then. Otherwise the
        // end would take away the chance just used.
        revivedByAd_ = true;
        match::Revive();
        Hide();
    }
    if (!IsOver(state)) return;
    match::Resume();
    // An ad that failed or was closed without a reward uses up the chance, whatever time was left
    // on the countdown.
    if (!revivedByAd_) EndSecondChance();
    stateSelect = kIdle;
}

void PopupLose::EndSecondChance() {
    // The countdown stops first, or it would run out later and end the second chance again.
    StopRoutines();
    match::EndSecondChance();
    ShowNoSecondChance();
}

void PopupLose::ShowNoSecondChance() {
    btnRevive->object.SetActive(false);
    if (objCountdown) objCountdown->SetActive(false);
    if (txtMessage) txtMessage->SetText(kNoRevive);
    btnClose->SetText(kBackToMenu);
    btnClose->SetLook(theme::Confirm);
}

void PopupLose::onClickBtnClose() {
    // The close button is ignored while a revive ad is pending; the ad's end sets the state back
    // to kIdle.
    if (stateSelect == kReviveAd) return;
    stateSelect = kClosing;
    ShowInterstitialThen(*this, Bind(this, [this] {
        match::NextMatch();
        Hide();
    }));
    match::Click();
}

void PopupLose::Hide() { object.SetActive(false); }

// ---- Win popup

void PopupWin::AtStart() {
    txtBtnCoin->SetText(fmt::format("+{}", coinRcv));
    btnGetBonus->clicked.Add(this, &PopupWin::onClickBtnBonus);
    btnGetCoin->clicked.Add(this, &PopupWin::onClickBtnClose);
}

// The vault ends on the clock, often with bots still up.
void PopupWin::AtEnable() {
    // Here the flag means that the bonus has been paid. It also spares the player an interstitial
    // later on.
    isShowGift = false;
    if (txtMessage) {
        txtMessage->SetText(match::IsBonusMatch() ? "Time is up, and the vault's coins are yours!"
                                                  : "You are the last one standing!");
    }
}

void PopupWin::onClickBtnBonus() {
    match::Click();
    FIRhelper::logEvent("click_show_gift_get_bonus");
    closed_ = false;
    RequestRewarded(*this, "win", Bind(this, &PopupWin::OnBonusAd));
}

void PopupWin::OnBonusAd(AD_State state) {
    if (state == AD_REWARD_OK) PayBonus();
    // Two ads may follow one request, each with its own end, and only the first end moves on.
    // IsOver is tested first so that other states do not set closed_.
    if (!IsOver(state) || std::exchange(closed_, true)) return;
    MoveOn();
}

void PopupWin::PayBonus() {
    // A repeated reward state finds the flag set and pays nothing more.
    if (std::exchange(isShowGift, true)) return;
    PrefsBrawlix::AddGold(coinBonus);
    match::RefreshGold();
}

void PopupWin::onClickBtnClose() {
    match::Click();
    PrefsBrawlix::AddGold(coinRcv);
    match::RefreshGold();
    // No interstitial here: the gift popup decides on its own when it closes.
    if (BaseItemManager::checkHaveItemLock()) return MoveOn();
    if (isShowGift) {
        match::NextMatch();
        return Hide();
    }
    ShowInterstitialThen(*this, Bind(this, [this] {
        match::SoundInAds(true);
        match::NextMatch();
        Hide();
    }));
}

void PopupWin::MoveOn() {
    Hide();
    if (BaseItemManager::checkHaveItemLock()) {
        // Still valid after Hide, since isShowGift is cleared only when the popup is next enabled.
        match::ShowSecretGift(isShowGift);
    } else {
        match::NextMatch();
    }
}

void PopupWin::Hide() { object.SetActive(false); }

// ---- Secret gift

std::string_view NewItemTitle(TYPE_ITEM kind) {
    switch (kind) {
        case T_WEAPON: return "NEW WEAPON";
        case T_SKIN: return "NEW SKIN";
        case T_HAT: return "NEW HAT";
        case T_PET: return "NEW PET";
        case T_NONE: break;
    }
    // Reached for T_NONE, which stands for a missing prize.
    return "SECRET GIFT";
}

void PopupProgressGift::AtStart() {
    btnClose1->clicked.Add(this, &PopupProgressGift::Hide);
    btnClose2->clicked.Add(this, &PopupProgressGift::Hide);
    btnGetGift->clicked.Add(this, &PopupProgressGift::WatchAdsGetGift);
}

void PopupProgressGift::AtEnable() {
    isShowGift = false;
    txtProgress->object.SetActive(true);
    imgGiftBox->object.SetActive(true);
    imgGiftBox->object.SetLocalRotation(Quat());
    imgGiftBox->object.SetLocalScale(1);
    txtTitle->SetText("SECRET GIFT");

    const int percent = BaseItemManager::GetPercentProgressGift();
    ShowProgress(percent);
    match::Effect(&BrawlixSoundManager::effFillSecretGift);
    // The stored progress is still the old value while the bar runs up; OnFilled adds the step at
    // the end.
    filling_ = TweenValue(this, percent, percent + kStep, 1, [this](int shown) { ShowProgress(shown); })
                   .WithEase(Ease::Linear)
                   .OnComplete(Bind(this, &PopupProgressGift::OnFilled));
}

void PopupProgressGift::AtDisable() {
    // A fill left running would still write to the bar and could bring back the panels hidden
    // below.
    filling_.Kill();
    objNoFullProgress->SetActive(false);
    objFullProgress->SetActive(false);
    objGiftOpen->SetActive(false);
}

void PopupProgressGift::ShowProgress(int percent) {
    // The image's fill shrinks as progress grows: 30 percent gives 0.7, and 100 gives 0. Dividing
    // by a float keeps the fraction.
    progressGift->SetFillAmount(1 - percent / 100.0f);
    txtProgress->SetText(fmt::format("{}%", percent));
}

void PopupProgressGift::OnFilled() {
    // False means the gift is not full yet, so there is nothing to open.
    if (!BaseItemManager::IncreaseProgressGift(kStep)) return objNoFullProgress->SetActive(true);
    objFullProgress->SetActive(true);
    txtProgress->object.SetActive(false);
    imgGiftBox->object.SetLocalScale(1);
    animGiftBox = TweenScale(imgGiftBox->object, 1.12f, 0.4f)
                      .WithEase(Ease::InOutSine)
                      .Loops(Tween::kForever, LoopStyle::BackAndForth);
}

void PopupProgressGift::WatchAdsGetGift() {
    match::Click();
    FIRhelper::logEvent("click_show_gift_get_progress_item");
    RequestRewarded(*this, "win", Bind(this, &PopupProgressGift::OnGiftAd));
}

void PopupProgressGift::OnGiftAd(AD_State state) {
    // Only the reward matters here. An ad closed early leaves the offer standing, and a second
    // reward state is ignored.
    if (state == AD_REWARD_OK && !isShowGift) onRewardSuccess();
}

void PopupProgressGift::onRewardSuccess() {
    isShowGift = true;
    const Ref<BaseItemChild> prize = BaseItemManager::getRandSecretGift();
    // Unlocked before the animation, so closing the popup halfway does not cost the player the
    // prize.
    if (prize) prize->unlockItem();

    objFullProgress->SetActive(false);
    // The pulse loops forever and writes the same scale as the shake below, so it has to end
    // first.
    animGiftBox.Kill();
    match::Effect(&BrawlixSoundManager::effOpenSecretGift);
    imgGiftBoxOpen->object.SetLocalScale(1);
    iconFreeGift->object.SetLocalScale(0);
    iconFreeGift->SetSprite(prize ? prize->GetIcon() : nullptr);

    Object& box = imgGiftBox->object;
    box.SetLocalScale(1);
    TweenShakeRotation(box, {.seconds = 1.5f, .strength = 50, .vibrato = 10, .randomness = 90, .fadeOut = true});
    TweenShakeScale(box, {.seconds = 1.5f, .strength = 0.75f, .vibrato = 10, .randomness = 90, .fadeOut = true})
        .OnComplete(Bind(this, [this] {
            imgGiftBox->object.SetActive(false);
            objGiftOpen->SetActive(true);
        }));

    const TYPE_ITEM kind = prize ? prize->TypeItem : T_NONE;
    // Timed against the shake: the open box appears at 1.5 seconds, starts shrinking at 2 and is
    // gone at 2.25. The title then changes, the prize grows until 2.75, and the closing panel
    // comes last.
    Tween::Sequence(this)
        .AppendWait(2)
        .Append(TweenScale(imgGiftBoxOpen->object, 0.0f, 0.25f))
        .AppendCall(Bind(this, [this, kind] { txtTitle->SetText(std::string(NewItemTitle(kind))); }))
        .Append(TweenScale(iconFreeGift->object, 1.0f, 0.5f))
        .AppendCall(Bind(this, [this] { objNoFullProgress->SetActive(true); }));
}

void PopupProgressGift::Hide() {
    match::Click();
    animGiftBox.Kill();
    Action leave = Bind(this, [this] {
        match::SoundInAds(true);
        match::NextMatch();
        object.SetActive(false);
    });
    // One watched ad is enough, whether it was for this gift or for the win popup's bonus.
    if (isShowGift || previousPopupShowGift) return leave();
    ShowInterstitialThen(*this, leave);
}

// ---- Pause

void PopupPause::SetupUI() {
    SingletonPopup::SetupUI();  // wires Resume, the close button
    btnTurnMusic->clicked.Add(this, &PopupPause::onClickBtnMusic);
    btnTurnSound->clicked.Add(this, &PopupPause::onClickBtnSound);
}

void PopupPause::ShowSwitches() {
    const Ref<BrawlixSoundManager> sound = BrawlixSoundManager::Instance;
    // Without a sound manager both switches read as on.
    txtMusic->SetText(!sound || sound->IsEnableMusic ? keyOn : keyOff);
    txtSound->SetText(!sound || sound->IsEnableEffect ? keyOn : keyOff);
}

void PopupPause::onClickBtnMusic() {
    match::SwitchMusic();
    // The labels are read back from the sound manager, so the switch has to come first.
    ShowSwitches();
}

void PopupPause::onClickBtnSound() {
    match::SwitchEffects();
    ShowSwitches();
}

void PopupPause::onClickBtnBack() {
    match::Resume();
    BasePopup::Hide();
}

}  // namespace brawlix
