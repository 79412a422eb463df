/*
 * Builds the popup of the village browser: a dialog with three tabs, a scrolling list and the
 * overlays that lie over it. The references that the popup's own code works with are filled in as
 * the widgets are made. BuildCard is not run here but handed over as the template for the list's
 * cells, and the registration at the end ties the whole builder to the popup's path.
 */
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/sharing/browser/ui_explore_village.h"
#include "game/sharing/browser/ui_villages_info.h"
#include "game/sharing/browser/villages_list.h"
#include "game/startup/pages/page_template.h"

namespace {

class Spinner : public Component {
    static constexpr float kDegreesASecond = 300;

    // Unscaled time keeps the icon turning when the game's time is slowed or stopped, at one turn
    // in 1.2 seconds.
    void EachFrame() override { object.Rotate({0, 0, -kDegreesASecond * Time::UnscaledDelta()}); }
};

ui::Built<ui::Image> AddSpinner(ui::Parent parent, float size) {
    auto icon = ui::Icon(parent, "Spinner", "refresh", size);
    icon->object.Add<Spinner>();
    return icon;
}

void BuildCard(Object& root) {
    auto& card = root.Add<UIVillagesInfo>();
    ui::Panel(ui::On(root), "", theme::Card);
    // The whole card and its button both start the visit. OnVisit ignores a further call while a
    // village is being downloaded.
    root.Add<ui::ButtonWidget>().clicked.Add(&card, &UIVillagesInfo::OnVisit);

    // The parts share the cell height of 328: the footer takes 10 to 66 from the bottom, the name
    // 70 to 102, and the frame ends at 108.
    auto frame = ui::Panel(root, "Frame", theme::Well).At(ui::Top, 0, 12).Size(208);
    ui::Icon(frame, "Placeholder", "house", 88).Pin(ui::Center);
    card.screenshot = ui::Photo(frame, "Picture").Fill(4);
    card.name = ui::Label(root, "Name", theme::Body.Sized(22)).Along(ui::Bottom, 32, {8, 70, 8, 0});
    // The name comes from another player, so tags in it are shown as plain text.
    card.name->SetReadsTags(false);

    auto footer = ui::Row(root, {.gap = 4}).Along(ui::Bottom, 56, {12, 10, 12, 0});
    card.likeIcon = ui::Icon(footer, "Heart", {}, 32);
    card.like = ui::Label(footer, "Likes", theme::Small.Aligned(ui::Left)).Grow();
    ui::Button(footer, "Visit", {.text = "Visit"}).Size(104, 56).OnClick(&card, &UIVillagesInfo::OnVisit);
}

// These are made after the list so that they lie over it, and start hidden until the popup's code
// shows them.
void BuildOverlays(UIExploreVillage& popup, ui::Parent page) {
    auto offline = ui::Column(page).Named("NoInternet").Hidden();
    ui::Icon(offline, "Icon", "globe", 112);
    ui::Label(offline, "Text", theme::Body, "The villages cannot be reached right now.");
    popup.reConnect =
        ui::Button(offline, "Retry", {.text = "Try again", .icon = "refresh", .look = theme::Neutral}).Width(256);
    popup.noInternet = offline;

    auto empty = ui::Column(page).Named("NoVillages").Hidden();
    ui::Icon(empty, "Icon", "house", 112);
    ui::Label(empty, "Text", theme::Body, "No villages here yet. Share yours from your profile!");
    popup.noVillages = empty;

    auto loading = ui::Panel(page, "Loading", theme::Well).Hidden();
    AddSpinner(loading, 88).Pin(ui::Center, 0, 24);
    ui::Label(loading, "Text", theme::Hint.Sized(24), "Loading...").Pin(ui::Center, 0, -48);
    popup.loadingPanel = loading;
    popup.requestIcon = AddSpinner(page, 56).Pin(ui::Bottom, 0, 40).Hidden();
}

void BuildBrowser(Object& root) {
    auto& popup = AddPopup<UIExploreVillage>(root, {.cache = Cache::UntilRelease});
    // On the popup's own object, the picture cache is emptied when the popup is destroyed.
    root.Add<VillagesList>();
    auto dialog = PopupDialog(popup, {.title = "Visit a village", .size = {1088, 560}});
    dialog.panel.Pin(ui::Center, 0, -52);  // clear of the banner

    auto tabs = ui::Row(dialog.body).Along(ui::Top, 60);
    popup.trending = ui::Tab(tabs, "Trending", {.text = "Trending", .icon = "fire", .selected = true});
    popup.like = ui::Tab(tabs, "Liked", {.text = "Most liked", .icon = "heart"});
    popup.top = ui::Tab(tabs, "Top", {.text = "Top", .icon = "trophy"});

    // The 76 at the top clears the row of tabs, which is 60 high, and leaves a gap of 16.
    auto page = ui::Panel(dialog.body, "Page", theme::Well).Fill({0, 0, 0, 76});
    popup.scrollRect = ui::List(page, "List", {.cellSize = {0, 328}, .lanes = 4, .padding = 12});
    popup.villagesInfo = Template("Village", BuildCard);
    BuildOverlays(popup, page);
}

const PopupRegistration<UIExploreVillage> kBrowser("Popup/UIExploreVillage", BuildBrowser);

}  // namespace
