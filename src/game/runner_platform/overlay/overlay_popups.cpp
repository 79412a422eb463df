#include "game/runner_platform/overlay/overlay_popups.h"

#include "engine/ui/ui.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"

namespace runner {

void MessagePopup::Init(std::string_view textLK, MessageOptions options) {
    options_ = std::move(options);
    IsClosable = true;
    MainText->SetText(Localize(textLK));
    // The buttons' labels translate themselves each time that they show, so they are given keys.
    Translate(*MainButton->label, options_.mainBtnLK);
    Translate(*SecondaryButton->label, options_.actionButtonTextLocKey);
    SecondaryButton->object.SetActive(options_.useActionButton);
    // With two buttons, the one that only closes steps back, and they share the width that one has alone.
    MainButton->SetLook(options_.useActionButton ? theme::Neutral : theme::Confirm);
    const float width = options_.useActionButton ? kPairedButtonWidth : kButtonWidth;
    for (ui::ButtonWidget* button : {MainButton.Get(), SecondaryButton.Get()}) {
        ui::Element::Of(button->object).SetSize(ui::Horizontal, width);
    }
}

void MessagePopup::Close() {
    IsClosable = false;
    CallOnce(options_.closeCallback, std::any());
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->CloseMessagePopup();
}

void MessagePopup::OnMessagePopupActionClick() {
    if (options_.actionCallback) {
        CallOnce(options_.actionCallback, std::any());
        options_.closeCallback = nullptr;
    }
    if (options_.closeOnAction) Close();
}

void ExitgamePopup::HandleAndroidBackButton() {
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->OnExitgamePopUpClosed();
}

void RequestNotifsPopup::HandleAndroidBackButton() {
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->CloseRequestNotifications();
}

}  // namespace runner
