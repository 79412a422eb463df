/*
 * Checks how quest counts are written to a file, reset by the calendar, claimed and listed. The
 * first tests use the file format and the countdown by themselves. The others open the menu and
 * work on the live store, whose state is partly static in QuestManager. Time is moved by freezing
 * the clock at chosen moments.
 */
#include "base/clock.h"
#include "engine/ui/ui.h"
#include "game/village/quests/daily_manager.h"
#include "game/village/quests/quest_events.h"
#include "game/village/quests/quest_row.h"
#include "game/village/quests/ui_quest.h"
#include "quests_test.h"

namespace {

// In this month the 2nd and the 9th are Mondays and the 8th is a Sunday, which the weekly cases
// rely on.
DateTime March(int day, int hour, int minute = 0, int second = 0) {
    return {2026, 3, day, hour, minute, second, DateKind::Utc};
}

// Puts the length in front as one byte followed by a zero byte, so the text may have at most 255
// bytes.
std::string Framed(const std::string& text) { return std::string{static_cast<char>(text.size()), '\0'} + text; }

TEST(QuestFileTest, WritesItsLengthAndTheCountsInTheOrderTheyBegan) {
    const TemporaryFolder folder;
    const QuestData counts{.dailyProgress = {{"Run", 7}, {"UseBlock", 2}}, .weeklyProgress = {{"3", 1}}};
    counts.Save(folder / "quests");
    const std::string written =
        Framed(R"({"dailyProgress":{"Run":7,"UseBlock":2},"weeklyProgress":{"3":1},"achievementProgress":{}})");
    EXPECT_EQ(ReadFile(folder / "quests"), written);

    // Load must stop at the stated length and ignore the text after it.
    ReplaceFile(folder / "quests", written + R"(":12}} left by a longer save)");
    EXPECT_EQ(QuestData::Load(folder / "quests").dailyProgress, counts.dailyProgress);
}

TEST(QuestFileTest, ADamagedFileGivesNoProgress) {
    const TemporaryFolder folder;
    const std::string whole = Framed(R"({"dailyProgress":{"Run":7}})");
    // The first four are empty, too short for a length, far shorter than the length they state,
    // and cut off: 20 bytes keep only 18 of the 27 characters. The rest have a correct length but
    // bad JSON, no object, or a count that is not a number.
    for (const std::string& content : {std::string(), std::string("x"), std::string("\xff\xff{}"), whole.substr(0, 20),
                                       Framed("{oops"), Framed("null"), Framed(R"({"dailyProgress":{"Run":"far"}})")}) {
        ReplaceFile(folder / "quests", content);
        EXPECT_TRUE(QuestData::Load(folder / "quests").dailyProgress.empty()) << content;
    }
}

TEST(QuestCountdownTest, RunsToMidnightOrToMonday) {
    EXPECT_EQ(UIQuest::TimeToReset(UIQuest::kDaily, March(2, 21, 30, 15)), "02:29:45");
    EXPECT_EQ(UIQuest::TimeToReset(UIQuest::kWeekly, March(8, 23)), "01:00:00");
    // With a day or more to go the text shows days, hours and minutes: 6 days, 23:59:30 becomes
    // 06:23:59 and the seconds are dropped. Below that it shows hours, minutes and seconds.
    EXPECT_EQ(UIQuest::TimeToReset(UIQuest::kWeekly, March(9, 0, 0, 30)), "06:23:59");
}

TEST_F(QuestsTest, EventsAreSavedAtOnceAndSpendingWithTheNextSave) {
    OpenMenu();
    // Reads the file anew at each call, so it shows what has been written and not what the store
    // holds in memory.
    const auto saved = [this] { return QuestData::Load(data / "quest_data.txt"); };
    GameRes::AddRes(RES_type::GOLD, 100);
    GameRes::AddRes(RES_type::GOLD, -30);
    EXPECT_FALSE(saved().achievementProgress.contains("SpendGold"));

    ReportQuestEvent(QuestEvent::BlockUsed);
    EXPECT_EQ(saved().dailyProgress.at("UseBlock"), 1);
    // The event's save takes the spending along. The 100 gained does not count, only the 30 spent.
    EXPECT_EQ(saved().achievementProgress.at("SpendGold"), 30);

    // With isAddValue false the value replaces the 30 and is not added to it.
    Store().AddAchievementProgress(AchievementType::SpendGold, 4, /*isAddValue=*/false);
    EXPECT_EQ(Store().GetAchievementProgress(AchievementType::SpendGold), 4);
}

