// A wheel with a free spin every 20 hours and a limited number of spins for ads. No screen opens it, and it grants
// nothing: whoever does listens to `landed`.
#pragma once

#include "base/event.h"
#include "game/startup/pages/base_popup.h"

class PrizeWheel;

class UISpin : public SingletonPopup<UISpin> {
public:
    static constexpr int MaxAdsSpinInDay = 5;
    static constexpr int priceSpin = 15;  // in gems

    Event<int> landed;  // on this slot

    // Set by the template.
    Ref<PrizeWheel> wheel;
    Ref<ui::ButtonWidget> freeBtn, adsBtn, ticketBtn, gemBtn;
    Ref<ui::Text> waitText;

    void OnClickFree();
    void OnClickAds();
    void OnClickTicket();
    void OnClickGem();

private:
    void EachFrame() override;
    void Spin();

    bool isSpinning_ = false;
};
