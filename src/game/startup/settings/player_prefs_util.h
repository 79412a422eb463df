// The game's feature switches and their defaults: `if (PlayerPrefsUtil::EnableBuildInCity()) ...`
#pragma once

#include <array>
#include <string>

#include "game/startup/settings/stored_setting.h"

// Each constant holds only a key, a default and a store; the setting is looked up anew at every
// call. The key ties it to saved values, so a member can be renamed freely, while a changed key
// makes players fall back to the default.
struct PlayerPrefsUtil {
    static constexpr StoredSwitch FirstOpenStickMan{"FirstOpenStickMan", true};
    static constexpr StoredSwitch EnableBuyFly{"EnableBuyFly", true};
    static constexpr StoredSwitch EnableAddBlockBuilding{"EnableAddBlockBuilding", true};
    static constexpr StoredSwitch EnableMultiWorld{"EnableMultiWorld", false};
    static constexpr StoredSwitch EnableBuildInCity{"EnableBuildInCity", true};
    static constexpr StoredSwitch EnableAdMixInTrafficLight{"EnableAdMixInTrafficLight", true};
    static constexpr StoredSwitch EnableAdMixInTraffic{"EnableAdMixInTraffic", true};
    static constexpr StoredSwitch IsClaim150Block{"IsClaim150Block", false};
    static constexpr StoredSwitch IsHalloween{"IsHalloween", true};
    // The stored key differs from the member's name here and in the next line, and must stay as it
    // is for saved values to be found.
    static constexpr StoredSwitch IsEditHouse{"EnableEditHouse", false};
    static constexpr StoredSwitch IsShowAdsInOnlineGift{"EnableShowAdsInOnlineGift", true};
    static constexpr StoredSwitch EnablePlonkoSound{"EnablePlonkoSound", true};

    // These three go through Pref, so Set has no effect on them while Pref::DontSave is set.
    static constexpr StoredSwitch VibrateSetting{"Vibrate", true, StoredIn::Pref};
    static constexpr StoredSwitch AudioSetting{"AudioSetting", true, StoredIn::Pref};
    static constexpr StoredSwitch SoundFxSetting{"Sound", true, StoredIn::Pref};

    // These five use PlayerPrefsBase's format; with another store, values already saved in it
    // would no longer be read.
    static constexpr StoredInt levelShowRating1{"levelShowRating1", 15, StoredIn::Scrambled};
    static constexpr StoredInt levelShowRating2{"levelShowRating2", 25, StoredIn::Scrambled};
    static constexpr StoredInt isShowRate{"is_show_rate", 1, StoredIn::Scrambled};
    static constexpr StoredInt MusicSetting{"MusicSetting", 0, StoredIn::Scrambled};
    static constexpr StoredInt Theme{"game_res_theme", 0, StoredIn::Scrambled};

    using GameOrder = std::array<int, 5>;
    // Numbers past the fifth are ignored.
    static GameOrder ConfigIndexGame();
    static void SetConfigIndexGame(const GameOrder& order);
    static std::string ConfigActiveGame();
    static void SetConfigActiveGame(std::string_view games);
};
