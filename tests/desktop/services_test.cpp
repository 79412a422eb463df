#include <thread>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "desktop/core/desktop_files.h"
#include "desktop/stand_ins_test.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"

namespace {

using namespace platform;
using desktop::KeptFile;
using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public StandInsTest {
protected:
    void FetchRemoteValues() {
        // Activate is called from inside Fetch's own callback, so the values take two answers one
        // after the other, and the two steps leave room for both.
        Backend::Get().Fetch(0, [] { Backend::Get().Activate({}); });
        Step(2);
    }

    void OpenStore() {
        // The catalogue is set before Initialize. The two groups price the same product
        // differently, and only the default one has a period, so a test can tell which group was
        // used. "t.unlisted" is asked for below but is in neither.
        Switches().catalogue = R"({"de": {"sub": [{"id": "week", "pkg": "t.week", "price": "9,99 €"}]},
            "default": {"sub": [{"id": "week", "pkg": "t.week", "price": "2.5$", "period": "7"}]}})";
        Store::Get().Initialize({{"t.week", ProductType::Subscription}, {"t.unlisted"}}, {});
        Step();
    }

    void Buy(std::string_view id) {
        // The sheet is looked up only after a step, as it has to be on the screen to be found.
        // Close(true) accepts it, and the second step lets the outcome reach the store.
        Store::Get().Purchase(id);
        Step();
        Scene::FindComponent<desktop::Sheet>()->Close(true);
        Step();
    }
};

