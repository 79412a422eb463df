/*
 * Turns the game's ad requests into LevelPlay calls and the client's events back into answers.
 * InitAds applies the privacy settings and leads to checkInit, which hooks up the client's events
 * and starts it; OnInitialized then lets requests through. A request finds its placement record,
 * keeps its callback there and begins a load or a show. The client's events find the record again
 * through OwnBanner, OwnFull or OwnGift, update its flags and answer the stored callback.
 * Full-screen show events are answered through the AdsProcessCB queue, so the game's code does not
 * run inside the client's own event.
 */
#include "game/ads_networks/level_play/ads_iron.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads_networks/common/set_up.h"
#include "game/services/fir_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/device.h"
#include "platform/level_play.h"

namespace {

using platform::LevelPlay;
using platform::MediatedAdError;
using platform::MediatedAdInfo;
using platform::MediatedBanner;
using platform::MediatedInterstitial;

constexpr auto kMediation = "iron";
// Applies when there is neither a stored answer nor a record of the form. News from the form can
// start the client sooner.
constexpr float kSecondsBeforeLaunchWithoutConsent = 30;
constexpr float kSecondsBeforeLateLaunch = 0.5f;
constexpr float kSecondsBeforeWaitingLoads = 0.1f;
constexpr float kSecondsBeforeBannerReload = 0.25f;
constexpr float kSecondsBetweenPolls = 0.5f;
// With half a second between polls, a rewarded request waits at most 40 x 0.5 = 20 seconds.
constexpr int kMostPolls = 40;
constexpr int kYoungestAdult = 13, kYoungestChild = 6;

void Later(const Owner& owner, Action action, float seconds = 0) {
    AdsProcessCB::Instance().Enqueue(Bind(owner, std::move(action)), seconds);
}

// Takes the callback along, since the placement may drop it before the queue runs.
void QueueAnswer(const AdCallBack& cb, AD_State state) {
    // An empty callback queues nothing, so callers pass cbShow without checking it.
    if (cb) AdsProcessCB::Instance().Enqueue([cb, state] { cb(state); });
}

}  // namespace

void AdsIron::AdsOnCreate() {
    // Hooked up at creation, so news of consent can arrive before InitAds has run. onShowCmp tells
    // the two cases apart by isAllowInit.
    GameAdsHelperBridge::CBRequestGDPR.Add(this, &AdsIron::onShowCmp);
    isEnable = true;
}

void AdsIron::AtPause(bool paused) { LevelPlay::Get().SetPaused(paused); }

void AdsIron::ReleaseLater(std::shared_ptr<void> ad) {
    // A null pointer is ignored, so callers can hand over a member that may be empty. The move
    // also empties that member, which the later null checks rely on.
    if (ad) retired_.push_back(std::move(ad));
}

// ---- Start

void AdsIron::InitAds() {
    isEnable = true;
    // The flag is static, so a second call, even on another adapter object, stops here having only
    // set isEnable.
    if (std::exchange(isInitAds, true)) return;
    isAdsInited = isCallInit = false;
    isAllowInit = true;
    Log::Info("diror: ads iron init ads");
    // Comes before the branches below, each of which can lead to checkInit, so the client has its
    // metadata before it is initialized.
    ApplyPrivacy();

    // -1 means that no answer is stored. A stored 1 is passed on as consent and any other value as
    // refusal; the client starts in both cases.
    if (const int consent = Settings::GetInt("mem_ss_consent_ir", -1); consent != -1) {
        LevelPlay::Get().SetConsent(consent == 1);
        checkInit();
    } else if (Settings::GetInt("mem_show_CMP") == 1) {
        // Here the client starts without being given a consent value.
        checkInit();
    } else {
        // If onShowCmp starts the client within these 30 seconds, the late call finds isCallInit
        // set and does nothing.
        Later(
            this, [this] { checkInit(); }, kSecondsBeforeLaunchWithoutConsent);
    }

    // These three names are the keys that OwnBanner, OwnFull and OwnGift look up. Filling a
    // dictionary under another name would leave the client's events without a record to update.
    SetOnlyPlacement(dicPLBanner, PLBnDefault, bannerId);
    SetOnlyPlacement(dicPLFull, PLFullDefault, fullId);
    SetOnlyPlacement(dicPLGift, PLGiftDefault, giftId);
}

