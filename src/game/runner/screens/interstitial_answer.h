// The answers to one interstitial that a screen shows before it moves on. A second ad may follow the first, and its
// answers must not move the screen on again.
#pragma once

#include "game/ads/ad_state.h"

namespace runner {

class InterstitialAnswer {
public:
    // With `afterClose`, the screen moves on once the ad has closed; otherwise as soon as it shows. A failure always
    // lets it move on.
    explicit InterstitialAnswer(bool afterClose) : afterClose_(afterClose) {}

    // True for the first state of the request that lets the screen move on, and never again.
    bool MovesOn(AD_State state) {
        const bool due = IsFailure(state) || (afterClose_ ? IsClosed(state) : IsShown(state));
        if (!due || movedOn_) return false;
        movedOn_ = true;
        return true;
    }

    static bool IsShown(AD_State state) { return state == AD_SHOW || state == AD_SHOW2; }
    static bool IsClosed(AD_State state) { return state == AD_CLOSE || state == AD_CLOSE2; }
    static bool IsFailure(AD_State state) { return state == AD_SHOW_FAIL || state == AD_SHOW_FAIL2; }
    // The ad is off the screen, and the game's sound may come back.
    static bool HasGone(AD_State state) { return IsClosed(state) || IsFailure(state); }

private:
    bool afterClose_;
    bool movedOn_ = false;
};

}  // namespace runner
