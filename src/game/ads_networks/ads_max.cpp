/*
 * Turns a mediated network's name into a number by searching a fixed table in order.
 */
#include "game/ads_networks/ads_max.h"

#include "base/text.h"

namespace {

constexpr int kMaxCode = 6;

// The first match wins.
constexpr std::pair<std::string_view, int> kMediatedNetworks[] = {
    {"Google AdMob", 0},       {"Facebook", 1},    {"Brickmoor Ads", 2},
    {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
    {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
    {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
};

}  // namespace

int AdsMax::getAdsType(std::string_view netName) {
    for (const auto& [name, code] : kMediatedNetworks) {
        // The entry only has to occur somewhere in netName, so a longer text such as "Facebook
        // Network" still gives 1.
        if (Contains(netName, name)) return code;
    }
    return kMaxCode;
}
