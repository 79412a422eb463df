/*
 * Builds the Java methods of an ad plugin from tables. The constructor takes the rows that include
 * the plugin's dialect and adds a load and a show method for each, whose handlers keep a reference
 * to the row. A full-screen load stores the ad id in loadedIds_, and the next show takes it out
 * and hands over to ShowFullScreenAd. Banners keep their own state in banners_, and their handlers
 * only translate arguments. Events go back through callbacks_, under the format, placement and ad
 * id of the request.
 */
#include "desktop/ads/ad_plugin.h"

#include <fmt/format.h>

#include <algorithm>

#include "desktop/ads/full_screen_ad.h"

namespace desktop {

// In these tables, a position of 0 means that the show call has no such argument: its first is always the placement.
struct FullScreenFormat {
    // Two rows may share a name and a code when their dialects differ, as NativeFull does, whose
    // arguments stand elsewhere for Max.
    std::vector<Dialect> dialects;
    std::string_view name;  // follows "load" and "show"
    AdCode code;
    AdScreen::Kind kind;
    // One letter for each argument, so the positions below count letters: in "SZII" with 2 and 3,
    // the close seconds and the delay are the two I.
    std::string_view loadKinds, showKinds;
    int closeSecondsAt = 0;
    int delayMillisecondsAt = 0;
};

struct BannerFormat {
    std::string_view name;  // follows "load", "show", "hide" and "destroy"
    AdCode code;
    // The height is always taken from here, the width only when the show call gives none above 0.
    Vec2 standardSize;
    std::string_view loadKinds, showKinds;
    int offsetXAt = 0;
    int offsetYAt = 0;
    int hidesCloseAt = 0;  // only a panel has a close button
};

namespace {

using enum Dialect;
using Kind = AdScreen::Kind;

// Added with a name and argument kinds but without a handler.
struct LoggedMethod {
    std::vector<Dialect> dialects;
    std::string_view name, kinds;
};

// Two networks share Plain, so the dialect alone does not tell which network a plugin serves; the
// member pointer does.
constexpr AdPluginClass kClasses[] = {
    {"zivozu.plugin.myads.adsmob.AdsAdmobMy", "zivozu.plugin.myads.adsmob.IFAdsAdmobMy", &Switches::admob, AdMob},
    {"zivozu.plugin.myads.adsfb.AdsFbMy", "zivozu.plugin.myads.adsfb.IFAdsFbMy", &Switches::meta, Meta},
    {"zivozu.plugin.myads.adsmax.AdsMaxMy", "zivozu.plugin.myads.adsmax.IFAdsMaxMy", &Switches::max, Max},
    {"zivozu.plugin.myads.mytarget.AdsMyTarget", "zivozu.plugin.myads.mytarget.IFAdsMyTarget", &Switches::myTarget,
     Plain},
    {"zivozu.plugin.myads.myyandex.AdsMyYandex", "zivozu.plugin.myads.myyandex.IFAdsMyYandex", &Switches::yandex,
     Plain},
};

// Within one dialect a code may occur only once, because loadedIds_ is keyed by code and
// placement: two rows with the same code would take each other's ads.
const FullScreenFormat kFullScreenFormats[] = {
    {{AdMob, Max}, "OpenAd", AdCode::AppOpen, Kind::Interstitial, "SS", "S"},
    {{AdMob}, "Full", AdCode::Interstitial, Kind::Interstitial, "SS", "SI"},
    {{AdMob}, "Gift", AdCode::Rewarded, Kind::Rewarded, "SS", "S"},
    {{AdMob}, "FullRwInter", AdCode::RewardedInterstitial, Kind::Rewarded, "SS", "SI"},
    {{AdMob}, "FullRwRw", AdCode::RewardedAsInterstitial, Kind::Rewarded, "SS", "SI"},
    {{AdMob}, "MultiNtFull", AdCode::MultiNativeFullScreen, Kind::Native, "SSZ", "SZI", 2},
    {{AdMob, Meta}, "NativeFull", AdCode::NativeFullScreen, Kind::Native, "SS", "SZII", 2, 3},
    {{AdMob, Meta}, "NativeIcFull", AdCode::NativeIconFullScreen, Kind::Native, "SS", "SZII", 2, 3},
    {{Max}, "NativeFull", AdCode::NativeFullScreen, Kind::Native, "SS", "SII", 1, 2},
    {{Plain}, "Full", AdCode::Interstitial, Kind::Interstitial, "S", ""},
    {{Plain}, "Gift", AdCode::Rewarded, Kind::Rewarded, "S", ""},
};

// AdMob's. Every show call begins with the placement, the position and the width.
constexpr BannerFormat kBannerFormats[] = {
    {"Banner", AdCode::Banner, BannerPlace::kStrip, "SSZ", "SIIIIZF", 6},
    {"BannerCl", AdCode::CollapsibleBanner, BannerPlace::kStrip, "SSZ", "SIIIIZF", 6},
    {"BannerRect", AdCode::RectangleBanner, BannerPlace::kRectangle, "SS", "SIFIFF", 4, 5},
    {"BnNt", AdCode::NativeBanner, BannerPlace::kStrip, "SSZ", "SIIIIZFFI", 6, 7},
    {"NativeCl", AdCode::CollapsibleNative, BannerPlace::kStrip, "SSI", "SIIFZZ", 3, 0, 4},
};

const LoggedMethod kLoggedMethods[] = {
    {{AdMob, Meta, Max, Plain}, "Initialize", ""},
    {{AdMob, Meta, Max}, "setTestDevices", "S"},
    {{AdMob, Meta, Max}, "setCfNtFull", "IIIIIZ"},
    {{AdMob, Meta}, "setLog", "Z"},
    {{AdMob, Meta}, "setCfAreaExcluseFlicAsFull", "IIS"},
    {{AdMob}, "setCfAreaExcluseFlicAscl", "IISI"},
    {{AdMob}, "setTypeBnnt", "Z"},
    {{Plain}, "addTestDevice", "S"},
    {{Plain}, "setTestMode", "Z"},
};

bool Includes(const std::vector<Dialect>& dialects, Dialect dialect) {
    return std::find(dialects.begin(), dialects.end(), dialect) != dialects.end();
}

// The width is a float in some show calls and an integer in others, so its kind decides how it is
// read. A width of 0 or less gives the standard one. Position 0 is the top, and any other value
// counts as not the top.
BannerPlace PlaceOf(Vec2 standardSize, const JavaValue& position, const JavaValue& width, Vec2 offset) {
    const float askedWidth = width.Kind() == 'F' ? width.As<float>() : width.As<int>();
    return {.size = {askedWidth > 0 ? askedWidth : standardSize.x, standardSize.y},
            .atTop = position.As<int>() == 0,
            .offset = offset};
}

}  // namespace

std::span<const AdPluginClass> AdPluginClasses() { return kClasses; }

AdPlugin::AdPlugin(Context& context, const AdPluginClass& type, AdNetwork& network, JavaObject proxy)
    : JavaStandIn(context.calls, type.className, network.id),
      context_(context),
      network_(network),
      dialect_(type.dialect),
      callbacks_{context, network, type.dialect, proxy} {
    // Checked before any method is added; the exception abandons the whole object.
    if (proxy.ClassName() != type.callbackInterface) {
        throw platform::JavaError(fmt::format("{} needs a proxy of {}", className, type.callbackInterface));
    }
    for (const LoggedMethod& method : kLoggedMethods) {
        if (Includes(method.dialects, dialect_)) methods.Add(method.name, method.kinds);
    }
    for (const FullScreenFormat& format : kFullScreenFormats) {
        if (Includes(format.dialects, dialect_)) AddFullScreen(format);
    }
    if (dialect_ == Plain) AddPlainBanner();
    if (dialect_ == AdMob) {
        for (const BannerFormat& format : kBannerFormats) AddBanner(format);
    }
}

// Plain calls carry no placement, so there each format has one slot. In the other dialects, the
// kinds of every method that comes here must begin with S.
std::string AdPlugin::PlacementIn(const JavaArgs& args) const {
    return dialect_ == Plain ? "" : args[0].As<std::string>();
}

// The handlers hold the row by reference, so it must outlive the plugin, as the rows of the static
// table do.
void AdPlugin::AddFullScreen(const FullScreenFormat& format) {
    const std::string name(format.name);
    methods.Add("load" + name, format.loadKinds, [this, &format](const JavaArgs& args) {
        // The ad id follows the placement, or comes first where there is none: at 0 in Plain's
        // "S", at 1 in the others' "SS".
        LoadFullScreen({format.code, PlacementIn(args), args[dialect_ == Plain ? 0 : 1].As<std::string>()});
    });
    methods.Add("show" + name, format.showKinds,
                [this, &format](const JavaArgs& args) { return ShowFullScreen(format, args); });

    // Only these two codes get a clear method, clearCurrFull or clearCurrGift. Clearing when
    // nothing is loaded does nothing.
    if (format.code != AdCode::Interstitial && format.code != AdCode::Rewarded) return;
    methods.Add("clearCurr" + name, dialect_ == Plain ? "" : "S", [this, &format](const JavaArgs& args) {
        loadedIds_.erase({format.code, PlacementIn(args)});
    });
}

// The task copies the request, since the caller's is gone by the time it runs. A failed load
// leaves an id that was loaded earlier for the same format and placement.
void AdPlugin::LoadFullScreen(const AdRequest& request) {
    context_.Later(Bind(this, [this, request] {
        const bool filled = context_.switches.Fills(network_);
        // Stored before Loaded is sent, so that a game which shows the ad on hearing of it finds
        // the id.
        if (filled) loadedIds_[{request.code, request.placement}] = request.adId;
        callbacks_.Send(request, filled ? AdEvent::Loaded : AdEvent::LoadFailed);
    }));
}

bool AdPlugin::ShowFullScreen(const FullScreenFormat& format, const JavaArgs& args) {
    // Taking the entry out makes each load good for one show, even one that fails later. The
    // extracted node still holds the id, which the listener needs below.
    const auto loaded = loadedIds_.extract({format.code, PlacementIn(args)});
    if (!loaded) {
        // Their adapters do not look at the result.
        if (dialect_ == Plain) callbacks_.Send({format.code}, AdEvent::ShowFailed);
        return false;
    }

    // AdMob's and Meta's plain native layout has no icon; MAX has only the one layout.
    AdScreen::Options options{.kind = format.kind,
                              .showsIcon = format.code != AdCode::NativeFullScreen || dialect_ == Max};
    // Formats without this argument keep the default of the options.
    if (format.closeSecondsAt) options.closeButtonSeconds = args[format.closeSecondsAt].As<int>();
    // The game gives milliseconds and ShowFullScreenAd takes seconds: 1500 becomes 1.5. The float
    // divisor keeps the fraction.
    const float delay = format.delayMillisecondsAt ? args[format.delayMillisecondsAt].As<int>() / 1000.0f : 0;
    ShowFullScreenAd(context_, network_, options,
                     callbacks_.ListenerFor({format.code, PlacementIn(args), loaded.mapped()}), delay);
    // Says only that an ad was loaded. The listener may still get ShowFailed.
    return true;
}

void AdPlugin::AddBanner(const BannerFormat& format) {
    const std::string name(format.name);
    // The position of the close argument doubles as the mark of a panel. NativeCl alone has one,
    // and so it alone gets no destroy method below.
    const Banner::Kind kind = format.hidesCloseAt ? Banner::Kind::Panel : Banner::Kind::Plain;
    // A std::map does not move its elements, so the handlers can keep this reference for as long
    // as the entry stays.
    Banner& banner = banners_.try_emplace(format.code, context_, network_, kind).first->second;

    methods.Add("load" + name, format.loadKinds, [this, &format, &banner](const JavaArgs& args) {
        // Events are reported under the placement and id given here; the placement in the show
        // call is not used.
        banner.Load(callbacks_.ListenerFor({format.code, PlacementIn(args), args[1].As<std::string>()}));
    });
    methods.Add("show" + name, format.showKinds, [&format, &banner](const JavaArgs& args) {
        const Vec2 offset(args[format.offsetXAt].As<float>(),
                          format.offsetYAt ? args[format.offsetYAt].As<float>() : 0);
        BannerPlace place = PlaceOf(format.standardSize, args[1], args[2], offset);
        // The argument asks to hide the button, hence the negation. Formats without it are not
        // closable.
        place.closable = format.hidesCloseAt && !args[format.hidesCloseAt].As<bool>();
        return banner.Show(place);
    });
    methods.Add("hide" + name, "", [&banner](const JavaArgs&) { banner.Hide(); });
    if (kind == Banner::Kind::Plain) methods.Add("destroy" + name, "", [&banner](const JavaArgs&) { banner.Clear(); });
}

// These networks load a banner by being asked to show it.
void AdPlugin::AddPlainBanner() {
    Banner& banner = banners_.try_emplace(AdCode::Banner, context_, network_).first->second;
    methods.Add("showBanner", "SIIIZF", [this, &banner](const JavaArgs& args) {
        // This records the place, so that the load below draws the banner once it is filled. An ad
        // from an earlier call shows meanwhile.
        banner.Show(PlaceOf(BannerPlace::kStrip, args[1], args[2], {args[5].As<float>(), 0}));
        banner.Load(callbacks_.ListenerFor({AdCode::Banner}));
    });
    methods.Add("setBannerPos", "IIF", [&banner](const JavaArgs& args) {
        // Without this test, moving a hidden banner would bring it back, since Show also asks for
        // it.
        if (banner.IsAskedFor()) banner.Show(PlaceOf(BannerPlace::kStrip, args[0], args[1], {args[2].As<float>(), 0}));
    });
    methods.Add("hideBanner", "", [&banner](const JavaArgs&) { banner.Hide(); });
}

}  // namespace desktop
