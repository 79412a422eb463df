// After a tap on a board that opens the advertiser's page, the next app-open ad is held back, so that a player who
// comes back from the page is not met by another ad. It sits beside the network whose boards were tapped.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class AdClickHoldBack : public Component {
public:
    static constexpr float kHoldSeconds = 3.5f;          // when the app never left
    static constexpr float kAfterReturnSeconds = 0.35f;  // after the player came back from the page

    bool clicking = false;  // a tap is being followed
    int stateClick = 0;     // 1 from the tap until the app leaves or the hold ends

    // Reports the tap as `event`, and holds app-open ads back when `bit` of "cf_adcanvas_click" is set.
    void onClick(std::string_view event, int bit);

private:
    void AtPause(bool paused) override;
    Routine waitResetFlagShowOpenAds();
    Routine waitResetFlagShowOpenAdsAfterOpenLink();
};
