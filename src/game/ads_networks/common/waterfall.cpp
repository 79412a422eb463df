/*
 * Runs loads and shows of one full-screen format as a state machine over its placements. Load
 * resets the cursor and TryLoad asks the plugin for the current id; the plugin's answer comes back
 * through Deliver to OnLoaded or OnLoadFail, which ends the load or moves on. Show leads through
 * AskPlugin to OnShowed and then to OnDismissed or OnFailedToShow, which free the placement before
 * the adapter is told of the close. The flags on the placement decide which requests are accepted,
 * while the notes on rewards and second ads live in the adapter.
 */
#include "game/ads_networks/common/waterfall.h"

#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/services/fir_helper.h"
#include "game/startup/session/sdk_manager.h"

namespace {

// The pause before a retry, once StepCursor has no further id to offer.
constexpr float kRetrySeconds = 1;
constexpr float kBriefDelaySeconds = 0.1f;

// Takes the callback along, since the placement may drop it before the queue runs.
void QueueAnswer(const AdCallBack& cb, AD_State state) {
    if (cb) AdsProcessCB::Instance().Enqueue([cb, state] { cb(state); });
}

}  // namespace

// Each format sets exactly one of `find` and `findOrBorrow`, and Find relies on that. A null flag
// means that the format has no such note. Formats that name the same adapter member share it, as
// the three that write isFull2 do.
struct PluginAdapter::Waterfall::Traits {
    using Flag = bool PluginAdapter::*;

    std::string word;  // in the manager's log
    AdPlacements<AdPlacementFull> AdsBase::*placements;
    FullPlacement (AdsBase::*find)(Name) = nullptr;
    FullPlacement (AdsBase::*findOrBorrow)(Name, bool is4Show) = nullptr;
    Flag secondAdNote = nullptr;  // where a show notes whether it is a second ad
    Flag secondAdTest = nullptr;  // the note that mutes the counters
    Flag reward = nullptr;
};

const PluginAdapter::Waterfall::Traits& PluginAdapter::Waterfall::TraitsOf(PluginFormat format) {
    using A = PluginAdapter;
    // The map is static because each waterfall keeps a reference into it. A format without an
    // entry, such as Banner, makes at() throw.
    static const std::map<PluginFormat, Traits> kTraits = {
        {AppOpen, {"openAd", &A::dicPLOpenAd, &A::getPlOpenAd, nullptr, &A::isOpenAd2, &A::isOpenAd2}},
        {NativeFull, {"interstitial_native", &A::dicPLNtFull, nullptr, &A::getPlNtFull, &A::isFullNt2, &A::isFullNt2}},
        {NativeIconFull,
         {"interstitial_native", &A::dicPLNtIcFull, nullptr, &A::getPlNtIcFull, &A::isFullNt2, &A::isFullNt2}},
        {MultiNativeFull,
         {"interstitial_native", &A::dicPLMultiNtFull, nullptr, &A::getPlMultiNtFull, nullptr, &A::isFullNt2}},
        {Interstitial, {"interstitial", &A::dicPLFull, nullptr, &A::getPlFull, &A::isFull2, &A::isFull2}},
        {RewardedInterstitial,
         {"rewarded_inter", &A::dicPLFullRwInter, nullptr, &A::getPlFullRwInter, &A::isFull2, nullptr,
          &A::isFullRewardCom}},
        {RewardedAsInterstitial,
         {"rewarded", &A::dicPLFullRwRw, nullptr, &A::getPlFullRwRw, &A::isFull2, nullptr, &A::isFullRewardCom}},
        {Rewarded, {"rewarded", &A::dicPLGift, &A::getPlGift, nullptr, nullptr, nullptr, &A::isRewardCom}},
    };
    return kTraits.at(format);
}

