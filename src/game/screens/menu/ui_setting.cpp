/*
 * Ties the settings popup's controls to the stored preferences. Each handler that SetupUI adds to
 * a switch or the slider stores the new value and, where needed, applies it at once; Refresh goes
 * the other way and copies the stored values into the controls.
 */
#include "game/screens/menu/ui_setting.h"

#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/prefs_utils.h"
#include "game/services/purchases/inapp_helper.h"

void UISetting::SetupUI() {
    BasePopup::SetupUI();
    soundBtn->changed.Add(this, [](bool on) {
        PrefsUtils::isSoundEnable.Set(on);
        Audio::SetMasterVolume(on ? 1 : 0);
    });
    musicBtn->changed.Add(this, [](bool on) {
        PrefsUtils::isMusicEnable.Set(on);
        // SetupSoundBG reads the stored switch, so the new value must be set before this call.
        if (UIWellcome::Instance) UIWellcome::Instance->SetupSoundBG();
    });
    notifiBtn->changed.Add(this, [](bool on) { PrefsUtils::isNotificationEnable.Set(on); });
    sensitivity->changed.Add(this, [this](float value) {
        PrefsUtils::SetSensitivity(value);
        Refresh();
    });
    restoreBtn->clicked.Add(this, [] { InappHelper::Instance->RestorePurchases(); });
    Refresh();
}

void UISetting::Refresh() {
    soundBtn->SetOn(PrefsUtils::isSoundEnable());
    musicBtn->SetOn(PrefsUtils::isMusicEnable());
    notifiBtn->SetOn(PrefsUtils::isNotificationEnable());
    sensitivity->SetValue(PrefsUtils::sensitivity());
    // The slider's 0..1 reads as 50% to 150%, so 0.5 shows 100%.
    sensitivityText->SetText(Format("{0}%", static_cast<int>(sensitivity->Value() * 100 + 50)));
    BasePopup::Refresh();
}
