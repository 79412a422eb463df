// What a daily quest, a weekly quest and a step of an achievement ask for and pay. How far they have come is kept by
// the QuestManager.
#pragma once

#include <string>
#include <vector>

#include "game/screens/item_info.h"

enum class DailyQuestType { UseBlock, InteractiveAnimals, Run, QuickBuild, RecoverBlock, Transport, FinishBuilding };
// Known by number only.
enum class WeeklyQuestType : int {};
enum class AchievementType {
    LevelUp,
    FinishBuilding,
    Login,
    UseBlock,
    Run,
    SpendGold,
    SpendGem,
    RecoverBlock,
    UnlockSkin,
    UnlockRide,
    Animal,
};

// The names under which they are stored.
std::string NameOf(DailyQuestType type);
std::string NameOf(WeeklyQuestType type);
std::string NameOf(AchievementType type);

struct QuestRecord {
    int require = 0;
    std::string description;  // a language key, whose text takes `require`
    std::vector<ItemInfo> rewardItem;

    virtual ~QuestRecord() = default;

    virtual int Progress() const = 0;
    // True while it has not been claimed.
    virtual bool IsClaim() const = 0;
    // Checks nothing, and leaves it to the caller to hand out the rewards.
    virtual void Claim() const = 0;

    bool IsComplete() const { return Progress() >= require; }
    bool IsReady() const { return IsComplete() && IsClaim(); }
};

struct DailyQuestData : QuestRecord {
    DailyQuestType questType{};
    int milestonePoint = 0;

    int Progress() const override;
    bool IsClaim() const override;
    void Claim() const override;
};

struct WeeklyQuestData : QuestRecord {
    WeeklyQuestType questType{};
    int milestonePoint = 0;
    int amount = 0;  // only shown

    int Progress() const override;
    bool IsClaim() const override;
    void Claim() const override;
};

// One step of an achievement.
struct AchievementData : QuestRecord {
    int ID = 0;  // its place in the group
    Ref<Sprite> iconAchievement;
    AchievementType questType{};

    int Progress() const override;
    bool IsClaim() const override;
    void Claim() const override;
};

struct AchievementDataGroup {
    std::string description;
    AchievementType questType{};
    std::vector<AchievementData> achievementData;
};

struct MilestoneGift {
    std::vector<ItemInfo> rewardItem;
};
