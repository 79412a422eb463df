/*
 * Draws the quest popup's open tab from QuestManager's records and counts down to its reset. A tap
 * on a tab goes through Select, which stores the tab and redraws: one panel is shown, its records
 * are sorted, the list rows are filled and the notification marks are renewed. The sorted lists
 * hold pointers into QuestManager's own vectors, so they are drawn at once and not kept. Between
 * redraws, EachFrame renews the countdown text for the open tab.
 */
#include "game/village/quests/ui_quest.h"

#include <algorithm>

#include "base/clock.h"
#include "base/date_time.h"
#include "engine/ui/ui.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/quests/quest_milestone_ui.h"
#include "game/village/quests/quest_row.h"

namespace {

constexpr int kDaysPerWeek = 7;

template <class Record>
std::vector<const Record*> InDisplayOrder(std::vector<const Record*> records) {
    // False sorts before true, so records for which IsReady holds lead, then those for which
    // IsClaim holds, then the rest. The sort is stable, so equals keep the order they came in.
    std::ranges::stable_sort(records, {},
                             [](const Record* record) { return std::pair(!record->IsReady(), !record->IsClaim()); });
    return records;
}

template <class Record>
std::vector<const Record*> AllOf(const std::vector<Record>& records) {
    std::vector<const Record*> all;
    // The pointers hold only while the vector passed in lives and is not resized.
    for (const Record& record : records) all.push_back(&record);
    return all;
}

// The lists never shrink, so no row is left over.
template <class Record>
void DrawRows(UIQuest::TabPage& page, const std::vector<const Record*>& records) {
    // With 3 rows made and 5 records, 2 more are made; with enough rows none are, and the old ones
    // are filled anew.
    while (page.rows.size() < records.size()) {
        page.rows.push_back(page.row.Instantiate({.parent = page.panel->content->object}).template Get<QuestRow>());
    }
    for (size_t index = 0; index < records.size(); ++index) page.rows[index]->Initialized(*records[index]);
}

}  // namespace

void UIQuest::OnShowFinish() {
    SingletonPopup::OnShowFinish();
    Initialized(false);
}

void UIQuest::Select(Tab tab) {
    selectState_ = tab;
    Initialized(false);
}

void UIQuest::Initialized(bool isFillMileStoneBar) {
    TabPage& open = pages[selectState_];
    open.button->Select();
    // Comparing addresses leaves exactly one panel switched on.
    for (const TabPage& page : pages) page.panel->object.SetActive(&page == &open);
    milestoneUI->object.SetActive(selectState_ != kAchievements);

    if (selectState_ == kDaily) DrawRows(open, GetDailySortData());
    if (selectState_ == kWeekly) DrawRows(open, GetWeeklySortData());
    if (selectState_ == kAchievements) {
        DrawRows(open, GetAchievementSortData());
    } else {
        milestoneUI->Initialized(selectState_ == kDaily, isFillMileStoneBar);
    }
    RefreshNotification();
}

void UIQuest::RefreshNotification() {
    const QuestManager& store = *QuestManager::Instance;
    pages[kDaily].notification->SetActive(store.HasDailyQuestActive());
    pages[kWeekly].notification->SetActive(store.HasWeeklyQuestActive());
    pages[kAchievements].notification->SetActive(store.HasAchievementActive());
}

std::vector<const DailyQuestData*> UIQuest::GetDailySortData() {
    return InDisplayOrder(AllOf(QuestManager::Instance->dailyQuestData));
}

std::vector<const WeeklyQuestData*> UIQuest::GetWeeklySortData() {
    return InDisplayOrder(AllOf(QuestManager::Instance->weeklyQuestData));
}

std::vector<const AchievementData*> UIQuest::GetAchievementSortData() {
    std::vector<const AchievementData*> steps;
    for (const AchievementDataGroup& group : QuestManager::Instance->achievementDataGroup) {
        for (const AchievementData& step : group.achievementData) {
            steps.push_back(&step);
            // The step that stops the walk is already in the list, so a group with steps adds at
            // least one row, and the steps after it stay out.
            if (step.IsClaim() || !step.IsComplete()) break;
        }
    }
    return InDisplayOrder(std::move(steps));
}

void UIQuest::EachFrame() {
    if (selectState_ == kAchievements) return UIExtention::SetValue(resetTime, "");
    UIExtention::SetText(resetTime, "reset_in_x", StateCapText::None, FormatText::F_String,
                         {TimeToReset(selectState_, Clock::UtcNow())});
}

std::string UIQuest::TimeToReset(Tab tab, DateTime utcNow) {
    // The sum takes DayOfWeek to count from 0 for Sunday. The last % turns Sunday's 7 into 0;
    // without it the reset would come a week late.
    const int daysToSunday = (kDaysPerWeek - utcNow.DayOfWeek()) % kDaysPerWeek;
    // On a Wednesday at 10:00 the weekly reset is 1 + 4 days after that day's midnight, the start
    // of Monday, so 4 days and 14 hours are left and the text is 04:14:00.
    const DateTime reset = utcNow.Date().AddDays(1 + (tab == kWeekly ? daysToSunday : 0));
    // The extra part of a second rounds the seconds up.
    const TimeSpan left = reset.AddMilliseconds(999) - utcNow;
    if (tab == kWeekly && left.Days() > 0)
        return Format("{0:00}:{1:00}:{2:00}", left.Days(), left.Hours(), left.Minutes());
    return ToClockText(left);
}
