// The stored settings that several parts of start-up share. Those named "cf_" come from remote configuration.
#pragma once

#include "game/startup/settings/stored_setting.h"

namespace session_settings {

inline constexpr StoredInt kLaunches{"mem_gl_count_play"};
inline constexpr StoredInt kSecondsInLevels{"mem_tot_tim_gpla", 0, StoredIn::Scrambled};
inline constexpr StoredSwitch kLevelIsOpen{"mem_status_play"};
inline constexpr StoredSwitch kRatingIsAnswered{"is_show_rate"};

// Which first-run questions are asked, as bits.
inline constexpr StoredInt kQuestions{"cf_show_langage"};
inline constexpr int kLanguageQuestion = 1;
inline constexpr int kAgeQuestion = 2;

}  // namespace session_settings
