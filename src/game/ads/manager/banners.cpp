/*
 * Fills one banner slot from a list of networks. A show or load begins a walk through the step
 * lists and moves to the next network on failure; a show made before the networks are ready waits
 * for ReplayWaiting. A collapsible request goes to AdMob's native ad or collapsible banner, as
 * useNativeCollapse decides, and can fall back to a plain banner. The last request is remembered
 * in AdsHelper, from which a timed loop can show it again. The AdsHelper methods at the end
 * forward to Banners or act on the adapters directly.
 */
#include "game/ads/manager/banners.h"

#include "base/geometry.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/step_lists.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/util/sdk_util.h"
#include "platform/device.h"

namespace {

// Ages are tested on the passes of Reload, so while the device is online a failure is retried 20
// to 40 seconds after it. One noted 5 seconds after a pass is 15 seconds old at the next and waits
// for the one after, at 35.
constexpr float kReloadSeconds = 20;
constexpr int64_t kFailureIsOldAfter = 20'000;  // ms
constexpr int64_t kSuccessIsOldAfter = 60'000;
constexpr float kDpPerInch = 160;

std::string BannerName(std::string_view placement) { return WithPlacementPrefix("bn_", placement, "cl_"); }
std::string CollapsibleName(std::string_view placement) { return WithPlacementPrefix("cl_", placement, "bn_"); }

int LevelOf(int lvShow) { return lvShow < 0 ? GameRes::GetLevel(Level_type::Normal) : lvShow; }
int64_t NowSeconds() { return SdkUtil::CurrentTimeMilis() / 1000; }

// One more than maxShow pass at each level.
bool IsUsedUp(const AdCfPlacement& rule, int level) {
    // With maxShow 3, counts 0 to 3 pass and a count of 4 does not. A count kept from another
    // level does not hold a request back.
    return level == rule.lv4countShow && rule.countshow > rule.maxShow;
}

int EveryNthCollapsible(const ObjectAdsCf& config, int level) {
    // The first match wins and endLevel lies outside: an interval from 5 to 10 covers levels 5 to
    // 9. A level in no interval gets 1, so no request is skipped.
    for (const IntervalLevelShowfull& interval : config.clListIntervalShow) {
        if (interval.startlevel <= level && level < interval.endLevel) return interval.deltal4Show;
    }
    return 1;
}

}  // namespace

// ---- The plain banner

void AdsHelper::Banners::Show(BannerRequest request) {
    // FallBack comes back here with kPlain, which keeps Show and ShowCollapsible from calling each
    // other without end.
    if (request.flagCollapse > 0 && ads_.useNativeCollapse == 0) {
        ShowCollapsible(request);
        return;
    }
    request.placement = BannerName(request.placement);
    HideBackdrop();
    if (kBannerGate.IsClosed(ads_)) return;
    if (request.flagCollapse > 0 && !MayCollapse(request)) request.flagCollapse = BannerRequest::kPlain;
    if (SdkUtil::getAndroidBuildVersion() < Settings::GetInt("android_build_ver_show_bn")) return;

    // Remembered only after the checks above, so a request refused by them does not replace the
    // one that Reload or ReplayWaiting would show again.
    Remember(request);
    BeginWalk();
    isWaitShowBanner = !ads_.isInitSuc;
    if (isWaitShowBanner) return;

    ads_.statusShowBannerAfterCloseNtCl = 0;
    if (request.flagCollapse > 0 && ShowNativeCollapsible(request)) return;
    // Marks that a plain walk has used the rotation, so that StepBackAfterCollapsible steps it
    // back, once. The native path clears the mark, as it shows no plain banner.
    isPreBannerWhenCloseNtCl = true;
    showBNCircle(request.placement, request.maxH);
}

void AdsHelper::Banners::Load(const BannerRequest& request) {
    if (request.flagCollapse > 0 && ads_.useNativeCollapse == 0) {
        return LoadCollapsible(request.placement, request.dfFlagShow, request.lvShow);
    }
    if (kBannerGate.IsClosed(ads_)) return HideBackdrop();
    const std::string placement = BannerName(request.placement);
    ads_.getCfAdsPlacement(placement, request.dfFlagShow);
    BeginWalk();
    loadBnCircle(placement);
    ads_.loadNativeCl4NextShow(placement);
}

