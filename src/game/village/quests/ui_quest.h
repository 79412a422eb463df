// The popup in which quests are seen and claimed, with a tab each for the day's, the week's and the achievements.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/template.h"
#include "game/startup/pages/base_popup.h"
#include "game/village/quests/quest_records.h"

class QuestMilestoneUI;
class QuestRow;

class UIQuest : public SingletonPopup<UIQuest> {
public:
    enum Tab { kDaily, kWeekly, kAchievements, kTabCount };

    struct TabPage {
        Ref<ui::TabWidget> button;
        Ref<Object> notification;
        Ref<ui::ScrollView> panel;
        Template row;
        std::vector<Ref<QuestRow>> rows;  // made as they are needed, and reused
    };

    // Set by the template.
    std::array<TabPage, kTabCount> pages;
    Ref<QuestMilestoneUI> milestoneUI;
    Ref<ui::Text> resetTime;

    void OnClickDailyGift() { Select(kDaily); }
    void OnClickWeeklyGift() { Select(kWeekly); }
    void OnClickAchievement() { Select(kAchievements); }

    // Redraws the open tab.
    void Initialized(bool isFillMileStoneBar);
    void RefreshNotification();

    // What can be claimed comes first, and what has been claimed last.
    static std::vector<const DailyQuestData*> GetDailySortData();
    static std::vector<const WeeklyQuestData*> GetWeeklySortData();
    // Of each achievement, the claimed steps and the one after them.
    static std::vector<const AchievementData*> GetAchievementSortData();

    // Until a tab's quests start afresh: "hh:mm:ss", or "dd:hh:mm" while the week has a day left.
    static std::string TimeToReset(Tab tab, DateTime utcNow);

private:
    void OnShowFinish() override;
    void EachFrame() override;
    void Select(Tab tab);

    Tab selectState_ = kDaily;
};
