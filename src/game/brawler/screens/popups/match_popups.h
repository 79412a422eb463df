// The popups that end a match or interrupt it: the lose popup with its second chance, the win popup with its reward,
// the secret gift that follows a win, and the pause popup.
#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/ads/ad_state.h"
#include "game/brawler/items/base_item_child.h"
#include "game/startup/pages/base_popup.h"

namespace brawlix {

// Offers a second chance for a rewarded ad while its bar runs down, or a new match.
class PopupLose : public Component {
public:
    enum State { kIdle, kReviveAd, kClosing };

    // Set by the template.
    Ref<ui::ButtonWidget> btnRevive, btnClose;
    Ref<Object> progressRevive;  // shrinks sideways
    Ref<Object> objCountdown;    // the bar's track
    Ref<ui::Text> txtMessage;

    State stateSelect = kIdle;

    void onClickBtnRevive();
    void onClickBtnClose();

private:
    void AtStart() override;
    void AtEnable() override;

    Routine CountDown();
    void OnReviveAd(AD_State state);
    void EndSecondChance();
    // Once the second chance is gone, the popup only offers the next match, and says so.
    void ShowNoSecondChance();
    void Hide();

    bool revivedByAd_ = false;
};

// Pays the reward of a won match, or three times as much for a rewarded ad.
class PopupWin : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> btnGetBonus, btnGetCoin;
    Ref<ui::Text> txtBtnCoin, txtMessage;
    int coinBonus = 300;
    int coinRcv = 100;

    bool isShowGift = false;  // the bonus ad has paid in this showing

    void onClickBtnBonus();
    void onClickBtnClose();

private:
    void AtStart() override;
    void AtEnable() override;

    void OnBonusAd(AD_State state);
    void PayBonus();
    // To the secret gift while something is locked, else to the next match.
    void MoveOn();
    void Hide();

    bool closed_ = false;  // of the bonus ad's request
};

// Fills the secret-gift bar by a fifth, and opens a locked record for a rewarded ad once it is full.
class PopupProgressGift : public Component {
public:
    static constexpr int kStep = 20;

    // Set by the template.
    Ref<ui::Text> txtTitle, txtProgress;
    Ref<Object> objNoFullProgress, objFullProgress, objGiftOpen;
    Ref<ui::Image> imgGiftBox, imgGiftBoxOpen, iconFreeGift;
    Ref<ui::Image> progressGift;  // a cover over the bar, as wide as what is still missing
    Ref<ui::ButtonWidget> btnClose1, btnClose2, btnGetGift;

    bool previousPopupShowGift = false;  // the win popup's ad has paid
    bool isShowGift = false;             // the gift has been opened in this showing

    void WatchAdsGetGift();
    void onRewardSuccess();
    void Hide();

private:
    void AtStart() override;
    void AtEnable() override;
    void AtDisable() override;

    void ShowProgress(int percent);
    void OnFilled();
    void OnGiftAd(AD_State state);

    Tween filling_;
    Tween animGiftBox;  // the full box wobbles until it is opened
};

// Stops a match, with the music and sound switches. Its way back, Resume, is its close button.
class PopupPause : public SingletonPopup<PopupPause> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> btnBack, btnTurnMusic, btnTurnSound;
    Ref<ui::Text> txtMusic, txtSound;
    std::string keyOn = "ON", keyOff = "OFF";

    void onClickBtnBack();
    void OnCloseClick() override { onClickBtnBack(); }
    void onClickBtnMusic();
    void onClickBtnSound();

private:
    void SetupUI() override;
    void AtEnable() override { ShowSwitches(); }

    void ShowSwitches();
};

// The title of the gift popup once the prize is known.
std::string_view NewItemTitle(TYPE_ITEM kind);

}  // namespace brawlix
