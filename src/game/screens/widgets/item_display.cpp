/*
 * Connects balance labels to one static event. Whoever raises OnItemChange gives the old and new
 * amounts, and each enabled display that accepts the kind runs a tween whose steps go through the
 * single-value SetText, so counted and directly set amounts are formatted alike.
 */
#include "game/screens/widgets/item_display.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/screens/item_info.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/startup/util/sdk_util.h"

void ItemDisplay::AtEnable() {
    OnItemChange.Add(this, [this](int from, int to, RES_type res, float delayTime, float duration) {
        SetText(from, to, res, delayTime, duration);
    });
    if (isSetupEnable) SetText(GameRes::getRes(resType));
}

void ItemDisplay::SetText(int value) { UIExtention::SetValue(text, SdkUtil::convertMoneyToString(value)); }

void ItemDisplay::SetText(int startValue, int endValue, RES_type res, float delayTime, float duration) {
    // A display of GOLD ignores a change of CRYSTAL, while one of NONE lets both through.
    if (resType != RES_type::NONE && resType != res) return;
    TweenValue(this, startValue, endValue, duration, [this](int value) { SetText(value); }).WithDelay(delayTime);
}

ui::Built<ui::CounterWidget> BalanceCounter(ui::Parent parent, RES_type type, bool plus) {
    auto counter = ui::Counter(parent, Concat("Balance_", GameRes::KeyWord(type)), {.plus = plus});
    counter->icon->SetSprite(ItemInfo(type, 0).Icon());
    auto& display = counter.GetObject().Add<ItemDisplay>();
    display.text = counter->label;
    display.resType = type;
    return counter;
}
