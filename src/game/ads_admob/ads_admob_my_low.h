// A second AdMob adapter, for interstitials from ids with low floors.
#pragma once

#include "game/ads_networks/common/plugin_adapter.h"

class AdsAdmobMyLow : public PluginAdapter {
public:
    std::string getname() override { return "adsmobMyLow"; }
    void InitAds() override { isEnable = true; }
    // Merges a placement string into the placements.
    void initIdLow(const std::string& slid) override;

private:
    void AdsOnCreate() override;
    void AtStart() override;
};
