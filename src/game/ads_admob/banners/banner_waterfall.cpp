/*
 * Loads, shows and reloads the banners of one kind by trying a placement's ids in order. Show asks
 * the plugin to display at once and, if no id has filled yet, goes through Load and BeginLoad to
 * TryLoad, which requests the id at the cursor. The answer comes back through the handlers that
 * Serve registers, so Serve has to run first: a fill ends the round, a failure moves the cursor
 * and tries again or gives up. The state sits in the placement, where isLoading keeps a second
 * round from starting and cbLoad holds the one caller who waits.
 */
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
    // Takes the first in list order, wherever the cursor stands: with ids 0 and 2 marked it
    // returns id 0. The pointer leads into the list itself, and Show subtracts the list's start
    // from it to get the index.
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

template <class... Values>
void BannerWaterfall::Trace(std::string_view names, const std::string& line, const Values&... values) const {
    if (kind_.trace.prefix.empty() || line.empty()) return;
    SdkUtil::logd(Concat(kind_.trace.prefix, names, line, values...));
}

// The handler keeps a bare pointer to this object, which must therefore live as long as the
// subscription. The snapshot holds the placement alive while the handler runs.
void BannerWaterfall::On(PluginEvent event, Handler handler) {
    AdsAdmobMyBridge::events.Add(&adapter_, kind_.format, event, [this, handler](const AdNotice& notice) {
        const std::vector<Placement> all = kind_.all(adapter_);
        const auto found = std::ranges::find(all, notice.placement, &AdPlacementInView::placement);
        handler(found == all.end() ? nullptr : *found, notice);
    });
}

void BannerWaterfall::Serve() {
    // Marks the kind's ids as new until one fills or Show gets past its loading check.
    // OnImpression reads the mark.
    adapter_.newIds.insert(kind_.format);
    const BannerTraces& lines = kind_.trace;
    On(PluginEvent::Loaded, [this, &lines](const Placement& adpl, const AdNotice& notice) {
        if (!adpl) return Trace(notice.placement, lines.loadedMissing);
        Trace(IsPlain() ? adpl->getPlacement : Names(*adpl), lines.loaded);
        OnLoaded(*adpl, notice);
    });
    On(PluginEvent::LoadFail, [this, &lines](const Placement& adpl, const AdNotice& notice) {
        if (!adpl) return Trace(notice.placement, lines.failedMissing, notice.err);
        Trace(Names(*adpl), lines.failed, notice.err);
        OnLoadFail(adpl, notice);
    });
    On(PluginEvent::Impression, [this, &lines](const Placement& adpl, const AdNotice& notice) {
        // The rect's line comes first, and whether or not the placement is one of ours.
        if (!IsPlain()) Trace(notice.placement, lines.impression);
        if (!adpl) return Trace(notice.placement, lines.impressionMissing);
        if (IsPlain()) Trace(Names(*adpl), lines.impression);
        OnImpression(*adpl);
    });
    // Click and Paid do not stop at a null placement, since clicks and revenue count even when the
    // notice names an unknown one.
    On(PluginEvent::Click, [this](const Placement& adpl, const AdNotice&) { OnClick(adpl); });
    On(PluginEvent::Paid, [this](const Placement& adpl, const AdNotice& notice) { OnPaid(adpl, notice); });
}

// ---- Loading

void BannerWaterfall::Load(Name placement, const AdCallBack& cb) {
    const BannerTraces& lines = kind_.trace;
    if (!IsPlain()) Trace(placement, lines.load);
    const Placement adpl = Find(placement);
    if (!adpl) {
        Trace(placement, lines.loadMissing);
        if (!kind_.slotCode) Call(cb, AD_LOAD_FAIL);
        return;
    }
    // Stored before the busy check, so that a load already under way answers the latest caller. An
    // earlier callback still waiting here is replaced.
    adpl->cbLoad = cb;
    if (adpl->isLoading || (kind_.slotCode && adpl->isloaded)) {
        if (IsPlain()) {
            TraceWhole(Format(lines.loadBusy, adpl->getPlacement, adpl->placement, adpl->isLoading, adpl->isloaded));
        } else {
            Trace(Names(*adpl), lines.loadBusy);
        }
        return;
    }
    if (IsPlain()) Trace(Names(*adpl), lines.load);
    // The kinds in the slot leave the timer running. For the others it stops here and starts again
    // in OnFilled if the placement is shown.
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
    if (IsPlain()) {
        Trace(Names(*adpl), kind_.trace.tryLoad, item ? item->adsId : "", ", idxCurrEcpm=", adpl->adECPM.idxCurrEcpm);
    } else {
        Trace(Names(*adpl), kind_.trace.tryLoad);
    }
    // Without a current id the round ends before isLoading is raised and without a request to the
    // bridge.
    if (!item) return GiveUp(adpl, true);
    if (!kind_.slotCode) item->timeShow = 0;
    if (kind_.countsShowTime) item->time4Count = item->countTimeShow = 0;
    // Raised before the bridge is called, because OnFilled and OnLoadFail only advance a placement
    // that is loading. A notice that came during the call would otherwise have no effect on the
    // round.
    adpl->isLoading = true;
    adpl->isloaded = false;
    AdsHelper::onAdLoad(adpl->getPlacement, kind_.word, item->adsId, admob::kMediation);
    kind_.load(adpl->placement, item->adsId);
}

