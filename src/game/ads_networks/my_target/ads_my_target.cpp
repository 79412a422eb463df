/*
 * Runs two like ad plugins through one adapter class, with a constant TwinNetwork table for what
 * differs. Interstitials and rewarded ads go to the shared waterfall through Serve, while banners
 * are handled here. A banner load asks the plugin to show one id; a failure event moves on to the
 * next id until one loads or the list ends. Banner events name no id, so bnidLoad keeps the one
 * last asked for. The id lists are filled at start, which needs advhelper and its configuration.
 */
#include "game/ads_networks/my_target/ads_my_target.h"

#include "base/log.h"
#include "base/text.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_networks/common/set_up.h"
#include "game/startup/session/sdk_manager.h"

namespace {

constexpr auto kBannerWord = "banner";
// Shorter lists are not lists.
constexpr size_t kShortestIds = 3;

// One plain function per bridge, so that its address can be a template argument of kKinds and an
// entry in the table. The instance is looked up at each call, not when the tables are built.
template <class Bridge>
AdsMyTargetIF& BridgeOf() {
    return *Bridge::Instance;
}

// The plugins answer every show by events, a refused one too, and report no revenue.
WaterfallRules Rules(std::string mediation, bool showSpendsAd) {
    return {
        .mediation = std::move(mediation),
        .showDropsCallback = true,
        .showSpendsAd = showSpendsAd,
        .ignoresRefusal = true,
        .hasAnonymousEvents = true,
        .clickNamesId = true,
        .reportsImpressions = false,
    };
}

// Apart from the name in the log, the two sets of rules differ only in showSpendsAd.
const WaterfallRules kMyTargetRules = Rules("mytarget", false);
const WaterfallRules kYandexRules = Rules("yandex", true);

// As the bridge is a template argument, the lambdas reach it without capturing anything. They
// leave the placement unused, because the plugin's calls take an id or nothing.
template <AdsMyTargetIF& (*bridge)()>
const FullScreenKind kKinds[] = {
    {
        .format = PluginFormat::Interstitial,
        .load = [](auto&, auto& id) { bridge().loadFull(id); },
        .show = [](auto&, auto&) { return bridge().showFull(); },
        .clear = [](auto&) { bridge().clearCurrFull(); },
    },
    {
        .format = PluginFormat::Rewarded,
        .load = [](auto&, auto& id) { bridge().loadGift(id); },
        .show = [](auto&, auto&) { return bridge().showGift(); },
        .clear = [](auto&) { bridge().clearCurrGift(); },
    },
};

using Cf = ObjectAdsCf;
using Ids = AdIdsConfig;

// The id lists are pointers to members, as the configuration that holds them is reached through
// advhelper at run time. SetUp joins the two.
const TwinNetwork kMyTarget = {
    .name = "mytarget",
    .mediation = "mytarget",
    .bridge = BridgeOf<AdsMyTargetBridge>,
    .events = AdsMyTargetBridge::events,
    .rules = kMyTargetRules,
    .kinds = kKinds<BridgeOf<AdsMyTargetBridge>>,
    .bannerIds = &Cf::mytargetStepFloorECPMBanner,
    .fullIds = &Cf::mytargetStepFloorECPMFull,
    .giftIds = &Cf::mytargetStepFloorECPMGift,
    .builtInBannerIds = Ids::TargetBnFloor,
    .builtInFullIds = Ids::TargetFullFloor,
    .builtInGiftIds = Ids::TargetGiftFloor,
    .bannerFailure = "diror: bn mytarget initBanner ex=",
    .fullFailure = "diror: mytarget initFull ex=",
    .giftFailure = "diror: ads gift mytarget initGift ex=",
};

const TwinNetwork kYandex = {
    .name = "myYandex",
    .mediation = "yandex",
    .bridge = BridgeOf<AdsMyYandexBridge>,
    .events = AdsMyYandexBridge::events,
    .rules = kYandexRules,
    .kinds = kKinds<BridgeOf<AdsMyYandexBridge>>,
    .bannerIds = &Cf::yandexStepFloorECPMBanner,
    .fullIds = &Cf::yandexStepFloorECPMFull,
    .giftIds = &Cf::yandexStepFloorECPMGift,
    .builtInBannerIds = Ids::YandexBnFloor,
    .builtInFullIds = Ids::YandexFullFloor,
    .builtInGiftIds = Ids::YandexGiftFloor,
    .bannerFailure = "diror: bn myYandex initBanner ex=",
    .fullFailure = "diror: full myYandex initFull ex=",
    .giftFailure = "diror: gift myYandex initGift ex=",
};

}  // namespace

