// AdMob's placements: the configured ones of each format, then its built-in one.

#include <algorithm>
#include <variant>

#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/step_codes.h"
#include "game/ads_admob/admob.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/ads_networks/common/set_up.h"
#include "game/startup/util/sdk_util.h"

namespace {

using enum PluginFormat;
using Ids = AdIdsConfig;
using Config = ObjectAdsCf;

// A pointer to a member names a dictionary without naming an adapter, which lets the constant
// table below exist before any adapter does.
template <class Placement>
using Dictionary = AdPlacements<Placement> AdsBase::*;

// One row per format, walked from top to bottom by InitAds and checkFloorInitRemote. A new format
// needs a row here, and its own dictionary and config field for the row to point at.
struct SetUp {
    std::optional<PluginFormat> format;  // none for the native pool, which does without the plugin
    // The three placement types make three unrelated pointer types. The variant holds whichever
    // the row needs, and std::visit lets one generic lambda handle them all.
    std::variant<Dictionary<AdPlacementFull>, Dictionary<AdPlacementBanner>, Dictionary<AdPlacementNative>> placements;
    // Points at the config's field and holds no text, so each run reads what the config contains
    // at that moment.
    std::string Config::*configured;
    std::string (*builtIn)();
    // Log texts, irregular as they are.
    std::string_view opening, failure, renewal;
    // Called after both merges, for what a format needs beyond them. Null where there is nothing
    // more to do.
    void (*finish)(AdsAdmobMy& adapter, const std::string& items) = nullptr;
};

void FinishBannerNative(AdsAdmobMy& adapter, const std::string&) {
    adapter.setTypeBnnt(Settings::GetInt("cf_bnnt_showmedia"));
}

void FinishNativeCollapse(AdsAdmobMy& adapter, const std::string&) {
    Log::Info(Concat("diror: ads ntcl admobmy init dicPLNativeCl=", adapter.dicPLNativeCl.size()));
}

void FinishCollapsible(AdsAdmobMy& adapter, const std::string&) {
    // The default has the four fields that the setter requires. A saved text with fewer leaves the
    // bridge as it was.
    adapter.setCfNtClFbExcluse(Settings::GetText("cf_ntcl_fb_excluse", "6;5;0;2"));
}

void FinishNative(AdsAdmobMy& adapter, const std::string&) {
    // Needs the filled dictionary, so that configured and built-in placements are both there when
    // the twins are made.
    AddMoreTwins(adapter.dicPLNative);
    Log::Info(Concat("diror: ads native admobmy init dicPLNative=", adapter.dicPLNative.size()));
}

template <Dictionary<AdPlacementFull> placements>
void FinishNativeFull(AdsAdmobMy& adapter, const std::string& items) {
    // The dictionary is a template argument because the signature of SetUp::finish has no place
    // for it. This is the one finish step that uses the joined texts. The click rules and the
    // exclusion grid below belong to the bridge, not to a layout, so the two rows that come here
    // set the same values twice.
    AddSecondAdTwin(adapter.*placements, items);
    adapter.setCfNtFull(Settings::GetText("mem_cf_ntfull_lic", "30,105,70,2,10"));
    adapter.setCfNtFullFbExcluse(StoredExclusionGrid());
}

void FinishGift(AdsAdmobMy& adapter, const std::string&) {
    for (const auto& [name, adpl] : adapter.dicPLGift) {
        // A placement "main" with the ids a and b ends its line with "pl=main;a,b,". One without
        // ids stops after the semicolon.
        std::string line = Concat("diror: ads gift admobmy init pl=", name, ";");
        for (const AdECPMItem& item : adpl->adECPM.list) line += item.adsId + ",";
        Log::Info(line);
    }
}

// clang-format off
const SetUp kSetUps[] = {
    {AppOpen, &AdsBase::dicPLOpenAd, &Config::adCfPlacementOpen, Ids::AdmobPlOpenAd,
     "full admobmy init adCfPlacementOpen=", "full openad admobmy initopenad ex=", "open"},
    {Banner, &AdsBase::dicPLBanner, &Config::adCfPlacementBanner, Ids::AdmobPlBanner,
     "bn admobmy adCfPlacementBanner=", "bn admobmy initBanner ex=", "bn"},
    {BannerNative, &AdsBase::dicPLBnNt, &Config::adCfPlacementBnNt, Ids::AdmobPlBnNt,
     "bnnt admobmy adCfPlacementBnNt=", "bnnt admobmy initBnNt ex=", "bnnt", FinishBannerNative},
    {CollapsibleNative, &AdsBase::dicPLNativeCl, &Config::adCfPlacementNattiveCl, Ids::AdmobPlBnNativeCl,
     "ntcl admobmy init stepFloorECPMNativeCl=", "ntcl admobmy initNativeCl ex=", "ntcl", FinishNativeCollapse},
    {Collapsible, &AdsBase::dicPLCl, &Config::adCfPlacementCollapse, Ids::AdmobPlCl,
     "bncl admobmy adCfPlacementCollapse=", "bncl admobmy initBanner collapse ex=", "open cl", FinishCollapsible},
    {RectBanner, &AdsBase::dicPLRect, &Config::adCfPlacementRect, Ids::AdmobPlRect,
     "rect admobmy adCfPlacementRect=", "rect admobmy initBanner Rect ex=", "rect"},
    {std::nullopt, &AdsBase::dicPLNative, &Config::adCfPlacementNative, Ids::AdmobPlNative,
     "native admobmy init stepFloorECPMNative=", "native admobmy initBanner ex=", "", FinishNative},
    {NativeFull, &AdsBase::dicPLNtFull, &Config::adCfPlacementNtFull, Ids::AdmobPlNtFull,
     "full nt admobmy init adCfPlacementNtFull=", "full nt admobmy initNativeFull ex=", "ntfull",
     FinishNativeFull<&AdsBase::dicPLNtFull>},
    {NativeIconFull, &AdsBase::dicPLNtIcFull, &Config::adCfPlacementNtIcFull, Ids::AdmobPlNtIcFull,
     "full nt admobmy init adCfPlacementNtIcFull=", "full nt admobmy initNativeFull ex=", "nticfull",
     FinishNativeFull<&AdsBase::dicPLNtIcFull>},
    {MultiNativeFull, &AdsBase::dicPLMultiNtFull, &Config::adCfPlacementMNtFull, Ids::AdmobPlMNtFull,
     "full mnt admobmy init adCfPlacementNativeFull=", "full mnt admobmy initMultiNtFull ex=", "mntfull"},
    {Interstitial, &AdsBase::dicPLFull, &Config::adCfPlacementFull, Ids::AdmobPlFullAll,
     "full admobmy init adCfPlacementFull=", "full admobmy initFull ex=", "full"},
    {RewardedInterstitial, &AdsBase::dicPLFullRwInter, &Config::adCfPlacementFullRwInter, Ids::AdmobPlFullRwInter,
     "full admobmy init adCfPlacementFullRwInter=", "full admobmy initFullRwInter ex=", "full Rw Inter"},
    {RewardedAsInterstitial, &AdsBase::dicPLFullRwRw, &Config::adCfPlacementFullRwRw, Ids::AdmobPlFullRwRw,
     "full admobmy init adCfPlacementFullRwRw=", "full admobmy initFullRwRw ex=", "full Rw Rw"},
    {Rewarded, &AdsBase::dicPLGift, &Config::adCfPlacementGift, Ids::AdmobPlGift,
     "gift admobmy init adCfPlacementGift=", "gift admobmy initGift ex=", "gift", FinishGift},
};
// clang-format on

const std::string& ConfiguredItems(const AdsAdmobMy& adapter, const SetUp& setUp) {
    // The result refers into the config object itself, so it must not be kept beyond the life of
    // that config.
    return (*adapter.advhelper->currConfig).*setUp.configured;
}

// The handler spans the whole body, the finish step included. A standard exception in one format
// is logged and the caller's loop goes on with the next row, while whatever was merged before the
// failure stays in the dictionary.
void Run(AdsAdmobMy& adapter, const SetUp& setUp) try {
    // For an adapter set to another network no row is filled. After InitAds its dictionaries are
    // then empty, since they are cleared before this test.
    if (adapter.adsType != ad_network::kAdmob) return;
    const std::string& configured = ConfiguredItems(adapter, setUp);
    Log::Info(Concat("diror: ads ", setUp.opening, configured));
    // The configured placements are merged first and the built-in one second, with the last
    // argument telling the two apart.
    const auto fill = [&](auto placements) {
        addAdPlacements(adapter.*placements, configured, true);
        addAdPlacements(adapter.*placements, setUp.builtIn(), false);
    };
    std::visit(fill, setUp.placements);
    // With "A" configured and "B" built in, the step receives "A#B". With nothing configured it
    // receives "#B".
    if (setUp.finish) setUp.finish(adapter, Concat(configured, "#", setUp.builtIn()));
} catch (const std::exception& error) {
    Log::Info(Concat("diror: ads ", setUp.failure, error.what()));
}

// Looks at the configured text alone, so the built-in placement never makes a format count as new.
// It has to be asked before Run, which merges that same text into the dictionary it compares with.
bool HasNewIds(const AdsAdmobMy& adapter, const SetUp& setUp) {
    const auto check = [&](auto placements) {
        return namesAnythingNew(adapter.*placements, ConfiguredItems(adapter, setUp));
    };
    return std::visit(check, setUp.placements);
}

}  // namespace

