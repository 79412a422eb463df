/*
 * Turns reported signals into completed achievements. The definitions sit in one static list, and
 * the progress sits in a model that travels with the save. The two are joined by plain strings: a
 * counter's Id equals an achievement's Signal, and CompletedAchievements holds achievement ids.
 * The definitions have to be loaded before signals are reported: against an empty list
 * UpdateAchievement still moves the counter but completes nothing until that signal is next
 * reported.
 */
#include "game/runner_platform/save/achievements.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/record.h"
#include "engine/scene/resources.h"
#include "game/runner_platform/callback_invoker.h"

namespace runner {

void Achievement::MapFields(FieldMapper& field) {
    field("id", Id);
    field("signal", Signal);
    field("goal", Goal);
    field("androidID", AndroidID);
    field("iOSID", IosID);
}

void AchievementsManager::LoadAchievementsDefinition(EventCallback loadingCallback) {
    CallbackInvoker::Instance->Start(LoadPackaged(std::move(loadingCallback)));
}

// The callback is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the co_await.
Routine AchievementsManager::LoadPackaged(EventCallback loadingComplete) {
    const auto loading = Resources::TextLater("Achievements");
    co_await loading;
    if (const std::optional<std::string>& text = loading.Result()) {
        LoadAchievementsDefinition(*text);
    } else {
        Log::Warning("Achievements file not found");
    }
    // This comes after the list has been filled, so the callback can already look up ids.
    if (loadingComplete) {
        Log::Info("calling load complete for achievement manager");
        loadingComplete(std::any());
    } else {
        Log::Info("callback is null on achievement manager");
    }
}

// A text that does not parse leaves the list empty, and start-up goes on.
void AchievementsManager::LoadAchievementsDefinition(std::string_view achievementsData) {
    // A blank text returns before the list is touched and so keeps what was there, while an
    // unreadable one empties it below.
    if (Trim(achievementsData).empty()) return Log::Warning("Achievements definition not found");
    try {
        Achievements =
            FromJson<std::optional<std::vector<Achievement>>>(achievementsData).value_or(std::vector<Achievement>());
    } catch (const FormatError& error) {
        Log::Warning(Concat("Achievements definition unreadable: ", error.what()));
        Achievements.clear();
    }
}

// The pointer leads into the static vector, so loading the definitions again invalidates it. With
// duplicate ids the first one is found.
const Achievement* AchievementsManager::GetAchievementByID(std::string_view id) {
    const auto found = std::ranges::find(Achievements, id, &Achievement::Id);
    return found == Achievements.end() ? nullptr : &*found;
}

void AchievementCounter::MapFields(FieldMapper& field) {
    field("id", Id);
    field("value", Value);
}

// With a counter at 8 and a goal of 10, adding 3 gives 11 and completes the achievement. An
// absolute 5 leaves the 8 alone, unless allowLower is set: then the counter becomes 5, and a
// completion already recorded is withdrawn.
void AchievementsProgressionModel::UpdateAchievement(const std::string& counter, int val, bool absolute,
                                                     bool allowLower) {
    // The counter must exist before the next line, which dereferences the lookup without a test.
    // Adding it first also keeps the reference valid, since the push_back may move the vector's
    // elements.
    if (!IsInAchievementCounters(counter)) AchievementCounters.push_back({counter, 0});
    int64_t& value = GetAchievementCounter(counter)->Value;
    if (!absolute) {
        value += val;
    } else if (allowLower || value < val) {
        value = val;
    }
    // Several achievements may share a signal, so the loop doesn't stop at the first: with goals
    // of 10 and 50, a jump from 5 to 60 completes both.
    for (const Achievement& achievement : AchievementsManager::Achievements) {
        if (achievement.Signal != counter) continue;
        // Testing this first keeps an id from being recorded again at each report beyond the goal.
        const bool completed = IsAchievementCompleted(achievement.Id);
        if (value >= achievement.Goal && !completed) {
            CompleteAchievement(achievement, true);
        } else if (absolute && allowLower && value < achievement.Goal && completed) {
            ResetAchievement(achievement);
        }
    }
}

// Passing false for record leaves the list alone, which
// RefreshAchievementsComplitionOnSocialPlatforms relies on: it is iterating over that same vector,
// and a push_back could invalidate its iterators.
void AchievementsProgressionModel::CompleteAchievement(const Achievement& achievement, bool record) {
    if (record) CompletedAchievements.push_back(achievement.Id);
    Log::Info("<color=green>Achievement completed : " + achievement.Id + "</color>");
}

// Erasing one entry is enough because UpdateAchievement records an id only while it is absent. An
// id that isn't there is ignored.
void AchievementsProgressionModel::ResetAchievement(const Achievement& achievement) {
    const auto found = std::ranges::find(CompletedAchievements, achievement.Id);
    if (found != CompletedAchievements.end()) CompletedAchievements.erase(found);
}

bool AchievementsProgressionModel::IsAchievementCompleted(std::string_view id) const {
    return std::ranges::count(CompletedAchievements, id) > 0;
}

// The counters are kept, so one that still stands at its goal completes its achievement again at
// the next report of its signal.
void AchievementsProgressionModel::ResetChallenges() {
    StartTime = Clock::Today();
    CompletedAchievements.clear();
}

void AchievementsProgressionModel::RefreshAchievementsComplitionOnSocialPlatforms() {
    for (const std::string& id : CompletedAchievements) {
        if (const Achievement* achievement = AchievementsManager::GetAchievementByID(id)) {
            CompleteAchievement(*achievement, false);
        }
    }
}

// The pointer is good until a counter is added or removed, as either may shift the vector's
// elements.
AchievementCounter* AchievementsProgressionModel::GetAchievementCounter(std::string_view id) {
    const auto found = std::ranges::find(AchievementCounters, id, &AchievementCounter::Id);
    return found == AchievementCounters.end() ? nullptr : &*found;
}

// The argument is compared with counter ids, which are signals, and not with Achievement::Id.
int64_t AchievementsProgressionModel::GetValueOfAchievementCounter(std::string_view achivementId) {
    const AchievementCounter* counter = GetAchievementCounter(achivementId);
    return counter ? counter->Value : 0;
}

// Completions already recorded stay. A later report of the signal starts a new counter from 0.
bool AchievementsProgressionModel::RemoveAchievementCounter(std::string_view id) {
    const auto found = std::ranges::find(AchievementCounters, id, &AchievementCounter::Id);
    if (found == AchievementCounters.end()) return false;
    AchievementCounters.erase(found);
    return true;
}

void AchievementsProgressionModel::MapFields(FieldMapper& field) {
    field("completedAchievements", CompletedAchievements);
    field("startTime", StartTime);
    field("achievementCounters", AchievementCounters);
}

void Debug::Log(std::string_view message) {
    // Log is also a member function of Debug, but lookup of a name before "::" ignores functions,
    // so this still reaches the logger.
    if (EnableDebug) Log::Info(message);
}

void Debug::LogWarning(std::string_view message) {
    if (EnableDebug) Log::Warning(message);
}

void Debug::LogError(std::string_view message) {
    if (EnableDebug) Log::Error(message);
}

void Debug::LogException(const std::exception& e) {
    if (EnableDebug) Log::Error(e.what());
}

}  // namespace runner
