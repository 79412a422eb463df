/*
 * Keeps one native-ad slot filled: it shows a promoted game while there is no network ad, asks the
 * manager for an ad, and renews whichever is showing once it is old enough. Answers and pictures
 * arrive later through callbacks, and isLoaed settles their race in favour of the ad. The enabled
 * slots also share a list of layers, in which only the top layer accepts clicks. A second path,
 * loadAd, goes through a placement's ad units directly.
 */
#include "game/ads/native/ads_native_wrapper.h"

#include "base/clock.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/native/ads_native_object.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_game_ob.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/native_ads.h"

namespace {

// Both limits are in seconds; AtEnable raises smaller settings to them.
constexpr int kShortestRefresh = 20;
constexpr int kShortestRefreshWhenEnabled = 15;
constexpr float kWaitForManagerSeconds = 0.2f;
constexpr Int2 kHorizontalPicture{556, 256}, kVerticalPicture{256, 292}, kIcon{100, 100};
constexpr int kDirectRevenueKind = 4;

// In the order of E_PlacementNative.
constexpr std::array kPlacementNames{
    "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
    "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3"};

struct LayerNativeOb {
    int id;
    std::vector<Ref<AdsNativeWrapper>> listNativeOb;
};

// Bottom first.
std::vector<LayerNativeOb> listLayerNative;

// With no layers the loop body does not run, so back() is never called on an empty list.
void LetOnlyTopLayerClick() {
    for (const LayerNativeOb& layer : listLayerNative) {
        for (const auto& slot : layer.listNativeOb)
            slot->adNativeObject->setEnableClick(&layer == &listLayerNative.back());
    }
}

void JoinLayer(AdsNativeWrapper& slot) {
    auto layer = std::ranges::find(listLayerNative, slot.layerObject, &LayerNativeOb::id);
    // An id of 0 or less always opens a new layer on top; a positive id joins its layer where that
    // already stands. Slots enabled with 0, 5 and 5 give two layers, and only the two slots in
    // layer 5 can be clicked.
    if (slot.layerObject <= 0 || layer == listLayerNative.end()) {
        layer = listLayerNative.insert(listLayerNative.end(), {slot.layerObject});
    }
    layer->listNativeOb.emplace_back(slot);
    LetOnlyTopLayerClick();
}

void LeaveLayer(const AdsNativeWrapper& slot) {
    for (LayerNativeOb& layer : listLayerNative) std::erase(layer.listNativeOb, &slot);
    // An emptied layer must go, or it would remain the top one and no slot below it could be
    // clicked.
    std::erase_if(listLayerNative, [](const LayerNativeOb& layer) { return layer.listNativeOb.empty(); });
    LetOnlyTopLayerClick();
}

}  // namespace

void AdsNativeWrapper::AtCreation() { adNativeObject->initAd(); }

void AdsNativeWrapper::AtStart() {
    if (AdsHelper::Instance) return Begin();
    // The manager is waited for only once. If it is still absent, getAd makes do with a promoted
    // game.
    AdsProcessCB::Instance().Enqueue(Bind(this, &AdsNativeWrapper::Begin), kWaitForManagerSeconds);
}

void AdsNativeWrapper::Begin() {
    // From now on AtEnable may request an ad itself; until then the first request is left to
    // Begin.
    isStart = true;
    if (timeDelayShow <= 0) return getAd();
    AdsProcessCB::Instance().Enqueue(Bind(this, &AdsNativeWrapper::getAd), static_cast<float>(timeDelayShow));
}

void AdsNativeWrapper::AtEnable() {
    JoinLayer(*this);
    timeRefresh = std::max(timeRefresh, kShortestRefresh);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kShortestRefreshWhenEnabled);
    // A slot without an ad asks at each enabling, one with an ad only when that is old enough:
    // with the limit at 15, an ad loaded 10 seconds ago stays.
    if (isStart && (!isLoaed || IsOlderThan(timeRefreshWhenEnable))) {
        if (isLoaed) tLoadAd = Clock::UnixMilliseconds();
        getAd();
    }
    showAds();
}

void AdsNativeWrapper::AtDisable() { LeaveLayer(*this); }

