// The brawler's requests of the ad manager: rewarded ads with the game's sound held off while they show, and the
// interstitial between two matches.
#pragma once

#include <functional>
#include <string>

#include "base/bind.h"
#include "game/ads/ad_state.h"

class Component;

namespace brawlix {

// AD_SHOW, or the end of a shown ad, in any of its forms.
bool IsShowOrFail(AD_State state);
bool IsOver(AD_State state);

// False when the ad cannot be requested, and then nothing is heard. A player who has bought these ads away is rewarded
// inside the call and hears no close; `onState` then hears AD_CLOSE after the reward, as after a watched ad.
bool RequestRewarded(Component& owner, const std::string& placement, std::function<void(AD_State)> onState);

// `next` runs once: at once when no ad shows, or as the ad begins or fails, whether one ad or two follow.
void ShowInterstitialThen(Component& owner, Action next);

}  // namespace brawlix
