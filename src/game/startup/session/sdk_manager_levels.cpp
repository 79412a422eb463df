// SDKManager: the reports of a level's start and end. The open level is stored, so that the next launch can close one
// that was cut short.

#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/services/fir_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/session/startup_ads.h"

namespace {

using namespace session_settings;

constexpr StoredInt kLevel{"mem_lv_play_4_log", 1};
constexpr StoredInt kDifficulty{"mem_dif_play_4_log", 1};
constexpr const char* kModeKey = "mem_mode_play_4_log";
constexpr float kShortLevelSeconds = 10;

using Words = std::vector<std::string_view>;

// Each word becomes an event of its own: the general one first, so that replays count as plays
// too, then the specific one.
Words StartWords(LevelPassStatus status) {
    if (status == LevelPassStatus::PlayRe) return {"play", "playre"};
    if (status == LevelPassStatus::PlayAgain) return {"play", "playagain"};
    return {"play"};
}

Words EndWords(LevelPassStatus status) {
    switch (status) {
        case LevelPassStatus::Win: return {"win"};
        case LevelPassStatus::WinAgain: return {"win", "winagain"};
        case LevelPassStatus::Lose: return {"lose"};
        case LevelPassStatus::LoseAgain: return {"lose", "loseagain"};
        case LevelPassStatus::Skip: return {"skip"};
        // Covers End4Re and EndOther, and also any status that describes a start.
        default: return {"endother"};
    }
}

void ReportStoredLevel(const Words& words, LevelPassStatus status, int seconds, std::string_view where) {
    const std::string mode = Settings::GetText(kModeKey);
    const std::string prefix = mode.empty() ? "" : mode + "_";
    for (std::string_view word : words) {
        // Level 7 won again in a mode called "hard" logs level_hard_007_win and
        // level_hard_007_winagain; without a mode the first is level_007_win.
        FIRhelper::logEvent(Format("level_{0}{1:000}_{2}", prefix, kLevel(), word));
    }
    LogEventApi::Instance().logLevel(kLevel(), mode, static_cast<TypeDif>(kDifficulty()), status, seconds, where);
}

}  // namespace

void SDKManager::onPlayGame(int lv, LevelPassStatus statusplay, std::string_view where, std::string_view mode,
                            int type) {
    duarationPlayLv = 0;
    // A level that was never ended is only logged as an error; the new one takes its place.
    if (std::exchange(statusCheckFollowPlay, true)) {
        Log::Error("diror: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
    }
    // Everything is stored before the report, which reads level, mode and difficulty back from the
    // settings.
    kLevelIsOpen.Set(true);
    kLevel.Set(lv);
    Settings::SetText(kModeKey, mode);
    kDifficulty.Set(type);
    ReportStoredLevel(StartWords(statusplay), statusplay, 0, where);
}

void SDKManager::onEndGame(LevelPassStatus stateEnd, std::string_view where) {
    // An end without a start is logged as an error, yet still reported below with the last stored
    // level.
    if (!std::exchange(statusCheckFollowPlay, false)) {
        Log::Error("diror: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
    }
    kLevelIsOpen.Set(false);
    // Cuts off the fraction: 10.9 seconds are reported as 10. The comparison at the end uses the
    // uncut value, so 10.4 seconds already count as more than 10.
    const int seconds = static_cast<int>(duarationPlayLv);
    totalTimePlayGame += seconds;
    kSecondsInLevels.Set(totalTimePlayGame);
    ReportStoredLevel(EndWords(stateEnd), stateEnd, seconds, where);
    if (duarationPlayLv > kShortLevelSeconds) startup_ads::CheckSpecialCondition();
}
