// The networks' board templates, one for each size that a network shows.
#pragma once

#include <string_view>

#include "game/ads_ingame/boards/base_ad_canvas.h"

class Object;

// Taps on board faces are found on this layer.
inline constexpr const char* kAdCanvasLayer = "AdCanvasLayer";

// Makes the board of `network` ("Gadsme", "Adverty", "Test", "Google", "Bidstack" or "AdMy") for a size under the
// provider's object, where it is seeded into the pools.
Ref<BaseAdCanvasObject> AddBoardTemplate(Object& provider, std::string_view network, AdCanvasSize size);
