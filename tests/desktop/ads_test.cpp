#include <thread>

#include "base/text.h"
#include "desktop/stand_ins_test.h"
#include "engine/input/input_feed.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "platform/messages.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A plugin object, and the callbacks that it has made.
class Plugin {
public:
    // The handlers are set on the proxy before the Java object receives it, so that no early
    // callback is missed.
    Plugin(const std::string& package, const std::string& name)
        : proxy_(Concat("zivozu.plugin.myads.", package, ".IF", name)) {
        // The names have to match those that the plugin calls letter for letter, odd spellings
        // included.
        for (const char* method :
             {"onLoaded", "onLoadFail", "onShowFail", "onShowed", "onImpresstion", "onPaidEvent", "onRewarded",
              "onDismissed", "onBannerLoaded", "onBannerLoadFail", "onBannerImpression", "onBannerPaidEvent",
              "onGiftLoaded", "onGiftFailedToShow", "onGiftShowed", "onGiftImpresstion", "onGiftPaidEvent",
              "onGiftReward", "onGiftDismissed"}) {
            // The thread that builds the Plugin is remembered here, and each callback must come
            // from a different one.
            proxy_.OnArgs(method, [this, method, mainThread = std::this_thread::get_id()](const JavaArgs& args) {
                EXPECT_NE(std::this_thread::get_id(), mainThread);
                heard_.push_back(Concat(method, "(", Join(desktop::ArgumentTexts(args), ","), ")"));
            });
        }
        java = JavaObject::New(Concat("zivozu.plugin.myads.", package, ".", name), CurrentActivity(), proxy_);
    }

    // Empties the list as well, so each check sees only what came since the last one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

    JavaObject java;

private:
    // Declared before proxy_ and so destroyed after it, because the proxy's handlers append to
    // this list.
    std::vector<std::string> heard_;
    JavaProxy proxy_;
};

class AdsTest : public StandInsTest {
protected:
    // Leaves an ad on the screen with the load's callbacks already dropped, so that a test sees
    // only those of the show. An ad that is set to fail still passes here, since showGift returns
    // true and the failure follows as a callback.
    void LoadAndShowRewarded(const std::string& placement = "gift") {
        admob.java.Call("loadGift", placement, "id");
        Step();
        admob.TakeHeard();
        ASSERT_TRUE(admob.java.Call<bool>("showGift", placement));
    }

    void ShowBanner() { admob.java.Call("showBanner", "bn", 0, 320, -2, 1, false, 0.0f); }
    static bool BannerIsUp() { return static_cast<bool>(Scene::Find("TestBanner")); }

    Plugin admob{"adsmob", "AdsAdmobMy"};
};

TEST_F(AdsTest, ARewardedAdGivesItsFiveEventsInOrderAlsoAtTimeScaleZero) {
    // With game time at a standstill, the ad has to run on time of its own.
    Time::SetScale(0);
    LoadAndShowRewarded();
    // The ad takes five seconds. 4.9 stops just short of the reward, and the 0.2 below passes it.
    Play(4.9);
    EXPECT_THAT(admob.TakeHeard(), ElementsAre("onShowed(5,gift,id)", "onImpresstion(5,gift,id)",
                                               "onPaidEvent(5,gift,id,admob,3,USD,2000000)"));
    Play(0.2);
    EXPECT_THAT(admob.TakeHeard(), ElementsAre("onRewarded(5,gift,id)", "onDismissed(5,gift,id)"));
    // The end of the ad must bring back the scale from before it, not simply 1.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(admob.java.Call<bool>("showGift", "gift")) << "the ad is used up";
}

TEST_F(AdsTest, TheGameIsHeldMutedAndDeafUntilTheLastOfTwoStackedAdsEnds) {
    LoadAndShowRewarded("first");
    Play(1);
    const double heldAt = Time::Now();
    LoadAndShowRewarded("second");

    // The second ad is now 4.5 seconds old, short of its five, so the hold must still stand.
    Play(4.5);
    // The key is never released. It counts for nothing during the hold, and moves the axis to -1
    // once the hold is over.
    InputFeed::KeyDown(Key::Left);
    InputFeed::Press({10, 300});
    Step(2);
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_EQ(Audio::OutputGain(), 0);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    Play(5);
    EXPECT_GT(Time::Now(), heldAt);
    EXPECT_EQ(Audio::OutputGain(), 1);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(standIns->calls.Count("onDismissed(5, first"), 1);
    EXPECT_EQ(standIns->calls.Count("onDismissed(5, second"), 1);
}

