// Pieces from which the adapters build their placements and their plugins' settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ads/adapter/ad_placement.h"
#include "game/ads_networks/common/plugin_bridge.h"

// Replaces all placements by a fresh one with these ";"-separated ids.
template <class Placement>
void SetOnlyPlacement(AdPlacements<Placement>& dic, const std::string& name, std::string_view ids) {
    const auto record = std::make_shared<Placement>();
    record->placement = name;
    record->adECPM.listFromDstring(ids);
    dic = {{name, record}};
}

// Gives each native placement a spare, named with "_more", for the ad that is loaded ahead.
void AddMoreTwins(AdPlacements<AdPlacementNative>& dic);

// Makes "full_2_default" follow "full_default", unless the `items` just added name it. Returns how many ids the twin
// has kept that its source lacks.
int AddSecondAdTwin(AdPlacements<AdPlacementFull>& dic, std::string_view items);

// Five or six numbers between commas. One that does not parse takes its fallback.
inline constexpr ClickRules kUsualClickRules = {30, 105, 70, 2, 10, 1};
std::optional<ClickRules> ParseClickRules(std::string_view text, const ClickRules& fallbacks = kUsualClickRules);

// "rows;columns;area".
std::optional<ExclusionGrid> ParseExclusionGrid(std::string_view text, int fallbackRows = 4);
// The remote grid for full-screen native ads, or the built-in one.
std::string StoredExclusionGrid();