void AdsNativeWrapper::AtDestruction() {
    if (AdsHelper::Instance) AdsHelper::Instance->freeNative(adNativeObject);
}

void AdsNativeWrapper::EachFrame() {
    // Nothing has been shown yet, so there is nothing to renew.
    if (!isLoaed && !isShowZiVozu) return;
    tCount4CheckRefresh += Time::Delta() * Time::Scale();
    if (tCount4CheckRefresh < 1) return;
    tCount4CheckRefresh = 0;
    if (!IsOlderThan(timeRefresh)) return;

    // Starting from -1 makes the next check wait for two counted seconds instead of one.
    tCount4CheckRefresh = -1;
    // The age restarts with the request, not the answer. Otherwise a slow or failed request would
    // be repeated at the next check.
    tLoadAd = Clock::UnixMilliseconds();
    if (isLoaed) {
        getAd();
    } else {
        getPromo();
    }
}

std::string AdsNativeWrapper::PlacementName() const { return kPlacementNames[static_cast<int>(placement)]; }
bool AdsNativeWrapper::IsBoughtAway() const { return !stillShowWhenRmAd && AdsHelper::isRemoveAds(); }
bool AdsNativeWrapper::IsOlderThan(int seconds) const {
    // The 64-bit factor keeps the product from overflowing an int for long intervals.
    return Clock::UnixMilliseconds() - tLoadAd >= seconds * int64_t{1000};
}

bool AdsNativeWrapper::IsBanned() const {
    if (!AdsHelper::Instance) return false;
    const AdCfPlacement* rule = AdsHelper::Instance->getCfAdsPlacement(PlacementName(), defaultShow);
    // Without a rule the placement is allowed; only a flagShow of 0 bans it.
    return rule && rule->flagShow == 0;
}

void AdsNativeWrapper::showAds() {
    // Bought-away ads switch off the whole slot, while a ban or a lack of content hides only the
    // view inside it.
    if (IsBoughtAway()) return object.SetActive(false);
    adNativeObject->object.SetActive(!IsBanned() && (isLoaed || isShowZiVozu));
}

// Only slots in a layer are reached; a disabled one catches up through showAds in its own
// AtEnable.
void AdsNativeWrapper::showAdsOnScreen() {
    // Hiding a slot takes it out of its layer.
    std::vector<Ref<AdsNativeWrapper>> onScreen;
    for (const LayerNativeOb& layer : listLayerNative) std::ranges::copy(layer.listNativeOb, back_inserter(onScreen));
    for (const Ref<AdsNativeWrapper>& slot : onScreen) slot->showAds();
}

void AdsNativeWrapper::getAd() {
    if (IsBanned()) return adNativeObject->object.SetActive(false);
    // A promoted game fills the slot before the network is asked. The first call picks a game; a
    // later one, if its pictures have not been shown yet, requests them again for the same game.
    if (!isLoaed && !ziVozuPromo) {
        getPromo();
    } else if (!isLoaed && !isShowZiVozu) {
        loadAndShowPromo();
    }
    if (!AdsHelper::Instance) return;
    AdsHelper::Instance->showNative(PlacementName(), adNativeObject, isLoaed, stillShowWhenRmAd,
                                    Bind(this, &AdsNativeWrapper::OnAdAnswer), defaultShow);
}

void AdsNativeWrapper::OnAdAnswer(AD_State state) {
    // A failed refresh leaves the present ad alone; only a slot without one turns to another pick
    // of promoted game.
    if (state == AD_LOAD_FAIL && !isLoaed) getPromo();
    if (state != AD_LOAD_OK) return;
    isShowZiVozu = false;
    // From here on, promotion pictures that are still under way are dropped by pushPromoGame.
    isLoaed = true;
    tLoadAd = Clock::UnixMilliseconds();
    adNativeObject->switchAdType(AdsNativeObject::Content::NetworkAd);
}

