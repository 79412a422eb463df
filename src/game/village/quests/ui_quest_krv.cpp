/*
 * Shows the current task that KRVAchievement names and grants its gift on a tap. Neither method
 * keeps the task: each asks for it anew, and ClaimGift ends by redrawing through Initialized.
 */
#include "game/village/quests/ui_quest_krv.h"

#include "base/text.h"
#include "engine/ui/text/text.h"
#include "game/screens/screen_actions.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/services/fir_helper.h"
#include "game/village/quests/krv_achievement.h"
#include "game/village/rewards/item_manager.h"

void UIQuestKRV::Initialized() {
    const KRVAchievement::Data* task = KRVAchievement::Instance->currentQuest();
    if (!task) return object.SetActive(false);
    desc->SetText(task->des + Format(" {0}/{1}", task->progress(), task->require));
    completeText->SetActive(task->IsDone());
    trail->SetActive(task->IsDone());
    listItem->Initialized(task->giftData);
}

void UIQuestKRV::ClaimGift() {
    const KRVAchievement::Data* task = KRVAchievement::Instance->currentQuest();
    if (!task || !task->IsDone()) return;
    // The gift is granted from the task before the chain's own ClaimGift runs, and the card is
    // redrawn after it, so that it shows what is current by then.
    ItemManager::Instance->ShowReward(task->giftData, /*isX2=*/false, /*isShowX2=*/true,
                                      [] { ShowPacedInterstitial("quest", kAnyAdLevel); });
    KRVAchievement::Instance->ClaimGift();
    Initialized();
    FIRhelper::logEvent("krv_claim_quest");
}