void AdsIron::ApplyPrivacy() {
    LevelPlay& client = LevelPlay::Get();
    client.SetMetaData("do_not_sell", "true");
    // Age 13 is marked as not child directed. Age 12 is marked as child directed, opts out of the
    // device id and has consent withdrawn. Age 5 falls under both limits, so neither branch runs
    // and the client is told nothing about age.
    if (const int age = Settings::GetInt("mem_age_child"); age >= kYoungestAdult) {
        client.SetMetaData("is_child_directed", "false");
    } else if (age >= kYoungestChild) {
        client.SetMetaData("is_child_directed", "true");
        client.SetMetaData("is_deviceid_optout", "true");
        client.SetConsent(false);
    }
    client.TrackNetworkState(true);
}

void AdsIron::onShowCmp(int state, const std::string& text) {
    if (state == GameAdsHelperBridge::kConsentResult) {
        // Only the length of the text counts: five characters are a refusal, six are consent. The
        // result is stored under the key that InitAds reads at the next start.
        const bool consent = text.size() > 5;
        Settings::SetInt("mem_ss_consent_ir", consent ? 1 : 0);
        LevelPlay::Get().SetConsent(consent);
    } else if (state == GameAdsHelperBridge::kConsentFormHandled) {
        Log::Info("diror: ads iron onshow cmp");
        if (text != "0") return;  // the form is up, and its answer will follow
    } else {
        return;
    }
    // Once InitAds has run, the client can start at once. Before that, the start is put off by
    // half a second.
    if (isAllowInit) {
        checkInit();
    } else {
        Later(
            this, [this] { checkInit(); }, kSecondsBeforeLateLaunch);
    }
}

void AdsIron::checkInit() {
    Log::Info(Concat("diror: ads iron checkInit isCallInit=", isCallInit));
    // The stored answer, the 30-second timer and the consent form can all lead here. Only the
    // first gets through; a second pass would add every handler again and each event would be
    // handled twice.
    if (std::exchange(isCallInit, true)) return;
    Log::Info("diror: ads iron init ironsdk");

    LevelPlay& client = LevelPlay::Get();
    // The handlers go on before Initialize, so an event raised during the start is not missed.
    client.initSucceeded.Add(this, [this] { OnInitialized(); });
    client.initFailed.Add(
        this, [](const MediatedAdError& error) { Log::Info(Concat("Initialization error: ", error.message)); });
    client.impression.Add(this, &AdsIron::OnImpression);
    client.rewardedAvailable.Add(this, &AdsIron::OnRewardedAvailable);
    client.rewardedUnavailable.Add(this, [this] { OnRewardedUnavailable(); });
    client.rewardedOpened.Add(this, [this](const MediatedAdInfo&) {
        if (const FullPlacement adpl = OwnGift()) QueueAnswer(adpl->cbShow, AD_SHOW);
    });
    client.rewardedClicked.Add(this, [this](const MediatedAdInfo&) {
        const FullPlacement adpl = OwnGift();
        // Without a gift record the click is reported under the game's current placement instead
        // of being lost.
        AdsHelper::onAdClick(adpl ? adpl->getPlacement : SDKManager::Instance->currPlacement, "rewarded", kMediation,
                             appId);
    });
    client.rewarded.Add(this, [this](const MediatedAdInfo&) { OnRewarded(); });
    client.rewardedClosed.Add(this, [this](const MediatedAdInfo&) { OnRewardedClosed(); });
    client.rewardedShowFailed.Add(this, [this](const MediatedAdError&) { OnRewardedShowFailed(); });

    client.ValidateIntegration();
    // Only the rewarded format is named here. Banners and interstitials get objects of their own,
    // made for each ad unit id when they are loaded.
    client.Initialize(appId, platform::Device::Get().UniqueId(), {LevelPlay::Format::Rewarded});
}

