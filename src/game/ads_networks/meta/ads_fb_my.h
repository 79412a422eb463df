// Meta's native ads, shown in an interstitial's place. Both layouts have one placement, "full_default", whose ids
// are tried in order.
#pragma once

#include "game/ads_networks/common/plugin_adapter.h"

class AdsAFbMy : public PluginAdapter {
public:
    std::string getname() override { return "adsFbMy"; }
    // Once per process, however often it is asked.
    void InitAds() override;

    void setCfNtFull(const std::string& scfntfullClick) override;
    void setCfNtFullFbExcluse(const std::string& scf) override;

    // Meta serves nothing else, and leaves requests for other formats unanswered.
    void loadBanner(Name, AdCallBack) override {}
    void loadFull(Name, AdCallBack) override {}
    void loadGift(Name, AdCallBack) override {}

private:
    void tryLoadBanner(BannerPlacement) override {}
    void tryLoadFull(FullPlacement) override {}
    void tryloadGift(FullPlacement) override {}

    void AdsOnCreate() override;
    void AtStart() override { InitAds(); }
    void SetUp(AdPlacements<AdPlacementFull>& dic, std::string_view logText);
};