void AdsAdmobMy::InitAds() {
    isEnable = true;
    // Only the enabling above is repeated on a later call. Going on would empty the dictionaries
    // again and lose what checkFloorInitRemote has merged into them since.
    if (!TakeFirstInit()) return;
    AdsAdmobMyBridge::Instance->setLog(SdkUtil::isLog());
    for (const SetUp& setUp : kSetUps) {
        std::visit([this](auto placements) { (this->*placements).clear(); }, setUp.placements);
        Run(*this, setUp);
    }
    // Reached even when some formats failed, because Run keeps their standard exceptions to
    // itself.
    fullAdNetwork = fullRwInterAdNetwork = fullRwRwAdNetwork = giftAdNetwork = admob::kMediation;
}

void AdsAdmobMy::checkFloorInitRemote() {
    // The set describes this call alone: afterwards it holds the formats whose config named
    // something new this time, and none from an earlier fetch.
    newIds.clear();
    for (const SetUp& setUp : kSetUps) {
        // The native pool's row has no format, so it is neither tested nor entered in newIds, and
        // its placements are merged again on each call. The other rows are skipped unless they
        // bring something new.
        if (setUp.format) {
            if (!HasNewIds(*this, setUp)) continue;
            newIds.insert(*setUp.format);
            Log::Info(Concat("diror: ads admob rcv new ", setUp.renewal));
        }
        // Merges without clearing first, unlike InitAds, so placements already in the dictionary
        // are not thrown away by a fetch.
        Run(*this, setUp);
    }
}
