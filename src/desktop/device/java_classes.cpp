/*
 * Builds two tables in the constructor, one of classes that can be made and one of static methods,
 * and answers the game's Java calls from them. Construct and InvokeStatic look up the class, check
 * the arguments against the kinds and log the call. Most bodies are small lambdas that pass the
 * work to the notifications, the consent form, the app-open ad or the device description. They
 * read these at the time of the call, so later changes show.
 */
#include "desktop/device/java_classes.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "desktop/ads/ad_plugin.h"
#include "platform/messages.h"

namespace desktop {
namespace {

using platform::JavaError;

constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr std::string_view kUriClass = "android.net.Uri";
constexpr int kFreeMegabytes = 2048;

// "android.net.Uri" gives "Uri". Without a dot, rfind gives npos, and adding 1 wraps to 0, so the
// whole name stays.
std::string_view ShortName(std::string_view className) { return className.substr(className.rfind('.') + 1); }

}  // namespace

JavaClasses::JavaClasses(Context& context, const Install& install, DeviceDescription& description, AppOpenAd& appOpenAd)
    : context_(context), install_(install), description_(description), notifications_(context), consentForm_(context) {
    JavaMethods& utilities = StaticsOf("zivozu.plugin.util.GameUtil");
    AddIdentity(utilities);
    AddAppOpenAd(utilities, appOpenAd);
    AddNotifications(utilities);
    utilities.Add("ShowconsentCMP", "AZ", [this](const JavaArgs&) { consentForm_.Open(); });
    utilities.Add("getFreeMem", "A", [](const JavaArgs&) { return kFreeMegabytes; });
    // The methods without a body do nothing and return an empty value, but their arguments are
    // still checked and logged.
    utilities.Add("appReview", "A");
    utilities.Add("vibrate", "AII");
    utilities.Add("switchFlash", "AZ");
    utilities.Add("ScreenInfo", "A");
    utilities.Add("fixBannerBug", "");
    utilities.Add("cbCheckAdErr", "");
    utilities.Add("cfCheckAdErr", "Z");

    StaticsOf("zivozu.plugin.util.TimeUtil").Add("getTimeLocal", "A", [](const JavaArgs&) {
        return Clock::UnixMilliseconds();
    });
    AddAdPlugins();
    AddSharing();
    AddIdleClasses();
}

JavaObject JavaClasses::Construct(std::string_view className, const JavaArgs& args) {
    const auto found = constructors_.find(className);
    if (found == constructors_.end()) throw JavaError(fmt::format("No Java class {} can be made", className));
    CheckArguments(className, found->second.kinds, args);
    // The object is made before the entry is logged, so a constructor that throws leaves none.
    JavaObject made = found->second.make(args);
    context_.calls.Add(ShortName(className), "new", ArgumentTexts(args));
    return made;
}

JavaValue JavaClasses::InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    const auto found = statics_.find(className);
    if (found == statics_.end()) throw JavaError(fmt::format("No Java class {} has static methods", className));
    return found->second.Invoke(method, args);
}

JavaValue JavaClasses::StaticField(std::string_view className, std::string_view field) {
    if (className == "android.os.Build$VERSION" && field == "SDK_INT") return description_.Value("apiLevel").IntOr(0);
    if (className == kIntentClass) {
        for (std::string_view known : {"ACTION_SEND", "EXTRA_SUBJECT", "EXTRA_TEXT", "EXTRA_STREAM"}) {
            // Each constant has its own name as its value, which keeps it readable when it comes
            // back as an argument in the call log.
            if (field == known) return known;
        }
    }
    throw JavaError(fmt::format("There is no Java field {}.{}", className, field));
}

JavaMethods& JavaClasses::StaticsOf(std::string_view className) {
    // Makes the table on first use and returns the same one afterwards, so methods can be added to
    // a class in several places. References stay valid as other classes are added, because map
    // nodes do not move.
    return statics_.try_emplace(className, context_.calls, ShortName(className)).first->second;
}

std::shared_ptr<JavaStandIn> JavaClasses::NewStandIn(std::string_view className) {
    return std::make_shared<JavaStandIn>(context_.calls, className, ShortName(className));
}

void JavaClasses::AddClass(std::string_view className, std::string_view kinds,
                           std::function<void(JavaMethods&)> define) {
    // Copies className and define into the maker, which runs long after this call. The name is
    // only a view, so its text must outlive the tables; the callers pass literals.
    constructors_[className] = {kinds, [=, this](const JavaArgs&) {
                                    const auto object = NewStandIn(className);
                                    define(object->methods);
                                    return JavaObject(object);
                                }};
}

void JavaClasses::AddAdPlugins() {
    for (const AdPluginClass& type : AdPluginClasses()) {
        // The maker keeps a reference to type, and the key may be a view into it, so the list of
        // plugin classes must live as long as this object.
        constructors_[type.className] = {
            "AL", [this, &type](const JavaArgs& args) {
                // The game makes its main AdMob object first, and then the one for low floors.
                const bool isLow = type.network == &Switches::admob && admobObjects_++ % 2 == 1;
                AdNetwork& network = isLow ? context_.switches.admobLow : context_.switches.*type.network;
                // args[0] is the activity, and args[1] is the object that the game passes along.
                return JavaObject(std::make_shared<AdPlugin>(context_, type, network, args[1].As<JavaObject>()));
            }};
    }
}

