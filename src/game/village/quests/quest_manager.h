// The quest store: the daily quests, the weekly quests and the achievements, how far each has come, and what has been
// claimed. Counts live in a file, claims and milestone points in the scrambled settings. Gameplay feeds it through
// ReportQuestEvent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/quests/quest_file.h"
#include "game/village/quests/quest_records.h"

class QuestManager : public Component {
public:
    // The main scene holds one instance of this template.
    static constexpr std::string_view kTemplate = "Village/QuestManager";
    // Milestone gift i, counted from 1, is earned at i times so many points.
    static constexpr int kPointsPerGift = 25;

    static constexpr StoredInt dailyMilestone{"daily_milestone", 0, StoredIn::Scrambled};
    static constexpr StoredInt weeklyMilestone{"weekly_milestone", 0, StoredIn::Scrambled};

    static inline Ref<QuestManager> Instance;

    // Set by the template. The resets expect the types of each list to run from 0 without a gap.
    std::vector<DailyQuestData> dailyQuestData;
    std::vector<WeeklyQuestData> weeklyQuestData;
    std::vector<AchievementDataGroup> achievementDataGroup;
    std::vector<MilestoneGift> dailyMilestoneGift, weeklyMilestoneGift;

    // ---- Counts. Nothing but SaveData saves them.

    void AddDailyQuestProgress(DailyQuestType type, int value);
    void AddWeeklyQuestProgress(WeeklyQuestType type, int value);
    // Without `isAddValue`, the value replaces the count.
    void AddAchievementProgress(AchievementType type, int value, bool isAddValue = true);

    int GetDailyQuestProgress(DailyQuestType type) const;
    int GetWeeklyQuestProgress(WeeklyQuestType type) const;
    int GetAchievementProgress(AchievementType type) const;

    void ResetDailyAllQuestProgress();
    void ResetAllWeeklyQuestProgress();
    void SaveData() const;

    // ---- Claims. A getter gives true while the thing is unclaimed, and a setter marks it as claimed.

    static bool GetDailyClaimState(DailyQuestType type);
    static bool GetWeeklyClaimState(WeeklyQuestType type);
    static bool GetAchievementClaimState(AchievementType type, int index);
    static bool GetDailyMilestoneClaimState(int index);
    static bool GetWeeklyMilestoneClaimState(int index);

    static void SetDailyClaimState(DailyQuestType type);
    static void SetWeeklyClaimState(WeeklyQuestType type);
    static void SetAchievementClaimState(AchievementType type, int index);
    static void SetDailyMilestoneClaimState(int index);
    static void SetWeeklyMilestoneClaimState(int index);

    // ---- Whether something can be claimed

    bool HasDailyQuestActive() const;
    bool HasWeeklyQuestActive() const;
    bool HasAchievementActive() const;
    bool HasQuestActive() const { return HasDailyQuestActive() || HasWeeklyQuestActive() || HasAchievementActive(); }

    // Those of the HUD, if there is one.
    static void RefreshRedDots();

private:
    void AtCreation() override;

    QuestData questData_;
};
