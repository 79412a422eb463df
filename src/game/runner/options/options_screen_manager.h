// The runner's options: sound, music and reminders, the language, restoring purchases, removing ads, and the privacy
// policy, support and credits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"
#include "game/runner_platform/event_callback.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

class Animator;
class Sprite;
struct PurchaseCallback;

namespace runner {

class OptionsScreenManager;
class TextLocalizer;
struct Offer;

// A switch that flips as it is pressed, shows its new side a moment later and acts as it is let go.
class OnOffButton : public Component, public ui::PressHandler {
public:
    Ref<Object> OffPanel, OnPanel;

    bool IsOn() const { return onIsActive_; }
    void RegisterActionCallback(EventCallback actionCallback) { callback_ = std::move(actionCallback); }
    // A null callback keeps the one registered.
    void Initialize(bool itsOn, EventCallback actionCallback = {});
    void ChangeSetup();

    void OnPointerDown(ui::PointerEvent&) override;
    void OnPointerUp(ui::PointerEvent&) override;

private:
    bool onIsActive_ = false;
    EventCallback callback_;
};

// A caption that reads "On" or "Off".
class ToggleButtonScript : public Component {
public:
    std::string OnString = "settings_on";
    std::string OffString = "settings_off";
    Ref<TextLocalizer> CaptionText;

    void SetState(bool state);
};

class LanguageSelector : public Component {
public:
    std::string_view NormalSprite = "button_cream", SelectedSprite = "button_gold";
    Color NormalNameColor, SelectedNameColor;
    Ref<ui::Text> LanguageName;
    Ref<ui::ButtonWidget> ThisButton;
    Ref<OptionsScreenManager> Owner;

    const std::string& LanguageCode() const { return languageCode_; }
    void Init(std::string languageCode, const std::string& languageName, bool isSelected);
    void OnLanguageSelected();

private:
    std::string languageCode_;
};

class OptionsScreenManager : public BehaviourPopup {
public:
    static constexpr int kLanguageCount = 5;

    // Set by the template.
    Ref<Animator> AnimController;  // may be missing: the screen then switches its panels itself
    Ref<Object> MainPanel, LanguagePanel, CreditsPanel;
    Ref<ui::ButtonWidget> RemoveAdsPanel;
    std::array<Ref<LanguageSelector>, kLanguageCount> LanguageSelectors;
    Ref<OnOffButton> SoundToggle, MusicToggle, NotificationsToggle;
    Ref<ui::Text> SelectedLanguage;
    std::vector<Ref<TextLocalizer>> Texts;  // translated anew by LocaliseTexts

    bool StartOnMain = true;

    void Initialize();
    void LocaliseTexts();
    void OpenLanguageSelection();
    void OnLanguageSelected();
    void RestorePurchases();
    void OnRestoreComplete();
    void PurchaseRemoveAds();
    void OnRemoveAdsPurchaseComplete(bool purchased, const Offer* offerPurchased);
    void GoBackToHomeMenu();
    void OpenPrivacyPolicy();
    void OpenSupport();
    void ShowCredits(bool show);
    void HandleAndroidBackButton() override { GoBackToHomeMenu(); }

    void OnSoundToggleClicked(const std::any& param);
    void OnMusicToggleClicked(const std::any& param);
    void OnNotificationsToggleClicked(const std::any& param);

private:
    void AtCreation() override;
    void AtEnable() override;
    void AtDisable() override;
    void Trigger(std::string_view name);
    void ShowPanel(const Ref<Object>& panel);
    static bool AdsRemoved();
};

// Hidden at first, under the runner's screens; the menus open it.
OptionsScreenManager& BuildOptionsScreen(Object& parent);

}  // namespace runner
