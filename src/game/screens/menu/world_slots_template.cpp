/*
 * Builds the world card and the two world popups in code, and fills the widget fields that their
 * classes use. Two static registrations tie each builder to its popup's name. The card builder is
 * wrapped in a template, so cards are made later, when the list needs them.
 */
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/screens/menu/world_slots.h"
#include "game/screens/widgets/ui_texture.h"
#include "game/startup/pages/page_template.h"

namespace {

constexpr int kLongestName = 20;

void BuildWorldCard(Object& root) {
    auto& card = root.Add<UISaveGameItem>();
    ui::Panel(ui::On(root), {}, theme::Card).Size(296, 324);
    card.defaultTexture = Resources::Load<Texture>("sprites/world_picture");
    // The picture ends at 14 + 152 = 166 from the top, and the name starts 8 below it at 174.
    card.screenshotTexture = TexturePicture(root, "Screenshot").At(ui::Top, 0, 14).Size(268, 152);
    ui::Picture(card.screenshotTexture, "Frame", "frame").Fill(-4).Tint(theme::Ink);

    card.label = ui::Label(root, "Name", theme::Heading.Sized(28)).Along(ui::Top, 38, {12, 0, 12, 174});
    // World names are typed by the player, so markup in them is shown as plain characters.
    card.label->SetReadsTags(false);
    card.dateLabel = ui::Label(root, "Date", theme::Hint).Along(ui::Top, 26, {12, 0, 12, 210});
    // The two buttons fit side by side: 14 + 192 on the left and 64 + 14 on the right leave 12 of
    // the card's 296.
    card.selectButton =
        ui::Button(root, "Play", {.text = "Play", .icon = "play"}).At(ui::BottomLeft, 14, 14).Size(192, 64);
    card.deleteButton =
        ui::IconButton(root, "Delete", {.icon = "delete", .look = theme::Danger}).At(ui::BottomRight, 14, 14).Size(64);
}

void BuildWorldList(Object& root) {
    auto& popup = AddPopup<UIListSaveGame>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "My worlds", .size = {900, 0}});
    dialog.panel.Pin(ui::Center, 0, -32);  // clear of the banner
    popup.saveGameItem = Template("World", BuildWorldCard);
    // The height is the card's 324 plus the scroll view's padding of 16 above and below.
    auto well = ui::Panel(dialog.body, "Well", theme::Well).Size(836, 356);
    popup.savedGamesScrollView = ui::Scroll(well, "Worlds", ui::Horizontal, {.padding = 16});

    auto button = ui::Button(dialog.body, "NewWorld", {.text = "New world", .icon = "ad", .look = theme::Neutral});
    popup.newGameButton = button.Width(288);
    // The order matters: Refresh shows entry 0 while an ad is needed and entry 1 once it is paid.
    // The plus starts hidden because the ad icon is already on the button.
    popup.listState = {button->icon->object, ui::Icon(button, "Plus", "plus", 38).Hidden()};
    popup.listState[1]->MoveToFirst();
}

void BuildNewWorld(Object& root) {
    auto& popup = AddPopup<UICreateNewWorld>(root);
    auto dialog = PopupDialog(popup, {.title = "New world", .size = {600, 0}});
    ui::Label(dialog.body, "Question", theme::Body.Sized(26), "What shall it be called?");
    popup.worldName =
        ui::TextField(dialog.body, "WorldName", {.placeholder = "World name", .characterLimit = kLongestName});

    auto buttons = ui::Row(dialog.body, {.gap = 24});
    popup.cancelBtn = ui::Button(buttons, "Cancel", {.text = "Cancel", .look = theme::Dark});
    popup.createWorld = ui::Button(buttons, "Create", {.text = "Create"});
}

const PopupRegistration<UIListSaveGame> kWorldList("Popup/UIListSaveGame", BuildWorldList);
const PopupRegistration<UICreateNewWorld> kNewWorld("Popup/UICreateNewWorld", BuildNewWorld);

}  // namespace
