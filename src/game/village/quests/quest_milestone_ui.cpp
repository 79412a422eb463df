/*
 * Shows the points of the day or the week as a bar and lets the player preview and claim the
 * chests along it. Initialized picks the period, and every later question about points, claims and
 * gifts follows that choice. Nothing about a chest is remembered here: its state is worked out
 * from the stored points and claim flags each time. A claim therefore ends by redrawing the whole
 * popup.
 */
#include "game/village/quests/quest_milestone_ui.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/quests/ui_quest.h"
#include "game/village/rewards/item_manager.h"

namespace {

constexpr float kFillSeconds = 0.25f;
// Four chests at 25 points each make the bar full at 100.
constexpr float kFullPoints = QuestMilestoneUI::kChests * QuestManager::kPointsPerGift;
constexpr float kLastPreviewInset = 10;

}  // namespace

int QuestMilestoneUI::Points() const {
    return isDailyQuest_ ? QuestManager::dailyMilestone() : QuestManager::weeklyMilestone();
}

bool QuestMilestoneUI::IsReached(int index) const { return index * QuestManager::kPointsPerGift <= Points(); }

bool QuestMilestoneUI::IsReady(int index) const {
    return IsReached(index) && (isDailyQuest_ ? QuestManager::GetDailyMilestoneClaimState(index)
                                              : QuestManager::GetWeeklyMilestoneClaimState(index));
}

const MilestoneGift& QuestMilestoneUI::Gift(int index) const {
    const QuestManager& store = *QuestManager::Instance;
    // Chests count from 1 and the list from 0; a chest without a gift in the list makes this
    // throw.
    return (isDailyQuest_ ? store.dailyMilestoneGift : store.weeklyMilestoneGift).at(index - 1);
}

void QuestMilestoneUI::Initialized(bool dailyQuest, bool isFillBar) {
    isDailyQuest_ = dailyQuest;
    listItem->object.SetActive(false);
    UpdateFillBar(isFillBar);
    SetButtonState();
}

void QuestMilestoneUI::UpdateFillBar(bool isFillBar) {
    // With 50 points the bar is half full; beyond 100 it stays full, while the text goes on
    // showing the real number.
    const float target = std::min(static_cast<float>(Points()) / kFullPoints, 1.0f);
    pointsText->SetText(ToText(Points()));
    // A glide still running would overwrite the value set below.
    fill_.Kill();
    if (!isFillBar) return progressBar->SetValue(target);
    fill_ = TweenValue(this, progressBar->Value(), target, kFillSeconds,
                       [this](float value) { progressBar->SetValue(value); });
}

void QuestMilestoneUI::SetButtonState() {
    for (int index = 1; const Chest& chest : chests) {
        chest.activeObj->SetActive(IsReady(index));
        chest.bounce->SetEnabled(IsReady(index));
        // Reached but not ready means claimed. A chest that is not reached yet shows neither look.
        chest.disableObj->SetActive(IsReached(index) && !IsReady(index));
        ++index;
    }
}

void QuestMilestoneUI::VisibleReward(int index, bool isVisible) {
    if (IsReady(index)) return;
    listItem->Initialized(Gift(index).rewardItem);
    listItem->object.SetActive(isVisible);
    // The preview's size depends on the rewards just filled in, so the layout has to be brought up
    // to date before it is measured.
    ui::UpdateLayouts();

    ui::Element& preview = ui::Element::Of(listItem->object);
    float x = ui::Element::Of(chests.at(index - 1).claimButton->object).Offset().x;
    // The last chest's preview opens to the left. If it is 120 wide, it starts 130 before the
    // chest's offset, so its right edge ends 10 short of it.
    if (index == kChests) x -= preview.Size().x + kLastPreviewInset;
    preview.SetOffset({x, preview.Offset().y});
}

void QuestMilestoneUI::ClickClaim(int index) {
    if (IsReady(index)) {
        // Marked before the reward is shown, so a second tap finds the chest no longer ready.
        isDailyQuest_ ? QuestManager::SetDailyMilestoneClaimState(index)
                      : QuestManager::SetWeeklyMilestoneClaimState(index);
        ItemManager::Instance->ShowReward(Gift(index).rewardItem, /*isX2=*/false, /*isShowX2=*/true);
    }
    QuestManager::RefreshRedDots();
    UIQuest::Instance->Initialized(/*isFillMileStoneBar=*/false);
}
