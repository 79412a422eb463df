// How the plugins' calls go down and their callbacks come up, against a plugin of the test's own.
#include "game/ads_networks/common/plugin_proxy.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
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

// Notes every call with its arguments, and answers every show with `answer`.
class RecordingPlugin : public platform::JavaInstance {
public:
    using JavaInstance::JavaInstance;
    // Writes each argument as its kind, a space and its text, so the string id-1 becomes "S id-1"
    // and the number 500 "I 500". Tests that compare these texts thus check the Java type an
    // argument goes down with as well as its value and place.
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        calls.emplace_back(method);
        std::vector<std::string> texts;
        for (const JavaValue& arg : args) texts.push_back(Concat(arg.Kind(), " ", arg.ToText()));
        sent.push_back(Concat(method, "(", Join(texts, ", "), ")"));
        // The prefix of the method's name decides: a show gets `answer` as a boolean, and other
        // calls get an empty value.
        return method.starts_with("show") ? JavaValue(answer) : JavaValue();
    }
    // Grows in step with `sent`, so the same index in both is the same call. Tests that care for
    // the methods alone compare this one.
    std::vector<std::string> calls;
    std::vector<std::string> sent;  // such as "loadFull(S full_default, S id-1)"
    bool answer = true;
};

// Hands out recording plugins, and keeps the game's callback object of the last one.
class TestHost : public platform::JavaHost {
public:
    JavaObject Activity() override { return {}; }
    // The second constructor argument is taken as the game's callback object, and `at` throws if
    // there are fewer than two. The throw for a missing class comes before anything is stored, so
    // `made`, `plugin` and `callbacks` then keep what they had.
    JavaObject Construct(std::string_view className, const JavaArgs& args) override {
        if (missing) throw platform::JavaError(Concat("No class ", className));
        callbacks = args.at(1).As<JavaObject>();
        plugin = std::make_shared<RecordingPlugin>(className);
        made.push_back({plugin, callbacks});
        return JavaObject(plugin);
    }
    JavaValue InvokeStatic(std::string_view, std::string_view, const JavaArgs&) override { return {}; }
    JavaValue StaticField(std::string_view, std::string_view) override { return {}; }

    // Overwritten by each construction. A test with several bridges copies it right after making
    // each one, or it would call back into the wrong bridge.
    JavaObject callbacks;
    std::shared_ptr<RecordingPlugin> plugin;
    // Also owns the plugins: `plugin` lets go of the previous one when the next is made, and this
    // list keeps the pointers that Make returned valid as long as the host lives.
    std::vector<std::pair<std::shared_ptr<RecordingPlugin>, JavaObject>> made;  // in the order of construction
    bool missing = false;                                                       // as on a phone without the plugin
};

class PluginProxyTest : public GameTest {
protected:
    void SetUp() override {
        // The queue has to be in a scene before any callback is invoked, as the tests expect
        // notices to be heard during a later Step.
        Template("Queue", [](Object& root) { root.Add<AdsProcessCB>(); }).Instantiate();
        Step();
    }

    // What reached the game of each event, as "format:event".
    std::vector<std::string> Heard(const PluginDescription& description, const std::string& callback,
                                   const JavaArgs& args) {
        // Fresh for each call, so subscriptions and notices of one call can't show up in the next.
        PluginEvents events;
        std::vector<std::string> heard;
        for (int format : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 30}) {
            for (PluginEvent event :
                 {Loaded, LoadFail, FailedToShow, Showed, Impression, Click, Dismissed, Reward, Paid}) {
                // The loop variables are captured by value because the handler runs in Step, after
                // the loops have ended. The owner is Forever since no object's life limits these
                // subscriptions; they hang on the local `events`.
                events.Add(Owner::Forever(), PluginFormat(format), event, [&, format, event](const AdNotice& notice) {
                    heard.push_back(Concat(format, ":", int(event)));
                    // Keeps the whole notice for tests that look at its values. When nothing is
                    // heard, `last` still holds the notice of an earlier call.
                    last = notice;
                });
            }
        }
        // Creating the proxy constructs the plugin, which is what fills host.callbacks for the
        // next line. The subscriptions come first, because a notice reaches just those who were
        // subscribed when it came.
        PluginProxy proxy(description, events);
        host.callbacks.Invoke(callback, args);
        Step();
        return heard;
    }

    // Builds the same text that Heard collects, so that expectations can be written with enum
    // names and still compare equal to the numbers.
    static std::string Code(PluginFormat format, PluginEvent event) { return Concat(int(format), ":", int(event)); }

    // A bridge of this class in a scene of its own, and the plugin that it made if it made one.
    template <class Bridge>
    RecordingPlugin* Make(const std::string& objectName = "Ads") {
        // The count tells whether this bridge constructed a plugin. Looking at host.plugin would
        // not do, since it still points to the previous plugin when none was made.
        const size_t before = host.made.size();
        Template(Concat("Scene of ", objectName), [&](Object& root) {
            root.AddChild(objectName).template Add<Bridge>();
        }).Instantiate();
        Step();
        return host.made.size() > before ? host.plugin.get() : nullptr;
    }

    TestHost host;
    AdNotice last;
};