// A native ad whose close button comes late still keeps it long enough for a person to reach it.
TEST_F(AdsTest, ALateCloseButtonStaysBeforeTheAdEndsByItself) {
    admob.java.Call("loadNativeFull", "ntfull", "id");
    Step();
    // The 5 is the number of seconds before the close button comes.
    ASSERT_TRUE(admob.java.Call<bool>("showNativeFull", "ntfull", false, 5, 0));
    Play(4.9);
    EXPECT_FALSE(Scene::Find("TestAd/CloseAd"));
    Play(0.2);
    ASSERT_TRUE(Scene::Find("TestAd/CloseAd"));
    // This makes 7.8 seconds in all, and the 0.4 below makes 8.2. The ad thus ends by itself about
    // three seconds after its button came.
    Play(2.7);
    EXPECT_TRUE(Scene::Find("TestAd/CloseAd")) << "the ad ended a moment after its close button came";
    Play(0.4);
    EXPECT_FALSE(Scene::Find("TestAd"));
    EXPECT_EQ(standIns->calls.Count("onDismissed(3, ntfull"), 1);
}

TEST_F(AdsTest, AnAdOutlivesASceneLoadAndTurnsWithTheScreen) {
    const SceneRegistration empty("Empty", [](Object&) {});
    LoadAndShowRewarded();
    Step();
    // The load replaces the scene in the middle of the ad, which must keep both its picture and
    // its clock.
    Scene::LoadNow("Empty");
    Display::SetOrientation(Orientation::Portrait);
    Step();
    // The ad has to take the width of the turned screen, not the one it was opened with.
    EXPECT_NEAR(Scene::Find("TestAd/Pitch")->Get<ui::Element>()->ScreenRect().size.x, Display::Width(), 0.5);
    Display::SetOrientation(Orientation::Landscape);
    Play(5);
    EXPECT_EQ(standIns->calls.Count("onRewarded"), 1);
}

TEST_F(AdsTest, ASkippedAdGivesNoRewardAndAFailedOneOnlyItsFailure) {
    Switches().admob.skipsRewards = true;
    LoadAndShowRewarded();
    Play(6);
    // Apart from the missing onRewarded, a skipped ad reports the same as a full one.
    EXPECT_THAT(admob.TakeHeard(), ElementsAre(StartsWith("onShowed"), StartsWith("onImpresstion"),
                                               StartsWith("onPaidEvent"), StartsWith("onDismissed")));
    Switches().admob.failsShows = true;
    LoadAndShowRewarded();
    Play(6);
    EXPECT_THAT(admob.TakeHeard(), ElementsAre(StartsWith("onShowFail(5,gift,id,")));
}

TEST_F(AdsTest, EachNetworkSpeaksItsOwnDialect) {
    // `low` is a second object of the same class as the fixture's `admob`, with switches of its
    // own.
    Plugin low("adsmob", "AdsAdmobMy"), max("adsmax", "AdsMaxMy"), yandex("myyandex", "AdsMyYandex");
    Switches().admobLow.failingLoads = 1;
    low.java.Call("loadFull", "full", "low-id");
    max.java.Call("loadNativeFull", "full", "max-id");
    // Nothing is loaded yet. The call returns false and also causes the onGiftFailedToShow that
    // heads the list below.
    EXPECT_FALSE(yandex.java.Call<bool>("showGift"));
    yandex.java.Call("loadGift", "yandex-id");
    Step();
    EXPECT_TRUE(yandex.java.Call<bool>("showGift"));
    EXPECT_TRUE(max.java.Call<bool>("showNativeFull", "full", 3, 500));
    // The delay of 500 stands for half a second, so after 0.4 only the load has been reported, and
    // 0.2 more brings the ad.
    Play(0.4);
    EXPECT_THAT(max.TakeHeard(), ElementsAre("onLoaded(3,full,max-id,max)")) << "the delay is in milliseconds";
    Play(0.2);
    EXPECT_THAT(max.TakeHeard(), testing::Contains("onPaidEvent(3,full,max-id,max,NATIVE,full,max-id,0.002)"));

    Play(5);
    EXPECT_THAT(low.TakeHeard(), ElementsAre(StartsWith("onLoadFail(4,full,low-id,")));
    // Although both objects share a class, callbacks go only to the proxy of the object that was
    // called.
    EXPECT_THAT(admob.TakeHeard(), IsEmpty());
    EXPECT_THAT(yandex.TakeHeard(),
                ElementsAre(StartsWith("onGiftFailedToShow"), "onGiftLoaded()", "onGiftShowed()", "onGiftImpresstion()",
                            "onGiftPaidEvent(3,USD,2000000)", "onGiftReward()", "onGiftDismissed()"));

    yandex.java.Call("showBanner", "id", 1, 0, 1, false, 0.0f);
    Step(2);
    EXPECT_THAT(yandex.TakeHeard(),
                ElementsAre("onBannerLoaded()", "onBannerImpression()", "onBannerPaidEvent(3,USD,2000000)"));
}

