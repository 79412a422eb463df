// The runner's achievements. The game reports named signals as things happen, and an achievement is complete once the
// counter of its signal has reached its goal.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/routine.h"
#include "game/runner_platform/event_callback.h"

class FieldMapper;

namespace runner {

struct Achievement {
    std::string Id;
    std::string Signal;
    int Goal = 0;
    std::string AndroidID;
    std::string IosID;

    void MapFields(FieldMapper& field);
};

// The definitions of the resource "Achievements". They are loaded once, and last for the process.
class AchievementsManager {
public:
    static inline std::vector<Achievement> Achievements;

    // Calls back some frames from now, also when the resource is missing or broken.
    static void LoadAchievementsDefinition(EventCallback loadingCallback);
    static void LoadAchievementsDefinition(std::string_view achievementsData);
    // Null for an unknown id.
    static const Achievement* GetAchievementByID(std::string_view id);

private:
    static Routine LoadPackaged(EventCallback loadingComplete);
};

struct AchievementCounter {
    std::string Id;
    int64_t Value = 0;

    void MapFields(FieldMapper& field);
};

// The player's progress, which is a part of the save.
struct AchievementsProgressionModel {
    std::vector<std::string> CompletedAchievements;
    DateTime StartTime;
    std::vector<AchievementCounter> AchievementCounters;

    // Adds `val`, or with `absolute` raises the counter to it. Only `allowLower` takes a counter or a completion back.
    void UpdateAchievement(const std::string& counter, int val, bool absolute, bool allowLower);
    void CompleteAchievement(const Achievement& achievement, bool record);
    void ResetAchievement(const Achievement& achievement);
    bool IsAchievementCompleted(std::string_view id) const;
    void ResetChallenges();
    void RefreshAchievementsComplitionOnSocialPlatforms();

    // Null for a signal that was never reported.
    AchievementCounter* GetAchievementCounter(std::string_view id);
    bool IsInAchievementCounters(std::string_view id) { return GetAchievementCounter(id) != nullptr; }
    int64_t GetValueOfAchievementCounter(std::string_view achivementId);
    bool RemoveAchievementCounter(std::string_view id);

    void MapFields(FieldMapper& field);
};

// The achievements' own log, which can be switched off as a whole.
struct Debug {
    static inline bool EnableDebug = true;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
};

}  // namespace runner
