// How the plugins' calls go down and their callbacks come up, against a plugin of the test's own.
#include "game/ads_networks/common/plugin_proxy.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/ads_networks/max/ads_max_my_bridge.h"
#include "game/ads_networks/meta/ads_fb_my_bridge.h"
#include "game/ads_networks/my_target/ads_my_target_bridge.h"
#include "support/game_test.h"

namespace {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;
using enum PluginFormat;
using enum PluginEvent;

// Notes every call, and takes every show.
class RecordingPlugin : public platform::JavaInstance {
public:
    using JavaInstance::JavaInstance;
    JavaValue Invoke(std::string_view method, const JavaArgs&) override {
        calls.emplace_back(method);
        return method.starts_with("show") ? JavaValue(true) : JavaValue();
    }
    std::vector<std::string> calls;
};

// Hands out recording plugins, and keeps the game's callback object of the last one.
class TestHost : public platform::JavaHost {
public:
    JavaObject Activity() override { return {}; }
    JavaObject Construct(std::string_view className, const JavaArgs& args) override {
        callbacks = args.at(1).As<JavaObject>();
        plugin = std::make_shared<RecordingPlugin>(className);
        return JavaObject(plugin);
    }
    JavaValue InvokeStatic(std::string_view, std::string_view, const JavaArgs&) override { return {}; }
    JavaValue StaticField(std::string_view, std::string_view) override { return {}; }

    JavaObject callbacks;
    std::shared_ptr<RecordingPlugin> plugin;
};

class PluginProxyTest : public GameTest {
protected:
    void SetUp() override {
        Template("Queue", [](Object& root) { root.Add<AdsProcessCB>(); }).Instantiate();
        Step();
    }

    // What reached the game of each event, as "format:event".
    std::vector<std::string> Heard(const PluginDescription& description, const std::string& callback,
                                   const JavaArgs& args) {
        PluginEvents events;
        std::vector<std::string> heard;
        for (int format : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 30}) {
            for (PluginEvent event :
                 {Loaded, LoadFail, FailedToShow, Showed, Impression, Click, Dismissed, Reward, Paid}) {
                events.Add(Owner::Forever(), PluginFormat(format), event, [&, format, event](const AdNotice& notice) {
                    heard.push_back(Concat(format, ":", int(event)));
                    last = notice;
                });
            }
        }
        PluginProxy proxy(description, events);
        host.callbacks.Invoke(callback, args);
        Step();
        return heard;
    }

    static std::string Code(PluginFormat format, PluginEvent event) { return Concat(int(format), ":", int(event)); }

    TestHost host;
    AdNotice last;
};

TEST_F(PluginProxyTest, OnlyTheRoutedCodesReachTheGame) {
    struct Case {
        const PluginDescription& plugin;
        std::string callback;
        JavaArgs args;
        std::vector<std::string> heard;
    };
    const JavaArgs loaded4 = {4, "full_default", "id-1"};
    const Case cases[] = {
        {AdsAdmobMyAndroid, "onLoaded", {30, "full_default", "id-1"}, {Code(NativeIconFull, Loaded)}},
        {AdsAdmobMyAndroid, "onLoaded", {8, "full_default", "id-1"}, {}},
        {AdsAdmobMyAndroid, "onShowFail", {6, "cl_default", "id-1", "err"}, {}},
        {AdsAdmobMyAndroid, "onShowFail", {4, "full_default", "id-1", "err"}, {Code(Interstitial, FailedToShow)}},
        {AdsAdmobMyAndroid, "onRewarded", {4, "full_default", "id-1"}, {}},
        {AdsAdmobMyAndroid, "onRewarded", {12, "full_default", "id-1"}, {Code(RewardedAsInterstitial, Reward)}},
        {AdsAdmobMyAndroid, "onDesTroyAd", {5, "gift_default", "id-1"}, {}},
        {AdsAdmobMyLowAndroid, "onLoaded", loaded4, {Code(Interstitial, Loaded)}},
        {AdsAdmobMyLowAndroid, "onLoaded", {7, "openad_default", "id-1"}, {}},
        {AdsFbMyAndroid, "onLoaded", loaded4, {}},
        {AdsFbMyAndroid, "onLoaded", {3, "full_default", "id-1"}, {Code(NativeFull, Loaded)}},
        {AdsFbMyAndroid, "onRewarded", {3, "full_default", "id-1"}, {}},
        {AdsMaxMyAndroid, "onLoaded", {30, "full_default", "id-1", "net"}, {}},
        {AdsMaxMyAndroid, "onLoaded", {7, "openad_default", "id-1", "applovin"}, {Code(AppOpen, Loaded)}},
        {AdsMyTargetAndroid, "onGiftReward", {}, {Code(Rewarded, Reward)}},
        {AdsMyYandexAndroid, "onBannerClick", {}, {Code(Banner, Click)}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Heard(each.plugin, each.callback, each.args), each.heard)
            << each.plugin.className << " " << each.callback << " " << each.args.at(0).ToText();
    }
}

TEST_F(PluginProxyTest, CallbacksCarryTheirValuesUnchanged) {
    Heard(AdsMaxMyAndroid, "onLoaded", {7, "openad_default", "id-1", "applovin"});
    EXPECT_EQ(last.placement, "openad_default");
    EXPECT_EQ(last.adNet, "applovin");

    Heard(AdsMaxMyAndroid, "onPaidEvent", {3, "full_default", "id-2", "net", "NATIVE", "pl", "net-pl", 0.25});
    EXPECT_EQ(last.adsId, "id-2");
    EXPECT_EQ(last.adNet, "net");
    EXPECT_EQ(last.format, "NATIVE");
    EXPECT_EQ(last.adPlacement, "pl");
    EXPECT_EQ(last.netPlacement, "net-pl");
    EXPECT_EQ(last.value, 0.25);

    Heard(AdsFbMyAndroid, "onPaidEvent", {3, "full_default", "id-3", "meta", 3, "USD", int64_t{5'000'000'000}});
    EXPECT_EQ(last.valueMicros, 5'000'000'000);
    EXPECT_EQ(last.value, 5);

    Heard(AdsMyYandexAndroid, "onFullPaidEvent", {2, "EUR", int64_t{7}});
    EXPECT_EQ(last.precisionType, 2);
    EXPECT_EQ(last.currencyCode, "EUR");
    EXPECT_EQ(last.valueMicros, 7);
    Heard(AdsMyTargetAndroid, "onFullLoadFail", {""});
    EXPECT_EQ(last.err, "");
}

TEST_F(PluginProxyTest, TheLowFloorPluginIgnoresWhatItCannotDo) {
    PluginEvents events;
    PluginProxy proxy(AdsAdmobMyLowAndroid, events);
    for (std::string_view method : {"showBnNt", "showMultiNtFull", "showFullRwInter", "showFullRwRw"}) {
        EXPECT_FALSE(proxy.Call(method, {"full_default"}).As<bool>()) << method;
    }
    proxy.Call("setCfNtFull", {30, 105, 70, 2, 10, true});
    proxy.Call("loadFull", {"full_default", "id-1"});
    EXPECT_TRUE(proxy.Call("showFull", {"full_default", 0}).As<bool>());
    EXPECT_EQ(host.plugin->calls, (std::vector<std::string>{"loadFull", "showFull"}));
}

}  // namespace
