// The remote configuration: a JSON object whose values are, among others, the ad settings with their small texts of
// step lists, networks and level windows, the revenue thresholds, and the lists of the maker's other games.

#include "base/json.h"
#include "fuzz/fuzz_target.h"
#include "game/ads/config/ad_rules.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/config/promo_records.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_list.h"

namespace {

// Every way that the configuration reads a text value.
void ReadText(const std::string& text) {
    ParseNetworkCodes(text);
    std::vector<int> circle, re;
    ParseStepList(text, circle, re);
    IntervalLevelShowfull interval(text);
    StepLevelShowfull steps(text);
    ObjectAdsCf settings;
    settings.parSerStepBN(text);
    settings.parSerStepFull(text);
    settings.parSerStepGift(text);
    settings.parSerStepFull2(text);
    settings.parSerStepNative(text);
    settings.parSerExcluseFull(text);
    settings.parserIntervalnumoverShow(text, true);
    settings.parserIntervalnumoverShow(text, false);
    settings.parserFullStepLevelShow(text);
    settings.parserFullRw(text);
    FIRhelper::parThresholdTroas(text);
    FIRhelper::parThresholdTop(text);
    // As the stored lists of other games are read again at the next start.
    MoreGameOb().fromString(text);
    MyOpenAdsOb().fromString(text);
}

void ReadValue(const Json& value) {
    if (value.IsText()) ReadText(value.TextOr());
    if (!value.IsObject()) return;
    Rejecting([&] { SpecialConditionShow window(value); });
    Rejecting([&] { promo::ReadGames(value); });
    for (ObjectAdsCf::Group group : {ObjectAdsCf::Group::General, ObjectAdsCf::Group::Banner, ObjectAdsCf::Group::Full,
                                     ObjectAdsCf::Group::Full2, ObjectAdsCf::Group::Gift}) {
        Rejecting([&] { ObjectAdsCf().ApplyRemote(group, value); });
    }
}

}  // namespace

void ReadInput(std::string_view input) {
    const std::optional<Json> config = Json::TryParse(input);
    if (!config) return ReadText(std::string(input));
    ReadValue(*config);
    for (const auto& [key, value] : config->Members()) {
        ReadValue(value);
        // A value may itself be JSON in a text, as the ad settings are.
        if (value.IsText()) {
            if (const std::optional<Json> inner = Json::TryParse(value.TextOr())) ReadValue(*inner);
        }
    }
}
