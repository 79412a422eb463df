// Counts the seconds spent in the world, for the five gifts that they earn. It is the HUD's button with the timer, and
// opens the gift's popup by itself when one is due.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/fwd.h"
#include "engine/ui/kit/built.h"
#include "game/startup/settings/stored_setting.h"

class InGameGift : public Component {
public:
    static constexpr int kSteps = 5;

    static constexpr StoredInt onlineGiftPreGet{"OnlineGiftPreGet"};  // the next gift, from 0
    static constexpr StoredInt onlineGiftSecond{"OnlineGiftSecond"};  // counted since the first gift's wait began

    // The counts past which the gifts are due, joined by commas.
    static inline std::string config;

    // Set by the template.
    Ref<ui::ButtonWidget> previewButton;
    Ref<ui::Text> timeText;

    static ui::Built<InGameGift> AddTo(ui::Parent parent);

    static int StepSeconds(std::string_view steps, int index);
    static bool IsOnlineGiftOk() { return StepSeconds(config, onlineGiftPreGet()) < onlineGiftSecond(); }
    // After the last gift, all begins again.
    static void OnNextGift();

    void OnClick();

private:
    void AtStart() override;
    void AtEnable() override;
    Routine Count();
    void CountSecond();
    void ShowTime();
    void HideButtonIfSwitchedOff();
};
