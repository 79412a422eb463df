/*
 * Keeps native ads moving between three places: stored by placement, in use by a view, and
 * released for reuse. Load walks a placement's ad ids through TryLoad until one fills, then hands
 * the ad to the waiting view or stores it. Show prefers a stored ad, and otherwise may lend the
 * view an old one while a new load runs. Hand and Release move records between the in-use and
 * released lists, and Trim, which runs from Free, destroys the surplus.
 */
#include "game/ads_admob/native_pool.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/scene/object.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/native/ads_native_object.h"
#include "game/ads_admob/admob.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/native_ads.h"

namespace {

constexpr auto kFormat = "native";
constexpr auto kSparePlacement = "nt_default_more";
constexpr size_t kReleasedAdsKept = 3;
constexpr float kSecondsBeforeBinding = 0.001f;
constexpr float kSecondsBeforeRefill = 3;
// The loader reports millionths, and the revenue report takes the plugin's billionths.
constexpr double kMicrosPerUnit = 1e6;
// A paid value of 2500 goes to the revenue report as 2500000 and to the impression report as
// 0.0025.
constexpr int64_t kPluginUnitsPerMicro = 1000;

// A view wraps its ad in a record of its own, so records are compared by their ads.
auto SameAdAs(const AdsNativeAdmob& record) {
    return
        [ad = record.nativeAd.get()](const NativePool::Record& other) { return other && other->nativeAd.get() == ad; };
}

// The deque must not be empty; callers check this first.
NativePool::Record TakeOldest(std::deque<NativePool::Record>& records) {
    NativePool::Record oldest = std::move(records.front());
    records.pop_front();
    return oldest;
}

}  // namespace

// ---- Loading

void NativePool::Load(Name placement, const View& view, const AdCallBack& cb) {
    const AdsBase::NativePlacement adpl = adapter_.getPlNt(placement);
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    const auto isForView = [&](const auto& load) { return load.second.adNative == view; };
    // A view waits for one load at a time, so a second call for it starts nothing. Loads without a
    // view are not limited here.
    if (!view || std::ranges::none_of(dicAdsNative, isForView)) TryLoad(*adpl, 0, view, cb);
}

void NativePool::TryLoad(AdPlacementNative& adpl, int idxId, const View& view, const AdCallBack& cb) {
    // Ends the waterfall. With three ids, indexes 0 to 2 are tried in turn, and the failure of the
    // last one calls this with 3, which reports AD_LOAD_FAIL. An empty list fails at once.
    if (idxId >= std::ssize(adpl.adECPM.list)) return Call(cb, AD_LOAD_FAIL);
    const std::string& adsId = adpl.adECPM.list[idxId].adsId;
    adpl.isLoading = true;
    AdsHelper::onAdLoad(adpl.getPlacement, kFormat, adsId, admob::kMediation);

    const auto loader = platform::NativeAds::Get().NewLoader(adsId);
    // The loader's address ties the result to its view. A load without a view gets no entry, which
    // is how the handlers know to store its ad.
    if (view) dicAdsNative[loader.get()] = {view, cb};
    // Holds its own copies of the strings, since the callbacks run after this method's arguments
    // may have gone. The placement is looked up again by name when the result comes.
    const Attempt attempt{loader.get(), adpl.placement, idxId, adsId};
    loader->loaded.Add(&adapter_, [this, attempt](auto ad) { HandleNativeAdLoaded(attempt, std::move(ad)); });
    loader->failedToLoad.Add(&adapter_, [this, attempt](const std::string&) { HandleAdFailedToLoad(attempt); });
    ListenForClicks(*loader, adpl.getPlacement);
    loader->Load();
}

AdsBase::NativePlacement NativePool::EndAttempt(const Attempt& attempt, bool filled) {
    AdsBase::NativePlacement adpl = adapter_.getPlNt(attempt.placement);
    if (!adpl) return nullptr;
    AdsHelper::onAdLoadResult(adpl->getPlacement, kFormat, attempt.adsId, admob::kMediation, "", filled);
    adpl->isLoading = false;
    return adpl;
}

