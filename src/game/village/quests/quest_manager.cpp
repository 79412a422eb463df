/*
 * Keeps the quest counts in memory by type name, and reads and writes claims and milestone points
 * straight through the stored settings. Whether something can be claimed is worked out on demand
 * from both, so no separate flag has to be kept in step. Days and weeks run through the same
 * helpers, each with its own set of keys. Creation completes the achievement steps and loads the
 * counts, and has to come before any progress is added, since loading replaces the counts as a
 * whole.
 */
#include "game/village/quests/quest_manager.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/storage/paths.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/startup/settings/player_prefs_base.h"

namespace {

// A family of stored flags, each of which is 1 once its thing has been claimed.
struct ClaimKey {
    std::string_view prefix;

    // The flag's key is the prefix plus the name, as in daily_quest_Claim_Run; a stored 0 means
    // still open.
    bool IsOpen(const std::string& name) const { return PlayerPrefsBase::Instance().getInt(Concat(prefix, name)) == 0; }
    void Set(const std::string& name, bool claimed) const {
        PlayerPrefsBase::Instance().setInt(Concat(prefix, name), claimed);
    }
};

// These prefixes are part of the stored keys, so changing one loses sight of the claims already
// made.
constexpr ClaimKey dailyQuestClaimKey{"daily_quest_Claim_"};
constexpr ClaimKey weeklyQuestClaimKey{"weekly_quest_Claim_"};
constexpr ClaimKey achievementClaimKey{"achievement_quest_Claim_"};
constexpr ClaimKey dailyMilestoneClaimKey{"daily_milestone_claim_"};
constexpr ClaimKey weeklyMilestoneClaimKey{"weekly_milestone_claim_"};

// Where the claims of a day or a week are stored.
struct Period {
    // Quest flags are named by the quest's type, gift flags by the gift's number, counted from 1.
    ClaimKey quests, gifts;
    StoredInt points;
};

constexpr Period kDay{dailyQuestClaimKey, dailyMilestoneClaimKey, QuestManager::dailyMilestone};
constexpr Period kWeek{weeklyQuestClaimKey, weeklyMilestoneClaimKey, QuestManager::weeklyMilestone};

std::filesystem::path QuestFile() { return Paths::Data() / "quest_data.txt"; }

std::string StepName(AchievementType type, int index) { return Format("{0}_{1}", NameOf(type), index); }

void Add(QuestData::Counts& counts, const std::string& name, int value) {
    int& count = counts[name];
    // The sum is made in 64 bits and capped, so a huge count stays at the top instead of wrapping
    // to a negative one: 2147483640 plus 10 gives 2147483647.
    count = static_cast<int>(std::min<int64_t>(int64_t{count} + value, std::numeric_limits<int>::max()));
    QuestManager::RefreshRedDots();
}

template <class Type>
void Reset(const Period& period, QuestData::Counts& counts, int quests, int gifts) {
    // The number of quests stands in for the range of types. Three weekly quests clear the types
    // 0, 1 and 2; a quest of type 5 in a list of three would keep its count and its claim.
    for (int type = 0; type < quests; ++type) {
        const std::string name = NameOf(static_cast<Type>(type));
        // A missing count already stands for 0, so there is no need to create one.
        if (int* count = FindIn(counts, name)) *count = 0;
        period.quests.Set(name, false);
    }
    for (int gift = 1; gift <= gifts; ++gift) period.gifts.Set(ToText(gift), false);
    period.points.Set(0);
}

bool HasGiftReady(const Period& period, int gifts) {
    // Whole division gives the number of gifts earned: 60 points reach gifts 1 and 2. The cap
    // matters beyond the last gift, as 130 points would give 5 where only 4 may exist.
    const int reached = std::min(gifts, period.points() / QuestManager::kPointsPerGift);
    for (int gift = 1; gift <= reached; ++gift) {
        if (period.gifts.IsOpen(ToText(gift))) return true;
    }
    return false;
}

// One check serves all three kinds of record, because IsReady lives in the base and calls the
// virtual Progress and IsClaim.
bool HasReady(const auto& records) { return std::ranges::any_of(records, &QuestRecord::IsReady); }

}  // namespace

