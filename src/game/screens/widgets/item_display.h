// A label that shows one of the player's balances, and counts up or down when that changes.
#pragma once

#include "base/event.h"
#include "engine/ui/kit/built.h"
#include "game/startup/settings/game_res.h"

class ItemDisplay : public Component {
public:
    // The old amount, the new one, the kind, and the delay and duration of the count.
    static inline Event<int, int, RES_type, float, float> OnItemChange;

    // Set by the template.
    Ref<ui::Text> text;
    RES_type resType = RES_type::GOLD;  // NONE follows every kind
    bool isSetupEnable = true;          // shows the balance as soon as it appears

    void SetText(int value);
    void SetText(int startValue, int endValue, RES_type res, float delayTime, float duration);

private:
    void AtEnable() override;
    void AtDisable() override { OnItemChange.Remove(this); }
};

// A ui::Counter of gold, gems or tickets that keeps itself up to date.
ui::Built<ui::CounterWidget> BalanceCounter(ui::Parent parent, RES_type type, bool plus = false);
