/*
 * Fills a slot's widgets from a network ad or a promoted game and decides which of two click paths
 * is open. The content type and the enabled flag together choose between the collider and the
 * button, so a change of either goes through setEnableClick. Views enter the shared list when they
 * start and leave it on destruction, after which late content is refused.
 */
#include "game/ads/native/ads_native_object.h"

#include "base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/ads/native/ads_native_wrapper.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_game_ob.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/native_ads.h"

namespace {

constexpr float kColliderDepth = 0.1f;
constexpr float kMostStars = 5;

void Show(const Ref<ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The texture that it replaces is freed with its last reference.
void Show(const Ref<ui::Image>& image, const Ref<Texture>& texture) {
    // A missing texture leaves the picture that is already there.
    if (image && texture) image->SetSprite(Sprite::Create(*texture));
}

}  // namespace

void AdsNativeObject::getControl() {
    // Once the collider is found this block is skipped, so the click handler is not added a second
    // time.
    if (!boxCollider) {
        boxCollider = object.Get<BoxCollider>();
        btntGame = object.Get<ui::ButtonWidget>();
        if (btntGame) btntGame->clicked.Add(this, &AdsNativeObject::onclickGamePromo);
    }
    if (!parentAd) parentAd = object.GetInParents<AdsNativeWrapper>();
}

void AdsNativeObject::initAd() {
    adType = Content::NetworkAd;
    isEnableClick = true;
    getControl();
}

void AdsNativeObject::AtStart() {
    allNavtive.emplace_back(this);
    // Fitted once by hand, since the event reports only later changes of size.
    FitCollider();
    ui::Element::Of(object).resized.Add(this, &AdsNativeObject::FitCollider);
}

void AdsNativeObject::FitCollider() {
    if (boxCollider) boxCollider->SetSize({ui::Element::Of(object).Size(), kColliderDepth});
}

void AdsNativeObject::AtDestruction() {
    // An ad or a game that arrives after this is turned away by the push methods.
    isDestroyOb = true;
    std::erase_if(allNavtive, [this](const Ref<AdsNativeObject>& view) { return !view || view == this; });
}

void AdsNativeObject::setEnableClick(bool isEnable) {
    getControl();
    isEnableClick = isEnable;
    // At most one of the two is enabled, and neither while clicks are off.
    if (boxCollider) boxCollider->SetEnabled(isEnable && adType == Content::NetworkAd);
    if (btntGame) btntGame->SetEnabled(isEnable && adType == Content::PromotedGame);
}

void AdsNativeObject::switchAdType(Content type) {
    // The remembered flag is applied again, so a view that was barred from clicks stays barred
    // after the switch.
    if (std::exchange(adType, type) != type) setEnableClick(isEnableClick);
}

bool AdsNativeObject::isActiveIcon() const { return iconImg && iconImg->object.IsActiveSelf(); }

void AdsNativeObject::pushNative2View(const std::string&, std::shared_ptr<platform::NativeAd> nativeAd, AdCallBack cb) {
    const bool usable = nativeAd && !isDestroyOb;
    if (usable) {
        // This must come before adNative is replaced, while the view still holds the former ad.
        AdsHelper::Instance->freeNative(this);
        // The ad unit and load time start out unset here; a caller that needs them fills them in
        // afterwards, as AdsNativeWrapper::OnDirectAd does.
        adNative = std::make_shared<AdsNativeAdmob>(AdsNativeAdmob{.nativeAd = nativeAd, .isLoaded = true});
        FillWidgets(*nativeAd);
        nativeAd->RegisterView(object);
    }
    object.SetActive(usable);
    Call(cb, usable ? AD_LOAD_OK : AD_LOAD_FAIL);
}

void AdsNativeObject::FillWidgets(const platform::NativeAd& ad) {
    Show(adChoicesLogoImg, ad.choicesLogo);
    Show(iconImg, ad.icon);
    if (!ad.images.empty()) Show(contentImg, ad.images.front());
    Show(headlineTxt, ad.headline);
    Show(bodyTxt, ad.body);
    // When the flag is off, the template's own wording stays.
    if (isReplaceTxtCallAc) Show(callActionTxt, ad.callToAction);
    Show(advertiserTxt, ad.advertiser);
    Show(storeTxt, ad.store);
    Show(priceTxt, ad.price);
    Show(starRatingTxt, Format("{0:0.0}", ad.starRating));
    // The fill is a share of five stars: a rating of 4.5 gives 0.9.
    if (starRatingImg) starRatingImg->SetFillAmount(static_cast<float>(ad.starRating) / kMostStars);
}

void AdsNativeObject::pushPromoToNative(std::shared_ptr<PromoGameOb> game, const Ref<Texture>& ttIcon,
                                        const Ref<Texture>& ttContent) {
    // One of the two pictures is enough. The click path is not changed here; the caller does that
    // with switchAdType.
    if (!game || isDestroyOb || (!ttIcon && !ttContent)) return;
    ziVozuPromo = std::move(game);
    Show(iconImg, ttIcon);
    Show(contentImg, ttContent);
    Show(headlineTxt, ziVozuPromo->name);
    Show(bodyTxt, ziVozuPromo->des);
    object.SetActive(true);
}

void AdsNativeObject::onclickGamePromo() {
    // The button is connected before a game is bound, so an early click does nothing.
    if (!ziVozuPromo) return;
    FIRhelper::Instance->onclickNativePromo(ziVozuPromo);
    SDKManager::Instance->onClickAd();
}