void AdsNativeWrapper::getPromo() {
    if (IsBanned()) return adNativeObject->object.SetActive(false);
    ziVozuPromo = FIRhelper::Instance->getGame4Native(static_cast<int>(AdOrientation));
    loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
    if (IsBoughtAway()) return object.SetActive(false);
    if (!ziVozuPromo) return;
    const bool horizontal = AdOrientation == MyAdNativeOrient::Horizontal;
    const Int2 size = horizontal ? kHorizontalPicture : kVerticalPicture;
    ImageLoader::loadImageTexture(horizontal ? ziVozuPromo->imgH : ziVozuPromo->imgV, size.x, size.y,
                                  Bind(this, &AdsNativeWrapper::OnPromoPicture));
}

void AdsNativeWrapper::OnPromoPicture(const Ref<Texture>& picture) {
    if (!picture || !ziVozuPromo) return;
    // If the template shows no icon, the large picture is enough. Otherwise it is held in the
    // callback until the icon request answers, and is shown even if that brings no icon.
    if (!adNativeObject->isActiveIcon()) return pushPromoGame(nullptr, picture);
    ImageLoader::loadImageTexture(
        ziVozuPromo->getImg(0), kIcon.x, kIcon.y,
        Bind(this, [this, picture](const Ref<Texture>& icon) { pushPromoGame(icon, picture); }));
}

void AdsNativeWrapper::pushPromoGame(const Ref<Texture>& icon, const Ref<Texture>& picture) {
    if (isLoaed) return;  // an ad has overtaken the pictures
    // The promoted game gets a full refresh interval of its own, counted from its appearance.
    tLoadAd = Clock::UnixMilliseconds();
    isShowZiVozu = true;
    adNativeObject->pushPromoToNative(ziVozuPromo, icon, picture);
    adNativeObject->switchAdType(AdsNativeObject::Content::PromotedGame);
}

void AdsNativeWrapper::loadAd() {
    const Ref<AdsBase> adManager = AdsHelper::Instance->adsAdmobMy;
    const AdsBase::NativePlacement adpl = adManager ? adManager->getPlNt(PlacementName()) : nullptr;
    if (isLoading || !adpl) return;
    // This pointer shares ownership of the whole placement, so the list of ad units stays alive
    // while they are being tried.
    adEcmpLoad = std::shared_ptr<AdECPMs>(adpl, &adpl->adECPM);
    tryLoadNative(0);
}

// Tries the ad units in list order, each failure starting the next. With two units, a second
// failure calls this with 2, which clears isLoading and ends the search so that loadAd may start
// again.
void AdsNativeWrapper::tryLoadNative(size_t idx) {
    isLoading = idx < adEcmpLoad->list.size();
    if (!isLoading) return;
    const std::string adUnitId = adEcmpLoad->list[idx].adsId;
    const auto loader = platform::NativeAds::Get().NewLoader(adUnitId);
    loader->loaded.Add(this, [this, adUnitId](const auto& ad) { OnDirectAd(adUnitId, ad); });
    loader->failedToLoad.Add(this, [this, idx](const std::string&) { tryLoadNative(idx + 1); });
    loader->clicked.Add(this, [] { SDKManager::Instance->onClickAd(); });
    loader->Load();
}

void AdsNativeWrapper::OnDirectAd(const std::string& adUnitId, const std::shared_ptr<platform::NativeAd>& ad) {
    isLoading = false;
    tLoadAd = Clock::UnixMilliseconds();
    ad->paid.Add(this, [adUnitId](const platform::AdValue& paid) {
        FIRhelper::logEventAdsPaidAdmob(kDirectRevenueKind, adUnitId, paid.precision, paid.currencyCode,
                                        paid.value * 1000);
        FIRhelper::logEvent("show_ads_nt");
        FIRhelper::logEvent("show_ads_nt_0");
    });
    // The callback holds the ad until the queue runs it. pushNative2View has to come first,
    // because it creates the adNative whose unit and load time are set after it.
    auto bind = [this, adUnitId, ad] {
        adNativeObject->pushNative2View(PlacementName(), ad, nullptr);
        adNativeObject->adNative->adUnitId = adUnitId;
        adNativeObject->adNative->tLoaded = tLoadAd;
    };
    AdsProcessCB::Instance().Enqueue(Bind(this, bind), 0.001f);
}