// Each row sends one callback through a new proxy and lists what the game may hear of it; an empty
// list means that the callback is dropped. Whether a code passes depends on the plugin and the
// event together: code 30 is heard from AdsAdmobMyAndroid's onLoaded, but not from
// AdsAdmobMyLowAndroid's or AdsMaxMyAndroid's.
TEST_F(PluginProxyTest, OnlyTheRoutedCodesReachTheGame) {
    struct Case {
        const PluginDescription& plugin;
        std::string callback;
        // For most plugins the first argument is the format's code. The rows for myTarget and
        // Yandex have no arguments, and there the callback's name gives the format, as
        // onGiftReward gives Rewarded.
        JavaArgs args;
        std::vector<std::string> heard;
    };
    // Shared by two rows to show that the same callback is an interstitial's for the low AdMob
    // plugin and nothing for Meta's, whose full-screen ad comes under code 3.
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
        {AdsAdmobMyAndroid, "onLoaded", {-1, "full_default", "id-1"}, {}},
        {AdsAdmobMyAndroid, "onShowFail", {10, "bn_default", "id-1", "err"}, {}},
        {AdsAdmobMyLowAndroid, "onLoaded", {7, "openad_default", "id-1"}, {}},
        {AdsAdmobMyLowAndroid, "onLoaded", {30, "full_default", "id-1"}, {}},
        {AdsAdmobMyLowAndroid, "onShowFail", {2, "rect_default", "id-1", "err"}, {}},
        {AdsAdmobMyLowAndroid, "onShowFail", {5, "gift_default", "id-1", "err"}, {Code(Rewarded, FailedToShow)}},
        {AdsAdmobMyLowAndroid, "onRewarded", {4, "full_default", "id-1"}, {}},
        {AdsFbMyAndroid, "onLoaded", {7, "openad_default", "id-1"}, {}},
        {AdsMaxMyAndroid, "onRewarded", {3, "full_default", "id-1"}, {}},
        {AdsMaxMyAndroid, "onDesTroyAd", {7, "openad_default", "id-1"}, {}},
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

// What Heard returns is ignored here; the checks read the notice that it left in `last`.
TEST_F(PluginProxyTest, CallbacksCarryTheirValuesUnchanged) {
    Heard(AdsMaxMyAndroid, "onLoaded", {7, "openad_default", "id-1", "applovin"});
    EXPECT_EQ(last.placement, "openad_default");
    EXPECT_EQ(last.adNet, "applovin");

    // The notice has two placements: the second argument goes to `placement`, while "pl" goes to
    // `adPlacement`. This callback brings its value as a floating-point number, which is passed on
    // as it is.
    Heard(AdsMaxMyAndroid, "onPaidEvent", {3, "full_default", "id-2", "net", "NATIVE", "pl", "net-pl", 0.25});
    EXPECT_EQ(last.adsId, "id-2");
    EXPECT_EQ(last.adNet, "net");
    EXPECT_EQ(last.format, "NATIVE");
    EXPECT_EQ(last.adPlacement, "pl");
    EXPECT_EQ(last.netPlacement, "net-pl");
    EXPECT_EQ(last.value, 0.25);

    // Here the value comes in millionths and fills both fields: 5'000'000'000 micros are a value
    // of 5. The amount is beyond the 2'147'483'647 of a 32-bit integer, so a narrowing on the way
    // would show.
    Heard(AdsFbMyAndroid, "onPaidEvent", {3, "full_default", "id-3", "meta", 3, "USD", int64_t{5'000'000'000}});
    EXPECT_EQ(last.valueMicros, 5'000'000'000);
    EXPECT_EQ(last.value, 5);

    // This callback has neither code nor placement, so its arguments start at the precision type.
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
    // The recording plugin would answer true to these shows, so a false can come only from the
    // proxy, which must not pass them on.
    for (std::string_view method : {"showBnNt", "showMultiNtFull", "showFullRwInter", "showFullRwRw"}) {
        EXPECT_FALSE(proxy.Call(method, {"full_default"}).As<bool>()) << method;
    }
    proxy.Call("setCfNtFull", {30, 105, 70, 2, 10, true});
    proxy.Call("setCfAreaExcluseFlicAsFull", {3, 4, "1,2"});
    proxy.Call("setCfAreaExcluseFlicAscl", {3, 4, "1,2", 2});
    proxy.Call("loadFull", {"full_default", "id-1"});
    EXPECT_TRUE(proxy.Call("showFull", {"full_default", 0}).As<bool>());
    // The exact list also proves that the four refused shows and the three settings above never
    // reached the plugin, and that the proxy dropped them without an error.
    EXPECT_EQ(host.plugin->calls, (std::vector<std::string>{"loadFull", "showFull"}));
}

TEST_F(PluginProxyTest, EachCallSendsItsArgumentsInOrder) {
    // Meta's calls are those of AdMob's native ads. The plugin takes the sixth click rule as a flag.
    RecordingPlugin& meta = *Make<AdsFbMyBridge>();
    // Called through the interface that the game's code sees, so that the whole way from there to
    // the plugin is covered.
    AdsFbMyIF& m = *AdsFbMyBridge::Instance;
    m.loadNativeFull("pl", "id");
    // The rule is an integer in the game and a boolean in the plugin: 0 and -1 go down as false, 1
    // and 2 as true.
    for (int sixth : {0, -1, 1, 2}) m.setCfNtFull({30, 60, 70, 2, 50, sixth});
    m.setCfNtFullFbExcluse({.rows = 3, .columns = 4, .areaExcluse = "1,2"});
    // The plugin takes these in another order than they are written here: timeClose, 3, goes
    // before timeNtDl, 500. The true that is sent ahead of them is not set here.
    const FullShow how{.timeNtDl = 500, .timeClose = 3};
    m.showNativeIcFull("full_default", how);
    EXPECT_EQ(meta.sent, (std::vector<std::string>{
                             "loadNativeFull(S pl, S id)",
                             "setCfNtFull(I 30, I 60, I 70, I 2, I 50, Z false)",
                             "setCfNtFull(I 30, I 60, I 70, I 2, I 50, Z false)",
                             "setCfNtFull(I 30, I 60, I 70, I 2, I 50, Z true)",
                             "setCfNtFull(I 30, I 60, I 70, I 2, I 50, Z true)",
                             "setCfAreaExcluseFlicAsFull(I 3, I 4, S 1,2)",
                             "showNativeIcFull(S full_default, Z true, I 3, I 500)",
                         }));

    // MAX's native show has no isNham, and its app-open show no delay.
    RecordingPlugin& max = *Make<AdsMaxMyBridge>();
    AdsMaxMyBridge::Instance->showNativeFull("full_default", how);
    AdsMaxMyBridge::Instance->showOpenAd("openad_default");
    EXPECT_EQ(max.sent,
              (std::vector<std::string>{"showNativeFull(S full_default, I 3, I 500)", "showOpenAd(S openad_default)"}));

    // myTarget's and Yandex's calls carry no placement.
    RecordingPlugin& yandex = *Make<AdsMyYandexBridge>();
    AdsMyYandexIF& y = *AdsMyYandexBridge::Instance;
    // Settings left out are sent too, as 0 or false, because the plugin's method takes a fixed
    // list of arguments. The width of 320 therefore still arrives in third place.
    y.showBanner("R-1", {.width = 320}, App_Open_ad_Orien::Orien_Landscape);
    y.setBannerPos({.pos = AD_BANNER_POS::BOTTOM, .width = 320, .dxCenter = 0.5f});
    y.loadGift("R-2");
    y.showGift();
    EXPECT_EQ(yandex.sent,
              (std::vector<std::string>{"showBanner(S R-1, I 0, I 320, I 1, Z false, F 0)",
                                        "setBannerPos(I 1, I 320, F 0.5)", "loadGift(S R-2)", "showGift()"}));
}

TEST_F(PluginProxyTest, AShowAnswersWhatThePluginAnswers) {
    RecordingPlugin& admob = *Make<AdsAdmobMyBridge>();
    RecordingPlugin& myTarget = *Make<AdsMyTargetBridge>();
    // Both answers are tried, as a bridge that returned a constant would pass with one of them.
    for (bool answer : {true, false}) {
        admob.answer = myTarget.answer = answer;
        EXPECT_EQ(AdsAdmobMyBridge::Instance->showGift("gift_default"), answer);
        EXPECT_EQ(AdsAdmobMyBridge::Instance->showBannerRect("rect_default", {}), answer);
        EXPECT_EQ(AdsMyTargetBridge::Instance->showFull(), answer);
    }
}

TEST_F(PluginProxyTest, OnlyTheFirstBridgeOfAClassServes) {
    RecordingPlugin* first = Make<AdsFbMyBridge>("First");
    ASSERT_TRUE(first);
    // The serving bridge renames its object after its class; it was created as "First".
    EXPECT_EQ(AdsFbMyBridge::Instance->object.name, "AdsFbMyBridge");
    const Ref<AdsFbMyBridge> serving = AdsFbMyBridge::Instance;

    // Make returns null because the host's list did not grow: the second bridge must not construct
    // a plugin.
    EXPECT_FALSE(Make<AdsFbMyBridge>("Second")) << "a second plugin object";
    EXPECT_EQ(AdsFbMyBridge::Instance, serving);
    // The surplus bridge's object stays in its scene under its own name, neither destroyed nor
    // renamed.
    EXPECT_TRUE(Scene::Find("Second"));
    AdsFbMyBridge::Instance->Initialize();
    // The one entry shows that the call went to the first plugin, and also that making the two
    // bridges called nothing on it.
    EXPECT_EQ(first->calls, std::vector<std::string>{"Initialize"});
}

TEST_F(PluginProxyTest, ABridgeWhosePluginIsMissingServesWithoutIt) {
    // Must be set before Make, because the plugin is constructed while the bridge is being
    // created.
    host.missing = true;
    // The creation hook ends with the plugin's error, which the engine reports.
    EXPECT_THAT([&] { Make<AdsMaxMyBridge>(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("No class zivozu.plugin.myads.adsmax")));

    // The instance and the object's new name have to survive the failed construction, so that the
    // game can go on calling the bridge.
    ASSERT_TRUE(AdsMaxMyBridge::Instance);
    EXPECT_EQ(AdsMaxMyBridge::Instance->object.name, "AdsMaxMyBridge");
    // Without a plugin a load does nothing and must not throw, and a show answers false.
    AdsMaxMyBridge::Instance->loadOpenAd("openad_default", "id-1");
    EXPECT_FALSE(AdsMaxMyBridge::Instance->showOpenAd("openad_default"));
}

TEST_F(PluginProxyTest, ACallbackIsHeardOnTheMainThreadOnlyByThoseSubscribedWhenItCame) {
    Make<AdsMaxMyBridge>();
    // A copy of the callback object, through which the test plays the plugin's part.
    const JavaObject plugin = host.callbacks;
    // The events outlive the test, and must not call it afterwards.
    const Referable listening;
    std::vector<std::string> heard;
    const auto subscribe = [&](PluginEvent event, const char* name) {
        AdsMaxMyBridge::events.Add(listening, NativeFull, event, [&, name](const AdNotice& notice) {
            heard.push_back(Concat(name, " ", notice.placement, " ", notice.adNet));
        });
    };

    plugin.Invoke("onLoaded", {3, "full_default", "id-1", "early"});
    // Subscribed after the callback but before the Step that would deliver it. Who hears a notice
    // is settled when it is posted, so this subscriber must miss "early".
    subscribe(Loaded, "loaded");
    Step();
    EXPECT_TRUE(heard.empty()) << "the callback came before anyone listened";

    subscribe(Showed, "showed");
    subscribe(Click, "click");
    subscribe(Dismissed, "dismissed");
    plugin.Invoke("onLoaded", {3, "full_default", "id-1", "applovin"});
    plugin.Invoke("onShowed", {3, "full_default", "id-1"});
    plugin.Invoke("onClick", {3, "full_default", "id-1"});
    plugin.Invoke("onDismissed", {3, "full_default", "id-1"});
    // The callbacks just queue their notices, even when they are invoked on the test's own thread
    // as here. A handler that ran at once would fail this.
    EXPECT_TRUE(heard.empty()) << "heard on the plugin's thread";
    Step();
    // Notices are heard in the order in which they came. The last three callbacks carry no
    // network, so their texts end with the space.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded full_default applovin", "showed full_default ",
                                               "click full_default ", "dismissed full_default "}));
}

TEST_F(PluginProxyTest, EachPluginObjectSpeaksOnlyToItsOwnBridge) {
    RecordingPlugin& main = *Make<AdsAdmobMyBridge>();
    const JavaObject mainCallbacks = host.callbacks;
    RecordingPlugin& low = *Make<AdsAdmobMyLowBridge>();
    const JavaObject lowCallbacks = host.callbacks;
    EXPECT_NE(&main, &low);
    Make<AdsMyTargetBridge>();
    const JavaObject myTargetCallbacks = host.callbacks;
    Make<AdsMyYandexBridge>();

    // The events outlive the test, and must not call it afterwards.
    const Referable listening;
    std::vector<std::string> heard;
    const auto listen = [&](PluginEvents& events, const char* bridge, PluginFormat format, PluginEvent event) {
        events.Add(listening, format, event, [&, bridge](const AdNotice&) { heard.emplace_back(bridge); });
    };
    // All four bridges are listened to for the same format and events, so a notice that strayed to
    // another bridge would add a name to `heard`. Yandex's plugin is never invoked, and its name
    // must not appear.
    for (PluginEvent event : {Reward, Loaded}) {
        listen(AdsAdmobMyBridge::events, "main", Rewarded, event);
        listen(AdsAdmobMyLowBridge::events, "low", Rewarded, event);
        listen(AdsMyTargetBridge::events, "myTarget", Rewarded, event);
        listen(AdsMyYandexBridge::events, "yandex", Rewarded, event);
    }

    // The low plugin's end of an ad pays nothing, on either bridge.
    lowCallbacks.Invoke("onDesTroyAd", {5, "gift_default", "id-1"});
    mainCallbacks.Invoke("onDesTroyAd", {5, "gift_default", "id-1"});
    Step();
    EXPECT_TRUE(heard.empty());

    lowCallbacks.Invoke("onRewarded", {5, "gift_default", "id-1"});
    mainCallbacks.Invoke("onLoaded", {5, "gift_default", "id-1"});
    myTargetCallbacks.Invoke("onGiftReward", {});
    Step();
    // One Step delivers the notices of several bridges in the order of the callbacks, not of the
    // bridges' creation: "low" comes before "main".
    EXPECT_EQ(heard, (std::vector<std::string>{"low", "main", "myTarget"}));
}

TEST_F(PluginProxyTest, ANullTextFromThePluginArrivesEmpty) {
    // JavaValue() stands for Java's null. The id between the two nulls checks that a null still
    // takes up its place and does not shift the arguments after it.
    Heard(AdsAdmobMyAndroid, "onLoadFail", {4, JavaValue(), "id-1", JavaValue()});
    EXPECT_EQ(last.placement, "");
    EXPECT_EQ(last.adsId, "id-1");
    EXPECT_EQ(last.err, "");
    Heard(AdsMaxMyAndroid, "onLoaded", {7, "openad_default", JavaValue(), JavaValue()});
    EXPECT_EQ(last.placement, "openad_default");
    EXPECT_EQ(last.adNet, "");
    Heard(AdsMyYandexAndroid, "onGiftLoadFail", {JavaValue()});
    EXPECT_EQ(last.err, "");
}

}  // namespace
