// The show rules of single placements, from a JSON object such as {"full_win,full_lose": {"flag": 1, "lv": 5}}.

#include "base/json.h"
#include "base/log.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/ad_rules.h"

namespace {

// Reading and copying both run over this table, so a member added here is parsed and also handed
// on to the other names of a key. countshow is left out, which lets a copied rule start with its
// own count.
constexpr std::pair<std::string_view, int AdCfPlacement::*> kRuleMembers[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

void ReadRule(AdCfPlacement& rule, const Json& values) {
    RequireObject(values);
    for (const auto& [name, field] : kRuleMembers) {
        // A name that the JSON leaves out keeps the value the rule already had, so a later
        // configuration can change a single member.
        if (const Json* value = values.Find(name)) rule.*field = value->AsInt();
    }
}

// Without the counters.
AdCfPlacement CopyOfRule(const AdCfPlacement& rule) {
    AdCfPlacement copy;
    for (const auto& [name, field] : kRuleMembers) copy.*field = rule.*field;
    return copy;
}

}  // namespace

// Rules are stored while the loop runs, so a format error in one entry leaves the entries before
// it in force. Text that does not parse at all changes nothing.
void AdsHelper::parserConfigAdsPlacement(std::string_view json) {
    try {
        const Json rules = Json::Parse(json);
        for (const auto& [key, values] : RequireObject(rules).Members()) {
            const std::vector<std::string> names = SplitNonEmpty(key, ',');
            if (names.empty()) continue;
            // Only the first name takes the values. The others follow it once, when their rules are made.
            AdCfPlacement& first = listAdCf[names.front()];
            ReadRule(first, values);
            // try_emplace leaves existing rules alone, the first name's included. With
            // "full_win,full_lose" and lv 5 both start at 5; if the same key later brings lv 8,
            // full_win turns to 8 and full_lose stays at 5.
            for (const std::string& name : names) listAdCf.try_emplace(name, CopyOfRule(first));
        }
    } catch (const FormatError& error) {
        Log::Error(Concat("diror: ads helper parserConfigAdsPlacement ex=", error.what()));
    }
}

// The first default that is 0 or more sticks, because it creates the rule that later calls find.
// The result is null only for an unknown name with a negative default.
AdCfPlacement* AdsHelper::getCfAdsPlacement(std::string_view pl, int dfValue) {
    if (dfValue >= 0) listAdCf.try_emplace(pl, AdCfPlacement{.flagShow = dfValue});
    return FindIn(listAdCf, pl);
}

void AdsHelper::resetCfAdsPlacement() {
    for (auto& [name, rule] : listAdCf) rule.countshow = 0;
}
