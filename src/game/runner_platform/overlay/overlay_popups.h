// The popups that belong to the overlay canvas.
#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "game/runner_platform/event_callback.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

namespace runner {

// The texts are keys of the language table.
struct MessageOptions {
    EventCallback closeCallback;
    std::string mainBtnLK = "ok_button";
    bool useActionButton = false;
    bool closeOnAction = true;
    EventCallback actionCallback;
    std::string actionButtonTextLocKey = "ok_button";
};

// A message with a button that closes it and, on request, a second one that acts.
class MessagePopup : public BehaviourPopup {
public:
    Ref<ui::ButtonWidget> MainButton, SecondaryButton;
    Ref<ui::Text> MainText;

    void Init(std::string_view textLK, MessageOptions options);
    void Close();
    void OnMessagePopupActionClick();
    void HandleAndroidBackButton() override { Close(); }

private:
    MessageOptions options_;
};

class ExitgamePopup : public BehaviourPopup {
public:
    void HandleAndroidBackButton() override;
};

class RequestNotifsPopup : public BehaviourPopup {
public:
    void HandleAndroidBackButton() override;
};

}  // namespace runner