void AdsIron::OnInitialized() {
    Log::Info("diror: ads iron SdkInitializationCompletedEvent");
    // From here on loads and shows are no longer turned away. The waiting placements load a moment
    // later with empty callbacks, so their outcome is seen only in the flags of their records.
    isAdsInited = true;
    const auto loadWaiting = [this] {
        if (plWaitFull != kNoPlacement) loadFull(plWaitFull, {});
        if (plWaitGift != kNoPlacement) loadGift(plWaitGift, {});
        advhelper->onAdsInitSuc();
    };
    Later(this, loadWaiting, kSecondsBeforeWaitingLoads);
}

// ---- Banners

void AdsIron::loadBanner(Name placement, AdCallBack cb) {
    // A client that has not started and a placement that is not found both end as a null record,
    // and so as the same AD_LOAD_FAIL.
    const BannerPlacement adpl = isAdsInited ? getPlBanner(placement, kPlainBanner) : nullptr;
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    // Stored before the checks below, so a request made during a running load joins it, and its
    // callback takes the place of the earlier one.
    adpl->cbLoad = cb;
    if (adpl->isloaded) return CallOnce(adpl->cbLoad, AD_LOAD_OK);
    if (adpl->isLoading) return;
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    tryLoadBanner(adpl);
}

// Tries one id at a time, the one at idxCurrEcpm. OnBannerLoadFailed moves the index on and calls
// this again until the ids run out.
void AdsIron::tryLoadBanner(BannerPlacement adpl) {
    const AdECPMItem* item = adpl->adECPM.Current();
    if (!item) {
        adpl->isLoading = false;
        return FailPendingLoad(*adpl);
    }
    adpl->isLoading = true;
    adpl->isloaded = adpl->isRealShow = false;

    // The old banner may be the one whose failure event led here, so it is put aside for the next
    // frame and not destroyed in the middle of its own call.
    ReleaseLater(std::move(bannerAd));
    // Size and position are fixed when the object is made, which is why a change of position needs
    // a new banner. A width of -2 gives the adaptive size, while -1 or 320 gives the standard one.
    bannerAd = LevelPlay::Get().NewBanner({
        .adUnitId = item->adsId,
        .size = bnWidth < -1 ? MediatedBanner::Size::Adaptive : MediatedBanner::Size::Standard,
        .position = adpl->posBanner == AD_BANNER_POS::TOP ? MediatedBanner::Position::TopCenter
                                                          : MediatedBanner::Position::BottomCenter,
        .placement = adpl->getPlacement,
    });
    bannerAd->loaded.Add(this, &AdsIron::OnBannerLoaded);
    bannerAd->loadFailed.Add(this, &AdsIron::OnBannerLoadFailed);
    bannerAd->clicked.Add(this, &AdsIron::OnBannerClicked);
    bannerAd->displayed.Add(this, [this](const MediatedAdInfo&) {
        // The other networks' banners are hidden only while this adapter's banner is the one being
        // shown; otherwise a late display here would hide the right one.
        if (advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
    });
    bannerAd->Load();
    AdsHelper::onAdLoad(adpl->getPlacement, "banner", item->adsId, kMediation);
}

bool AdsIron::showBanner(Name placement, const BannerLayout& layout, bool, AdCallBack cb) {
    const BannerPlacement adpl = isAdsInited ? getPlBanner(placement, kPlainBanner) : nullptr;
    if (!adpl) return Refuse(cb);
    const int pos = static_cast<int>(layout.pos);
    // posBnCurr is -1 while no position is taken, and then any position counts as the same place.
    const bool isSamePlace = posBnCurr == -1 || posBnCurr == pos;
    // Must come before isShow is set, because destroyBanner clears that flag. It also clears
    // isloaded, so a move from top to bottom skips the ready branch and ends in the delayed
    // reload.
    if (!isSamePlace) destroyBanner();
    adpl->posBanner = layout.pos;
    // Remembers that the banner is wanted, so OnBannerLoaded can show it if it is not ready yet.
    adpl->isShow = true;
    bnWidth = static_cast<int>(layout.width);

    if (adpl->isloaded && bannerAd) {
        // isRealShow keeps Show from being repeated on a banner that is already up. On this path
        // the return value is the whole answer, and cb is not called.
        if (!std::exchange(adpl->isRealShow, true)) bannerAd->Show();
        advhelper->hideOtherBanner(adsType);
        return true;
    }
    posBnCurr = pos;
    if (isSamePlace) {
        loadBanner(placement, cb);
    } else {
        waitLoadBannerWhenDestroy(placement, cb);
    }
    return false;
}

void AdsIron::waitLoadBannerWhenDestroy(Name placement, AdCallBack cb) {
    const BannerPlacement adpl = getPlBanner(placement, kPlainBanner);
    if (!adpl) return;
    adpl->cbLoad = cb;
    // The flag goes up before the delayed reload begins, so a second request within that quarter
    // of a second only replaces the callback and starts no second load.
    if (std::exchange(adpl->isLoading, true)) return;
    const auto reload = [this, adpl] {
        adpl->countLoad = 0;
        adpl->adECPM.idxCurrEcpm = 0;
        tryLoadBanner(adpl);
    };
    Later(this, reload, kSecondsBeforeBannerReload);
}

void AdsIron::hideBanner() {
    // isloaded is kept, so the next showBanner can bring the same banner back at once. With isShow
    // cleared, a banner still on its way stays hidden when it arrives.
    for (const auto& [name, adpl] : dicPLBanner) adpl->isShow = adpl->isRealShow = false;
    if (bannerAd) bannerAd->Hide();
}

void AdsIron::destroyBanner() {
    for (const auto& [name, adpl] : dicPLBanner) {
        // With isLoading down, a late failure of the destroyed banner is ignored by
        // OnBannerLoadFailed and does not start the next id.
        adpl->isLoading = adpl->isloaded = adpl->isShow = adpl->isRealShow = false;
    }
    posBnCurr = -1;
    if (bannerAd) bannerAd->Destroy();
    ReleaseLater(std::move(bannerAd));
}

void AdsIron::OnBannerLoaded(const MediatedAdInfo& info) {
    const BannerPlacement adpl = OwnBanner();
    if (!adpl) return;
    // A load event that comes when no request is open still updates the flags, but is not reported
    // as the result of a request.
    if (adpl->isLoading) {
        AdsHelper::onAdLoadResult(adpl->getPlacement, "banner", info.adUnitId, kMediation, info.adNetwork, true);
    }
    adpl->countLoad = 0;
    adpl->isLoading = false;
    adpl->isloaded = true;
    if (adpl->isShow) {
        // The banner may have been hidden while it was loading, so it is shown only if both this
        // placement and the helper still want one.
        if (!adpl->isRealShow && advhelper->isShowBanner && bannerAd) {
            adpl->isRealShow = true;
            bannerAd->Show();
        }
        if (advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
    } else {
        adpl->isRealShow = false;
        if (bannerAd) bannerAd->Hide();
    }
    CallOnce(adpl->cbLoad, AD_LOAD_OK);
    advhelper->onBannerLoadOk(adsType);
}

void AdsIron::OnBannerLoadFailed(const MediatedAdError& error) {
    const BannerPlacement adpl = OwnBanner();
    if (!adpl || !adpl->isLoading) return;
    AdsHelper::onAdLoadResult(adpl->getPlacement, "banner", error.adUnitId, kMediation, "", false);
    // With three ids, failures move the index from 0 to 1 and from 1 to 2, each starting the next
    // id. The third makes it 3, which is not below the size, and the request fails.
    if (++adpl->adECPM.idxCurrEcpm < std::ssize(adpl->adECPM.list)) return tryLoadBanner(adpl);
    adpl->isLoading = false;
    Later(this, [this, adpl] {
        CallOnce(adpl->cbLoad, AD_LOAD_FAIL);
        advhelper->onBannerLoadFail(adsType);
    });
}

void AdsIron::OnBannerClicked(const MediatedAdInfo& info) {
    SDKManager::Instance->onClickAd();
    AdsHelper::onAdClick(SDKManager::Instance->currPlacement, "banner", kMediation, info.adUnitId);
}

// ---- Interstitials. Every id of the placement loads at once, and the first answer ends the request.

void AdsIron::loadFull(Name placement, AdCallBack cb) {
    const FullPlacement adpl = isAdsInited ? getPlFull(placement, false) : nullptr;
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    // Replaces the callback even while ids are loading. tryLoadFull does not ask for those ids
    // again, and the next answer goes to this callback.
    adpl->cbLoad = cb;
    tryLoadFull(adpl);
}

void AdsIron::tryLoadFull(FullPlacement adpl) {
    if (adpl->adECPM.list.empty()) return FailPendingLoad(*adpl);
    adpl->isLoading = true;
    adpl->isloaded = false;
    adpl->countLoad = 0;
    for (AdECPMItem& item : adpl->adECPM.list) {
        // Ids that are loading or ready are counted, not requested again. With one ready, one
        // loading and one idle, only the idle id is requested, countLoad ends at 2 and isloaded is
        // true.
        if (item.isLoading || item.isLoaded) {
            if (item.isLoading) ++adpl->countLoad;
            if (item.isLoaded) adpl->isloaded = true;
            continue;
        }
        item.isLoading = true;
        ++adpl->countLoad;
        interstitialAd = LevelPlay::Get().NewInterstitial(item.adsId);
        // Each id keeps its own object here, since interstitialAd holds only the last one made and
        // the earlier ones would be dropped during their loads.
        item.adObject = interstitialAd;
        interstitialAd->loaded.Add(this, &AdsIron::OnInterstitialLoaded);
        interstitialAd->loadFailed.Add(this, &AdsIron::OnInterstitialLoadFailed);
        interstitialAd->displayed.Add(this, [this](const MediatedAdInfo&) {
            if (const FullPlacement own = OwnFull()) QueueAnswer(own->cbShow, AD_SHOW);
        });
        interstitialAd->displayFailed.Add(this, &AdsIron::OnInterstitialDisplayFailed);
        interstitialAd->clicked.Add(this, [this](const MediatedAdInfo& info) {
            const FullPlacement own = OwnFull();
            AdsHelper::onAdClick(own ? own->getPlacement : SDKManager::Instance->currPlacement, "interstitial",
                                 kMediation, info.adUnitId);
        });
        interstitialAd->closed.Add(this, &AdsIron::OnInterstitialClosed);
        interstitialAd->Load();
        AdsHelper::onAdLoad(adpl->getPlacement, "interstitial", item.adsId, kMediation);
    }
    // Every id was ready already, so there is no event to wait for.
    if (adpl->countLoad == 0) adpl->isLoading = false;
}

bool AdsIron::showFull(Name placement, const FullShow& show, AdCallBack cb) {
    // Kept for OnImpression, which leaves the second ad of a pair out of the full-screen counters.
    isFull2 = show.isShow2;
    if (!isAdsInited) return Refuse(cb);
    const FullPlacement adpl = getPlFull(placement, true);
    if (!adpl) return false;
    // Cleared before the check, so a show that cannot go ahead does not leave an earlier caller's
    // callback to receive later events.
    adpl->cbShow = nullptr;
    if (getFullLoaded(placement) <= 0) return false;

    adpl->countLoad = 0;
    adpl->cbShow = cb;
    // Takes the first ready id in list order. getFullLoaded has just found one in the same list,
    // so the result is not the end.
    const auto loaded = std::ranges::find_if(adpl->adECPM.list, &AdECPMItem::isLoaded);
    fullAdNetwork = loaded->adnetname;
    interstitialAd = std::static_pointer_cast<MediatedInterstitial>(loaded->adObject);
    // Holds its own reference to the ad, which stays alive through the delay even if a new load
    // replaces interstitialAd.
    const auto present = [ad = interstitialAd, name = adpl->getPlacement] { ad->Show(name); };
    if (show.timeDelay > 0) {
        Later(this, present, show.timeDelay);
    } else {
        present();
    }
    // Means that the show was asked for, not that the ad is on screen. A failure after this
    // reaches cb as AD_SHOW_FAIL.
    return true;
}

int AdsIron::getFullLoaded(Name placement) {
    const FullPlacement adpl = getPlFull(placement, true);
    if (!adpl) return 0;
    // Goes by the flag of each id, not by the placement's isloaded. The result is 1 or 0, not a
    // number of ads, and finding one also updates fullAdNetwork.
    const auto loaded = std::ranges::find_if(adpl->adECPM.list, &AdECPMItem::isLoaded);
    if (loaded == adpl->adECPM.list.end()) return 0;
    fullAdNetwork = loaded->adnetname;
    return 1;
}

void AdsIron::clearCurrFull(Name placement) {
    if (getFullLoaded(placement) == 1) getPlFull(placement, true)->isloaded = false;
}

void AdsIron::OnInterstitialLoaded(const MediatedAdInfo& info) {
    const FullPlacement adpl = OwnFull();
    if (!adpl) return;
    AdsHelper::onAdLoadResult(adpl->getPlacement, "interstitial", info.adUnitId, kMediation, info.adNetwork, true);
    fullAdNetwork = info.adNetwork;
    adpl->isloaded = true;
    --adpl->countLoad;
    adpl->setStateAd4Id(info.adUnitId, false, true, info.adNetwork, info.revenue);
    // The exchange lets only the first of the parallel answers through. Ids that load after it
    // update their own state and stay ready for a later show.
    if (std::exchange(adpl->isLoading, false)) Later(this, [adpl] { CallOnce(adpl->cbLoad, AD_LOAD_OK); });
}

void AdsIron::OnInterstitialLoadFailed(const MediatedAdError& error) {
    const FullPlacement adpl = OwnFull();
    if (!adpl) return;
    AdsHelper::onAdLoadResult(adpl->getPlacement, "interstitial", error.adUnitId, kMediation, "", false);
    --adpl->countLoad;
    adpl->setStateAd4Id(error.adUnitId, false, false, "");
    for (AdECPMItem& item : adpl->adECPM.list) {
        // The failed object is raising this very event, so it is retired and not destroyed here.
        if (item.adsId == error.adUnitId) ReleaseLater(std::move(item.adObject));
    }
    if (!std::exchange(adpl->isLoading, false)) return;
    // As things stand now: an id that loads later does not change the answer.
    const AD_State answer = adpl->isloaded ? AD_LOAD_OK : AD_LOAD_FAIL;
    Later(this, [adpl, answer] { CallOnce(adpl->cbLoad, answer); });
}

void AdsIron::OnInterstitialDisplayFailed(const MediatedAdError& error) {
    const FullPlacement adpl = OwnFull();
    // Takes the ready mark off this id, so the next showFull does not pick the same failed ad.
    if (adpl) adpl->setStateAd4Id(error.adUnitId, false, false, "");
    advhelper->onCloseFullGift(true);
    if (adpl) QueueAnswer(adpl->cbShow, AD_SHOW_FAIL);
    onFullClose(PLFullDefault);
}

void AdsIron::OnInterstitialClosed(const MediatedAdInfo& info) {
    const FullPlacement adpl = OwnFull();
    advhelper->onCloseFullGift(true);
    if (adpl) {
        // A shown ad is used up. With its flags down, the next tryLoadFull requests this id again.
        adpl->setStateAd4Id(info.adUnitId, false, false, info.adNetwork);
        QueueAnswer(adpl->cbShow, AD_CLOSE);
        adpl->countLoad = 0;
    }
    onFullClose(PLFullDefault);
}

// ---- The rewarded video, which the client loads by itself

void AdsIron::loadGift(Name placement, AdCallBack cb) {
    const FullPlacement adpl = isAdsInited ? getPlGift(placement) : nullptr;
    if (!adpl) return Call(cb, AD_LOAD_FAIL);
    // A request made while a video is loading or ready changes nothing, and the callback already
    // stored keeps its place.
    if (adpl->isloaded || adpl->isLoading) {
        Log::Info(Concat("ads gift iron loadGift loading=", adpl->isLoading, " loaded=", adpl->isloaded));
        return;
    }
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    adpl->cbLoad = cb;
    tryloadGift(adpl);
}

void AdsIron::tryloadGift(FullPlacement adpl) {
    // Asks the client for nothing; it only opens the request. OnRewardedAvailable raises isloaded,
    // and the polls watch for that.
    adpl->isLoading = true;
    adpl->isloaded = false;
    waitGiftReady(adpl, 0);
}

void AdsIron::waitGiftReady(FullPlacement adpl, int polls) {
    // Polls 0 to 39 queue another look. The wait ends early once the video is ready or isLoading
    // has been lowered elsewhere.
    if (!adpl->isloaded && adpl->isLoading && polls < kMostPolls) {
        return Later(
            this, [this, adpl, polls] { waitGiftReady(adpl, polls + 1); }, kSecondsBetweenPolls);
    }
    adpl->isLoading = false;
    CallOnce(adpl->cbLoad, adpl->isloaded ? AD_LOAD_OK : AD_LOAD_FAIL);
}

int AdsIron::getGiftLoaded(Name placement) {
    const FullPlacement adpl = getPlGift(placement);
    // The flag alone is not enough, since the client can lose a video after announcing it.
    return adpl && adpl->isloaded && LevelPlay::Get().IsRewardedAvailable() ? 1 : 0;
}

void AdsIron::clearCurrGift(Name placement) {
    if (getGiftLoaded(placement) == 1) getPlGift(placement)->isloaded = false;
}

bool AdsIron::showGift(Name placement, float timeDelay, AdCallBack cb) {
    if (!isAdsInited) return Refuse(cb);
    const FullPlacement adpl = getPlGift(placement);
    if (!adpl || getGiftLoaded(placement) <= 0) return false;
    adpl->cbShow = cb;
    // Lowered before the delay, so a second showGift in the meantime is refused.
    adpl->isloaded = false;
    adpl->isAddCondition = true;  // until the first of the reward and the close
    isRewardCom = false;
    const auto present = [adpl] {
        // Lowered again because the client may have announced a video during the delay and raised
        // the flag.
        adpl->isloaded = false;
        LevelPlay::Get().ShowRewarded(adpl->getPlacement);
    };
    if (timeDelay > 0) {
        Later(this, present, timeDelay);
    } else {
        present();
    }
    return true;
}

void AdsIron::OnRewardedAvailable(const MediatedAdInfo& info) {
    const FullPlacement adpl = OwnGift();
    if (!adpl) return;
    // The app key stands in for an id, which this client does not give.
    AdsHelper::onAdLoadResult(adpl->getPlacement, "rewarded", appId, kMediation, info.adNetwork, true);
    adpl->countLoad = 0;
    adpl->isLoading = false;
    adpl->isloaded = true;
    giftAdNetwork = info.adNetwork;
    CallOnce(adpl->cbLoad, AD_LOAD_OK);
}

void AdsIron::OnRewardedUnavailable() {
    const FullPlacement adpl = OwnGift();
    if (!adpl) return;
    AdsHelper::onAdLoadResult(adpl->getPlacement, "rewarded", appId, kMediation, "", false);
    // Gives no answer itself. The next poll in waitGiftReady sees isLoading down and answers
    // AD_LOAD_FAIL.
    if (adpl->isLoading) adpl->isLoading = adpl->isloaded = false;
}

void AdsIron::OnRewardedShowFailed() {
    advhelper->onCloseFullGift(false);
    if (const FullPlacement adpl = OwnGift()) {
        // The caller gets two answers, one for the reward and one for the show. Both carry a copy
        // of the callback, so cbShow can be cleared right after.
        QueueAnswer(adpl->cbShow, AD_REWARD_FAIL);
        QueueAnswer(adpl->cbShow, AD_SHOW_FAIL);
        adpl->isAddCondition = false;
        adpl->countLoad = 0;
        adpl->cbShow = nullptr;
    }
    onGiftClose(PLGiftDefault);
}

// The reward and the close come in either order.
void AdsIron::OnRewarded() {
    const FullPlacement adpl = OwnGift();
    if (!adpl) {
        isRewardCom = true;
    } else if (std::exchange(adpl->isAddCondition, false)) {
        // The reward came first: it is only noted. OnRewardedClosed then finds isAddCondition down
        // and answers AD_REWARD_OK followed by AD_CLOSE.
        isRewardCom = true;
    } else if (adpl->cbShow) {
        // The close came first and lowered isAddCondition without answering, so both answers are
        // given here.
        QueueAnswer(adpl->cbShow, AD_REWARD_OK);
        QueueAnswer(adpl->cbShow, AD_CLOSE);
        isRewardCom = false;
        adpl->cbShow = nullptr;
    }
}

void AdsIron::OnRewardedClosed() {
    advhelper->onCloseFullGift(false);
    if (const FullPlacement adpl = OwnGift()) {
        // Closed first, the ad waits for its reward, and without one it answers nothing.
        if (adpl->cbShow && !std::exchange(adpl->isAddCondition, false)) {
            QueueAnswer(adpl->cbShow, isRewardCom ? AD_REWARD_OK : AD_REWARD_FAIL);
            QueueAnswer(adpl->cbShow, AD_CLOSE);
            adpl->cbShow = nullptr;
        }
        adpl->countLoad = 0;
    }
    // Runs at the close even when the caller's answer still waits for the reward.
    onGiftClose(PLGiftDefault);
    isRewardCom = false;
}

// ---- Revenue

void AdsIron::OnImpression(const platform::MediatedImpression& impression) {
    // Revenue can be absent. The impression is then still counted below, but no paid event or
    // revenue report is sent.
    const std::optional<double>& revenue = impression.revenue;
    if (revenue) {
        FIRhelper::logEventAdsPaidIron(impression.mediationAdUnitId, impression.adNetwork, impression.adFormat,
                                       impression.instanceName, *revenue, impression.country, impression.placement);
    }
    const auto report = [&](Name placement, Name format) {
        if (!revenue) return;
        AdsHelper::onAdImpresstion(placement, impression.mediationAdUnitId, format, kMediation, impression.adNetwork,
                                   static_cast<float>(*revenue));
    };

    if (Contains(impression.adFormat, "banner")) {
        FIRhelper::logEvent("show_ads_bn");
        FIRhelper::logEvent("show_ads_bn_nm_3");
        report(SDKManager::Instance->currPlacement, "banner");
    } else if (Contains(impression.adFormat, "interstitial")) {
        // A second ad is left out of the counters only; its revenue is still reported below.
        if (!isFull2) {
            for (auto name : {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_3"})
                FIRhelper::logEvent(name);
        }
        if (const FullPlacement adpl = OwnFull()) report(adpl->getPlacement, "interstitial");
    } else {
        // Any format that contains neither "banner" nor "interstitial" is counted as rewarded.
        for (auto name : {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_3"})
            FIRhelper::logEvent(name);
        if (const FullPlacement adpl = OwnGift()) report(adpl->getPlacement, "rewarded");
    }
}
