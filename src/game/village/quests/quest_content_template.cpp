// Fills the quest store and the city chain from the tables in assets/quests.
#include "base/table.h"
#include "engine/scene/object.h"
#include "engine/ui/kit/theme.h"
#include "game/village/quests/krv_achievement.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/rewards/reward_tables.h"

namespace {

// The member of an enumeration, up to `last`, that the row's type names.
template <class Enum>
Enum TypeOf(const TableRow& row, Enum last) {
    // Names are collected from value 0 up to `last`, so `last` has to be the final member and the
    // values must have no gaps. A member added after it stays unknown to the tables until the
    // caller passes the new one.
    std::vector<std::pair<std::string, Enum>> names;
    for (int value = 0; value <= static_cast<int>(last); ++value) names.emplace_back(NameOf(Enum(value)), Enum(value));
    return row.Choice("type", names);
}

template <class Record>
Record& AddRecord(std::vector<Record>& records, const TableRow& row) {
    // This points into the vector and holds only until the next record is added, so each caller
    // finishes with it within its row.
    Record& record = records.emplace_back();
    record.require = row.Int("require");
    record.rewardItem = ParseRewards(row.Text("rewards"));
    return record;
}

void ReadDailyQuests(std::vector<DailyQuestData>& quests) {
    for (const TableRow& row : QuestTable("daily")) {
        DailyQuestData& quest = AddRecord(quests, row);
        quest.questType = TypeOf(row, DailyQuestType::FinishBuilding);
        quest.description = "daily_" + NameOf(quest.questType);
        quest.milestonePoint = row.Int("points");
    }
}

void ReadWeeklyQuests(std::vector<WeeklyQuestData>& quests) {
    for (const TableRow& row : QuestTable("weekly")) {
        WeeklyQuestData& quest = AddRecord(quests, row);
        quest.questType = WeeklyQuestType{row.Int("type")};
        quest.description = "weekly_" + NameOf(quest.questType);
        quest.milestonePoint = row.Int("points");
        quest.amount = row.Int("amount");
    }
}

void ReadAchievements(std::vector<AchievementDataGroup>& groups) {
    for (const TableRow& row : QuestTable("achievements")) {
        const AchievementType type = TypeOf(row, AchievementType::Animal);
        // Rows of one type must be adjacent: Run, Run, Animal gives a Run group of two steps and
        // an Animal group of one. A later Run row would open a second Run group, whose first step
        // shares the claim flag of Run_0.
        if (groups.empty() || groups.back().questType != type)
            groups.push_back({"achievement_" + NameOf(type), type, {}});
        // The step's ID, description and type stay unset here; QuestManager::AtCreation fills them
        // in.
        AddRecord(groups.back().achievementData, row).iconAchievement = theme::GetSprite(row.Text("icon"));
    }
}

void BuildQuestManager(Object& root) {
    auto& store = root.Add<QuestManager>();
    ReadDailyQuests(store.dailyQuestData);
    ReadWeeklyQuests(store.weeklyQuestData);
    ReadAchievements(store.achievementDataGroup);
    // The order of the packages is the order of the chests: the first becomes gift 1, earned at 25
    // points, the second gift 2, at 50.
    for (auto& gift : PackagedGifts("daily_chest")) store.dailyMilestoneGift.push_back({std::move(gift)});
    for (auto& gift : PackagedGifts("weekly_chest")) store.weeklyMilestoneGift.push_back({std::move(gift)});
}

void BuildChain(Object& root) {
    auto& chain = root.Add<KRVAchievement>();
    // The order of the rows is the order of play. Counted from 0, BuyGun has to be row 12,
    // OwnMount row 16 and OwnHouse row 17.
    for (const TableRow& row : QuestTable("chain")) {
        chain.data.push_back({TypeOf(row, KRVAchievement::Type::BuildModernHouse), row.Text("text"), row.Int("require"),
                              ParseRewards(row.Text("rewards"))});
    }
}

const TemplateRegistration kQuestManager(std::string(QuestManager::kTemplate), BuildQuestManager);
const TemplateRegistration kChain(std::string(KRVAchievement::kTemplate), BuildChain);

}  // namespace