void AdsHelper::Banners::Hide(bool isOnlyBn) {
    HideBackdrop();
    // Clearing isShowBanner ends a walk in progress, because showBNCircle goes on after a failed
    // load only while it is set. Clearing the wait flag drops a plain request parked for
    // ReplayWaiting.
    ads_.isShowBanner = isWaitShowBanner = false;
    for (AdsBase* adapter : ads_.Adapters()) adapter->hideBanner();
    if (ads_.adsAdmobMy) ads_.adsAdmobMy->hideBnNt();
    if (!isOnlyBn) ads_.hideNtCl();
}

void AdsHelper::Banners::ReplayWaiting() {
    // Cleared before the call, because Show sets the flag anew if the networks are still not
    // ready. RememberedBanner leaves out the collapse flag, so it is put back from bnNmFlagCl.
    if (std::exchange(isWaitShowBanner, false)) {
        BannerRequest request = ads_.RememberedBanner();
        request.flagCollapse = bnNmFlagCl;
        Show(request);
    }
    if (std::exchange(isWaitShowCollapseBanner, false)) {
        BannerRequest request = ads_.RememberedBanner();
        request.placement = ads_.memPlacementCl;
        request.location = bnCollapsePos;
        request.width = bnClWidth;
        ShowCollapsible(request);
    }
}

void AdsHelper::Banners::HideBackdrop() {
    if (ads_.ImgBgBanner) ads_.ImgBgBanner->SetActive(false);
}

void AdsHelper::Banners::Remember(const BannerRequest& request) {
    ads_.memPlacementBn = request.placement;
    ads_.bnOrien = request.orien;
    ads_.bnPos = request.location;
    ads_.bnWidth = request.width;
    ads_.bnDxCenter = request.dxCenter;
    ads_.bnMaxH = request.maxH;
    ads_.isShowBanner = true;
    bnNmFlagCl = request.flagCollapse;
    bnIsCl = false;
}

BannerLayout AdsHelper::Banners::Layout(int maxH) const {
    return {.pos = ads_.bnPos, .width = static_cast<float>(ads_.bnWidth), .maxH = maxH, .dxCenter = ads_.bnDxCenter};
}

// ---- Walking the networks

void AdsHelper::Banners::BeginWalk() {
    StepLists& lists = *ads_.lists_;
    if (lists.listStepShowBNCircle.empty() && lists.listStepShowBNRe.empty()) lists.initListBN();
    cursor_.Begin(lists.idxBNShowCircle, lists.listStepShowBNCircle.size(), lists.listStepShowBNRe.size());
}

AdsBase* AdsHelper::Banners::NextNetwork(Rotation* turn) {
    const StepLists& lists = *ads_.lists_;
    AdsBase* network = cursor_.Next(lists.listStepShowBNCircle, lists.listStepShowBNRe, turn).value_or(nullptr).Get();
    if (!network) FIRhelper::logEvent("ErrShowBanner");
    return network;
}

void AdsHelper::Banners::showBNCircle(Name placement, int maxH) {
    AdsBase* network = NextNetwork(&ads_.lists_->idxBNShowCircle);
    if (!network) return;

    const AdCallBack answer = Bind(ads_, [this, placement, maxH](AD_State state) {
        if (state == AD_LOAD_OK && bnIsCl) Hide(false);
        // A failure moves on to the next network by calling this method again, until NextNetwork
        // returns null or Hide has cleared isShowBanner.
        if (state == AD_LOAD_FAIL && ads_.isShowBanner) showBNCircle(placement, maxH);
    });
    // In a banner list, the low-floor adapter stands for AdMob's banner-native.
    if (network->adsType != ad_network::kAdmobLow) {
        ads_.bnCurrShow = network->adsType;
        network->showBanner(placement, Layout(maxH), false, answer);
    } else if (ads_.adsAdmobMy) {
        ads_.bnCurrShow = step_code::kAdmobNative;
        ads_.adsAdmobMy->showBnNt(placement, Layout(maxH), answer);
    } else {
        showBNCircle(placement, maxH);
    }

    // The first show to reach this point starts the one reload loop; later shows and retries
    // return here. Both clocks start now, so that the first ages are not counted from zero.
    if (std::exchange(isCallReloadBanner, true)) return;
    tbnLoadFail = tbnLoadOk = GameHelper::CurrentTimeMilisReal();
    ads_.Start(Reload());
}