TEST_F(ServicesTest, EachInstallHasAnIdAndASecretOfItsOwnAndRemembersItsPermissions) {
    const std::string id = Device::Get().UniqueId(), secret = Device::Get().Secret();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(secret, testing::MatchesRegex("[0-9a-f]{64}"));
    Device::Get().RequestPermission("notify");
    Relaunch();
    EXPECT_EQ(Device::Get().UniqueId(), id);
    EXPECT_EQ(Device::Get().Secret(), secret);
    EXPECT_TRUE(Device::Get().HasPermission("notify"));
    const auto access = std::filesystem::status(KeptFile("install.json")).permissions();
    // The mask drops the file type's extras, and equality leaves no room for a further bit: the
    // file with the secret must have mode 0600 exactly.
    EXPECT_EQ(access & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const TemporaryFolder otherPlayer;
    Paths::SetData(otherPlayer.Path());
    Random::Seed(1);
    Relaunch();
    EXPECT_NE(Device::Get().UniqueId(), id);
    EXPECT_NE(Device::Get().Secret(), secret);
    EXPECT_FALSE(Device::Get().HasPermission("notify"));
}

// The privacy question is the phone's own page over the whole screen. The game goes on beneath it, and nothing that
// the game opens meanwhile shows through, so that a new player sees one dialog at a time.
TEST_F(ServicesTest, TheConsentFormHidesTheGameUntilItIsAnswered) {
    const MessageRecorder& bridge =
        MessageRecorder::Create("GameAdsHelperBridge", {"AndroidCBOnShowCMP", "AndroidCBCMP"});
    // The popup is there before the form opens, so the form has to cover something that already
    // takes touches.
    auto popups = ui::MakeCanvas(Object::CreateRoot("Popups"), {.order = 5});
    ui::Panel(popups, "Gift").Fill();
    utilities.Call("ShowconsentCMP", CurrentActivity(), false);
    Step();
    const Vec2 size(Display::Width(), Display::Height());
    // Two opposite corners, 4 pixels in, and the centre: a form that left a margin would fail at a
    // corner.
    for (const Vec2& place : {Vec2(4, 4), size / 2.0f, size - Vec2(4)}) {
        const Ref<Object> top = ui::TopHit(place);
        ASSERT_TRUE(top);
        EXPECT_THAT(top->Path(), testing::StartsWith("ConsentForm"));
        if (const Ref<ui::Graphic> surface = top->Get<ui::Graphic>()) EXPECT_EQ(surface->Alpha(), 1) << top->Path();
    }
    Scene::FindComponent<desktop::Sheet>()->Close(true);
    Step();
    // The same corner now reaches the popup, which shows that it lay beneath the form and was not
    // removed.
    EXPECT_EQ(ui::TopHit(Vec2(4, 4))->Path(), "Popups/Gift");
    EXPECT_THAT(bridge.messages, ElementsAre("AndroidCBOnShowCMP:1", "AndroidCBCMP:desktop-consent-given"));
}

TEST_F(ServicesTest, OnlyWebLinksReachTheOpenerAndAsOneUnchangedArgument) {
    const auto opener = DataFolder() / "opener", opened = DataFolder() / "opened";
    // The script writes the number of its arguments and then the first. A link that went through a
    // shell would be split or run at its "$(id)", "&" and ";", and the line would no longer be "1
    // " and the link.
    ReplaceFile(opener, "#!/bin/sh\necho \"$# $1\" >> '" + opened.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    standIns->links.program = opener.string();

    const std::string link = "https://example.org/?a=$(id)&b; touch x";
    // A local file, something that reads as an option, a scheme that merely begins with "http",
    // and a link behind a space.
    for (const char* refused : {"file:///etc/passwd", "--help", "httpx://a", " http://a"})
        Device::Get().OpenLink(refused);
    Device::Get().OpenLink(link);
    // The opener is a process of its own, so its file is polled: up to 2000 times 10 ms, or 20 s,
    // ending as soon as there is text.
    for (int tries = 0; tries < 2000 && TryReadFile(opened).value_or("").empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(TryReadFile(opened), "1 " + link + "\n");
    EXPECT_EQ(standIns->calls.Count("= refused"), 4);
}

TEST_F(ServicesTest, AnalyticsFromManyThreadsFillTwoFilesOfWholeLines) {
    // The line break, the quote and the byte that is not UTF-8 would each spoil a line of JSON if
    // written as they are. 3 x 1024 events of over 1000 bytes come to more than 3,000,000 bytes,
    // beyond the 2,097,152 that two files of 1 MiB hold, so the files must turn over.
    const EventParams params = {{"text", std::string(1000, 'x') + "\n\"\xff"}, {"count", 3}};
    {
        // The inner scope ends by joining the threads, so nothing is still being written when the
        // files are read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 3; ++thread) {
            threads.emplace_back([&] {
                for (int event = 0; event < 1024; ++event) Backend::Get().LogEvent("big", params);
            });
        }
    }
    for (const char* name : {"analytics.jsonl", "analytics.1.jsonl"}) {
        const std::string content = ReadFile(KeptFile(name));
        EXPECT_LE(content.size(), 1u << 20);
        EXPECT_TRUE(content.ends_with('\n'));
        for (const std::string& line : SplitLines(content)) {
            const Json event = Json::Parse(line);
            ASSERT_TRUE(event["time"].IsText() && event["channel"] == "backend" && event["params"]["count"] == 3);
        }
    }
}

TEST_F(ServicesTest, OverridesReplaceSingleValuesAndRemoteObjectsKeepTheirOrder) {
    ReplaceFile(Paths::Config() / "device.json", R"({"adapters": {"max": {"android_native_id": "mine"}}})");
    ReplaceFile(Paths::Config() / "remote-config.json", R"({"ads_region_android": {"z": 1, "a": 2}})");
    Relaunch();
    EXPECT_EQ(DeviceSetting("adapters.max.android_native_id"), "mine");
    // The override names one key of "max"; its neighbour must keep the built-in value and not
    // vanish with the replaced object.
    EXPECT_NE(DeviceSetting("adapters.max.android_native_full_id"), "");
    EXPECT_EQ(DeviceSettings::Get().List("testDeviceIds").size(), 3u);

    EXPECT_EQ(Backend::Get().RemoteText("time_splash_scr"), "") << "not before the fetch";
    FetchRemoteValues();
    // "z" stays before "a"; an object kept in sorted order would turn them round.
    EXPECT_EQ(Backend::Get().RemoteText("ads_region_android"), R"({"z":1,"a":2})");
    EXPECT_EQ(Backend::Get().RemoteInteger("time_splash_scr"), 2);
}

TEST_F(ServicesTest, BrokenFilesAreLoggedAndTheGameStarts) {
    for (const auto& file : {Paths::Config() / "device.json", Paths::Config() / "remote-config.json",
                             KeptFile("receipts.json"), KeptFile("install.json")}) {
        ReplaceFile(file, "{broken");
    }
    std::vector<std::string> errors;
    // The listener holds a reference to the local list, so it is taken off again before the list
    // goes.
    Log::SetListener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    Relaunch();
    FetchRemoteValues();
    OpenStore();
    Log::SetListener(nullptr);

    // Exactly four errors in this order: a file reported twice fails as surely as one passed over.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("install.json"), HasSubstr("device.json"),
                                    HasSubstr("remote-config.json"), HasSubstr("receipts.json")));
    EXPECT_EQ(DeviceSetting("country"), "us");
    EXPECT_EQ(Backend::Get().RemoteText("time_splash_scr"), "2");
    // The unreadable receipts are kept under another name, byte for byte.
    EXPECT_EQ(ReadFile(KeptFile("receipts.json.damaged")), "{broken");
}

