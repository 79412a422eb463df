/*
 * Carries the game's device calls over to Java. Most go by method name to the plugin's GameUtil
 * class, through Util or through Hosted, which puts the current activity before the other
 * arguments. Share works on Android's own Intent instead, and the clock is asked of TimeUtil.
 * Names, argument order and types are matched only at run time, so a mistake in them still
 * compiles, and a change on either side has to be made on both.
 */
#include "game/startup/device/game_helper_android.h"

#include "game/startup/util/sdk_util.h"
#include "platform/java.h"

namespace {

using platform::CurrentActivity;
using platform::JavaClass;
using platform::JavaObject;

// Result comes first so that callers can name it and leave the arguments to deduction, as in
// Hosted<int>("isVn"). The default fits methods that return nothing.
template <class Result = void, class... Args>
Result Util(std::string_view method, const Args&... args) {
    return JavaClass("zivozu.plugin.util.GameUtil").Call<Result>(method, args...);
}

// For the methods that take the activity first.
template <class Result = void, class... Args>
Result Hosted(std::string_view method, const Args&... args) {
    // The activity is fetched anew for each call, because Android may replace it while the process
    // lives on, for example after a configuration change.
    return Util<Result>(method, CurrentActivity(), args...);
}

}  // namespace

std::string GameHelperAndroid::getLanguageCode() { return Hosted<std::string>("getLanguageCode"); }

std::string GameHelperAndroid::getDetectedCountryCode() { return Hosted<std::string>("getDetectedCountryCode"); }

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
    return Hosted<std::string>("getCountryCode", isRequestPermission);
}

int GameHelperAndroid::isVn() { return Hosted<int>("isVn"); }

// Returns nothing, as the identifier comes later in the message HandleGetAdsIdentify.
void GameHelperAndroid::getAdsIdentify() { Hosted("getAdsIdentify"); }

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) { Hosted("setRemoveAds4OpenAds", isRemove); }

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        std::string_view aid) {
    // Four numbers in a row are told apart by position alone, so a swapped pair would go unnoticed
    // by the compiler.
    Hosted("configAppOpenAd", typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid);
}

// Goes through Util because the Java method takes no activity; an extra first argument would no
// longer match its parameters.
void GameHelperAndroid::showAppOpenAd(bool isShowFirst) { Util("showAppOpenAd", isShowFirst); }

bool GameHelperAndroid::isOpenAdLoaded() { return Util<bool>("isOpenAdLoaded"); }

void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) { Util("setAllowShowOpen", isAllowShowOpenAd); }

// Some Java names differ from the ones here: fixBannerBug, cbCheckAdErr, ShowconsentCMP,
// setupPushNotify and pushNoti. The string is what counts when searching the plugin.
void GameHelperAndroid::fixbugBanner() { Util("fixBannerBug"); }

void GameHelperAndroid::sendFlagCheckMaxAdsErr() { Util("cbCheckAdErr"); }

void GameHelperAndroid::cfCheckAdErr(bool isCheck) { Util("cfCheckAdErr", isCheck); }

void GameHelperAndroid::appReview() { Hosted("appReview"); }

void GameHelperAndroid::showCMP(bool istest) { Hosted("ShowconsentCMP", istest); }

// Returns once the activity has been started, without learning whether the player shared anything.
void GameHelperAndroid::Share(const ShareRequest& request) {
    SdkUtil::logd("diror ShareAndroid 1");
    const JavaClass intents("android.content.Intent");
    JavaObject intent = JavaObject::New("android.content.Intent");
    intent.Call("setAction", intents.Field<std::string>("ACTION_SEND"));
    intent.Call("setType", request.mimeType);
    intent.Call("putExtra", intents.Field<std::string>("EXTRA_SUBJECT"), request.subject);
    intent.Call("putExtra", intents.Field<std::string>("EXTRA_TEXT"), request.body);
    // An empty url makes this a share of text alone, with no attachment for the receiving app to
    // look for.
    if (!request.url.empty()) {
        // EXTRA_STREAM takes a Uri object rather than text, hence the parse.
        const auto stream = JavaClass("android.net.Uri").Call<JavaObject>("parse", request.url);
        intent.Call("putExtra", intents.Field<std::string>("EXTRA_STREAM"), stream);
    }
    // The chooser wraps the finished intent, so type and extras must be set before this. Without
    // it, Android may go straight to an app that the player has made the default.
    if (request.chooser) intent = intents.Call<JavaObject>("createChooser", intent, request.chooserText);
    CurrentActivity().Call("startActivity", intent);
    SdkUtil::logd("diror ShareAndroid 32");
}

void GameHelperAndroid::setupEnviromentNotify(std::string_view nameAc, std::string_view nameIcon) {
    Hosted("setupEnviromentNotify", nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(std::string_view dataNoti) { Hosted("setupPushNotify", dataNoti); }

int GameHelperAndroid::pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg) {
    // The delay comes first in C++ but last in Java.
    return Hosted<int>("pushNoti", title, msg, timeFireInseconds);
}

void GameHelperAndroid::cancelNoti(std::string_view ids) { Hosted("cancelNoti", ids); }

void GameHelperAndroid::Vibrate(int amply, int lenght) { Hosted("vibrate", amply, lenght); }

void GameHelperAndroid::switchFlash(bool isOn) { Hosted("switchFlash", isOn); }

int GameHelperAndroid::getFreeMem() { return Hosted<int>("getFreeMem"); }

void GameHelperAndroid::ScreenInfo() { Hosted("ScreenInfo"); }

int64_t GameHelperAndroid::CurrentTimeMilisReal() {
    // Lies in another class than GameUtil, so Hosted does not fit and the activity is passed by
    // hand. Milliseconds outgrow a 32-bit int after about 25 days, hence the int64_t.
    return JavaClass("zivozu.plugin.util.TimeUtil").Call<int64_t>("getTimeLocal", CurrentActivity());
}
