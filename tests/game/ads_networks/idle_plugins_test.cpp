// The plugins that the game carries without using them.
#include "game/ads_networks/idle/idle_plugins.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/services/services_fixture.h"

namespace {

using plugin_android::DeviceUtilClient;

class IdlePluginsTest : public GameTest {};

TEST_F(IdlePluginsTest, TheOpenAdBridgeOnlyEverRefusesAShortPath) {
    Template("Bridges", [](Object& root) {
        root.AddChild("First").Add<MyAdsOpenBridge>();
        root.AddChild("Second").Add<MyAdsOpenBridge>();
    }).Instantiate();
    Step();
    ASSERT_TRUE(MyAdsOpenBridge::Instance);
    EXPECT_EQ(MyAdsOpenBridge::Instance->object.name, "MyAdsOpenBridge");

    std::vector<std::string> failures;
    MyAdsOpenBridge::onLoadFail.Add(Owner::Forever(), [&](const std::string& err) { failures.push_back(err); });
    for (const std::string path : {"", "a.mp", "b.mp4"}) MyAdsOpenBridge::Instance->load(path, true);
    EXPECT_EQ(failures, (std::vector<std::string>{"Path not correct", "Path not correct"}));
    EXPECT_FALSE(MyAdsOpenBridge::Instance->show("b.mp4", 1, 1));

    int opens = 0;
    MyAdsOpenBridge::onOpen.Add(Owner::Forever(), [&] { ++opens; });
    MyAdsOpenBridge::Instance->object.Send("iOSCBOpen", {.text = "anything"});
    plugin_android::MyAdsOpenAndroid().onStart();
    EXPECT_EQ(opens, 2);
}

class DeviceUtilTest : public ServicesTest {};

TEST_F(DeviceUtilTest, TheDeviceUtilityAsksItsPlugin) {
    Launch();
    DeviceUtilClient client;
    EXPECT_EQ(client.getCountryCode(false), "us");
    EXPECT_EQ(client.getLanguageCode(), "en");
    Run("expect log \"diror: DeviceUtilClient 2\"");
}

}  // namespace
