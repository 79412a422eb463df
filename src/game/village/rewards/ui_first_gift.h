// Greets a new player with some gold and an egg. Closing it grants them and starts the tutorial.
#pragma once

#include "game/startup/pages/base_popup.h"

class UIFirstGift : public SingletonPopup<UIFirstGift> {
public:
    static constexpr int kGold = 500;
    static constexpr const char* kEgg = "Egg-386";

    // However it is closed, the tutorial starts: nothing else would switch the HUD on again.
    void Hide() override;

private:
    bool isClose_ = false;
};