void JavaClasses::AddIdentity(JavaMethods& utilities) {
    // The game stores the country only when it comes as a message.
    const auto tellCountry = [this](const JavaArgs&) {
        const std::string country = description_.Text("country");
        context_.Send(platform::kDeviceMessageReceiver, "HandleGetCountryCode", country);
        return country;
    };
    utilities.Add("getDetectedCountryCode", "A", tellCountry);
    utilities.Add("getCountryCode", "AZ", tellCountry);
    utilities.Add("getLanguageCode", "A", [this](const JavaArgs&) { return description_.Text("language"); });
    // The game gets a number, not a boolean; case does not matter, so "VN" gives 1 as well.
    utilities.Add("isVn", "A",
                  [this](const JavaArgs&) { return EqualsIgnoringCase(description_.Text("country"), "vn") ? 1 : 0; });
    utilities.Add("getAdsIdentify", "A", [this](const JavaArgs&) {
        context_.Send(platform::kDeviceMessageReceiver, "HandleGetAdsIdentify", install_.advertisingId);
    });
}

void JavaClasses::AddAppOpenAd(JavaMethods& utilities, AppOpenAd& ad) {
    utilities.Add("configAppOpenAd", "AIIIIS", [&ad](const JavaArgs& args) {
        // Replaces the rules as a whole. Counting from the activity at 0, the numbers at 1 and 3
        // are not used.
        ad.rules = {
            .fromLaunch = args[2].As<int>(), .gapSeconds = args[4].As<int>(), .adId = args[5].As<std::string>()};
    });
    utilities.Add("setRemoveAds4OpenAds", "AI",
                  [&ad](const JavaArgs& args) { ad.adsRemoved = args[1].As<int>() == 1; });
    utilities.Add("setAllowShowOpen", "Z", [&ad](const JavaArgs& args) { ad.allowed = args[0].As<bool>(); });
    utilities.Add("showAppOpenAd", "Z", [&ad](const JavaArgs& args) { ad.Show(args[0].As<bool>()); });
    utilities.Add("isOpenAdLoaded", "", [&ad](const JavaArgs&) { return ad.IsReady(); });
}

void JavaClasses::AddNotifications(JavaMethods& utilities) {
    utilities.Add("setupEnviromentNotify", "ASS");
    utilities.Add("setupPushNotify", "AS",
                  [this](const JavaArgs& args) { notifications_.SetDaily(args[1].As<std::string>()); });
    // Returns the new notification's id, which the game can later pass to cancelNoti as text.
    utilities.Add("pushNoti", "ASSI", [this](const JavaArgs& args) {
        return notifications_.Schedule(args[1].As<std::string>(), args[2].As<std::string>(), args[3].As<int>());
    });
    utilities.Add("cancelNoti", "AS",
                  [this](const JavaArgs& args) { notifications_.Cancel(args[1].As<std::string>()); });
}

void JavaClasses::AddSharing() {
    const auto activity = NewStandIn(kActivityClass);
    activity->methods.Add("startActivity", "L");
    activity->methods.Add("runOnUiThread", "L", [this](const JavaArgs& args) {
        // The runnable does not run inside this call: it waits in the plugin thread's queue for
        // the next Release.
        context_.pluginThread.Queue([runnable = args[0].As<JavaObject>()] { runnable.Call("run"); });
    });
    // A window has none of the phone's dimensions.
    const auto resources = NewStandIn("android.content.res.Resources");
    resources->methods.Add("getIdentifier", "SSS", [](const JavaArgs&) { return 0; });
    // Each call returns the same object, which the lambda keeps alive.
    activity->methods.Add("getResources", "", [resources](const JavaArgs&) { return JavaObject(resources); });
    activity_ = JavaObject(activity);

    AddClass(kIntentClass, "", [](JavaMethods& intent) {
        intent.Add("setAction", "S");
        intent.Add("setType", "S");
        // The two overloads differ only in their second kind, text or object, and Invoke picks the
        // one that fits.
        intent.Add("putExtra", "SS");
        intent.Add("putExtra", "SL");
    });
    // Hands back the intent itself, so startActivity then gets the object that the game filled in.
    StaticsOf(kIntentClass).Add("createChooser", "LS", [](const JavaArgs& args) { return args[0]; });
    // The new object has no methods and does not hold the address, which shows only in the call
    // log.
    StaticsOf(kUriClass).Add("parse", "S", [this](const JavaArgs&) { return JavaObject(NewStandIn(kUriClass)); });
}

void JavaClasses::AddIdleClasses() {
    constexpr std::string_view kGamesService = "com.helper.game.GGHelper";
    AddClass(kGamesService, "", [](JavaMethods&) {});
    // The class is in both tables: it can be made, and these methods are called on the class, not
    // on an object.
    StaticsOf(kGamesService).Add("login", "");
    StaticsOf(kGamesService).Add("submitScore", "IS");
    StaticsOf(kGamesService).Add("showLeaderBoard", "");

    AddClass("com.Orvenkit.NetworkUtils.NetworkUtils", "A", [this](JavaMethods& methods) {
        methods.Add("GetAdvertiserID", "", [this](const JavaArgs&) { return install_.advertisingId; });
    });
    AddClass("zivozu.plugin.util.MyAdsFb", "AL", [](JavaMethods& methods) {
        methods.Add("showNative", "SFFFF");
        methods.Add("hideNative", "");
    });
    AddClass("zivozu.plugin.util.DeviceUtil", "AL", [this](JavaMethods& methods) {
        // Unlike the method of this name in GameUtil, this one only returns the country and sends
        // no message.
        methods.Add("getCountryCode", "Z", [this](const JavaArgs&) { return description_.Text("country"); });
        methods.Add("getLanguageCode", "", [this](const JavaArgs&) { return description_.Text("language"); });
        methods.Add("getAdsIdentify", "");
    });
}

}  // namespace desktop
