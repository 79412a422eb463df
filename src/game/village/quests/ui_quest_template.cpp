/*
 * Builds the quest popup: the dialog, its three tabs with their scrolling lists, and the milestone
 * bar that the daily and weekly tabs share. One loop over kTabs makes each tab and fills the page
 * of the same index in UIQuest. List rows are not placed here; each page gets a Template with a
 * row builder, from which UIQuest makes rows as it needs them. The row builders share BuildRow and
 * differ in their icons and in where the text starts.
 */
#include "base/text.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/startup/pages/page_template.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/quests/quest_milestone_ui.h"
#include "game/village/quests/quest_row.h"
#include "game/village/quests/ui_quest.h"
#include "game/village/rewards/flourishes.h"

namespace {

constexpr Vec2 kDialogSize{960, 560};
constexpr Vec2 kRowSize{864, 88};
constexpr float kTabsHeight = 56, kMilestonesHeight = 88;
// Shared by the bar and its chests, so that the chests stay in line with the bar when either value
// changes.
constexpr float kBarLeft = 96, kBarWidth = 736;

// An icon on the row's left, with a number over its lower edge.
Ref<ui::Text> NumberedIcon(Object& row, std::string name, std::string_view icon, float x) {
    auto picture = ui::Icon(row, std::move(name), icon, 56).Pin(ui::Left, x, 6);
    return ui::Label(picture, "Number", theme::SmallOutlined.Sized(21)).Pin(ui::Bottom, 0, 0);
}

// Makes what the three kinds of row have in common. The fields milestonePoint, rewardAmount and
// icon are left for the caller, who fills those that its kind of row shows.
QuestRow& BuildRow(Object& root, float textLeft) {
    auto& row = root.Add<QuestRow>();
    ui::Panel(ui::On(root), {});
    ui::Root(root).Size(kRowSize.x, kRowSize.y);
    // The text ends at 512 wherever it starts: it is 416 wide from 96 and 352 wide from 160.
    const float textWidth = 512 - textLeft;
    row.description =
        ui::Label(root, "Description", theme::Body.Aligned(ui::Left)).At(ui::TopLeft, textLeft, 10).Size(textWidth, 32);
    row.progressBar = ui::Bar(root, "Progress", {.text = "0/0"}).At(ui::BottomLeft, textLeft, 14).Size(textWidth, 26);
    row.listItem = GiftRow(root, "Rewards", {.size = 72}, 8).At(ui::Right, 176);
    row.claimButton = ui::Button(root, "Claim", {.text = "Claim"})
                          .At(ui::Right, 16)
                          .Size(144, 60)
                          .OnClick(&row, &QuestRow::ClickClaim);
    return row;
}

// Last, so that they lie over the rest.
void AddClaimedLooks(QuestRow& row) {
    row.disableReward = ui::Picture(row, "Veil", "rounded").Fill().Tint(Color::Hex(0xFFF6E0, 0.55f)).Hidden();
    // The tick lies on the middle of the Claim button, which starts 16 from the right edge and is
    // 144 wide: 16 + 72 = 88.
    row.completeObj = ui::Icon(row, "Done", "check", 56).Pin(ui::Right, -88).Tint(theme::Green).Hidden();
}

void BuildDailyRow(Object& root) {
    QuestRow& row = BuildRow(root, 96);
    row.milestonePoint = NumberedIcon(root, "Points", "medal", 48);
    AddClaimedLooks(row);
}

void BuildWeeklyRow(Object& root) {
    QuestRow& row = BuildRow(root, 160);
    row.milestonePoint = NumberedIcon(root, "Points", "medal", 48);
    row.rewardAmount = NumberedIcon(root, "Presents", "gift", 112);
    AddClaimedLooks(row);
}

void BuildAchievementRow(Object& root) {
    QuestRow& row = BuildRow(root, 96);
    row.icon = ui::Icon(root, "Icon", "trophy", 60).Pin(ui::Left, 48);
    AddClaimedLooks(row);
}

// The index runs from 1, and ClickClaim and VisibleReward get it so; only the chests array counts
// from 0.
void AddChest(QuestMilestoneUI& bar, int index) {
    // The last chest lands on the bar's right end, 96 + 736 = 832, and none stands at its start.
    const float x = kBarLeft + kBarWidth * static_cast<float>(index) / QuestMilestoneUI::kChests;
    auto button = ui::TouchArea(bar, Concat("Chest", index)).Pin(ui::Left, x).Size(88);
    QuestMilestoneUI::Chest& chest = bar.chests[index - 1];
    chest.activeObj = Sunburst(button, 152).Hidden();
    // Bounce sits on the picture and not on the touch area, so that the throb leaves the area's
    // size alone.
    chest.bounce = ui::Icon(button, "Chest", "sprites/rewards/chest", 72).Pin(ui::Center, 0, 4)->object.Add<Bounce>();
    chest.disableObj = ui::Icon(button, "Claimed", "check", 52).Pin(ui::Center, 16, 8).Tint(theme::Green).Hidden();
    ui::Label(button, "Points", theme::SmallOutlined.Sized(21), ToText(index * QuestManager::kPointsPerGift))
        .Pin(ui::Bottom, 0, 8);

    chest.claimButton = button->object.Add<ui::ButtonWidget>();
    chest.claimButton->clicked.Add(&bar, [&bar, index] { bar.ClickClaim(index); });
    auto& finger = button->object.Add<ui::PointerEvents>();
    finger.down.Add(&bar, [&bar, index](ui::PointerEvent&) { bar.VisibleReward(index, true); });
    finger.up.Add(&bar, [&bar, index](ui::PointerEvent&) { bar.VisibleReward(index, false); });
}

QuestMilestoneUI& AddMilestones(ui::Parent parent) {
    auto& bar = ui::Box(parent, "Milestones").Along(ui::Bottom, kMilestonesHeight)->object.Add<QuestMilestoneUI>();
    bar.progressBar = ui::Bar(bar, "Bar").At(ui::Left, kBarLeft).Size(kBarWidth, 26);
    bar.pointsText = NumberedIcon(bar.object, "Points", "medal", 60);
    for (int index = 1; index <= QuestMilestoneUI::kChests; ++index) AddChest(bar, index);

    // One preview serves all the chests. It is added after them so that it lies over them.
    auto preview = GiftRow(bar, "Preview", {.size = 80}, 8).At(ui::Left, 0, 96).Hidden();
    preview->object.Get<ui::LineLayout>()->SetSettings({.gap = 8, .padding = 12});
    ui::Picture(preview, "Card", "card").Fill();
    bar.listItem = preview;
    return bar;
}

struct TabDesign {
    const char* name;
    const char* rowName;
    void (*buildRow)(Object&);
    void (UIQuest::*open)();
    float roomBelow;
};

// The order must be that of UIQuest::Tab, as pages are filled by position here and looked up by
// tab there. Achievements need no room below, since the milestone bar is hidden on that tab.
constexpr TabDesign kTabs[] = {
    {"Daily", "DailyQuestObj", BuildDailyRow, &UIQuest::OnClickDailyGift, kMilestonesHeight},
    {"Weekly", "WeeklyQuestObj", BuildWeeklyRow, &UIQuest::OnClickWeeklyGift, kMilestonesHeight},
    {"Achievements", "AchievementObj", BuildAchievementRow, &UIQuest::OnClickAchievement, 0},
};

void BuildQuestPopup(Object& root) {
    auto& popup = AddPopup<UIQuest>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Quests", .size = kDialogSize});
    dialog.panel.Pin(ui::Center, 0, -44);  // clear of the banner
    // The 264 kept free on the right hold the reset time: 232 wide and 16 from the edge, with 16
    // to spare.
    auto tabs = ui::Row(dialog.body, {.gap = 8}).Named("Tabs").Along(ui::Top, kTabsHeight, {16, 0, 264, 0});
    popup.resetTime = ui::Label(dialog.body, "ResetTime", theme::Hint.Sized(21).Aligned(ui::Right))
                          .At(ui::TopRight, 16)
                          .Size(232, kTabsHeight);

    for (size_t index = 0; const TabDesign& design : kTabs) {
        UIQuest::TabPage& page = popup.pages[index++];
        page.button = ui::Tab(tabs, design.name, {.text = design.name}).OnClick(&popup, design.open);
        page.notification = ui::RedDot(page.button).Hidden();
        page.panel = ui::Scroll(dialog.body, Concat(design.name, "List"), ui::Vertical,
                                {.gap = 8, .padding = 4, .align = ui::Top})
                         .Fill({0, design.roomBelow, 0, kTabsHeight + 8});
        page.row = Template(design.rowName, design.buildRow);
    }
    popup.milestoneUI = AddMilestones(dialog.body);
}

const PopupRegistration<UIQuest> kQuestPopup("Popup/UIQuest", BuildQuestPopup);

}  // namespace
