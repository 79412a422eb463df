// The methods of the AdMob plugin. A show answers whether the plugin has taken the request.
#pragma once

#include "game/ads/ad_requests.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads_networks/common/plugin_bridge.h"

// Turns typed calls into plugin calls made of a method string and a list of positional arguments.
// Loads, hides and settings go through Send and bring nothing back; shows go through Ask and
// return its bool. The order and the types of the arguments are the contract with the plugin, so
// neither may change on this side alone. ShowStrip holds the argument list that the three strip
// banners share.
class AdsAdmobMyIF : public NativeFullBridge {
public:
    using Layout = const BannerLayout&;
    using Orientation = App_Open_ad_Orien;

    void setTypeBnnt(bool isShowMedia) { Send("setTypeBnnt", isShowMedia); }
    // The plugin knows this call as setCfAreaExcluseFlicAscl, so a list of plugin methods, such as
    // the unsupported ones of a PluginDescription, must use that string and not this method's
    // name.
    void setCfNtClFbExcluse(const ExclusionGrid& grid, int levelFlick) {
        Send("setCfAreaExcluseFlicAscl", grid.rows, grid.columns, grid.areaExcluse, levelFlick);
    }

    // ---- Banners

    void loadBanner(Name placement, Name adsId) { Send("loadBanner", placement, adsId, kIPad); }
    bool showBanner(Name placement, Layout at, Orientation orien) {
        return ShowStrip("showBanner", placement, at, orien);
    }
    void hideBanner() { Send("hideBanner"); }
    void destroyBanner() { Send("destroyBanner"); }

    void loadBannerCl(Name placement, Name adsId) { Send("loadBannerCl", placement, adsId, kIPad); }
    bool showBannerCl(Name placement, Layout at, Orientation orien) {
        return ShowStrip("showBannerCl", placement, at, orien);
    }
    void hideBannerCl() { Send("hideBannerCl"); }
    void destroyBannerCl() { Send("destroyBannerCl"); }

    void loadBannerRect(Name placement, Name adsId) { Send("loadBannerRect", placement, adsId); }
    // Does not go through ShowStrip: it sends no orientation or tablet flag, passes the width
    // without a cast, and adds the vertical offset, which showBanner and showBannerCl leave out.
    bool showBannerRect(Name placement, Layout at) {
        return Ask("showBannerRect", placement, int(at.pos), at.width, at.maxH, at.dxCenter, at.dyVertical);
    }
    void hideBannerRect() { Send("hideBannerRect"); }
    void destroyBannerRect() { Send("destroyBannerRect"); }

    void loadBnNt(Name placement, Name adsId) { Send("loadBnNt", placement, adsId, kIPad); }
    // The two extra values follow the seven common ones, so the plugin gets nine arguments, with
    // the refresh time last. The offset is written 0.0f because its type is deduced: a plain 0
    // would go on as an int.
    bool showBnNt(Name placement, Layout at, Orientation orien, int trefresh) {
        return ShowStrip("showBnNt", placement, at, orien, /*dyVertical*/ 0.0f, trefresh);
    }
    void hideBnNt() { Send("hideBnNt"); }
    void destroyBnNt() { Send("destroyBnNt"); }

    // The orientation goes with the load here, not with the show as for the strips, and
    // showNativeCl has no argument to change it later.
    void loadNativeCl(Name placement, Name adsId, Orientation orient) {
        Send("loadNativeCl", placement, adsId, int(orient));
    }
    // With `isLouWhenick`, a click closes it.
    bool showNativeCl(Name placement, Layout at, bool isHideBtClose, bool isLouWhenick) {
        // The layout's maxH and dyVertical are not sent, so setting them has no effect on this
        // panel.
        return Ask("showNativeCl", placement, int(at.pos), int(at.width), at.dxCenter, isHideBtClose, isLouWhenick);
    }
    void hideNativeCl() { Send("hideNativeCl"); }

    // ---- Full-screen ads

    void loadOpenAd(Name placement, Name adsId) { Send("loadOpenAd", placement, adsId); }
    bool showOpenAd(Name placement) { return Ask("showOpenAd", placement); }

    void loadMultiNtFull(Name placement, Name adsId, bool allIn1) { Send("loadMultiNtFull", placement, adsId, allIn1); }
    bool showMultiNtFull(Name placement, bool allIn1, int timeClose) {
        return Ask("showMultiNtFull", placement, allIn1, timeClose);
    }

    void loadFull(Name placement, Name adsId) { Send("loadFull", placement, adsId); }
    // The delay is still an argument of the plugin's method, so it has to be sent even though it
    // is zero.
    bool showFull(Name placement) { return Ask("showFull", placement, kNoDelay); }
    void clearCurrFull(Name placement) { Send("clearCurrFull", placement); }

    void loadFullRwInter(Name placement, Name adsId) { Send("loadFullRwInter", placement, adsId); }
    bool showFullRwInter(Name placement) { return Ask("showFullRwInter", placement, kNoDelay); }

    void loadFullRwRw(Name placement, Name adsId) { Send("loadFullRwRw", placement, adsId); }
    bool showFullRwRw(Name placement) { return Ask("showFullRwRw", placement, kNoDelay); }

    void loadGift(Name placement, Name adsId) { Send("loadGift", placement, adsId); }
    bool showGift(Name placement) { return Ask("showGift", placement); }
    void clearCurrGift(Name placement) { Send("clearCurrGift", placement); }

private:
    static constexpr bool kIPad = false;
    static constexpr int kNoDelay = 0;  // the adapters do their own waiting

    // Puts the shared arguments in the order that the plugin expects, with a method's extra ones
    // at the end. The cast drops any fraction of the width, so 320.5 would go out as 320.
    template <class... More>
    bool ShowStrip(std::string_view method, Name placement, Layout at, Orientation orien, const More&... more) {
        return Ask(method, placement, int(at.pos), int(at.width), at.maxH, int(orien), kIPad, at.dxCenter, more...);
    }
};