// The handlers capture this object but are subscribed under the adapter, so removing the adapter's
// subscriptions drops them all. `rules` and `kind` are kept by reference and must outlive the
// waterfall.
PluginAdapter::Waterfall::Waterfall(PluginAdapter& adapter, PluginEvents& events, const WaterfallRules& rules,
                                    const FullScreenKind& kind)
    : adapter_(adapter), rules_(rules), kind_(kind), traits_(TraitsOf(kind.format)) {
    const auto on = [&](PluginEvent event, Handler handler) {
        events.Add(&adapter, kind.format, event, [this, handler](const AdNotice& notice) { Deliver(handler, notice); });
    };
    on(PluginEvent::Loaded, &Waterfall::OnLoaded);
    on(PluginEvent::LoadFail, &Waterfall::OnLoadFail);
    on(PluginEvent::Showed, &Waterfall::OnShowed);
    on(PluginEvent::FailedToShow, &Waterfall::OnFailedToShow);
    on(PluginEvent::Dismissed, &Waterfall::OnDismissed);
    on(PluginEvent::FinishShow, &Waterfall::OnFinishShow);
    on(PluginEvent::Click, &Waterfall::OnClick);
    if (traits_.reward) on(PluginEvent::Reward, &Waterfall::OnReward);
    if (rules.reportsImpressions) on(PluginEvent::Paid, &Waterfall::OnPaid);
}

// The notice is taken by value because anonymous events have their gaps filled in here: the
// default placement and the id that was last asked for. A handler must expect a null placement,
// except where it ignores it.
void PluginAdapter::Waterfall::Deliver(Handler handler, AdNotice notice) {
    if (rules_.hasAnonymousEvents) {
        notice.placement = kind_.format == Rewarded ? PLGiftDefault : PLFullDefault;
        notice.adsId = lastId_;
    }
    (this->*handler)(ValueOr(adapter_.*traits_.placements, notice.placement), notice);
}

AdsBase::FullPlacement PluginAdapter::Waterfall::Find(Name placement, bool is4Show) const {
    return traits_.find ? (adapter_.*traits_.find)(placement) : (adapter_.*traits_.findOrBorrow)(placement, is4Show);
}

// ---- Loading

void PluginAdapter::Waterfall::Load(Name placement, const AdCallBack& cb, bool allIn1) {
    const FullPlacement adpl = Find(placement, false);
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    if (adpl->isLoading || adpl->isloaded || adpl->getShowing()) return;

    adapter_.newIds.erase(kind_.format);
    // The new number makes a retry that still waits from an earlier load give up.
    ++adpl->loadsBegun;
    adpl->cbLoad = cb;
    adpl->isAddCondition = allIn1;
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    TryLoad(adpl);
}

void PluginAdapter::Waterfall::TryLoad(const FullPlacement& adpl) {
    AdECPMs& ids = adpl->adECPM;
    const AdECPMItem* item = ids.Current();
    adpl->isAdHigh = item && ids.IsAtHighPriority();
    if (!item) {
        adpl->isLoading = false;
        if (!rules_.isSilentWithoutIds) FailPendingLoad(*adpl);
        return;
    }
    // countLoad grows only with a retry, not with each id. With toTryLoad at 2, the first retry
    // still asks the plugin and the second one fails the load.
    if (adpl->countLoad >= adapter_.toTryLoad) return FailPendingLoad(*adpl);

    adpl->isloaded = false;
    // Set only when the plugin will really be asked, because Load ignores requests for a placement
    // that is loading.
    adpl->isLoading = kind_.skipsIdTest || !rules_.acceptsId || rules_.acceptsId(item->adsId);
    if (!adpl->isLoading) return;
    // Noted before the plugin is asked, since an anonymous answer is credited to this id.
    lastId_ = item->adsId;
    AdsHelper::onAdLoad(adpl->getPlacement, traits_.word, lastId_, rules_.mediation);
    kind_.load(*adpl, lastId_);
}

void PluginAdapter::Waterfall::EndLoadAttempt(AdPlacementFull& adpl, const AdNotice& notice, bool filled) {
    AdsHelper::onAdLoadResult(adpl.getPlacement, traits_.word, notice.adsId, rules_.mediation, "", filled);
    adpl.isLoading = false;
    adpl.isloaded = filled;
}

void PluginAdapter::Waterfall::OnLoaded(const FullPlacement& adpl, const AdNotice& notice) {
    if (!adpl) return;
    EndLoadAttempt(*adpl, notice, true);
    if (kind_.loadNamesNetwork) adapter_.fullAdNetwork = notice.adNet;
    adpl->countLoad = 0;
    adapter_.newIds.erase(kind_.format);
    // Answered last, so that a callback which shows the ad at once finds the placement loaded.
    CallOnce(adpl->cbLoad, AD_LOAD_OK);
}