// The id is marked before anyone hears of the ad.
void BannerWaterfall::OnLoaded(AdPlacementInView& adpl, const AdNotice& notice) {
    // Has to come before isLoading is cleared, as OnFilled marks nothing on a placement that is
    // not loading. A Loaded notice outside a round is thus still reported but does not touch the
    // marks or the timer.
    OnFilled(adpl);
    ReportLoad(adpl, notice, true);
    adpl.isLoading = false;
    adpl.isloaded = true;
    adpl.countLoad = 0;
    if (adpl.isShow && kind_.slotCode == Ads().bnCurrShow) {
        Trace(adpl.placement, kind_.trace.hideOther);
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
    // Kept in advance because StepWaterfall changes the flag: GiveUp clears it, and TryLoad raises
    // it again for the next id.
    const bool wasLoading = adpl->isLoading;
    if (wasLoading) StepWaterfall(adpl);
    if (wasLoading || kind_.reportsStrayFailure) ReportLoad(*adpl, notice, false);
}

void BannerWaterfall::StepWaterfall(const Placement& adpl) {
    Trace(Names(*adpl), kind_.trace.failedLoading);
    AdECPMs& ids = adpl->adECPM;
    if (!adapter_.StepCursor(kind_.format, ids)) {
        // When only high-priority ids are wanted, leaving them ends the round early. Say ids 0 and
        // 1 have high priority and the step lands on 2: the cursor returns to 0 and the caller
        // hears of a failure, but OnExhausted is not called, since lower ids remain untried.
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
    // The flag drops at once while the answer waits in the queue, so a new round may begin in
    // between. The captured copy keeps the placement alive until then.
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
    // Comes last because it is the call that adds time. While the checks above fail, a timer at 12
    // seconds stays at 12 and goes on from there.
    if (!reloadTimer_.Reaches(seconds)) return;
    TraceWhole(kind_.trace.autoreload);
    adapter_.Start(waitLoadNextBanner(adpl));
}

// Takes the placement by value, as the routine outlives its caller's reference. Raising isLoading
// before the pause makes a Load or Show in that time count as busy. It goes to BeginLoad directly
// because Load would turn away a slot kind that still holds an ad.
Routine BannerWaterfall::waitLoadNextBanner(Placement adpl) {
    adpl->isLoading = true;
    reloadTimer_.Stop();
    co_await Seconds(kSecondsBeforeReload);
    BeginLoad(adpl);
}

// ---- Showing

bool BannerWaterfall::Show(Name placement, const BannerLayout& layout, const AdCallBack& cb) {
    const BannerTraces& lines = kind_.trace;
    Trace(placement, lines.show);
    const Placement adpl = Find(placement);
    if (!adpl) {
        if (cb || !IsPlain()) Trace(placement, lines.showMissing);
        Call(cb, AD_LOAD_FAIL);
        return false;
    }
    Trace(Names(*adpl), lines.showAsked, static_cast<int>(layout.pos), ", dxCenter=", layout.dxCenter,
          ", idxEcpm=", adpl->adECPM.idxCurrEcpm, ", countecpm=", adpl->adECPM.list.size(),
          ", highP=", adapter_.isShowHighPriorityBanner);
    // Set before any load starts: OnFilled looks at it to decide whether a fill starts the reload
    // timer.
    adpl->isShow = true;
    adpl->posBanner = layout.pos;
    kind_.show(adpl->placement, layout, Ads().bnOrien);

    const AdECPMItem* loaded = FirstLoaded(adpl->adECPM);
    if (loaded) {
        HideOthers();
        OnShownLoaded();
    }
    // Returns false even if an older ad is available, and this caller replaces the one who waited.
    if (adpl->isLoading) {
        Trace(Names(*adpl), lines.showBusy, layout.dxCenter);
        adpl->cbLoad = cb;
        return false;
    }

    adapter_.newIds.erase(kind_.format);
    // Only safe to move after the loading check, since during a round the cursor tells which id
    // the next notice belongs to.
    if (kind_.showRewindsCursor) adpl->adECPM.idxCurrEcpm = 0;
    if (!loaded) {
        Load(placement, cb);
        return false;
    }
    Trace(Names(*adpl), lines.showLoaded, loaded->adsId, ", idx=", loaded - adpl->adECPM.list.data(),
          ", dxCenter=", layout.dxCenter);
    // With a reload time of 30 and timeShow at 1000, a Show at 1029 keeps the ad and one at 1030
    // starts a reload. The caller gets AD_SHOW either way.
    if (kind_.reloadsByAge && Clock::UnixSeconds() - loaded->timeShow >= Ads().currConfig->timeReloadBanner) {
        adapter_.Start(waitLoadNextBanner(adpl));
    }
    Call(cb, AD_SHOW);
    return true;
}

void BannerWaterfall::Hide() {
    TraceWhole(kind_.trace.hide);
    // The bridge's hide names no placement, so the flags fall on all of them. A load under way
    // carries on, but its fill no longer starts the timer.
    for (const Placement& adpl : kind_.all(adapter_)) adpl->isShow = adpl->isRealShow = false;
    kind_.hide();
}

void BannerWaterfall::Destroy() {
    TraceWhole(kind_.trace.destroy);
    // Unlike Hide this clears isloaded too, so that the next Load of a slot kind is not turned
    // away.
    for (const Placement& adpl : kind_.all(adapter_)) adpl->isShow = adpl->isRealShow = adpl->isloaded = false;
    (kind_.destroy ? kind_.destroy : kind_.hide)();
}

void BannerWaterfall::HideOthers() const {
    if (kind_.slotCode) Ads().hideOtherBanner(*kind_.slotCode);
}

// Clearing isloaded matters to the slot kinds, whose Load refuses a placement that holds an ad.
// The exchange runs only while newIds has the kind, so the one chance per placement is not used up
// earlier.
void BannerWaterfall::OnImpression(AdPlacementInView& adpl) {
    // Once for each placement, new ids make its next request load afresh.
    if (adapter_.newIds.contains(kind_.format) && !std::exchange(adpl.isCheckNewIds, true)) adpl.isloaded = false;
    if (adapter_.isBannerHigh && adpl.adECPM.IsAtHighPriority() && Ads().statusLogicIron > 0) {
        Trace(Names(adpl), kind_.trace.impressionHides, adpl.placement, " hideOtherBanner");
        HideOthers();
    }
}

// ---- Reports

void BannerWaterfall::TraceWhole(const std::string& line) const {
    if (!line.empty()) SdkUtil::logd(line);
}

std::string BannerWaterfall::Names(const AdPlacementInView& adpl) {
    return Concat(adpl.getPlacement, "-", adpl.placement);
}

// Decides only about the wording and order of trace lines. Differences in behaviour belong in the
// fields of BannerKind.
bool BannerWaterfall::IsPlain() const { return kind_.format == PluginFormat::Banner; }

// Takes the id from the notice, not from the cursor, which after a failure has already moved on.
void BannerWaterfall::ReportLoad(const AdPlacementInView& adpl, const AdNotice& notice, bool filled) const {
    AdsHelper::onAdLoadResult(adpl.getPlacement, kind_.word, notice.adsId, admob::kMediation, "", filled);
}

// A banner in the slot outlasts the screen that asked for it.
std::string BannerWaterfall::ReportedName(const Placement& adpl) const {
    return adpl && !kind_.slotCode ? adpl->getPlacement : SDKManager::Instance->currPlacement;
}

void BannerWaterfall::OnClick(const Placement& adpl) {
    if (adpl) Trace(adpl->placement, kind_.trace.click);
    SDKManager::Instance->onClickAd();
    AdsHelper::onAdClick(ReportedName(adpl), kind_.word, admob::kMediation, "");
}

// Revenue and counters come before the null check, so they are recorded for unknown placements
// too. Only the native banner then goes on without a placement, and is reported under the
// session's currPlacement.
void BannerWaterfall::OnPaid(const Placement& adpl, const AdNotice& notice) {
    admob::ReportRevenue(kind_.paidKind, notice);
    for (const char* counter : kind_.counters) FIRhelper::logEvent(counter);
    if (!adpl && kind_.format != PluginFormat::BannerNative) return;
    AdsHelper::onAdImpresstion(ReportedName(adpl), notice.adsId, kind_.word, admob::kMediation, notice.adNet,
                               static_cast<float>(notice.value));
}