void AdsHelper::Banners::loadBnCircle(Name placement) {
    AdsBase* network = NextNetwork(nullptr);
    if (!network) return;

    const AdCallBack answer = Bind(ads_, [this, placement](AD_State state) {
        if (state == AD_LOAD_FAIL) loadBnCircle(placement);
    });
    // Loads know the banner-native by another id than shows do.
    if (network->adsType != step_code::kAdmobNative) {
        network->loadBanner(placement, answer);
    } else if (ads_.adsAdmobMy) {
        ads_.adsAdmobMy->loadBnNt(placement, answer);
    } else {
        loadBnCircle(placement);
    }
}

// ---- Trying again

void AdsHelper::Banners::NoteLoad(bool succeeded) {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    if (succeeded) {
        tbnLoadFail = tbnLoadOk = now;
        statusLoadBanner = LoadStatus::Loaded;
        isLoadBannerok = true;
    } else if (statusLoadBanner != LoadStatus::Failed) {
        // Only the first of several failures sets the clock. Were each to set it, failures less
        // than 20 seconds apart would keep putting off the retry in ReviewLoadStatus.
        tbnLoadFail = now;
        statusLoadBanner = LoadStatus::Failed;
    }
}

Routine AdsHelper::Banners::Reload() {
    // Offline passes leave status and clocks untouched. The removal of ads is tested after the
    // wait, so one more review may run; once ended, the loop does not start again, as
    // isCallReloadBanner stays set.
    do {
        co_await Seconds(kReloadSeconds);
        if (platform::Device::Get().IsNetworkReachable()) ReviewLoadStatus();
    } while (!isRemoveAds());
}

void AdsHelper::Banners::ReviewLoadStatus() {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    if (statusLoadBanner == LoadStatus::Loaded && now - tbnLoadOk > kSuccessIsOldAfter) {
        statusLoadBanner = LoadStatus::Neutral;
        tbnLoadFail = tbnLoadOk = now;
    } else if (statusLoadBanner == LoadStatus::Failed && now - tbnLoadFail >= kFailureIsOldAfter && !isLoadBannerok) {
        // Reached only in a run where no banner has loaded yet: isLoadBannerok, once true, closes
        // this branch.
        statusLoadBanner = LoadStatus::Neutral;
        tbnLoadFail = now;
        // Tested before destroyBanner, whose Hide clears isShowBanner. The remembered fields
        // survive that, so Show can ask again and set the flag anew.
        if (!ads_.isShowBanner) return;
        ads_.destroyBanner();
        Show(ads_.RememberedBanner());
    }
}

// ---- The native collapsible ad

bool AdsHelper::Banners::MayCollapse(const BannerRequest& request) {
    const AdCfPlacement* rule = ads_.getCfAdsPlacement(CollapsibleName(request.placement), request.dfFlagShow);
    if (rule && (rule->flagShow <= 0 || LevelOf(request.lvShow) < rule->lvStart)) return false;
    return ads_.currConfig->fullFlagFor2vscl & ObjectAdsCf::kCollapsible;
}

bool AdsHelper::Banners::ShowNativeCollapsible(const BannerRequest& request) {
    const bool isHideBtClose = request.flagCollapse != BannerRequest::kCollapsibleWithClose;
    if (!ads_.adsAdmobMy) return false;
    if (!ads_.adsAdmobMy->showNtCl(CollapsibleName(request.placement), Layout(request.maxH), isHideBtClose, {})) {
        return false;
    }
    ads_.statusShowBannerAfterCloseNtCl = 1;
    isPreBannerWhenCloseNtCl = false;
    // Load takes the plain route although the request is still collapsible, because Show gets here
    // only when useNativeCollapse is not 0. It also loads the next native collapsible ad.
    Load(request);  // for when it closes
    return true;
}

