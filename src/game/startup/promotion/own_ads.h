// Full-screen ads of the maker's own. Neither can be closed in its first seconds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ads/config/promo_records.h"
#include "game/startup/pages/base_popup.h"

// For an own open-ad entry of the ad configuration. It starts inactive: fill it, then activate it.
class PopupMyOpenAds : public Component {
public:
    static constexpr auto kTemplate = "Popup/PopupMyOpenAds";
    enum News { kShown = 1, kGone = 2 };

    // Set by the template.
    Ref<ui::ButtonWidget> btClose;
    Ref<ui::Image> imgContent;

    void initAds(const MyOpenAdsOb& ad, std::function<void(int news)> cbShow);
    void onclickAds();
    void onClickClose();

private:
    void AtEnable() override;
    void AtDisable() override { CallOnce(cbShow_, kGone); }
    void AtDestruction() override { CallOnce(cbShow_, kGone); }
    Routine AllowClosingLater();

    MyOpenAdsOb myads_;
    std::function<void(int)> cbShow_;
};

// A picture from the web with a link.
class MyOpenAdsStaticCtrl : public BasePopup {
public:
    // Set by the template.
    bool isClose = true;  // a tap on the ad closes it
    Ref<Object> btCclose;
    Ref<ui::Image> imgBg;

    // Without `close`, it never gets a close button.
    void initAds(bool close, std::string_view imgurl, std::string linkstore);
    void onClickAds();

private:
    std::string link_;
};
