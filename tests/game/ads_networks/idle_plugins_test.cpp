// The plugins that the game carries without using them.
#include "game/ads_networks/idle/idle_plugins.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/services/services_fixture.h"

namespace {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;
using plugin_android::DeviceUtilClient;

// Keeps the callback object that the last plugin was made with, and answers every call with nothing.
class CallbackHost : public platform::JavaHost {
public:
    class Plugin : public platform::JavaInstance {
    public:
        using JavaInstance::JavaInstance;
        // Only the method's name is kept, so the tests can compare the order of calls but not
        // their arguments.
        JavaValue Invoke(std::string_view method, const JavaArgs&) override {
            calls.emplace_back(method);
            return {};
        }
        std::vector<std::string> calls;
    };

    JavaObject Activity() override { return {}; }
    JavaObject Construct(std::string_view className, const JavaArgs& args) override {
        // The callback object is the second constructor argument. Each new plugin replaces the one
        // kept here, so Invoke reaches the client that was made last.
        callbacks = args.at(1).As<JavaObject>();
        plugin = std::make_shared<Plugin>(className);
        return JavaObject(plugin);
    }
    JavaValue InvokeStatic(std::string_view, std::string_view, const JavaArgs&) override { return {}; }
    JavaValue StaticField(std::string_view, std::string_view) override { return {}; }

    JavaObject callbacks;
    std::shared_ptr<Plugin> plugin;
};

class IdlePluginsTest : public GameTest {};

TEST_F(IdlePluginsTest, TheOpenAdBridgeOnlyEverRefusesAShortPath) {
    // Two bridges are made on purpose, to show that one Instance is left to work with.
    Template("Bridges", [](Object& root) {
        root.AddChild("First").Add<MyAdsOpenBridge>();
        root.AddChild("Second").Add<MyAdsOpenBridge>();
    }).Instantiate();
    Step();
    ASSERT_TRUE(MyAdsOpenBridge::Instance);
    // The children were called First and Second, so the bridge has renamed its object. Messages
    // sent to an object by name depend on this.
    EXPECT_EQ(MyAdsOpenBridge::Instance->object.name, "MyAdsOpenBridge");

    // The bridge's events outlive the test, and must not call it afterwards.
    const Referable listening;
    std::vector<std::string> failures;
    MyAdsOpenBridge::onLoadFail.Add(listening, [&](const std::string& err) { failures.push_back(err); });
    // The first two paths have fewer than five characters and are refused. "b.mp4" has exactly
    // five and passes, but nothing else happens with it.
    for (const std::string path : {"", "a.mp", "b.mp4"}) MyAdsOpenBridge::Instance->load(path, true);
    EXPECT_EQ(failures, (std::vector<std::string>{"Path not correct", "Path not correct"}));
    EXPECT_FALSE(MyAdsOpenBridge::Instance->show("b.mp4", 1, 1));

    int opens = 0;
    MyAdsOpenBridge::onOpen.Add(listening, [&] { ++opens; });
    // The open event has two sources, the message to the bridge's object and the Android
    // listener's onStart. Each raises it once, and the message's text plays no part.
    MyAdsOpenBridge::Instance->object.Send("iOSCBOpen", {.text = "anything"});
    plugin_android::MyAdsOpenAndroid().onStart();
    EXPECT_EQ(opens, 2);
}

TEST_F(IdlePluginsTest, TheNativeAdPluginsRaiseTheirEventsWithThemselvesAsSender) {
    CallbackHost host;
    plugin_android::MyAdsFb fb;
    ASSERT_TRUE(host.plugin);
    // The plugin is made in the client's constructor, under the class name that the client
    // publishes.
    EXPECT_EQ(host.plugin->className, plugin_android::MyAdsFb::MyAdsFbName);
    fb.showNative("native-1", 0, 0, 100, 50);
    fb.hideNative();
    EXPECT_EQ(host.plugin->calls, (std::vector<std::string>{"showNative", "hideNative"}));

    std::vector<const void*> loaded, failed;
    // A listener without an end is fine here, because the event belongs to fb and goes away with
    // it.
    fb.HandleOnNativeLoaded.Add(Owner::Forever(), [&](const void* sender) { loaded.push_back(sender); });
    fb.HandleOnNativeLoadFail.Add(Owner::Forever(), [&](const void* sender) { failed.push_back(sender); });
    // The callback's reason is not passed on: listeners get the sender and nothing more.
    host.callbacks.Invoke("onNativeLoadFail", {"No fill"});
    host.callbacks.Invoke("onNativeLoaded", {});
    EXPECT_EQ(failed, std::vector<const void*>{&fb});
    EXPECT_EQ(loaded, std::vector<const void*>{&fb});

    // Making this client replaces the host's callbacks, so the calls below go to it and no longer
    // to fb.
    DeviceUtilClient device;
    // An answer without listeners must do no harm, and it is not kept for later: the list at the
    // end holds "fr" alone.
    host.callbacks.Invoke("ongetCountry", {"de"});  // nobody listens yet
    std::vector<std::string> countries;
    device.onGetCountryCode.Add(Owner::Forever(),
                                [&](const void* sender, const plugin_android::GetCountryCodeArgs& args) {
                                    EXPECT_EQ(sender, &device);
                                    countries.push_back(args.CountryCode);
                                });
    host.callbacks.Invoke("ongetCountry", {"fr"});
    EXPECT_EQ(countries, std::vector<std::string>{"fr"});
}

// Runs against the plugins of the launched game instead of the recording host above, so the
// answers come from the desktop's device.
class DeviceUtilTest : public ServicesTest {};

TEST_F(DeviceUtilTest, TheDeviceUtilityAsksItsPlugin) {
    Launch();
    DeviceUtilClient client;
    EXPECT_EQ(client.getCountryCode(false), "us");
    EXPECT_EQ(client.getLanguageCode(), "en");
    Run("expect log \"diror: DeviceUtilClient 2\"");
}

}  // namespace
