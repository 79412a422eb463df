/*
 * Draws one quest record and claims it on a tap. The three Initialized versions fill in what is
 * special to their kind and share Draw for the rest. Draw also keeps a pointer to the record,
 * which ClickClaim uses, so a row must be initialised before it can be tapped.
 */
#include "game/village/quests/quest_row.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/village/quests/ui_quest.h"
#include "game/village/rewards/item_manager.h"

namespace {

constexpr theme::Look kNotYet{"button_grey", theme::Outlined, 6};

}  // namespace

void QuestRow::Initialized(const DailyQuestData& record) {
    milestonePoint->SetText(Concat("x", record.milestonePoint));
    Draw(record);
}

void QuestRow::Initialized(const WeeklyQuestData& record) {
    milestonePoint->SetText(Concat("x", record.milestonePoint));
    rewardAmount->SetText(ToText(record.amount));
    Draw(record);
}

void QuestRow::Initialized(const AchievementData& record) {
    if (record.iconAchievement) icon->SetSprite(record.iconAchievement);
    Draw(record);
}

void QuestRow::Draw(const QuestRecord& record) {
    data_ = &record;
    UIExtention::SetText(description, record.description, StateCapText::None, FormatText::F_Int, {record.require});
    listItem->Initialized(record.rewardItem);

    // Taking the complete case first also keeps a quest that requires 0 and stands at 0 away from
    // the division below.
    if (record.IsComplete()) {
        progressBar->SetValue(1);
        UIExtention::SetText(progressBar->label, "Complete");
    } else {
        const int done = std::max(record.Progress(), 0);
        progressBar->SetValue(static_cast<float>(done) / static_cast<float>(record.require));
        UIExtention::SetValue(progressBar->label, Format("{0}/{1}", done, record.require));
    }

    // An unfinished quest has a grey button, a ready one the confirm look, and a claimed one has
    // the button replaced by completeObj.
    const bool isOver = record.IsComplete() && !record.IsClaim();
    claimButton->SetLook(record.IsReady() ? theme::Confirm : kNotYet);
    claimButton->object.SetActive(!isOver);
    completeObj->SetActive(isOver);
    disableReward->SetActive(!record.IsClaim());
}

void QuestRow::ClickClaim() {
    // The grey button stays active, and Claim itself checks nothing, so this test is what keeps an
    // unfinished or claimed quest from paying out.
    if (!data_->IsReady()) return;
    data_->Claim();
    ItemManager::Instance->ShowReward(data_->rewardItem, /*isX2=*/false, /*isShowX2=*/true);
    UIQuest::Instance->Initialized(/*isFillMileStoneBar=*/true);
}