AdsMyTarget::AdsMyTarget() : AdsMyTarget(kMyTarget) {}
// The adapter keeps a reference to its table, so the table must outlive it, as these file-level
// constants do.
AdsMyYandex::AdsMyYandex() : AdsMyTarget(kYandex) {}

void AdsMyTarget::AdsOnCreate() {
    // Serve gets only the interstitial and rewarded kinds, so the banner's events are added by
    // hand below.
    Serve(network_.events, network_.rules, network_.kinds);
    const auto on = [this](PluginEvent event, void (AdsMyTarget::*handler)()) {
        network_.events.Add(this, PluginFormat::Banner, event,
                            [this, handler](const AdNotice&) { (this->*handler)(); });
    };
    on(PluginEvent::Loaded, &AdsMyTarget::OnBannerAdLoadedEvent);
    on(PluginEvent::LoadFail, &AdsMyTarget::OnBannerAdLoadFailedEvent);
    on(PluginEvent::Click, &AdsMyTarget::OnBannerAdClickEvent);
}

void AdsMyTarget::AtStart() {
    if (!advhelper || !advhelper->currConfig) return;
    initBanner();
    initFull();
    initGift();
    fullAdNetwork = giftAdNetwork = network_.mediation;
}

void AdsMyTarget::InitAds() {
    network_.bridge().Initialize();
    isEnable = true;
}

// ---- Set-up

template <class Placement>
void AdsMyTarget::SetUp(AdPlacements<Placement>& dic, std::string_view name, std::string ObjectAdsCf::*ids,
                        std::string (*builtIn)(), std::string_view failure) try {
    std::string& configured = (*advhelper->currConfig).*ids;
    // The built-in list is written into the configuration itself, so later readers of that field
    // see it too. A list of two characters is replaced, one of three is kept.
    if (configured.size() < kShortestIds) configured = builtIn();
    SetOnlyPlacement(dic, std::string(name), configured);
} catch (const std::exception& error) {
    // The failure stays within one format: the other two are still set up.
    Log::Info(Concat(failure, error.what()));
}

void AdsMyTarget::initBanner() {
    SetUp(dicPLBanner, PLBnDefault, network_.bannerIds, network_.builtInBannerIds, network_.bannerFailure);
}
void AdsMyTarget::initFull() {
    SetUp(dicPLFull, PLFullDefault, network_.fullIds, network_.builtInFullIds, network_.fullFailure);
}
void AdsMyTarget::initGift() {
    SetUp(dicPLGift, PLGiftDefault, network_.giftIds, network_.builtInGiftIds, network_.giftFailure);
}

// ---- Banners

void AdsMyTarget::loadBanner(Name placement, AdCallBack cb) {
    const BannerPlacement adpl = getPlBanner(placement, kPlainBanner);
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    adpl->cbLoad = cb;
    if (adpl->isLoading) return;  // the running load answers this callback
    adpl->countLoad = 0;
    // Each new load starts from the first id, wherever the previous one stopped.
    adpl->adECPM.idxCurrEcpm = 0;
    tryLoadBanner(adpl);
}

void AdsMyTarget::tryLoadBanner(BannerPlacement adpl) {
    if (!adpl) return;
    const AdECPMItem* item = adpl->adECPM.Current();
    // With no id at the current index, the waiting load fails here and the plugin is not asked.
    if (!item) return FailPendingLoad(*adpl);
    bnidLoad = item->adsId;
    AdsHelper::onAdLoad(adpl->getPlacement, kBannerWord, bnidLoad, network_.mediation);
    // The flags are set before the plugin is asked, so that an early event finds the load under
    // way.
    adpl->isLoading = true;
    adpl->isloaded = false;
    // Position, width and offset are those that the last showBanner left behind.
    network_.bridge().showBanner(
        bnidLoad, {.pos = adpl->posBanner, .width = float(bnWidth), .dxCenter = _membnDxCenter}, advhelper->bnOrien);
}

