// The myTarget and Yandex adapters, which are alike: a banner, an interstitial and a rewarded ad, each from one
// placement that answers to every name. The lists of ids come from the ad configuration.
#pragma once

#include "game/ads/config/object_ads_cf.h"
#include "game/ads_networks/common/plugin_adapter.h"
#include "game/ads_networks/my_target/ads_my_target_bridge.h"

// What sets the twins apart.
struct TwinNetwork {
    std::string name;       // getname
    std::string mediation;  // in the manager's log
    AdsMyTargetIF& (*bridge)();
    PluginEvents& events;
    const WaterfallRules& rules;
    std::span<const FullScreenKind> kinds;
    // The configured lists of ids, and the built-in ones that stand in for a list that is too short.
    std::string ObjectAdsCf::*bannerIds, ObjectAdsCf::*fullIds, ObjectAdsCf::*giftIds;
    std::string (*builtInBannerIds)(), (*builtInFullIds)(), (*builtInGiftIds)();
    std::string_view bannerFailure, fullFailure, giftFailure;  // log texts
};

class AdsMyTarget : public PluginAdapter {
public:
    AdsMyTarget();

    std::string getname() override { return network_.name; }
    void InitAds() override;

    void initBanner() override;
    void initFull() override;
    void initGift() override;

    // ---- Banners

    void loadBanner(Name placement, AdCallBack cb) override;
    bool showBanner(Name placement, const BannerLayout& layout, bool highP, AdCallBack cb) override;
    void hideBanner() override;
    void destroyBanner() override;

protected:
    explicit AdsMyTarget(const TwinNetwork& network) : network_(network) {}

private:
    void AdsOnCreate() override;
    void AtStart() override;
    void tryLoadBanner(BannerPlacement adpl) override;

    template <class Placement>
    void SetUp(AdPlacements<Placement>& dic, std::string_view name, std::string ObjectAdsCf::*ids,
               std::string (*builtIn)(), std::string_view failure);

    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent();
    void OnBannerAdClickEvent();
    BannerPlacement OwnBanner() const { return ValueOr(dicPLBanner, PLBnDefault); }

    const TwinNetwork& network_;
    std::string bnidLoad;
    float _membnDxCenter = 0;
};

class AdsMyYandex : public AdsMyTarget {
public:
    AdsMyYandex();
};
