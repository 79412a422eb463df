/*
 * Builds and registers the templates of the two full-screen ads, which share one layout: a black
 * shade, a button that fills the screen with the picture inside it, and a close button in the
 * corner. Each builder then wires these parts to its own component.
 */
#include "game/startup/pages/page_template.h"
#include "game/startup/promotion/own_ads.h"

namespace {

struct AdParts {
    ui::Built<ui::ButtonWidget> ad;
    ui::Built<ui::Image> picture;
    ui::Built<ui::ButtonWidget> close;
};

AdParts BuildFullScreenAd(Object& root) {
    ui::Shade(root, "Shade", kBlack);
    AdParts parts;
    parts.ad = ui::Button(root, "Ad", {.look = theme::Bare}).Fill();
    parts.ad->dips = false;
    parts.picture = ui::Icon(parts.ad, "Picture").Fill();
    // Made after the ad button, so it lies above it and gets its own taps.
    parts.close = ui::IconButton(root, "Close", {.icon = "close", .look = theme::Danger}).At(ui::TopRight, 24, 24);
    return parts;
}

void BuildOpenAd(Object& root) {
    auto& popup = root.Add<PopupMyOpenAds>();
    const AdParts parts = BuildFullScreenAd(root);
    parts.ad.OnClick(&popup, &PopupMyOpenAds::onclickAds);
    popup.btClose = parts.close.OnClick(&popup, &PopupMyOpenAds::onClickClose);
    popup.imgContent = parts.picture;
    // Activation is left to the caller, so the report and the closing delay begin after initAds.
    root.SetActive(false);
}

void BuildStaticAd(Object& root) {
    // A spring would start the ad at 0.8 of its size and bare the screen around it.
    auto& popup = AddPopup<MyOpenAdsStaticCtrl>(root, {.springs = false});
    const AdParts parts = BuildFullScreenAd(root);
    parts.ad.OnClick(&popup, &MyOpenAdsStaticCtrl::onClickAds);
    // Escape presses this button, and is refused while it is hidden, so the key cannot cut the
    // delay short.
    popup.backBtn = parts.close;
    popup.btCclose = parts.close;
    popup.imgBg = parts.picture;
}

const TemplateRegistration kOpenAd(PopupMyOpenAds::kTemplate, BuildOpenAd);
const PopupRegistration<MyOpenAdsStaticCtrl> kStaticAd("Popup/MyOpenAdsStatic", BuildStaticAd);

}  // namespace