bool AdsMyTarget::showBanner(Name placement, const BannerLayout& layout, bool, AdCallBack cb) {
    const BannerPlacement adpl = getPlBanner(placement, kPlainBanner);
    if (!adpl) return Refuse(cb);
    // During a load the index tells which id the plugin is working on, so it must not be reset
    // then.
    if (!adpl->isLoading) adpl->adECPM.idxCurrEcpm = 0;
    adpl->isShow = true;
    adpl->posBanner = layout.pos;
    bnWidth = int(layout.width);
    _membnDxCenter = layout.dxCenter;
    if (adpl->isLoading) {
        network_.bridge().setBannerPos(layout);
        return false;
    }
    // An id that has loaded once shows again at once.
    for (const AdECPMItem& item : adpl->adECPM.list) {
        // The list is searched from its start, so the earliest loaded id wins: if the second and
        // third have loaded, the second is shown.
        if (!item.isLoaded) continue;
        network_.bridge().showBanner(item.adsId, layout, advhelper->bnOrien);
        Call(cb, AD_SHOW);
        return true;
    }
    // From here the callback hears how the load ends, AD_LOAD_OK or AD_LOAD_FAIL, and not AD_SHOW.
    loadBanner(placement, cb);
    return false;
}

void AdsMyTarget::hideBanner() {
    // With isShow cleared, a load that ends later does not hide the other networks' banners.
    for (const auto& [name, adpl] : dicPLBanner) adpl->isShow = false;
    network_.bridge().hideBanner();
}

// The plugin has no way to destroy a banner.
void AdsMyTarget::destroyBanner() {
    // The marks on the single ids stay, so the next showBanner can still ask for a loaded one at
    // once.
    for (const auto& [name, adpl] : dicPLBanner) adpl->isShow = adpl->isloaded = false;
    network_.bridge().hideBanner();
}

void AdsMyTarget::OnBannerAdLoadedEvent() {
    if (const BannerPlacement adpl = OwnBanner()) {
        AdsHelper::onAdLoadResult(adpl->getPlacement, kBannerWord, bnidLoad, network_.mediation, "", true);
        // Outside a running load the index may be back at 0, and marking the current id would
        // credit one that did not load.
        if (adpl->isLoading) {
            if (AdECPMItem* item = adpl->adECPM.Current()) item->isLoaded = true;
        }
        adpl->isLoading = false;
        adpl->isloaded = true;
        adpl->countLoad = 0;
        // Other banners give way only if this one is still wanted and this network is the one
        // whose turn it is to show.
        if (adpl->isShow && advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
        CallOnce(adpl->cbLoad, AD_LOAD_OK);
    }
    if (advhelper) advhelper->onBannerLoadOk(adsType);
}

void AdsMyTarget::OnBannerAdLoadFailedEvent() {
    const BannerPlacement adpl = OwnBanner();
    if (!adpl) return;
    AdsHelper::onAdLoadResult(adpl->getPlacement, kBannerWord, bnidLoad, network_.mediation, "", false);
    // A failure outside a load is reported above but does not start the waterfall again.
    if (!adpl->isLoading) return;

    AdECPMs& ids = adpl->adECPM;
    bool filled = false;
    // With three ids, a failure at index 0 or 1 moves on to the next one, and a failure at index 2
    // ends the load.
    if (ids.idxCurrEcpm + 1 < std::ssize(ids.list)) {
        ++ids.idxCurrEcpm;
        if (!ids.list[ids.idxCurrEcpm].isLoaded) return tryLoadBanner(adpl);
        filled = true;  // an id that has loaded before stands in
    }
    ids.idxCurrEcpm = 0;
    // The placement is freed before the answer is queued, so a callback that asks for another load
    // can start one.
    adpl->isLoading = false;
    const auto answer = [this, adpl, filled] {
        CallOnce(adpl->cbLoad, filled ? AD_LOAD_OK : AD_LOAD_FAIL);
        if (filled) {
            advhelper->onBannerLoadOk(adsType);
        } else {
            advhelper->onBannerLoadFail(adsType);
        }
    };
    AdsProcessCB::Instance().Enqueue(Bind(this, answer));
}

void AdsMyTarget::OnBannerAdClickEvent() {
    AdsHelper::onAdClick(SDKManager::Instance->currPlacement, kBannerWord, network_.mediation, bnidLoad);
}