void AdsHelper::Banners::StepBackAfterCollapsible() {
    StepLists& lists = *ads_.lists_;
    if (std::exchange(isPreBannerWhenCloseNtCl, false))
        lists.idxBNShowCircle.StepBack(lists.listStepShowBNCircle.size());
}

// ---- The collapsible banner

bool AdsHelper::Banners::ShowCollapsible(BannerRequest request) {
    request.placement = CollapsibleName(request.placement);
    if (kBannerGate.IsClosed(ads_)) {
        HideBackdrop();
        return false;
    }
    ads_.memPlacementBn = ads_.memPlacementCl = request.placement;
    ads_.bnOrien = request.orien;
    ads_.bnMaxH = request.maxH;
    bnCollapsePos = request.location;
    bnClWidth = request.width;

    AdCfPlacement* rule = ads_.getCfAdsPlacement(request.placement, request.dfFlagShow);
    if (!rule || rule->flagShow == 0 || !(ads_.currConfig->fullFlagFor2vscl & ObjectAdsCf::kCollapsible)) {
        ads_.hideBannerCollapse();
    } else if (IsCollapsibleDue(*rule, LevelOf(request.lvShow))) {
        isWaitShowCollapseBanner = !ads_.isInitSuc;
        if (isWaitShowCollapseBanner) return true;
        if (ads_.adsAdmobMy) {
            AskForCollapsible(request, *rule);
            // True tells that the collapsible banner was asked for, not that it is up:
            // AskForCollapsible may have put a plain one in its place.
            return true;
        }
    }
    FallBack(request);
    return false;
}

// Counts the request as well.
bool AdsHelper::Banners::IsCollapsibleDue(AdCfPlacement& rule, int level) {
    if (level < rule.lvStart || IsUsedUp(rule, level)) return false;
    if (std::exchange(rule.lv4countShow, level) != level) rule.countshow = 0;
    if (NowSeconds() - rule.timeShow < rule.delTime) return false;
    // Requests refused by level, count or time do not add to deltaloverCountCl. With an interval
    // of 3 and delTime over, the two requests after a show are refused and the third passes. The
    // counter is shared by all placements, while countshow and timeShow belong to the rule.
    return rule.apply_interval != 1 || ++deltaloverCountCl >= EveryNthCollapsible(*ads_.currConfig, level);
}

void AdsHelper::Banners::AskForCollapsible(const BannerRequest& request, AdCfPlacement& rule) {
    const auto standIn = [this, request] {
        FallBack(request);
        bnIsCl = true;
    };
    const auto answer = [this, standIn, isArmed = std::make_shared<bool>(true)](AD_State state) {
        if (state == AD_LOAD_OK) bnIsCl ? Hide(false) : ads_.hideBannerCollapse();
        if (state == AD_LOAD_FAIL && std::exchange(*isArmed, false)) standIn();
    };
    const BannerLayout layout{.pos = request.location,
                              .width = static_cast<float>(request.width),
                              .maxH = request.maxH,
                              .dxCenter = request.dxCenter};
    // Set before the call, so that an answer given during it already finds the flag.
    bnIsCl = true;
    const bool isUp = ads_.adsAdmobMy->showCollapseBanner(request.placement, layout, Bind(ads_, answer));
    // Charged when asked, whatever the result: a failed try also restarts the interval and the
    // delTime wait and counts towards maxShow.
    deltaloverCountCl = 0;
    rule.timeShow = NowSeconds();
    ++rule.countshow;
    isUp ? Hide(false) : standIn();
}

void AdsHelper::Banners::FallBack(BannerRequest request) {
    request.flagCollapse = BannerRequest::kPlain;
    Show(request);
}

void AdsHelper::Banners::LoadCollapsible(Name name, int dfFlagShow, int lvShow) {
    if (kBannerGate.IsClosed(ads_)) return;
    const std::string placement = WithPlacementPrefix("cl_", name);
    const AdCfPlacement* rule = ads_.getCfAdsPlacement(placement, dfFlagShow);
    // A load that comes before the networks are ready is dropped, not parked as a show would be.
    // The rule is only read, so loading uses up none of its shows.
    if (!rule || !ads_.isInitSuc || rule->flagShow <= 0 || rule->typeAd != 0) return;
    if (GameRes::GetLevel(Level_type::Normal) < rule->lvStart || IsUsedUp(*rule, LevelOf(lvShow))) return;
    if (ads_.adsAdmobMy) ads_.adsAdmobMy->loadCollapseBanner(placement, {});
}