void NativePool::HandleNativeAdLoaded(const Attempt& attempt, std::shared_ptr<platform::NativeAd> ad) {
    EndAttempt(attempt, true);
    ad->paid.Add(&adapter_, [this, adsId = attempt.adsId](const auto& paid) { HandleNativeAdPaidEvent(adsId, paid); });
    const auto record = std::make_shared<AdsNativeAdmob>(AdsNativeAdmob{
        .nativeAd = ad, .adUnitId = attempt.adsId, .isLoaded = true, .tLoaded = Clock::UnixMilliseconds()});

    const auto load = dicAdsNative.extract(attempt.loader);
    // Reached when no view was given, when Free or FreeAll dropped the entry, or when the view has
    // gone in the meantime. The ad is then kept for a later show of this placement.
    if (!load || !load.mapped().adNative) return dicMemNew[attempt.placement].push_back(record);

    const Object4LoadNative& waiting = load.mapped();
    Hand(record, waiting.adNative);
    // Captures a copy of the waiting entry, because the extracted one ends with this method and
    // the binding runs later.
    const auto bind = [waiting, ad, placement = attempt.placement] {
        waiting.adNative->pushNative2View(placement, ad, waiting.cbLoad);
    };
    AdsProcessCB::Instance().Enqueue(Bind(waiting.adNative, bind), kSecondsBeforeBinding);

    // Refills the spares only if the placement has had an entry before. Once its last ad has been
    // taken, an empty deque remains, and the next ad that reaches a waiting view starts a load
    // three seconds later.
    if (const auto* spares = FindIn(dicMemNew, kSparePlacement); spares && spares->empty()) {
        const auto refill = [this] { Load(kSparePlacement, {}, {}); };
        AdsProcessCB::Instance().Enqueue(Bind(&adapter_, refill), kSecondsBeforeRefill);
    }
}

void NativePool::HandleAdFailedToLoad(const Attempt& attempt) {
    const AdsBase::NativePlacement adpl = EndAttempt(attempt, false);
    const auto load = dicAdsNative.extract(attempt.loader);
    // The entry moves from the failed loader to the next one through TryLoad. If the view was
    // freed meanwhile, both fields are empty, and the waterfall goes on as a load for storage.
    const Object4LoadNative waiting = load ? load.mapped() : Object4LoadNative{};
    if (!adpl) return Call(waiting.cbLoad, AD_LOAD_FAIL);
    TryLoad(*adpl, attempt.idxId + 1, waiting.adNative, waiting.cbLoad);
}

NativePool::Record NativePool::getNativeMem(Name placement) {
    // For a placement "shop" the order is "shop", "shop_more", the shared spares and then the
    // default placement, so an ad of its own goes before a shared one.
    for (const std::string& name : {placement, placement + "_more", {kSparePlacement}, {AdsBase::PLNtDefault}}) {
        if (auto* stored = FindIn(dicMemNew, name); stored && !stored->empty()) return TakeOldest(*stored);
    }
    return nullptr;
}

void NativePool::save2Mem(Name placement, const Record& ad, platform::NativeAdLoader& adLoader) {
    if (!ad) return;
    // Ads loaded by TryLoad already have this listener; one that comes in from outside gets it
    // here, under the placement it is stored for.
    ListenForClicks(adLoader, placement);
    dicMemNew[placement].push_back(ad);
}

// ---- Showing and releasing

void NativePool::Show(Name placement, const View& view, bool isRefresh, const AdCallBack& cb) {
    if (!view) return Call(cb, AD_LOAD_FAIL);
    if (const Record stored = getNativeMem(placement)) {
        Hand(stored, view);
        view->pushNative2View(placement, stored->nativeAd, cb);
        return Call(cb, AD_LOAD_OK);
    }

    // On a refresh the view stays visible and keeps what it has. Otherwise it is hidden, and may
    // be lent an older ad until the new one arrives, so the callback can hear AD_LOAD_FROM_EXIST
    // before the load's own result.
    view->object.SetActive(isRefresh);
    if (!isRefresh && !(listAdNativeFree.empty() && listAdNativeUse.empty())) {
        // Released ads go first. The front of the in-use list is copied, not referred to, because
        // Hand may erase from that list while it still needs the record.
        Hand(listAdNativeFree.empty() ? Record(listAdNativeUse.front()) : TakeOldest(listAdNativeFree), view);
        Call(cb, AD_LOAD_FROM_EXIST);
    }
    Load(placement, view, cb);
}

