#include "game/ads_admob/banners/banner_waterfall.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads_admob/admob.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kShortestTimerSeconds = 5;
constexpr float kSecondsBeforeReload = 0.1f;

// An id keeps this mark for good, even when its banner is destroyed.
const AdECPMItem* FirstLoaded(const AdECPMs& ids) {
    const auto found = std::ranges::find(ids.list, true, &AdECPMItem::isLoaded);
    return found == ids.list.end() ? nullptr : &*found;
}

}  // namespace

bool BannerTimer::Counts(int limit) const { return seconds_ && limit >= kShortestTimerSeconds; }

bool BannerTimer::Reaches(int limit) {
    if (!Counts(limit)) return false;
    *seconds_ += Time::Delta() * Time::Scale();
    if (*seconds_ < limit) return false;
    Stop();
    return true;
}

AdsHelper& BannerWaterfall::Ads() const { return *adapter_.advhelper; }

BannerWaterfall::Placement BannerWaterfall::Find(Name placement) const { return kind_.find(adapter_, placement); }

void BannerWaterfall::On(PluginEvent event, Handler handler) {
    AdsAdmobMyBridge::events.Add(&adapter_, kind_.format, event, [this, handler](const AdNotice& notice) {
        const std::vector<Placement> all = kind_.all(adapter_);
        const auto found = std::ranges::find(all, notice.placement, &AdPlacementInView::placement);
        handler(found == all.end() ? nullptr : *found, notice);
    });
}

void BannerWaterfall::Serve() {
    adapter_.newIds.insert(kind_.format);
    const BannerTraceWords& words = kind_.trace;
    On(PluginEvent::Loaded, [this, &words](const Placement& adpl, const AdNotice& notice) {
        if (!adpl) return Trace(Concat(notice.placement, " admobmy On", words.events, "LoadedEvent not pl"));
        Trace(Concat(IsPlain() ? adpl->getPlacement : Names(*adpl), " admobmy On", words.events, "LoadedEvent"));
        OnLoaded(*adpl, notice);
    });
    On(PluginEvent::LoadFail, [this, &words](const Placement& adpl, const AdNotice& notice) {
        if (!adpl) {
            return Trace(
                IsPlain()
                    ? Concat(notice.placement, " admobmy not pl On", words.events, "LoadFailedEvent=", notice.err)
                    : Concat(notice.placement, " admobmy On", words.events, "LoadFailedEvent not pl err=", notice.err));
        }
        Trace(Concat(Names(*adpl), " admobmy On", words.events,
                     IsPlain() ? "LoadFailedEvent=" : "LoadFailedEvent err=", notice.err));
        OnLoadFail(adpl, notice);
    });
    On(PluginEvent::Impression, [this, &words](const Placement& adpl, const AdNotice& notice) {
        if (!IsPlain()) Trace(Concat(notice.placement, " admobmy On", words.impression));
        if (!adpl) {
            if (IsPlain()) Trace(Concat(notice.placement, " admobmy On", words.impression, " not pl"));
            return;
        }
        if (IsPlain()) Trace(Concat(Names(*adpl), " admobmy On", words.impression));
        OnImpression(*adpl);
    });
    On(PluginEvent::Click, [this](const Placement& adpl, const AdNotice&) { OnClick(adpl); });
    On(PluginEvent::Paid, [this](const Placement& adpl, const AdNotice& notice) { OnPaid(adpl, notice); });
}

// ---- Loading

void BannerWaterfall::Load(Name placement, const AdCallBack& cb) {
    const std::string& operation = kind_.trace.operations;
    if (!IsPlain()) Trace(Concat(placement, " admobmy load", operation));
    const Placement adpl = Find(placement);
    if (!adpl) {
        Trace(Concat(placement, " admobmy load", operation, " not pl"));
        if (!kind_.slotCode) Call(cb, AD_LOAD_FAIL);
        return;
    }
    adpl->cbLoad = cb;
    if (adpl->isLoading || (kind_.slotCode && adpl->isloaded)) {
        Trace(IsPlain() ? Format("{0}-{1} admobmy loadBanner isLoading={2} isloaded={3}", adpl->getPlacement,
                                 adpl->placement, adpl->isLoading, adpl->isloaded)
                        : Concat(Names(*adpl), " admobmy load", operation, " isProcessShow"));
        return;
    }
    if (IsPlain()) Trace(Concat(Names(*adpl), " admobmy load", operation));
    if (!kind_.slotCode) reloadTimer_.Stop();
    BeginLoad(adpl);
}

void BannerWaterfall::BeginLoad(const Placement& adpl) {
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    TryLoad(adpl);
}

