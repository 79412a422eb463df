/*
 * Builds the message dialog and registers it under its popup name.
 */
#include "game/screens/ui_notification.h"
#include "game/startup/pages/page_template.h"

namespace {

void BuildNotification(Object& root) {
    auto& popup = AddPopup<UINotification>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Notification", .size = {640, 0}});
    // The dialog's own heading serves as the title text, so SetNotification replaces the one given
    // above.
    popup.tileText = dialog.title;
    popup.messageLabel = ui::Label(dialog.body, "Message", theme::Body.Sized(28)).Size(560, 144);

    auto buttons = ui::Row(dialog.body, {.gap = 24});
    // These captions are placeholders too, since SetNotification sets both anew.
    popup.noBtn = ui::Button(buttons, "No", {.text = "No", .look = theme::Dark});
    popup.yesBtn = ui::Button(buttons, "Yes", {.text = "Yes"});
}

const PopupRegistration<UINotification> kNotification("Popup/UINotification", BuildNotification);

}  // namespace
