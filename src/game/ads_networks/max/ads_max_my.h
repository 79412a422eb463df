// MAX's app-open ads and its native ads in an interstitial's place, each from one placement whose ids are tried in
// order. Other formats fail.
#pragma once

#include "game/ads_networks/common/plugin_adapter.h"

class AdsMaxMy : public PluginAdapter {
public:
    std::string getname() override { return "adsmaxMy"; }
    // Once per process, however often it is asked. The plugin itself starts a little later.
    void InitAds() override;

    void setCfNtFull(const std::string& scfntfullClick) override;

private:
    void AdsOnCreate() override;
    void AtStart() override;
};
