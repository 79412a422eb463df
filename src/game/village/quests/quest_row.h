// One quest in the quest popup: a daily one, a weekly one or a step of an achievement.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/village/quests/quest_records.h"

class UIListItem;

class QuestRow : public Component {
public:
    // Set by the template.
    Ref<ui::Text> description;
    Ref<UIListItem> listItem;
    Ref<ui::BarWidget> progressBar;
    Ref<ui::ButtonWidget> claimButton;
    Ref<Object> disableReward, completeObj;
    Ref<ui::Text> milestonePoint;  // daily and weekly rows
    Ref<ui::Text> rewardAmount;    // weekly rows
    Ref<ui::Image> icon;           // achievements

    // The record must outlive the row, as those of the QuestManager do.
    void Initialized(const DailyQuestData& record);
    void Initialized(const WeeklyQuestData& record);
    void Initialized(const AchievementData& record);
    void ClickClaim();

private:
    void Draw(const QuestRecord& record);

    const QuestRecord* data_ = nullptr;
};