void BannerWaterfall::TryLoad(const Placement& adpl) {
    AdECPMItem* item = adpl->adECPM.Current();
    Trace(IsPlain() ? Concat(Names(*adpl), " admobmy tryLoadBanner = ", item ? item->adsId : "",
                             ", idxCurrEcpm=", adpl->adECPM.idxCurrEcpm)
                    : Concat(Names(*adpl), " admobmy tryLoad", kind_.trace.operations));
    if (!item) return GiveUp(adpl, true);
    if (!kind_.slotCode) item->timeShow = 0;
    if (kind_.countsShowTime) item->time4Count = item->countTimeShow = 0;
    adpl->isLoading = true;
    adpl->isloaded = false;
    AdsHelper::onAdLoad(adpl->getPlacement, kind_.word, item->adsId, admob::kMediation);
    kind_.load(adpl->placement, item->adsId);
}

// The id is marked before anyone hears of the ad.
void BannerWaterfall::OnLoaded(AdPlacementInView& adpl, const AdNotice& notice) {
    OnFilled(adpl);
    ReportLoad(adpl, notice, true);
    adpl.isLoading = false;
    adpl.isloaded = true;
    adpl.countLoad = 0;
    if (adpl.isShow && kind_.slotCode == Ads().bnCurrShow) {
        Trace(Concat(adpl.placement, " admobmy On", kind_.trace.events, "LoadedEvent hide other"));
        HideOthers();
    }
    CallOnce(adpl.cbLoad, AD_LOAD_OK);
    if (kind_.reportsLoadOk) Ads().onBannerLoadOk(adapter_.adsType);
}

void BannerWaterfall::OnFilled(AdPlacementInView& adpl) {
    AdECPMItem* item = adpl.adECPM.Current();
    if (!adpl.isLoading || !item) return;
    adapter_.newIds.erase(kind_.format);
    item->isLoaded = true;
    if (!adpl.isShow) return;
    item->timeShow = Clock::UnixSeconds();
    if (kind_.countsShowTime) {
        item->time4Count = item->timeShow;
        item->countTimeShow = 0;
    }
    // The two kinds in the banner's slot share the plain banner's timer.
    (kind_.slotCode ? adapter_.plainBanner : *this).reloadTimer_.Start();
    OnLoadedWhileShown();
}

// The waterfall steps on before the failure is reported.
void BannerWaterfall::OnLoadFail(const Placement& adpl, const AdNotice& notice) {
    const bool wasLoading = adpl->isLoading;
    if (wasLoading) StepWaterfall(adpl);
    if (wasLoading || kind_.reportsStrayFailure) ReportLoad(*adpl, notice, false);
}

void BannerWaterfall::StepWaterfall(const Placement& adpl) {
    if (IsPlain()) Trace(Concat(Names(*adpl), " admobmy OnBannerAdLoadFailedEvent isloading=true"));
    AdECPMs& ids = adpl->adECPM;
    if (!adapter_.StepCursor(kind_.format, ids)) {
        GiveUp(adpl, true);
    } else if (kind_.slotCode && adapter_.isShowHighPriorityBanner && !ids.IsAtHighPriority()) {
        ids.idxCurrEcpm = 0;
        GiveUp(adpl, false);
    } else {
        TryLoad(adpl);
    }
}

// Whoever waits for the placement when the queue runs gets the answer.
void BannerWaterfall::GiveUp(const Placement& adpl, bool triedAll) {
    adpl->isLoading = false;
    AdsProcessCB::Instance().Enqueue(Bind(&adapter_, [this, adpl, triedAll] {
        CallOnce(adpl->cbLoad, AD_LOAD_FAIL);
        if (triedAll) OnExhausted(*adpl);
    }));
}

void BannerWaterfall::OnExhausted(const AdPlacementInView&) {
    if (kind_.slotCode) Ads().onBannerLoadFail(adapter_.adsType);
}

void BannerWaterfall::CountToReload(Name placement, int seconds) {
    if (!reloadTimer_.Counts(seconds)) return;
    const Placement adpl = Find(placement);
    if (!adpl || (kind_.timerNeedsRealShow && !adpl->isRealShow)) return;
    if (!reloadTimer_.Reaches(seconds)) return;
    Trace("admobmy autoreload");
    adapter_.Start(waitLoadNextBanner(adpl));
}

Routine BannerWaterfall::waitLoadNextBanner(Placement adpl) {
    adpl->isLoading = true;
    reloadTimer_.Stop();
    co_await Seconds(kSecondsBeforeReload);
    BeginLoad(adpl);
}

