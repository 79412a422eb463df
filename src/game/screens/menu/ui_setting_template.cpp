/*
 * Builds the settings dialog: a column of lines, each with an icon, a caption and a control, and a
 * restore button. Line makes one strip and returns its row; BuildSettings adds a toggle or the
 * slider to that row and keeps it in the popup, whose SetupUI wires it.
 */
#include "game/screens/menu/ui_setting.h"
#include "game/startup/pages/page_template.h"

namespace {

// A sand strip with a picture and a caption; the control goes at its right end.
ui::Built<ui::LineLayout> Line(ui::Parent body, const char* icon, const char* caption) {
    auto row = ui::Row(ui::On(ui::Panel(body, "Line").Size(580, 72)), {.gap = 14, .padding = {18, 0}});
    ui::Icon(row, "Icon", icon, 44);
    ui::Label(row, "Caption", theme::Body.Sized(26), caption);
    // Takes up the spare width, so that whatever the caller adds next is pushed to the right.
    ui::Space(row);
    return row;
}

void BuildSettings(Object& root) {
    auto& popup = AddPopup<UISetting>(root);
    auto dialog = PopupDialog(popup, {.title = "Settings", .size = {656, 0}});
    auto lines = ui::Column(dialog.body, {.gap = 8});
    popup.soundBtn = ui::Toggle(Line(lines, "sprites/screens/speaker", "Sound"), "Sound");
    popup.musicBtn = ui::Toggle(Line(lines, "sprites/screens/notes", "Music"), "Music");
    popup.notifiBtn = ui::Toggle(Line(lines, "bell", "Notifications"), "Notifications");

    auto camera = Line(lines, "photo", "Sensitivity");
    popup.sensitivity = ui::Slider(camera, "Sensitivity").Width(224);
    popup.sensitivityText = ui::Label(camera, "Percent").Width(72);

    popup.restoreBtn =
        ui::Button(dialog.body, "Restore", {.text = "Restore purchases", .look = theme::Neutral}).Width(320);
}

const PopupRegistration<UISetting> kSettings("Popup/UISetting", BuildSettings);

}  // namespace
