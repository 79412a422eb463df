// Small things that many screens do.
#pragma once

#include <cstdint>
#include <string>

#include "base/bind.h"
#include "game/ads/ad_requests.h"

// Asks for a rewarded ad, and runs `onReward` only when it was watched to its end and the owner is still there.
void WatchAdFor(const Owner& owner, const std::string& placement, Action onReward, int level = kAnyAdLevel);

// Offers an interstitial at the player's level, and notes the time when one is shown.
void ShowPacedInterstitial(const std::string& placement);
void ShowPacedInterstitial(const std::string& placement, int level);

// The banner for which the menu and the HUD leave room.
void ShowTopBanner(std::string placement = {});

// Turns the shop to its gold and gems, opening it if need be.
void OpenMoneyPage(bool overlay);

// The time left of an offer: "2d:5h", "3h:7m:" or "4:9".
std::string CountdownText(int64_t milliseconds);
