/*
 * Fills the shared message dialog and wires its buttons. Both public ways of filling it end in the
 * longer SetNotification, which sets the texts, hides what isn't wanted and leaves each answer to
 * SetAnswer.
 */
#include "game/screens/ui_notification.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

void UINotification::SetNotification(std::string tile, std::string message, std::string yesText, std::string noText,
                                     Action yes, Action no, bool isClose) {
    tileText->SetText(std::move(tile));
    messageLabel->SetText(std::move(message));
    // Must be asked before noText is moved into the button below.
    noBtn->object.SetActive(!noText.empty());
    backBtn->object.SetActive(isClose);
    SetAnswer(*yesBtn, std::move(yesText), std::move(yes));
    SetAnswer(*noBtn, std::move(noText), std::move(no));
}

void UINotification::SetNotification(std::string message, std::string yesText, std::string noText, Action yes,
                                     Action no, bool isClose) {
    // Seven arguments select the titled overload, as this one takes at most six.
    SetNotification("Notification", std::move(message), std::move(yesText), std::move(noText), std::move(yes),
                    std::move(no), isClose);
}

void UINotification::Tell(std::string message, Action yes) {
    PopupManager::ShowPopup<UINotification>({}, {}, /*overlay=*/true)
        .SetNotification(std::move(message), "Yes", "", std::move(yes));
}

void UINotification::SetAnswer(ui::ButtonWidget& button, std::string caption, Action action) {
    button.SetText(std::move(caption));
    // The dialog is used again for other messages; without this, the actions of earlier ones would
    // run too.
    button.clicked.Clear();
    if (action) button.clicked.Add(this, std::move(action));
    button.clicked.Add(this, &UINotification::OnCloseClick);
}
