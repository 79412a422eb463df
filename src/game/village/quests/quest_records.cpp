/*
 * Gives quest types their stored names and connects each record to the QuestManager. Records hold
 * no state of their own about progress or claims: they ask the store by type, and achievement
 * steps add their ID for claims. The store must exist before a record's progress is read.
 */
#include "game/village/quests/quest_records.h"

#include <array>

#include "base/text.h"
#include "game/village/quests/quest_manager.h"

namespace {

// The enumeration's value is the index into these names, so both must keep the same order. The
// names are also keys of saved counts and claims, so renaming one abandons what is stored under
// it.
constexpr std::array kDailyNames{"UseBlock",     "InteractiveAnimals", "Run",           "QuickBuild",
                                 "RecoverBlock", "Transport",          "FinishBuilding"};
constexpr std::array kAchievementNames{"LevelUp",  "FinishBuilding", "Login",      "UseBlock",   "Run",   "SpendGold",
                                       "SpendGem", "RecoverBlock",   "UnlockSkin", "UnlockRide", "Animal"};

QuestManager& Store() { return *QuestManager::Instance; }

void AddPoints(const StoredInt& counter, int points) { counter.Set(counter() + points); }

}  // namespace

std::string NameOf(DailyQuestType type) { return kDailyNames.at(static_cast<size_t>(type)); }

std::string NameOf(WeeklyQuestType type) { return ToText(static_cast<int>(type)); }

std::string NameOf(AchievementType type) { return kAchievementNames.at(static_cast<size_t>(type)); }

int DailyQuestData::Progress() const { return Store().GetDailyQuestProgress(questType); }

bool DailyQuestData::IsClaim() const { return QuestManager::GetDailyClaimState(questType); }

// Each call adds the points again, so the caller has to check IsReady first. With 20 points
// stored, a quest worth 10 brings 30 and opens the first chest.
void DailyQuestData::Claim() const {
    QuestManager::SetDailyClaimState(questType);
    AddPoints(QuestManager::dailyMilestone, milestonePoint);
    // Comes after the points, because the dots also depend on the chests they have opened.
    QuestManager::RefreshRedDots();
}

int WeeklyQuestData::Progress() const { return Store().GetWeeklyQuestProgress(questType); }

bool WeeklyQuestData::IsClaim() const { return QuestManager::GetWeeklyClaimState(questType); }

void WeeklyQuestData::Claim() const {
    QuestManager::SetWeeklyClaimState(questType);
    AddPoints(QuestManager::weeklyMilestone, milestonePoint);
    QuestManager::RefreshRedDots();
}

// All steps of one type read the same count: at 30, a step that requires 10 is complete and one
// that requires 50 is not.
int AchievementData::Progress() const { return Store().GetAchievementProgress(questType); }

bool AchievementData::IsClaim() const { return QuestManager::GetAchievementClaimState(questType, ID); }

void AchievementData::Claim() const {
    QuestManager::SetAchievementClaimState(questType, ID);
    QuestManager::RefreshRedDots();
}