void PluginAdapter::Waterfall::OnLoadFail(const FullPlacement& adpl, const AdNotice& notice) {
    if (!adpl) return;
    EndLoadAttempt(*adpl, notice, false);
    // As long as StepCursor finds another id, it is tried at once, without the pause and without
    // counting a retry.
    if (adapter_.StepCursor(kind_.format, adpl->adECPM)) return TryLoad(adpl);

    const auto retry = [this, adpl, load = adpl->loadsBegun] {
        // isLoading is off during the pause, so a new Load may have begun. If it has, the number
        // differs, and this retry must not disturb its cursor.
        if (load != adpl->loadsBegun) return;
        ++adpl->countLoad;
        TryLoad(adpl);
    };
    AdsProcessCB::Instance().Enqueue(Bind(&adapter_, retry), kRetrySeconds);
}

// 0 means no ad, 1 a loaded ad and 2 one of high priority. For a 2, the ad must have been
// requested at high priority and the cursor must still stand there.
int PluginAdapter::Waterfall::LoadedState(Name placement) {
    const FullPlacement adpl = Find(placement, true);
    if (!adpl || !adpl->isloaded) return 0;
    return kind_.reportsHighPriority && adpl->isAdHigh && adpl->adECPM.IsAtHighPriority() ? 2 : 1;
}

void PluginAdapter::Waterfall::Clear(Name placement) {
    // Only state 1 is cleared, which spares both the empty placement and the ad of high priority.
    if (!kind_.clear || LoadedState(placement) != 1) return;
    const FullPlacement adpl = Find(placement, true);
    // The plugin keeps the ad under the name that it was loaded with.
    kind_.clear(adpl->placement);
    adpl->isloaded = adpl->isAdHigh = false;
}

// ---- Showing

bool PluginAdapter::Waterfall::Show(Name placement, const FullShow& show, const AdCallBack& cb) {
    if (traits_.secondAdNote) adapter_.*traits_.secondAdNote = show.isShow2;
    const FullPlacement adpl = Find(placement, true);
    if (!adpl) return false;
    // This comes before the test below, so the former callback goes even if this show is refused.
    if (rules_.showDropsCallback) adpl->cbShow = nullptr;
    if (!adpl->isloaded || adpl->getShowing()) return false;

    adpl->countLoad = 0;
    adpl->cbShow = cb;
    if (rules_.showSpendsAd) adpl->isloaded = false;

    using enum FullScreenKind::Delay;
    // A Brief format does not wait for the length asked. With isDelay it waits 0.1 seconds; with
    // only timeDelay = 2 it is queued with no delay.
    if (kind_.delay == Brief && (show.isDelay || show.timeDelay > 0)) {
        ShowLater(adpl, show, cb, show.isDelay ? kBriefDelaySeconds : 0);
    } else if (kind_.delay == AsAsked && show.timeDelay > 0) {
        ShowLater(adpl, show, cb, show.timeDelay);
    } else {
        return AskPlugin(*adpl, show);
    }
    // True here means only that the show is queued. A refusal by the plugin reaches the caller
    // later as AD_SHOW_FAIL, whereas an immediate show reports it by returning false.
    return true;
}

void PluginAdapter::Waterfall::ShowLater(const FullPlacement& adpl, const FullShow& show, const AdCallBack& cb,
                                         float seconds) {
    // Marked before the wait, so that where showing is tracked, a second Show or a Load is turned
    // away in the meantime.
    adpl->setShowing(rules_.tracksShowing);
    const auto ask = [this, adpl, show, cb] {
        if (!AskPlugin(*adpl, show)) Call(cb, AD_SHOW_FAIL);
        if (kind_.delay == FullScreenKind::Delay::Brief) SDKManager::Instance->closeWaitShowFull();
    };
    AdsProcessCB::Instance().Enqueue(Bind(&adapter_, ask), seconds);
}

