// Holds the place of AppLovin MAX's own client, which is not in this build.
#pragma once

#include "game/ads/adapter/null_adapters.h"

class AdsMax : public NullAdapter {
public:
    std::string getname() override { return "max"; }
    void startAds() {}

    // The code of the mediated network whose name this text contains; MAX's own for any other.
    static int getAdsType(std::string_view netName);
};
