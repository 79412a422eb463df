/*
 * Lays out the level-up popup and the small cell that shows one unlocked building. The cell is not
 * placed here but kept as a template, which UILevelUp instantiates into the scroll view as a level
 * needs it. The summary's labels stay empty until Initialized fills them.
 */
#include "game/startup/pages/page_template.h"
#include "game/village/building_screens/building_icon.h"
#include "game/village/rewards/flourishes.h"
#include "game/village/rewards/ui_level_up.h"
#include "game/village/views/amount.h"

namespace {

void BuildQuickView(Object& root) {
    auto& view = root.Add<UIBuildQuickView>();
    ui::Panel(ui::On(root), {});
    ui::Root(root).Size(160, 152);
    view.buildIcon = BuildingIcon::AddTo(ui::Box(root, "Picture").Fill({8, 32, 8, 6}));
    view.caption = ui::Label(root, "Name", theme::Small).Along(ui::Bottom, 28, {6, 6});
}

void BuildLevelUp(Object& root) {
    auto& popup = AddPopup<UILevelUp>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Level up!"});
    dialog.panel.Pin(ui::Center, 0, -32);  // clear of the banner

    auto summary = ui::Row(dialog.body, {.gap = 56});
    auto badge = ui::Box(summary, "Badge").Size(144);
    // The order sets the layers: the rays first, then the star, and the number last so that it
    // stays readable.
    Sunburst(badge, 240);
    ui::Icon(badge, "Star", "star", 152);
    popup.levelText = ui::Label(badge, "Level", theme::Huge.Sized(56)).Pin(ui::Center, 0, -4);
    auto gains = ui::Column(summary, {.gap = 12, .align = ui::Left});
    popup.coin = Amount(gains, "Coin", "coin", theme::Heading.Sized(38));
    popup.gem = Amount(gains, "Gem", "gem", theme::Heading.Sized(38));

    auto unlocks = ui::Column(dialog.body, {.gap = 4}).Named("Unlocks");
    ui::Label(unlocks, "Heading", theme::Body, "Now you can build");
    // Leaves 16 units beyond the 152 of a cell's height.
    popup.scrollRect = ui::Scroll(unlocks, "Buildings", ui::Horizontal).Height(168);
    popup.quickView = Template("QuickView", BuildQuickView);
    // The whole column, so that the heading disappears along with the list at a level that unlocks
    // nothing.
    popup.unlocks = unlocks;

    auto buttons = ui::Row(dialog.body);
    // Claim only closes the popup, as the gains are already in the purse.
    ui::Button(buttons, "Claim", {.text = "Claim"}).OnClick(&popup, &UILevelUp::OnCloseClick);
    DoubleButton(buttons).OnClick(&popup, &UILevelUp::OnClickClaimX2);
}

const PopupRegistration<UILevelUp> kLevelUp("Popup/UILevelUp", BuildLevelUp);

}  // namespace
