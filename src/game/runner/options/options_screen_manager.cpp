/*
 * Runs a popup of three panels, and passes its switches on to the stored settings, the sound and
 * the platform. AtCreation hooks up the switches; each AtEnable then picks the starting panel from
 * StartOnMain, loads the switches from stored values and refreshes the texts. Panels change
 * through Trigger, which also tells the animator, or straight through ShowPanel for the credits. A
 * picked language travels from its selector to the session manager, or to the platform without
 * one, and returns through OnLanguageSelected. Restoring and buying hold IsClosable false from
 * their start until their completion method runs.
 */
#include "game/runner/options/options_screen_manager.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/user_settings.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/device/game_helper.h"
#include "platform/device.h"

namespace runner {
namespace {

// Throws std::bad_any_cast unless the value holds exactly a bool, which is what
// OnOffButton::OnPointerUp puts in it.
bool On(const std::any& param) { return std::any_cast<bool>(param); }

}  // namespace

// ---- The switch

void OnOffButton::Initialize(bool itsOn, EventCallback actionCallback) {
    if (actionCallback) RegisterActionCallback(std::move(actionCallback));
    // Set without calling the callback, so that loading a stored value as the screen opens does
    // not act as if the player had pressed.
    onIsActive_ = itsOn;
    ChangeSetup();
}

void OnOffButton::ChangeSetup() {
    if (OnPanel) OnPanel->SetActive(onIsActive_);
    if (OffPanel) OffPanel->SetActive(!onIsActive_);
}

void OnOffButton::OnPointerDown(ui::PointerEvent&) {
    onIsActive_ = !onIsActive_;
    // The delayed call reads the state when it runs, not when it was queued. Pressed twice within
    // the delay, off to on to off, both calls draw the off side.
    CallbackInvoker::Instance->InvokeCallback(Bind(this, [this](const std::any&) { ChangeSetup(); }), {}, 0.1f);
}

// Reports the value already flipped by the press: from off, the press makes it true and letting go
// sends true.
void OnOffButton::OnPointerUp(ui::PointerEvent&) { Call(callback_, std::any(onIsActive_)); }

void ToggleButtonScript::SetState(bool state) {
    CaptionText->LocKey = state ? OnString : OffString;
    CaptionText->LocalizeText();
}

// ---- A language

void LanguageSelector::Init(std::string languageCode, const std::string& languageName, bool isSelected) {
    // Undoes the switching off done by OnLanguageSelected, here and on the screen, so that the
    // list answers again when it is next filled.
    ThisButton->SetInteractable(true);
    languageCode_ = std::move(languageCode);
    LanguageName->SetText(languageName);
    LanguageName->SetColor(isSelected ? SelectedNameColor : NormalNameColor);
    ThisButton->image->SetSprite(theme::GetSprite(isSelected ? SelectedSprite : NormalSprite));
    // The chosen one keeps its gold, and only stops answering.
    ThisButton->SetEnabled(!isSelected);
    if (isSelected) return;
    // Init runs each time the list opens; without the clearing, handlers would pile up and one
    // press would change the language several times.
    ThisButton->clicked.Clear();
    ThisButton->clicked.Add(this, [this] { OnLanguageSelected(); });
}

// The session manager also refreshes the home menu, and then calls the screen back.
void LanguageSelector::OnLanguageSelected() {
    // Deaf from the first press, so that a second one cannot start another change while this one
    // is under way.
    ThisButton->clicked.Clear();
    ThisButton->SetInteractable(false);
    // Returns here because the session manager calls the screen itself; going on would finish the
    // change twice.
    if (GameManager::Instance) return GameManager::Instance->ChangeLanguageTo(languageCode_);
    ZentavoPlatform::ChangeLanguage(languageCode_);
    if (Owner) Owner->OnLanguageSelected();
}

// ---- The screen

void OptionsScreenManager::AtCreation() {
    SoundToggle->RegisterActionCallback(Bind(this, [this](const std::any& on) { OnSoundToggleClicked(on); }));
    MusicToggle->RegisterActionCallback(Bind(this, [this](const std::any& on) { OnMusicToggleClicked(on); }));
    NotificationsToggle->RegisterActionCallback(
        Bind(this, [this](const std::any& on) { OnNotificationsToggleClicked(on); }));
}

void OptionsScreenManager::AtEnable() {
    BehaviourPopup::AtEnable();
    if (StartOnMain) {
        Trigger("StartInMainState");
    } else {
        Trigger("StartInLanguageState");
        // Fills the selectors before they are seen, and fires a second trigger that shows the same
        // language panel.
        OpenLanguageSelection();
    }
    NotificationsToggle->Initialize(ZentavoSaveManager::GameSaveContainer().EnabledNotifications);
    SoundToggle->Initialize(UserSettings::CurrentSettings().SfxActive);
    MusicToggle->Initialize(UserSettings::CurrentSettings().MusicActive);
    Initialize();
}

void OptionsScreenManager::AtDisable() {
    BehaviourPopup::AtDisable();
    Trigger("ResetState");
}

// The two names that lead to the languages show that panel; every other name, "ResetState" among
// them, falls back to the main one. The panels switch even without an animator.
void OptionsScreenManager::Trigger(std::string_view name) {
    if (AnimController) AnimController->SetTrigger(name);
    const bool languages = name == "StartInLanguageState" || name == "GoToLanguageSelection";
    ShowPanel(languages ? LanguagePanel : MainPanel);
}

// Shows one panel and hides the others. Panels that were not set are skipped.
void OptionsScreenManager::ShowPanel(const Ref<Object>& panel) {
    for (const Ref<Object>& each : {MainPanel, LanguagePanel, CreditsPanel}) {
        if (each) each->SetActive(each == panel);
    }
}

bool OptionsScreenManager::AdsRemoved() { return AdsHelper::isRemoveAds(); }

void OptionsScreenManager::Initialize() {
    LocaliseTexts();
    SelectedLanguage->SetText(LocalizationManager::GetLanguageNativeName(LocalizationManager::LanguageCodeSuffix()));
    // The button answers only where the store can be reached and the ads are still there to
    // remove.
    RemoveAdsPanel->SetInteractable(ZentavoPlatform::IsInAppStoreAvailable() && !AdsRemoved());
}

void OptionsScreenManager::LocaliseTexts() {
    for (const Ref<TextLocalizer>& text : Texts) {
        if (text) text->LocalizeText();
    }
}

void OptionsScreenManager::OpenLanguageSelection() {
    const std::vector<std::string> names = LocalizationManager::LanguagesNamesList();
    const std::string current = LocalizationManager::LanguageCodeSuffix();
    // Stops at the shorter list: seven names fill the five selectors with the first five, and
    // three names fill only the first three.
    for (size_t i = 0; i < LanguageSelectors.size() && i < names.size(); ++i) {
        const std::string code = LocalizationManager::GetLanguageCodeFromName(names[i]);
        LanguageSelectors[i]->Init(code, names[i], code == current);
    }
    Trigger("GoToLanguageSelection");
}

// Nothing else translates this screen again, so it is initialised once it is back on its main panel.
void OptionsScreenManager::OnLanguageSelected() {
    // All selectors go quiet, not just the pressed one, until Init wakes them.
    for (const Ref<LanguageSelector>& selector : LanguageSelectors) selector->ThisButton->SetInteractable(false);
    // Opened straight on the languages, the screen has no main panel to go back to, so it closes
    // instead.
    if (!StartOnMain) return GoBackToHomeMenu();
    Trigger("GoBackToOptions");
    Initialize();
}

void OptionsScreenManager::GoBackToHomeMenu() {
    // Fired while the object is still active, before it is hidden.
    Trigger("ResetState");
    object.SetActive(false);
    if (GameManager::Instance) GameManager::Instance->ReturnToHomeMenu(false);
}

// ---- Switches

void OptionsScreenManager::OnSoundToggleClicked(const std::any& param) {
    UserSettings::CurrentSettings().SfxActive = On(param);
    // Saved before the sound manager is looked for, so the choice is kept even where there is
    // none.
    UserSettings::SaveSettings();
    if (SoundsManager::Instance) SoundsManager::Instance->EnableSFX(On(param));
}

void OptionsScreenManager::OnMusicToggleClicked(const std::any& param) {
    UserSettings::CurrentSettings().MusicActive = On(param);
    UserSettings::SaveSettings();
    if (SoundsManager::Instance) SoundsManager::Instance->EnableMusic(On(param));
}

void OptionsScreenManager::OnNotificationsToggleClicked(const std::any& param) {
    Log::Info(Concat("Setting notifications to : ", On(param) ? "True" : "False"));
    if (On(param)) {
        ZentavoPlatform::DisplayRequestNotifications();
        ZentavoPlatform::EnableLocalNotifications();
    } else {
        ZentavoPlatform::DisableNotifications();
    }
}

// ---- Purchases

// The session manager grants what comes back.
void OptionsScreenManager::RestorePurchases() {
    IsClosable = false;
    if (GameManager::Instance) {
        return GameManager::Instance->RestoreOffers(Bind(this, [this](const std::any&) { OnRestoreComplete(); }));
    }
    // With nobody to ask, the restore ends at once; otherwise the screen would stay locked.
    if (!ZentavoPlatform::Instance) return OnRestoreComplete();
    ZentavoPlatform::Instance->RestoreNonConsumableOffers(Bind(this, [this](const Offer* offer) {
        // A null offer marks the end of the restore; the offers before it are passed over here.
        if (!offer) OnRestoreComplete();
    }));
}

// Every path of RestorePurchases ends here, since this is what makes the screen closable again.
void OptionsScreenManager::OnRestoreComplete() {
    Log::Info("Restore purchase complete");
    RemoveAdsPanel->SetInteractable(!AdsRemoved());
    IsClosable = true;
}

void OptionsScreenManager::PurchaseRemoveAds() {
    RemoveAdsPanel->SetInteractable(!AdsRemoved());
    // Leaves before the lock is set, because no callback would come to lift it.
    if (AdsRemoved() || !InappHelper::Instance) return;
    IsClosable = false;
    InappHelper::Instance->BuyPackage("removeads", "buy_remove_ads", Bind(this, [this](const PurchaseCallback& result) {
                                          OnRemoveAdsPurchaseComplete(result.Succeeded(),
                                                                      OfferManager::GetOfferById("RemoveAds"));
                                      }));
}

// Without a "RemoveAds" offer the purchase is still recorded, at no dollar value.
void OptionsScreenManager::OnRemoveAdsPurchaseComplete(bool purchased, const Offer* offerPurchased) {
    // A failed or cancelled purchase changes nothing in the save and only unlocks the screen.
    if (purchased) {
        if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->ShowMessagePopup("no_ads_purchased_msg");
        ZentavoSaveManager::Progress().DisabledAds = true;
        ZentavoSaveManager::GameSaveContainer().PlayerValue += offerPurchased ? offerPurchased->DollarValue : 0;
        ZentavoSaveManager::SaveToDisk();
        RemoveAdsPanel->SetInteractable(false);
    }
    IsClosable = true;
}

// ---- Addresses and credits

void OptionsScreenManager::OpenPrivacyPolicy() { GameHelper::gotoLink(platform::DeviceSetting("runner.privacyUrl")); }
void OptionsScreenManager::OpenSupport() { GameHelper::gotoLink(platform::DeviceSetting("runner.supportUrl")); }

// False serves as the way back to the main panel from the credits and the languages. It goes past
// Trigger, so the animator hears nothing.
void OptionsScreenManager::ShowCredits(bool show) { ShowPanel(show ? CreditsPanel : MainPanel); }

}  // namespace runner
