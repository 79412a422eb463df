/*
 * Prepares ad placements and parses the settings that plugins take as delimited text. A twin is a
 * second placement that copies its source's ids under another name and can be refreshed again and
 * again without losing what it had learned. The parsers return nothing when fields are missing,
 * but replace a single unreadable number by its fallback.
 */
#include "game/ads_networks/common/set_up.h"

#include <algorithm>

#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/adapter/ads_base.h"

namespace {

constexpr std::string_view kSpareSuffix = "_more";
constexpr int kFallbackColumns = 5;

// The twin takes the source's ids. It keeps what it knew of each, and keeps its other ids behind them; their number is
// the result.
template <class Placement>
int RefreshTwin(AdPlacements<Placement>& dic, const Placement& source, const std::string& name) {
    std::shared_ptr<Placement>& twin = dic[name];
    if (!twin) twin = std::make_shared<Placement>();
    // The twin's items are moved out before the copy overwrites them, so that Inherit can merge
    // them back.
    std::vector<AdECPMItem> former = std::exchange(twin->adECPM.list, {});
    twin->coppyFrom(source);
    twin->placement = name;
    return twin->adECPM.Inherit(std::move(former));
}

}  // namespace

void AddMoreTwins(AdPlacements<AdPlacementNative>& dic) {
    // The loop walks a copy because RefreshTwin inserts into `dic`. Skipping names that already
    // have the suffix prevents "_more_more".
    for (const auto& [name, record] : AdPlacements<AdPlacementNative>(dic)) {
        if (!name.ends_with(kSpareSuffix)) RefreshTwin(dic, *record, Concat(name, kSpareSuffix));
    }
}

int AddSecondAdTwin(AdPlacements<AdPlacementFull>& dic, std::string_view items) {
    const AdsBase::FullPlacement source = ValueOr(dic, AdsBase::PLFullDefault);
    const bool isConfigured = dic.contains(AdsBase::PLFull2Default) && Contains(items, AdsBase::PLFull2Default);
    return source && !isConfigured ? RefreshTwin(dic, *source, AdsBase::PLFull2Default) : 0;
}

std::optional<ClickRules> ParseClickRules(std::string_view text, const ClickRules& fallbacks) {
    const std::vector<std::string> fields = Split(text, ',');
    ClickRules rules = fallbacks;
    // The last rule may be missing: "30,x,70,2,10" keeps the fallbacks for the second and the
    // sixth number.
    if (fields.size() < rules.size() - 1) return std::nullopt;
    for (size_t i = 0; i < std::min(fields.size(), rules.size()); ++i) {
        rules[i] = TryParseInt(fields[i]).value_or(rules[i]);
    }
    return rules;
}

std::optional<ExclusionGrid> ParseExclusionGrid(std::string_view text, int fallbackRows) {
    const std::vector<std::string> fields = Split(text, ';');
    // "6;x;7" gives 6 rows, 5 columns and area "7". Fields after the third are ignored.
    if (fields.size() < 3) return std::nullopt;
    return ExclusionGrid{.rows = TryParseInt(fields[0]).value_or(fallbackRows),
                         .columns = TryParseInt(fields[1]).value_or(kFallbackColumns),
                         .areaExcluse = fields[2]};
}

std::string StoredExclusionGrid() { return Settings::GetText("cf_ntfull_fb_excluse", "8;8;7"); }
