/*
 * Builds the ad manager's part of the start-up scene under one object: the AdsHelper component, a
 * child for each bridge and adapter, the overlay canvas and the receiver of platform messages.
 * AddAdsHelper runs the steps and returns the object. The helpers write what they build into the
 * manager's public references, through which the manager then reaches its adapters and overlays.
 * Each adapter in turn gets a reference back to the manager and the id of its network.
 */
#include "game/ads/ads_helper_template.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/ads/adapter/null_adapters.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads/manager/step_codes.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/ads_admob_my_low.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/ads_networks/ads_max.h"
#include "game/ads_networks/level_play/ads_iron.h"
#include "game/ads_networks/max/ads_max_my.h"
#include "game/ads_networks/max/ads_max_my_bridge.h"
#include "game/ads_networks/meta/ads_fb_my.h"
#include "game/ads_networks/meta/ads_fb_my_bridge.h"
#include "game/ads_networks/my_target/ads_my_target.h"
#include "game/startup/pages/canvas_order.h"
#include "game/startup/session/sdk_manager_template.h"
#include "platform/messages.h"

namespace {

// The strip behind the banner starts with this fixed height; it is not measured from a loaded
// banner.
constexpr float kBannerBackdropHeight = 96;

// `idSection` is where the device settings keep its built-in ids, under "adapters".
template <class Adapter>
Adapter& AddAdapter(AdsHelper& ads, std::string name, ad_network::Id network, std::string_view idSection = {}) {
    // Each adapter lives on a child object of its own, so the name passed in is that of the object
    // and not of the component.
    auto& adapter = ads.object.AddChild(std::move(name)).Add<Adapter>();
    adapter.advhelper = ads;
    adapter.adsType = network;
    // Without a section no built-in ids are read here, as for AdsMax, AdsMyTarget, AdsMyYandex and
    // AdsToponMe below.
    if (!idSection.empty()) adapter.ReadBuiltInIds(idSection);
    return adapter;
}

// Each names its own object.
template <class... Bridges>
void AddBridges(Object& parent) {
    (parent.AddChild("Bridge").Add<Bridges>(), ...);
}

void AddAdapters(AdsHelper& ads) {
    using namespace ad_network;
    ads.adsAdmob = AddAdapter<AdsAdmob>(ads, "AdsAdmob", kAdmob, "admob");
    // This adapter shares both the network id and the settings section of adsAdmob, so adsType
    // alone cannot tell the two apart.
    ads.adsAdmobMy = AddAdapter<AdsAdmobMy>(ads, "AdsAdmobMy", kAdmob, "admob");
    ads.adsAdmobMyLower = AddAdapter<AdsAdmobMyLow>(ads, "AdsAdmobMyLow", kAdmobLow, "admobLow");
    ads.adsFb = AddAdapter<AdsAFbMy>(ads, "AdsFbMy", kMeta, "meta");
    ads.adsIron = AddAdapter<AdsIron>(ads, "AdsIron", kLevelPlay, "levelPlay");
    ads.adsApplovinMax = AddAdapter<AdsMax>(ads, "AdsMax", kMax);
    ads.adsApplovinMaxMy = AddAdapter<AdsMaxMy>(ads, "AdsMaxMy", kMaxCustom, "max");
    ads.adsMyTarget = AddAdapter<AdsMyTarget>(ads, "AdsMyTarget", kMyTarget);
    ads.adsMyYandex = AddAdapter<AdsMyYandex>(ads, "AdsMyYandex", kYandex);
    ads.adsToponMe = AddAdapter<AdsToponMe>(ads, "AdsToponMe", kTopOn);
}

void AddOverlays(AdsHelper& ads) {
    // All three overlays share this canvas, and with it the order of the start-up pop-ups.
    Object& canvas = ui::MakeCanvas(ads.object.AddChild("CanvasAds"), {.order = canvas_order::kStartUpPopups});
    ads.ImgBgBanner = ui::Shade(canvas, "ImgBgBanner").Along(ui::Bottom, kBannerBackdropHeight).Hidden();
    ads.bgFullGift = ui::Shade(canvas, "bgFullGift").Hidden();
    ui::Icon(ads.bgFullGift, "Mark", "ad", 112);
    ads.obWaitAd = BuildWaitOverlay(canvas, "obWaitAd");
}

// The id in an item "name,highIndex,id".
std::string DefaultOpenAdId() { return Split(AdIdsConfig::AdmobPlOpenAd(), ',').back(); }

}  // namespace

Object& AddAdsHelper(Object& parent) {
    auto& ads = parent.AddChild("AdsHelper").Add<AdsHelper>();
    // Only the text after the last comma is kept: "start,1,abc" gives "abc".
    ads.OpenAdIdAndroid = DefaultOpenAdId();
    // These four flags are false by default in AdsHelper, so a manager made without this function
    // does not have them set.
    ads.isFullLoadStart = ads.isGiftLoadStart = true;
    ads.isFullLoadWhenClose = ads.isGiftLoadWhenClose = true;
    AddBridges<AdsAdmobMyBridge, AdsAdmobMyLowBridge, AdsFbMyBridge, AdsMaxMyBridge, AdsMyTargetBridge,
               AdsMyYandexBridge>(ads.object);
    AddAdapters(ads);
    AddOverlays(ads);
    // The name comes from the platform's message constants, so change it there and not here.
    ads.object.AddChild(std::string(platform::kAdMessageReceiver)).Add<GameAdsHelperBridge>();
    return ads.object;
}
