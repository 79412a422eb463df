// The view of a native-ad slot: it binds a network's ad, or a promoted game, to the slot's widgets.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/ads/ad_state.h"
#include "game/ads/native/ads_native_admob.h"

class AdsNativeWrapper;
class BoxCollider;
class Texture;
struct PromoGameOb;

class AdsNativeObject : public Component {
public:
    enum class Content { NetworkAd, PromotedGame };

    // Every view that has started.
    static inline std::vector<Ref<AdsNativeObject>> allNavtive;

    // ---- Set by the template. Any widget may be missing.

    bool isReplaceTxtCallAc = true;  // the ad words the call to action
    Ref<ui::Image> contentImg, iconImg, adChoicesLogoImg, starRatingImg;
    Ref<ui::Text> headlineTxt, bodyTxt, callActionTxt, advertiserTxt, starRatingTxt, storeTxt, priceTxt;

    Ref<AdsNativeWrapper> parentAd;
    std::shared_ptr<AdsNativeAdmob> adNative;

    void initAd();
    // A network detects clicks itself, on the view's collider; a promoted game has the view's button.
    void setEnableClick(bool isEnable);
    void switchAdType(Content type);
    bool isActiveIcon() const;

    // Gives the former ad back to the adapter and shows this one, in a new `adNative`. Answers AD_LOAD_OK, or
    // AD_LOAD_FAIL when there is no ad.
    virtual void pushNative2View(const std::string& placement, std::shared_ptr<platform::NativeAd> nativeAd,
                                 AdCallBack cb);
    void pushPromoToNative(std::shared_ptr<PromoGameOb> game, const Ref<Texture>& ttIcon,
                           const Ref<Texture>& ttContent);
    void onclickGamePromo();

private:
    void AtCreation() override { getControl(); }
    void AtStart() override;
    void AtDestruction() override;

    void getControl();
    void FitCollider();
    void FillWidgets(const platform::NativeAd& ad);

    Ref<BoxCollider> boxCollider;
    Ref<ui::ButtonWidget> btntGame;
    std::shared_ptr<PromoGameOb> ziVozuPromo;
    Content adType = Content::NetworkAd;
    bool isEnableClick = true;
    bool isDestroyOb = false;
};