TEST_F(AdsTest, UnknownClassesMethodsAndArgumentKindsThrow) {
    const JavaProxy stranger("some.Listener");
    EXPECT_THROW(JavaObject::New("no.Such"), JavaError);
    EXPECT_THROW(JavaObject::New("zivozu.plugin.myads.adsfb.AdsFbMy", CurrentActivity(), stranger), JavaError);
    EXPECT_THROW(admob.java.Call("addTestDevice", "id"), JavaError);
    // Methods are matched by the kinds of their arguments and by the result asked for, so a float
    // in place of an int is refused, and so is asking for an int here.
    EXPECT_THROW(admob.java.Call("showFull", "full", 0.0f), JavaError);
    EXPECT_THROW(admob.java.Call<int>("showFull", "full", 0), JavaError);
    EXPECT_THROW(utilities.Call("getLanguageCode"), JavaError);
}

TEST_F(AdsTest, ABannerShowsWhileItIsBothLoadedAndAskedFor) {
    // The banner is asked for before it is loaded and then hidden, so the load that finishes later
    // must not bring it up.
    ShowBanner();
    admob.java.Call("loadBanner", "bn", "id", false);
    admob.java.Call("hideBanner");
    Step(3);
    EXPECT_FALSE(BannerIsUp());
    ShowBanner();
    // No frame passes in between: a loaded banner comes up within the call.
    EXPECT_TRUE(BannerIsUp()) << "it kept its ad";

    admob.java.Call("hideBanner");
    ShowBanner();
    Step(2);
    // Hiding and showing the same ad again must not be paid a second time.
    EXPECT_EQ(standIns->calls.Count("onPaidEvent"), 1);

    admob.java.Call("destroyBanner");
    // Destroying drops the loaded ad, so asking is not enough. The request stands, though, and the
    // next load brings the banner up without another call.
    ShowBanner();
    EXPECT_FALSE(BannerIsUp());
    admob.java.Call("loadBanner", "bn", "id", false);
    Step();
    EXPECT_TRUE(BannerIsUp());
}

TEST_F(AdsTest, ABannerIsSizedInDpAndOffsetByFractionsOfTheScreen) {
    admob.java.Call("showBannerRect", "rect", 1, 0.0f, 300, -0.25f, 0.1f);
    admob.java.Call("loadBannerRect", "rect", "id");
    Step(2);
    const Rect rect = Scene::Find("TestBanner/Banner")->Get<ui::Element>()->ScreenRect();
    // A dp is 1/160 of an inch, so at 320 dots per inch 300 dp become 600 pixels.
    EXPECT_NEAR(rect.size.x, 300 * Display::Dpi() / 160, 0.5);
    EXPECT_NEAR(rect.size.y, 250 * Display::Dpi() / 160, 0.5);
    // The offset of -0.25 counts from the middle of the screen: 0.5 - 0.25 = 0.25 of the width.
    EXPECT_NEAR(rect.min.x + rect.size.x / 2, Display::Width() * 0.25, 0.5);
    EXPECT_NEAR(rect.min.y, Display::Height() * 0.1, 0.5);
}