// ---- The manager's entries

void AdsHelper::showBanner(BannerRequest request) { banners_->Show(std::move(request)); }
void AdsHelper::loadBanner(BannerRequest request) { banners_->Load(request); }
void AdsHelper::hideBanner(int, bool isOnlyBn) { banners_->Hide(isOnlyBn); }
bool AdsHelper::showBannerCollapse(BannerRequest request) { return banners_->ShowCollapsible(std::move(request)); }
void AdsHelper::onBannerLoadOk(int) { banners_->NoteLoad(true); }
void AdsHelper::onBannerLoadFail(int) { banners_->NoteLoad(false); }
void AdsHelper::prebannerwhenCloseNtCl() { banners_->StepBackAfterCollapsible(); }

void AdsHelper::loadBannerCollapse(Name placement, int dfFlagShow, int lvShow) {
    banners_->LoadCollapsible(placement, dfFlagShow, lvShow);
}

// flagCollapse, dfFlagShow and lvShow are not kept, so they come back with BannerRequest's
// defaults.
BannerRequest AdsHelper::RememberedBanner() const {
    return {.placement = memPlacementBn,
            .location = bnPos,
            .orien = bnOrien,
            .width = bnWidth,
            .maxH = bnMaxH,
            .dxCenter = bnDxCenter};
}

void AdsHelper::destroyBanner() {
    banners_->Hide(true);
    for (AdsBase* adapter : Adapters()) adapter->destroyBanner();
    if (adsAdmobMy) adsAdmobMy->destroyBnNt();
}

void AdsHelper::hideOtherBanner(int typeAdsShow) {
    for (AdsBase* adapter : Adapters()) {
        if (adapter->adsType != typeAdsShow) adapter->hideBanner();
    }
    if (adsAdmobMy && typeAdsShow != step_code::kAdmobNative) adsAdmobMy->hideBnNt();
}

void AdsHelper::hideNtCl() {
    if (adsAdmobMy) adsAdmobMy->hideNtCl();
}

void AdsHelper::loadNativeCl4NextShow(Name placement) {
    if (adsAdmobMy) adsAdmobMy->loadNtCl(CollapsibleName(ReplaceAll(placement, "bn_", "cl_")), {});
}

void AdsHelper::hideBannerCollapse(bool isDestroy) {
    if (adsAdmobMy) isDestroy ? adsAdmobMy->destroyCollapseBanner() : adsAdmobMy->hideCollapseBanner();
}

// Unlike the other banners, it does not wait for the networks: the splash asks for one.
void AdsHelper::showBannerRect(const RectBannerRequest& request) {
    if (kBannerGate.IsClosed(*this)) return;
    const std::string placement = WithPlacementPrefix("rect_", request.placement);
    const AdCfPlacement* rule = getCfAdsPlacement(placement, request.dfFlagShow);
    // Besides the gate, the rule's flagShow alone decides here; its start level, count and
    // interval are not looked at.
    if (!rule || rule->flagShow == 0) return;

    memPlacementRect = placement;
    const BannerLayout layout{request.location, request.width, request.maxH, request.dxCenter, request.dyVertical};
    if (adsAdmobMy) adsAdmobMy->showRectBanner(placement, layout, {});
}

void AdsHelper::hideBannerRect() {
    if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

// Turns density-independent units into pixels: 50 at 320 dpi gives 320 * 50 / 160 = 100.
float AdsHelper::getBannerSize(float bannersize) { return SdkUtil::ScreenDpi() * bannersize / kDpPerInch; }

void AdsHelper::onGetBanner(int adType, float x, float y, float width, float height) {
    Log::Info(Format("aaaaa=(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height));
    CBGetHighBanner.Raise(adType, Rect{{x, y}, {width, height}});
}