TEST_F(ServicesTest, TheStoreSellsWhatTheCatalogueListsAndItsReceiptHasThePhonesForm) {
    OpenStore();
    EXPECT_FALSE(Store::Get().Find("t.unlisted")->availableToPurchase);
    // The catalogue's "2.5$" is shown with the sign in front and two decimals.
    EXPECT_EQ(Store::Get().Find("t.week")->localizedPriceText, "$2.50");

    Buy("t.week");
    const Json receipt = Json::Parse(Store::Get().Find("t.week")->receipt);
    EXPECT_EQ(receipt["Store"].AsText(), "GooglePlay");
    // The payload is JSON inside a text inside JSON, so it is parsed a second time.
    EXPECT_TRUE(Json::Parse(receipt["Payload"].AsText()).Has("json"));
    const SubscriptionInfo info = Store::Get().Subscription("t.week").value();
    // The period of "7" is in days: 7 x 86,400,000 ms.
    EXPECT_EQ(info.expiryTimeMs - info.purchaseTimeMs, 604'800'000);
}

TEST_F(ServicesTest, APurchaseWhoseReceiptCannotBeKeptFails) {
    OpenStore();
    // A folder with something in it takes the file's name, so the receipts cannot be written
    // there. It is made after the store has opened, so that only the purchase meets it.
    CreateFolder(KeptFile("receipts.json") / "in the way");
    Buy("t.week");
    EXPECT_EQ(standIns->calls.Count("store.purchaseFailed"), 1);
    EXPECT_FALSE(Store::Get().Find("t.week")->HasReceipt());
}

TEST_F(ServicesTest, PushEventsComeOffTheMainThreadUntilDetached) {
    std::vector<std::string> heard;
    // The main thread's id is captured here, where the lambda is made; the id compared with it is
    // that of whichever thread calls.
    const auto hear = [&, mainThread = std::this_thread::get_id()](const std::string& text) {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        heard.push_back(text);
    };
    Push::Get().SetTokenRegistration(true);
    Push::Get().Attach({hear, [&](const PushMessage& message) { hear(message.rawData); }});
    standIns->push.Send("first");
    Step();
    standIns->push.Send("too late");
    // Detaching comes before the next step, so the message just sent has not been delivered and
    // must be dropped.
    Push::Get().Detach();
    Step();
    EXPECT_THAT(heard, ElementsAre(standIns->install.pushToken, "first"));
}

TEST_F(ServicesTest, ADailyNotificationRepeatsAndACancelledOneNeverShows) {
    utilities.Call("setupPushNotify", CurrentActivity(), R"([{"id":1,"hour":9,"minus":30,"titleNoti":"Daily"}])");
    const int id = utilities.Call<int>("pushNoti", CurrentActivity(), "Cancelled", "", 1);
    utilities.Call("cancelNoti", CurrentActivity(), ToText(id));
    // Hours to advance, and the total shown by then. The last 72 hours pass the daily time three
    // times but add one notification, so missed days are not made up for. The cancelled one would
    // raise the count.
    for (auto [hours, shown] : {std::pair{21, 0}, {1, 1}, {1, 1}, {72, 2}}) {
        Clock::Advance(TimeSpan::FromHours(hours));
        Play(5);
        EXPECT_EQ(standIns->calls.Count("device.notification"), shown);
    }
}

}  // namespace