TEST_F(AdsTest, LevelPlayAnswersInLaterFramesAndItsBannerGoesWithItsObject) {
    LevelPlay& client = LevelPlay::Get();
    std::vector<std::string> formats;
    client.impression.Add(Owner::Forever(), [&](const MediatedImpression& each) { formats.push_back(each.adFormat); });
    // The first load fails. The test never asks again, so the client has to retry by itself, which
    // takes more than the second played below.
    Switches().levelPlay.failingLoads = 1;
    client.Initialize("key", "user", {});
    Play(1);
    EXPECT_FALSE(client.IsRewardedAvailable());
    ASSERT_TRUE(PlayUntil([&] { return client.IsRewardedAvailable(); }));

    auto banner = client.NewBanner({.adUnitId = "banner-id"});
    banner->loaded.Add(Owner::Forever(), [&](const MediatedAdInfo&) { banner->Show(); });
    const auto interstitial = client.NewInterstitial("full-id");
    int closes = 0;
    interstitial->closed.Add(Owner::Forever(), [&](const MediatedAdInfo&) { ++closes; });
    banner->Load();
    interstitial->Load();
    Step(2);
    interstitial->Show("full");
    client.ShowRewarded("gift");
    // Both ads were asked for just above, but their impressions come only in later frames, so the
    // banner's is still alone.
    EXPECT_THAT(formats, ElementsAre("banner"));
    Play(7);
    EXPECT_THAT(formats, ElementsAre("banner", "interstitial", "rewarded"));
    EXPECT_EQ(closes, 1);

    EXPECT_TRUE(BannerIsUp());
    // The banner has no other owner, so dropping the object must take it off the screen.
    banner.reset();
    Step();
    EXPECT_FALSE(BannerIsUp());
}

TEST_F(AdsTest, EveryProductHasAllThatANativeViewBinds) {
    std::set<std::string> headlines;
    for (int turn = 0; turn < 6; ++turn) {
        const auto loader = NativeAds::Get().NewLoader("id");
        loader->loaded.Add(Owner::Forever(), [&](std::shared_ptr<NativeAd> ad) {
            EXPECT_TRUE(ad->icon && ad->choicesLogo && ad->images.at(0));
            EXPECT_THAT(ad->body, StartsWith("Test ad"));
            headlines.insert(ad->headline);
        });
        loader->Load();
    }
    Step();
    // The set drops repeats, so six loads in a row must give six different products.
    EXPECT_EQ(headlines.size(), 6u);
}

TEST_F(AdsTest, TheAppOpenAdKeepsToItsRules) {
    auto& bridge = MessageRecorder::Create(
        kAdMessageReceiver,
        {"onLoadOpenAd", "onLoadResultOpenAd", "onShowOpenNative", "onAdImpressionOpenNative", "onOpenAdPaidEvent"});
    // Runs one whole attempt, long enough for an ad to finish, and returns only the messages of
    // that attempt. An ad appears for the arguments 1, true and 0, and each refused case changes
    // just one of them.
    const auto tryWith = [&](int fromLaunch, bool allowed, int removed) {
        utilities.Call("configAppOpenAd", CurrentActivity(), 3, fromLaunch, 1, 30, "id");
        utilities.Call("setAllowShowOpen", allowed);
        utilities.Call("setRemoveAds4OpenAds", CurrentActivity(), removed);
        utilities.Call("showAppOpenAd", true);
        Play(7);
        return std::exchange(bridge.messages, {});
    };
    EXPECT_THAT(tryWith(0, true, 0), IsEmpty());
    EXPECT_THAT(tryWith(2, true, 0), IsEmpty());
    EXPECT_THAT(tryWith(1, false, 0), IsEmpty());
    EXPECT_THAT(tryWith(1, true, 1), IsEmpty());
    EXPECT_THAT(tryWith(1, true, 0),
                ElementsAre("onLoadOpenAd:id", "onLoadResultOpenAd:id;admob;1", "onShowOpenNative:onFirstAdOpen",
                            StartsWith("onAdImpressionOpenNative"), "onOpenAdPaidEvent:id;admob;3;USD;2000000",
                            "onShowOpenNative:onAdClose"));
    EXPECT_THAT(tryWith(1, true, 0), IsEmpty()) << "the gap has not passed";
}

TEST_F(AdsTest, QuittingWhileThePluginThreadIsBusyEndsItsCallbacksAndTheHold) {
    LoadAndShowRewarded();
    // Queues far more work than the plugin thread can be expected to finish in the single frame
    // that follows.
    for (int load = 0; load < 200; ++load) admob.java.Call("loadFull", "full", "id");
    Frame::Step(0.01);  // without waiting for the thread
    Frame::ShutDown();
    // Callbacks from before the shutdown are allowed, so they are thrown away. Only those that
    // come during the wait below would be wrong.
    admob.TakeHeard();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_THAT(admob.TakeHeard(), IsEmpty());
    // The rewarded ad was still on the screen, so shutting down has to release the hold that it
    // had on time.
    EXPECT_FALSE(Time::IsHeld());
}

}  // namespace