bool PluginAdapter::Waterfall::AskPlugin(AdPlacementFull& adpl, const FullShow& show) {
    // The call stands left of the ||, so the plugin is asked even where its refusal is ignored.
    const bool accepted = kind_.show(adpl.placement, show) || rules_.ignoresRefusal;
    // On a refusal this also takes back the mark that ShowLater set.
    adpl.setShowing(accepted && rules_.tracksShowing);
    // A reward that came after the close of the last ad must not pay for this one.
    if (accepted && traits_.reward) adapter_.*traits_.reward = false;
    return accepted;
}

void PluginAdapter::Waterfall::OnShowed(const FullPlacement& adpl, const AdNotice&) {
    if (adpl) QueueAnswer(adpl->cbShow, AD_SHOW);
}

void PluginAdapter::Waterfall::OnReward(const FullPlacement&, const AdNotice&) { adapter_.*traits_.reward = true; }

void PluginAdapter::Waterfall::OnFailedToShow(const FullPlacement& adpl, const AdNotice& notice) {
    if (adpl) EndShow(*adpl, AD_REWARD_FAIL, AD_SHOW_FAIL);
    AskForNextAd(notice.placement);
}

void PluginAdapter::Waterfall::OnDismissed(const FullPlacement& adpl, const AdNotice& notice) {
    // The reward has to arrive before the close. Reading the note also clears it, so one reward
    // pays for one ad.
    const bool earned = traits_.reward && std::exchange(adapter_.*traits_.reward, false);
    if (adpl) {
        EndShow(*adpl, earned ? AD_REWARD_OK : AD_REWARD_FAIL, AD_CLOSE);
        adpl->cbShow = nullptr;
        adpl->countLoad = 0;
    }
    AskForNextAd(notice.placement);
}

void PluginAdapter::Waterfall::OnFinishShow(const FullPlacement&, const AdNotice&) {
    adapter_.advhelper->onCloseFullGift(kind_.format != Rewarded);
}

// The flags are cleared first, because Load would ignore a placement that is still on screen. The
// reward state is queued ahead of the end state, so an earned reward is heard as AD_REWARD_OK and
// then AD_CLOSE.
void PluginAdapter::Waterfall::EndShow(AdPlacementFull& adpl, AD_State reward, AD_State end) {
    adpl.isLoading = adpl.isloaded = false;
    adpl.setShowing(false);
    if (traits_.reward) QueueAnswer(adpl.cbShow, reward);
    QueueAnswer(adpl.cbShow, end);
}

void PluginAdapter::Waterfall::AskForNextAd(Name placement) {
    if (kind_.format == Rewarded) {
        adapter_.onGiftClose(placement);
    } else {
        adapter_.onFullClose(placement);
    }
}

// ---- Reports

bool PluginAdapter::Waterfall::IsSecondAd() const { return traits_.secondAdTest && adapter_.*traits_.secondAdTest; }

void PluginAdapter::Waterfall::OnClick(const FullPlacement& adpl, const AdNotice& notice) {
    // A second ad logs its own click event, and an empty name logs nothing.
    const std::string& event = IsSecondAd() ? kind_.secondAdClickEvent : kind_.clickEvent;
    if (!event.empty()) FIRhelper::logEvent(event);
    AdsHelper::onAdClick(adpl ? adpl->getPlacement : SDKManager::Instance->currPlacement, traits_.word,
                         rules_.mediation, rules_.clickNamesId ? notice.adsId : "");
}

void PluginAdapter::Waterfall::OnPaid(const FullPlacement& adpl, const AdNotice& notice) {
    if (rules_.reportRevenue) rules_.reportRevenue(kind_.paidKind, notice);
    // Second ads are left out of the counters only; their revenue and impression are still
    // reported.
    if (!IsSecondAd()) {
        FIRhelper::logEvent("show_ads_total_imp");
        for (const std::string& counter : kind_.counters) FIRhelper::logEvent(counter);
    }
    // Revenue and counters need no placement, so they come before this test. The impression does
    // need one.
    if (!adpl) return;
    AdsHelper::onAdImpresstion(adpl->getPlacement, notice.adsId, traits_.word, rules_.mediation, notice.adNet,
                               static_cast<float>(notice.value));
}