// ---- Showing

bool BannerWaterfall::Show(Name placement, const BannerLayout& layout, const AdCallBack& cb) {
    const std::string& operation = kind_.trace.operations;
    if (!IsPlain()) Trace(Concat(placement, " admobmy show", operation));
    const Placement adpl = Find(placement);
    if (!adpl) {
        if (cb || !IsPlain()) Trace(Concat(placement, " admobmy show", operation, " not pl"));
        Call(cb, AD_LOAD_FAIL);
        return false;
    }
    adpl->isShow = true;
    adpl->posBanner = layout.pos;
    kind_.show(adpl->placement, layout, Ads().bnOrien);

    const AdECPMItem* loaded = FirstLoaded(adpl->adECPM);
    if (loaded) {
        HideOthers();
        OnShownLoaded();
    }
    if (adpl->isLoading) {
        Trace(Concat(Names(*adpl), " admobmy show", operation, " isprocess show dxCenter=", layout.dxCenter));
        adpl->cbLoad = cb;
        return false;
    }

    adapter_.newIds.erase(kind_.format);
    if (kind_.showRewindsCursor) adpl->adECPM.idxCurrEcpm = 0;
    if (!loaded) {
        Load(placement, cb);
        return false;
    }
    Trace(Concat(Names(*adpl), " admobmy show", operation, " show pre loaded adsid=", loaded->adsId,
                 ", idx=", loaded - adpl->adECPM.list.data(), ", dxCenter=", layout.dxCenter));
    if (kind_.reloadsByAge && Clock::UnixSeconds() - loaded->timeShow >= Ads().currConfig->timeReloadBanner) {
        adapter_.Start(waitLoadNextBanner(adpl));
    }
    Call(cb, AD_SHOW);
    return true;
}

void BannerWaterfall::Hide() {
    Trace(Concat("admobmy hide", kind_.trace.operations));
    for (const Placement& adpl : kind_.all(adapter_)) adpl->isShow = adpl->isRealShow = false;
    kind_.hide();
}

void BannerWaterfall::Destroy() {
    Trace(Concat("admobmy destroy", kind_.trace.operations));
    for (const Placement& adpl : kind_.all(adapter_)) adpl->isShow = adpl->isRealShow = adpl->isloaded = false;
    (kind_.destroy ? kind_.destroy : kind_.hide)();
}

void BannerWaterfall::HideOthers() const {
    if (kind_.slotCode) Ads().hideOtherBanner(*kind_.slotCode);
}

void BannerWaterfall::OnImpression(AdPlacementInView& adpl) {
    // Once for each placement, new ids make its next request load afresh.
    if (adapter_.newIds.contains(kind_.format) && !std::exchange(adpl.isCheckNewIds, true)) adpl.isloaded = false;
    if (adapter_.isBannerHigh && adpl.adECPM.IsAtHighPriority() && Ads().statusLogicIron > 0) HideOthers();
}

// ---- Reports

void BannerWaterfall::Trace(std::string_view text) const {
    if (!kind_.trace.prefix.empty()) SdkUtil::logd(Concat(kind_.trace.prefix, text));
}

std::string BannerWaterfall::Names(const AdPlacementInView& adpl) {
    return Concat(adpl.getPlacement, "-", adpl.placement);
}

bool BannerWaterfall::IsPlain() const { return kind_.format == PluginFormat::Banner; }

void BannerWaterfall::ReportLoad(const AdPlacementInView& adpl, const AdNotice& notice, bool filled) const {
    AdsHelper::onAdLoadResult(adpl.getPlacement, kind_.word, notice.adsId, admob::kMediation, "", filled);
}

// A banner in the slot outlasts the screen that asked for it.
std::string BannerWaterfall::ReportedName(const Placement& adpl) const {
    return adpl && !kind_.slotCode ? adpl->getPlacement : SDKManager::Instance->currPlacement;
}

void BannerWaterfall::OnClick(const Placement& adpl) {
    SDKManager::Instance->onClickAd();
    AdsHelper::onAdClick(ReportedName(adpl), kind_.word, admob::kMediation, "");
}

void BannerWaterfall::OnPaid(const Placement& adpl, const AdNotice& notice) {
    admob::ReportRevenue(kind_.paidKind, notice);
    for (const char* counter : kind_.counters) FIRhelper::logEvent(counter);
    if (!adpl && kind_.format != PluginFormat::BannerNative) return;
    AdsHelper::onAdImpresstion(ReportedName(adpl), notice.adsId, kind_.word, admob::kMediation, notice.adNet,
                               static_cast<float>(notice.value));
}