TEST_F(QuestsTest, AChestIsReadyFromItsPointsUntilItIsClaimed) {
    OpenMenu();
    // With chests 1 and 2 claimed, the third decides the answer, and it opens at 75 points.
    for (int chest : {1, 2}) QuestManager::SetDailyMilestoneClaimState(chest);
    QuestManager::dailyMilestone.Set(74);
    EXPECT_FALSE(Store().HasDailyQuestActive());
    QuestManager::dailyMilestone.Set(75);
    EXPECT_TRUE(Store().HasDailyQuestActive());

    QuestManager::dailyMilestone.Set(125);
    for (int chest : {3, 4}) QuestManager::SetDailyMilestoneClaimState(chest);
    // The daily chests are all claimed by now, so what is still ready lies with the weekly
    // presents and chests, which are claimed next.
    EXPECT_TRUE(Store().HasQuestActive());
    for (const WeeklyQuestData& present : Store().weeklyQuestData) present.Claim();
    for (int chest : {1, 2, 3, 4}) QuestManager::SetWeeklyMilestoneClaimState(chest);
    EXPECT_FALSE(Store().HasQuestActive());
}

TEST_F(QuestsTest, EachDayResetsTheDailyQuestsAndEachMondayTheWeeklyOnes) {
    OpenMenu();
    // The first visit falls on the day the test starts in. The last is a Thursday, but a Monday
    // has passed since the visit before it, so it begins a new week too.
    const struct {
        DateTime now;
        bool newDay, newWeek;
    } visits[] = {{March(2, 23, 59), false, false},
                  {March(3, 0), true, false},
                  {March(8, 23, 59), true, false},
                  {March(9, 0, 1), true, true},
                  {March(19, 12), true, true}};
    const DailyQuestData& daily = Store().dailyQuestData.back();
    const WeeklyQuestData& weekly = Store().weeklyQuestData.back();
    for (const auto& [now, newDay, newWeek] : visits) {
        SCOPED_TRACE(ToText(now));
        // Progress and claims are made before each visit, so that a reset has something to clear
        // and a missing one shows.
        Store().AddDailyQuestProgress(daily.questType, 1);
        Store().AddWeeklyQuestProgress(weekly.questType, 1);
        daily.Claim();
        weekly.Claim();
        QuestManager::SetDailyMilestoneClaimState(4);
        const int days = DailyManager::totalDayLogin();

        Clock::Freeze(now);
        EXPECT_EQ(DailyManager::CheckNewDay(), newDay);
        EXPECT_EQ(DailyManager::totalDayLogin(), days + newDay);
        // IsClaim and GetDailyMilestoneClaimState are true while the reward can still be taken and
        // false once it has been, so a reset turns them back to true.
        EXPECT_EQ(daily.IsClaim(), newDay);
        EXPECT_EQ(daily.Progress() == 0, newDay);
        EXPECT_EQ(QuestManager::GetDailyMilestoneClaimState(4), newDay);
        EXPECT_EQ(weekly.IsClaim(), newWeek);
        EXPECT_EQ(weekly.Progress() == 0, newWeek);
        EXPECT_EQ(QuestManager::weeklyMilestone() == 0, newWeek);
    }
    // Four visits began a new day, and the profile had one login before them.
    EXPECT_EQ(Store().GetAchievementProgress(AchievementType::Login), 5);
}

TEST_F(QuestsTest, ReadyQuestsAreListedFirstAndAnAchievementShowsOneOpenStep) {
    OpenMenu();
    const std::vector<AchievementData>& steps = Store().achievementDataGroup.back().achievementData;
    // Enough for the first three steps. With the first one claimed, only the second is listed as
    // open, and the third waits its turn.
    Store().AddAchievementProgress(steps[0].questType, steps[2].require);
    steps[0].Claim();

    const auto listed = UIQuest::GetAchievementSortData();
    // Each group gives one open step, and the claimed step adds one more row, at the very end.
    EXPECT_EQ(listed.size(), Store().achievementDataGroup.size() + 1);
    EXPECT_EQ(listed.front(), &steps[1]);
    EXPECT_EQ(listed[1]->questType, AchievementType::LevelUp);
    EXPECT_EQ(listed.back(), &steps[0]);
}

TEST_F(QuestsTest, APresentHasAFullBarAndPaysOnce) {
    OpenMenu();
    Run("tap @UIWellcome/Quests\ntap @Tabs/Weekly");
    const auto& rows = UIQuest::Instance->pages[UIQuest::kWeekly].rows;
    EXPECT_EQ(rows.front()->progressBar->Value(), 1);

    rows.front()->ClickClaim();
    rows.back()->ClickClaim();  // where the claimed quest has moved to
    // Both sums are those of a single claim, so the second click must have paid nothing.
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(QuestManager::weeklyMilestone(), 25);
}

}  // namespace
