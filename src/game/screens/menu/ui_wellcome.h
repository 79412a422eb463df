// The main menu, from which the player starts a game and reaches gifts, offers and settings.
#pragma once

#include <array>

#include "game/startup/modes/game_type.h"
#include "game/startup/pages/screen_manager.h"

class AdsNativeWrapper;
class AudioSource;

class UIWellcome : public SingletonScreen<UIWellcome> {
public:
    // Set by the template.
    std::array<Ref<ui::ButtonWidget>, 4> modeBtns;  // by GameType
    Ref<ui::ButtonWidget> dailyGiftBtn, settingBtn, achievementBtn, spinBtn, visitBtn;
    Ref<ui::ButtonWidget> removeAdsBtn, vipWeekBtn, firstIapBtn;
    Ref<ui::Text> timeFirstInapp;
    Ref<Object> otherGame;
    Ref<AudioSource> audioSource;
    Ref<AdsNativeWrapper> nativeWrapper;

    // Loads the mode and hides the menu, unless the player is offline or short of disk space.
    void Play(GameType gameType);
    // Lets the player choose a world, or takes the default one.
    void ClickMortarvale();

    // Plays or stops the music, as the player's switch says.
    void SetupSoundBG();
    // Hides the offers that the player has taken.
    void Refresh() override;
    // Another arrangement of the buttons, which the menu does not use by itself.
    void RefreshGame();

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void AtEnable() override;
    void EachFrame() override;

    void WireModeButtons();
    void WirePopupButtons();
    void SettingBtnClick();
    void AchievementClick();
    void VisitClick();
    void DailyGiftClick();
    void SpinClick();
    void RemoveAdsClick();
    void FirstIapClick();
    Object& ButtonOf(GameType gameType) const;

    bool isCheckDaily_ = true;  // only on the first run is each show checked for a new day
    bool isInit_ = false;
};