void QuestManager::AtCreation() {
    Instance = this;
    for (AchievementDataGroup& group : achievementDataGroup) {
        for (int index = 0; AchievementData & step : group.achievementData) {
            // The ID restarts at 0 in each group and becomes part of the step's claim key, for
            // instance Run_1 for the second step of Run. Reordering or inserting steps therefore
            // moves existing claims to other steps.
            step.ID = index++;
            // Steps are drawn and claimed on their own, without their group, so each carries a
            // copy of the text key and the type.
            step.description = group.description;
            step.questType = group.questType;
        }
    }
    questData_ = QuestData::Load(QuestFile());
}

void QuestManager::SaveData() const { questData_.Save(QuestFile()); }

void QuestManager::RefreshRedDots() {
    if (UIInGame::Instance) UIInGame::Instance->SetNotification();
}

// ---- Counts

void QuestManager::AddDailyQuestProgress(DailyQuestType type, int value) {
    Add(questData_.dailyProgress, NameOf(type), value);
}

void QuestManager::AddWeeklyQuestProgress(WeeklyQuestType type, int value) {
    Add(questData_.weeklyProgress, NameOf(type), value);
}

void QuestManager::AddAchievementProgress(AchievementType type, int value, bool isAddValue) {
    // Clearing first lets the shared addition below act as a replacement: with a count of 7 and a
    // value of 3, the result is 3 and not 10.
    if (!isAddValue) questData_.achievementProgress[NameOf(type)] = 0;
    Add(questData_.achievementProgress, NameOf(type), value);
}

int QuestManager::GetDailyQuestProgress(DailyQuestType type) const {
    return ValueOr(questData_.dailyProgress, NameOf(type));
}

int QuestManager::GetWeeklyQuestProgress(WeeklyQuestType type) const {
    return ValueOr(questData_.weeklyProgress, NameOf(type));
}

int QuestManager::GetAchievementProgress(AchievementType type) const {
    return ValueOr(questData_.achievementProgress, NameOf(type));
}

void QuestManager::ResetDailyAllQuestProgress() {
    Reset<DailyQuestType>(kDay, questData_.dailyProgress, std::ssize(dailyQuestData), std::ssize(dailyMilestoneGift));
}

void QuestManager::ResetAllWeeklyQuestProgress() {
    Reset<WeeklyQuestType>(kWeek, questData_.weeklyProgress, std::ssize(weeklyQuestData),
                           std::ssize(weeklyMilestoneGift));
}

// ---- Claims

bool QuestManager::GetDailyClaimState(DailyQuestType type) { return kDay.quests.IsOpen(NameOf(type)); }
bool QuestManager::GetWeeklyClaimState(WeeklyQuestType type) { return kWeek.quests.IsOpen(NameOf(type)); }
bool QuestManager::GetDailyMilestoneClaimState(int index) { return kDay.gifts.IsOpen(ToText(index)); }
bool QuestManager::GetWeeklyMilestoneClaimState(int index) { return kWeek.gifts.IsOpen(ToText(index)); }
bool QuestManager::GetAchievementClaimState(AchievementType type, int index) {
    // All steps of one achievement share a count but not a claim, so the step's index has to be in
    // the key.
    return achievementClaimKey.IsOpen(StepName(type, index));
}

void QuestManager::SetDailyClaimState(DailyQuestType type) { kDay.quests.Set(NameOf(type), true); }
void QuestManager::SetWeeklyClaimState(WeeklyQuestType type) { kWeek.quests.Set(NameOf(type), true); }
void QuestManager::SetDailyMilestoneClaimState(int index) { kDay.gifts.Set(ToText(index), true); }
void QuestManager::SetWeeklyMilestoneClaimState(int index) { kWeek.gifts.Set(ToText(index), true); }
void QuestManager::SetAchievementClaimState(AchievementType type, int index) {
    achievementClaimKey.Set(StepName(type, index), true);
}

bool QuestManager::HasDailyQuestActive() const {
    return HasGiftReady(kDay, std::ssize(dailyMilestoneGift)) || HasReady(dailyQuestData);
}

bool QuestManager::HasWeeklyQuestActive() const {
    return HasGiftReady(kWeek, std::ssize(weeklyMilestoneGift)) || HasReady(weeklyQuestData);
}

bool QuestManager::HasAchievementActive() const {
    return std::ranges::any_of(achievementDataGroup, [](const auto& group) { return HasReady(group.achievementData); });
}
