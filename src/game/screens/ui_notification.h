// The one message dialog, for warnings, questions and refusals. Show it, then fill it:
//
//     PopupManager::ShowPopup<UINotification>().SetNotification("Destroy it?", "Yes", "No", Bind(this, &Site::Remove));
#pragma once

#include <string>

#include "game/startup/pages/popup_manager.h"

class UINotification : public SingletonPopup<UINotification> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> yesBtn, noBtn;
    Ref<ui::Text> tileText, messageLabel;

    // A button runs its action, if it has one, and then closes the dialog. Without `noText` there is no second button,
    // and without `isClose` no close button.
    void SetNotification(std::string tile, std::string message, std::string yesText, std::string noText, Action yes,
                         Action no, bool isClose);
    // Under the title "Notification".
    void SetNotification(std::string message, std::string yesText, std::string noText = {}, Action yes = {},
                         Action no = {}, bool isClose = true);

    // Shows the dialog over whatever is open, with the single button "Yes".
    static void Tell(std::string message, Action yes = {});

private:
    void SetAnswer(ui::ButtonWidget& button, std::string caption, Action action);
};
