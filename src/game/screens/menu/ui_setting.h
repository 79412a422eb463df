// The settings popup: sound, music, notifications, the camera's sensitivity, and restoring purchases.
#pragma once

#include "game/startup/pages/popup_manager.h"

class UISetting : public SingletonPopup<UISetting> {
public:
    // Set by the template.
    Ref<ui::ToggleWidget> soundBtn, musicBtn, notifiBtn;
    Ref<ui::ButtonWidget> restoreBtn;
    Ref<ui::SliderWidget> sensitivity;
    Ref<ui::Text> sensitivityText;

    // The factor of the camera's turning speed, for a slider value in 0..1.
    static constexpr float CalcSensitivity(float value) { return (value - 0.5f) * 0.3f + 1; }
    // In chunks. It cannot be chosen.
    static constexpr int CalcViewDist(float /*value*/) { return 6; }

    void Refresh() override;

private:
    void SetupUI() override;
};
