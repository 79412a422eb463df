// The player's switches. Read one with `PrefsUtils::isSoundEnable()`, and write it with `.Set(false)`.
#pragma once

#include "game/startup/settings/pref.h"
#include "game/startup/settings/stored_setting.h"

struct PrefsUtils {
    static constexpr StoredSwitch isSoundEnable{"Sound", true, StoredIn::Pref};
    static constexpr StoredSwitch isMusicEnable{"Music", true, StoredIn::Pref};
    static constexpr StoredSwitch isNotificationEnable{"Notification", false, StoredIn::Pref};
    // An ad has paid for a world that has not been made yet.
    static constexpr StoredSwitch isFreeNewWorld{"isFreeNewWorld", false, StoredIn::Plain};
    // The building catalogue has been opened from the HUD.
    static constexpr StoredSwitch isClickBuilding{"ClickBuilding", false, StoredIn::Pref};
    static constexpr StoredInt DelayStepNativeAds{"DelayStepNativeAds", 120, StoredIn::Pref};

    // Of the camera, in 0..1.
    static float sensitivity() { return Pref::GetFloat("Sensitivity", 0.5f); }
    static void SetSensitivity(float value) { Pref::SetFloat("Sensitivity", value); }
};