void NativePool::Hand(const Record& record, const View& view) {
    // Nothing else would release an ad that the view was lent and never bound.
    if (view->adNative && !SameAdAs(*record)(view->adNative)) Release(view->adNative);
    view->adNative = record;
    if (std::ranges::none_of(listAdNativeUse, SameAdAs(*record))) listAdNativeUse.push_back(record);
    if (std::ranges::count(views_, view) == 0) views_.push_back(view);
}

void NativePool::Free(const View& view) {
    if (!view) return;
    // Registers the view before Trim runs, so that an ad it still holds counts as being in a view
    // and is not destroyed under it.
    if (std::ranges::count(views_, view) == 0) views_.push_back(view);
    if (view->adNative) Release(view->adNative);
    Trim();
    // The load goes on, and its ad is stored.
    std::erase_if(dicAdsNative, [&](const auto& load) { return load.second.adNative == view; });
}

void NativePool::FreeAll() {
    // Walks a list that has been swapped out, since Release erases from listAdNativeUse and would
    // upset a loop over it.
    for (const Record& record : std::exchange(listAdNativeUse, {})) Release(record);
    dicAdsNative.clear();
}

// Moves the ad to the released list without destroying it or clearing the view's pointer. The
// check for a duplicate lets the same ad be released twice.
void NativePool::Release(const Record& record) {
    if (!record->nativeAd) return;
    std::erase_if(listAdNativeUse, SameAdAs(*record));
    if (std::ranges::none_of(listAdNativeFree, SameAdAs(*record))) listAdNativeFree.push_back(record);
}

void NativePool::Trim() {
    // Views that have gone must be dropped first, because IsInAView dereferences each one that is
    // left.
    std::erase_if(views_, [](const View& view) { return !view; });
    auto record = listAdNativeFree.begin();
    // Goes from the oldest and skips ads still in a view, so more than three may remain. With five
    // released and the oldest in a view, that one stays, the next two are destroyed, and the loop
    // stops at three.
    while (listAdNativeFree.size() > kReleasedAdsKept && record != listAdNativeFree.end()) {
        if (IsInAView(**record)) {
            ++record;
        } else {
            (*record)->nativeAd->Destroy();
            record = listAdNativeFree.erase(record);
        }
    }
}

bool NativePool::IsInAView(const AdsNativeAdmob& record) const {
    return std::ranges::any_of(views_, SameAdAs(record), [](const View& view) { return view->adNative; });
}

// ---- Reports

void NativePool::HandleNativeAdPaidEvent(Name adsId, const platform::AdValue& paid) const {
    // The report has always had these under the interstitial's kind and the adapter's own id.
    admob::ReportRevenue(PaidKind::Interstitial, {.adsId = adapter_.nativeId,
                                                  .precisionType = paid.precision,
                                                  .currencyCode = paid.currencyCode,
                                                  .valueMicros = paid.value * kPluginUnitsPerMicro});
    FIRhelper::logEvent("show_ads_nt");
    FIRhelper::logEvent("show_ads_nt_0");
    // Reports the placement current when the payment arrives, not the one that the ad was loaded
    // for.
    AdsHelper::onAdImpresstion(SDKManager::Instance->currPlacement, adsId, kFormat, admob::kMediation,
                               admob::kMediation, static_cast<float>(paid.value / kMicrosPerUnit));
}

void NativePool::ListenForClicks(platform::NativeAdLoader& loader, Name placement) {
    loader.clicked.Add(&adapter_, [placement] { HandleNativeAdClicked(placement); });
}

// A click holds back the app-open ad that would greet the player on return from the advertiser's page.
void NativePool::HandleNativeAdClicked(Name placement) {
    SDKManager::Instance->onClickAd();
    AdsHelper::onAdClick(placement, kFormat, admob::kMediation, "");
}
