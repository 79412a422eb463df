// AdMob's banner kinds against the desktop's plugin. Tests that need an event the plugin does not send, or at a moment
// of their own, post it to the bridge as the plugin's thread would.
#include <thread>

#include "base/clock.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/services/services_fixture.h"

namespace {

using States = std::vector<AD_State>;
using enum PluginFormat;
using enum PluginEvent;

// Launches the real scene and then works on the AdMob adapter directly, with one listener that
// collects its answers in `heard`.
class AdmobBannersTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        // The manager's own banners stay out of the way.
        AdsHelper::Instance->hideBanner();
        AdsHelper::Instance->hideBannerRect();
        // Hiding does not call back a load that is already under way. These frames let its answers
        // land before a test starts to count calls.
        Step(kFramesForAnswers);
    }

    // The manager holds the adapter by a base type, and the cast is unchecked. It relies on the
    // manager having an AdsAdmobMy there.
    static AdsAdmobMy& Admob() { return static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy); }
    static AdsHelper& Ads() { return *AdsHelper::Instance; }
    static ObjectAdsCf& Config() { return *AdsHelper::Instance->currConfig; }
    bool HearUntilLoaded() {
        // A failure ends the wait as well as a load does, so the callers still check which one
        // came. `heard` has to be cleared before a second wait, or the old answer ends it at once.
        return PlayUntil([&] { return !heard.empty() && heard.back() != AD_SHOW; });
    }

    // Only these placements, as remote configuration would write them.
    template <class Placement>
    static void Only(AdPlacements<Placement>& dic, std::string_view items) {
        // addAdPlacements adds to what is there, so without this the placements from the launch
        // would stay beside the new ones.
        dic.clear();
        addAdPlacements(dic, items, true);
    }

    static void Report(PluginFormat format, PluginEvent event, std::string placement) {
        // Posting only queues the event. The game sees it in a later frame, so a Step or Play has
        // to follow before its effects can be checked.
        AdsAdmobMyBridge::events.Post(format, event, {.placement = std::move(placement), .adsId = "ca-app-pub-7/1"});
    }

    int Logged(std::string_view part) const {
        // Counts over the whole session's log, the launch included. Where a line may have come
        // before, the tests compare with an earlier count.
        return static_cast<int>(std::ranges::count_if(
            session.LogLines(), [part](const std::string& line) { return Contains(line, part); }));
    }

    States heard;
    const AdCallBack listener = [this](AD_State state) { heard.push_back(state); };
};

TEST_F(AdmobBannersTest, PlainAndRectBannersTreatAMissingPlacementApart) {
    Admob().dicPLBanner.clear();
    Admob().dicPLRect.clear();
    Admob().loadBanner("bn_menu", listener);
    Step(kFramesForAnswers);
    // With no placement at all, not even a default one, the plain banner stays silent even after
    // some frames. The rect banner answers with a failure inside the call itself.
    EXPECT_EQ(heard, States{});
    Admob().loadRectBanner("rect_menu", listener);
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
}

// The plain banner keeps a loaded ad when asked to load; the rect and collapsible banners start their ids again.
TEST_F(AdmobBannersTest, ALoadedPlainBannerWaitsWhileTheOthersLoadAgain) {
    addAdPlacements(Admob().dicPLCl, "cl_default,-1,ca-app-pub-6/1", true);
    const std::tuple<std::string, std::function<void()>, int> cases[] = {
        {"admob.loadBanner(", [&] { Admob().loadBanner("bn_menu", listener); }, 0},
        {"admob.loadBannerRect(", [&] { Admob().loadRectBanner("rect_menu", listener); }, 1},
        {"admob.loadBannerCl(", [&] { Admob().loadCollapseBanner("cl_menu", listener); }, 1},
    };
    for (const auto& [call, load, again] : cases) {
        heard.clear();
        load();
        ASSERT_TRUE(HearUntilLoaded()) << call;
        EXPECT_EQ(heard, States{AD_LOAD_OK}) << call;
        // Counted after the first load has finished, so the difference is what the second request
        // alone caused. The frames after that request give an unwanted load time to turn up.
        const int loads = Calls(call);
        load();
        Step(kFramesForAnswers);
        EXPECT_EQ(Calls(call) - loads, again) << call;
    }
}

TEST_F(AdmobBannersTest, AShownBannerThatHasLoadedShowsAtOnceAfterAHide) {
    // False means that nothing was ready, and the answer comes later as AD_LOAD_OK. Once an ad is
    // loaded the same call returns true and reports AD_SHOW before a single frame has run.
    EXPECT_FALSE(Admob().showBanner("bn_menu", {.pos = AD_BANNER_POS::TOP, .width = 320}, false, listener));
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_OK});
    Admob().hideBanner();
    heard.clear();
    EXPECT_TRUE(Admob().showBanner("bn_menu", {.pos = AD_BANNER_POS::TOP, .width = 320}, false, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
}

// A banner that has been up for its reload time is loaded afresh from its first id, a moment after the show.
TEST_F(AdmobBannersTest, AnOldBannerReloadsFromItsFirstIdAfterAMoment) {
    Admob().dicPLBanner.clear();
    addAdPlacements(Admob().dicPLBanner, "bn_default,-1,ca-app-pub-5/1;ca-app-pub-5/2", true);
    AdsHelper::Instance->currConfig->timeReloadBanner = 60;
    // The next load finds no ad, so the first id fails and the second one fills. That leaves the
    // placement on its second id, and a reload from the first can be told apart.
    Run("standin admob nofill 1");
    Admob().showBanner("bn_menu", {.width = 320}, false, listener);
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_OK});
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/2"), 1);

    // One second past the limit of 60. Moving the clock plays no frames, so nothing else happens
    // in between.
    Clock::Advance(TimeSpan::FromSeconds(61));
    heard.clear();
    EXPECT_TRUE(Admob().showBanner("bn_menu", {.width = 320}, false, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
    // The placement counts as loading from the show on, although the plugin is not asked until
    // later. The two waits below place that request between 0.05 and 0.15 seconds after the show.
    EXPECT_TRUE(Admob().getPlBanner("bn_menu", AdsBase::kPlainBanner)->isLoading);
    const int first = Calls("admob.loadBanner(bn_default, ca-app-pub-5/1");
    Play(0.05);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/1"), first);
    Play(0.1);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/1"), first + 1);
}

// The banner-native's plugin refreshes it, so it alone keeps an old ad at a show. The rect alone leaves its cursor.
TEST_F(AdmobBannersTest, AShowOfAnOldAdLoadsItAfreshExceptTheBannerNatives) {
    Only(Admob().dicPLRect, "rect_default,-1,ca-app-pub-5/1;ca-app-pub-5/2");
    Only(Admob().dicPLCl, "cl_default,-1,ca-app-pub-5/1;ca-app-pub-5/2");
    Only(Admob().dicPLBnNt, "bn_default,-1,ca-app-pub-5/1;ca-app-pub-5/2");
    Config().timeReloadBanner = 60;
    const BannerLayout layout{.width = 320};
    struct Case {
        std::function<bool()> show;
        // A reference into the maps filled above. The Only() calls must come before the cases are
        // built, since they empty the maps.
        AdPlacementBase& adpl;
        std::string firstId;
        bool reloads;
        int cursorAfterShow;
    };
    const Case cases[] = {
        {[&] { return Admob().showRectBanner("rect_menu", layout, listener); }, *Admob().dicPLRect.at("rect_default"),
         "admob.loadBannerRect(rect_default, ca-app-pub-5/1", true, 1},
        {[&] { return Admob().showCollapseBanner("cl_menu", layout, listener); }, *Admob().dicPLCl.at("cl_default"),
         "admob.loadBannerCl(cl_default, ca-app-pub-5/1", true, 0},
        {[&] { return Admob().showBnNt("bn_menu", layout, listener); }, *Admob().dicPLBnNt.at("bn_default"),
         "admob.loadBnNt(bn_default, ca-app-pub-5/1", false, 0},
    };
    for (const Case& each : cases) {
        Run("standin admob nofill 1");
        heard.clear();
        EXPECT_FALSE(each.show()) << each.firstId;
        ASSERT_TRUE(HearUntilLoaded()) << each.firstId;
        EXPECT_EQ(heard, States{AD_LOAD_OK}) << each.firstId;
        // The one refusal was spent on the first id, so each kind now stands on index 1, with the
        // second id's ad loaded.
        EXPECT_EQ(each.adpl.adECPM.idxCurrEcpm, 1) << each.firstId;

        Clock::Advance(TimeSpan::FromSeconds(61));
        heard.clear();
        const int loads = Calls(each.firstId);
        EXPECT_TRUE(each.show()) << each.firstId;
        EXPECT_EQ(heard, States{AD_SHOW}) << each.firstId;
        // The rect stays on index 1 until its reload begins. The other two are back at 0 right
        // after the show, the banner-native too, though it loads nothing.
        EXPECT_EQ(each.adpl.adECPM.idxCurrEcpm, each.cursorAfterShow) << each.firstId;
        Play(0.2);
        // 0.2 seconds is longer than the short wait before a reload, so a kind that has not asked
        // by now is not going to.
        EXPECT_EQ(Calls(each.firstId), loads + (each.reloads ? 1 : 0)) << each.firstId;
    }
}

TEST_F(AdmobBannersTest, AHighPriorityBannerStopsAfterItsHighIds) {
    Admob().dicPLBanner.clear();
    // The 0 is the index of the last high-priority id, so a show that asks for high priority tries
    // "5/1" and stops. "5/2" is never asked, and the caller hears the failure after one id.
    addAdPlacements(Admob().dicPLBanner, "bn_default,0,ca-app-pub-5/1;ca-app-pub-5/2", true);
    Run("standin admob nofill 2");
    EXPECT_FALSE(Admob().showBanner("bn_menu", {.width = 320}, true, listener));
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/1"), 1);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/2"), 0);
}

TEST_F(AdmobBannersTest, ACollapsibleBannerWithoutAdsGivesWayToAPlainOne) {
    addAdPlacements(Admob().dicPLCl, "cl_default,-1,ca-app-pub-6/1", true);
    Run("standin admob nofill 1");
    const int plain = Calls("admob.showBanner(");
    Admob().showCollapseBanner("cl_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, listener);
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
    // The collapsible banner is put up before its ad has come. Only after the load has failed does
    // a plain banner take over, which is why the next line has to wait for it.
    EXPECT_EQ(Calls("admob.showBannerCl(cl_default"), 1);
    ASSERT_TRUE(PlayUntil([&] { return Calls("admob.showBanner(") > plain; }));

    // With a collapsible ad on screen, a later failure is only the caller's news.
    Admob().showCollapseBanner("cl_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, {});
    ASSERT_TRUE(PlayUntil([] { return Calls("admob.onLoaded(1, cl_default") > 0; }));
    Step(kFramesForAnswers);
    // Takes down the plain banner that stepped in earlier, so that isShowBanner at the end tells
    // whether the second failure brought up another.
    AdsHelper::Instance->hideBanner();
    Run("standin admob nofill 1");
    heard.clear();
    const int hides = Calls("admob.hideBannerCl()");
    Admob().loadCollapseBanner("cl_menu", listener);
    ASSERT_TRUE(HearUntilLoaded());
    Step(kFramesForAnswers);
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
    EXPECT_EQ(Calls("admob.hideBannerCl()"), hides);
    EXPECT_FALSE(AdsHelper::Instance->isShowBanner);
}

// A remote id list such as "a;b;c;d" leaves a placement with no id to try.
TEST_F(AdmobBannersTest, APlacementWithoutIdsAnswersItsLoadAtOnce) {
    Only(Admob().dicPLBanner, "bn_default,-1,a;b;c;d");
    Only(Admob().dicPLRect, "rect_default,-1,a;b;c;d");
    Only(Admob().dicPLCl, "cl_default,-1,a;b;c;d");
    Only(Admob().dicPLBnNt, "bn_default,-1,a;b;c;d");
    Only(Admob().dicPLNativeCl, "cl_default,-1,a;b;c;d");
    // The short prefix covers the load calls of all the kinds, so a single count at the end shows
    // that no id reached the plugin.
    const int loads = Calls("admob.load");

    struct Case {
        const char* kind;
        std::function<void()> load;
        AdPlacementBase& adpl;
    };
    const Case cases[] = {
        {"plain", [&] { Admob().loadBanner("bn_menu", listener); }, *Admob().dicPLBanner.at("bn_default")},
        {"rect", [&] { Admob().loadRectBanner("rect_menu", listener); }, *Admob().dicPLRect.at("rect_default")},
        {"collapsible", [&] { Admob().loadCollapseBanner("cl_menu", listener); }, *Admob().dicPLCl.at("cl_default")},
        {"banner-native", [&] { Admob().loadBnNt("bn_menu", listener); }, *Admob().dicPLBnNt.at("bn_default")},
    };
    for (const Case& each : cases) {
        heard.clear();
        each.load();
        // One frame is enough for the answer, as there is no plugin to wait for.
        Step();
        EXPECT_EQ(heard, States{AD_LOAD_FAIL}) << each.kind;
        EXPECT_FALSE(each.adpl.isLoading) << each.kind;
    }
    // The native collapse keeps no callback: its placement is only free for the next request.
    EXPECT_FALSE(Admob().showNtCl("cl_menu", {.width = 320}, false, {}));
    EXPECT_FALSE(Admob().dicPLNativeCl.at("cl_default")->isLoading);
    EXPECT_EQ(Calls("admob.load"), loads);
}

// The first failure after new ids tries the first id again; then each id once, and one answer at the end.
TEST_F(AdmobBannersTest, AWaterfallTriesEachIdInTurnAndAnswersOnce) {
    Only(Admob().dicPLBanner, "bn_default,-1,ca-app-pub-5/1;ca-app-pub-5/2;ca-app-pub-5/3");
    Only(Admob().dicPLRect, "rect_default,-1,ca-app-pub-5/1;ca-app-pub-5/2;ca-app-pub-5/3");
    for (const bool isRect : {false, true}) {
        const std::string call = isRect ? "admob.loadBannerRect(rect_default, " : "admob.loadBanner(bn_default, ";
        // Marks the ids of this kind as new, which earns the first one a second try. The mark is
        // set anew for each of the two kinds.
        Admob().newIds.insert(isRect ? RectBanner : Banner);
        // Four refusals cover the whole path: "5/1", "5/1" again, "5/2" and "5/3". With fewer of
        // them a later id would fill and the run would end in AD_LOAD_OK.
        Run("standin admob nofill 4");
        heard.clear();
        if (isRect) {
            Admob().loadRectBanner("rect_menu", listener);
        } else {
            Admob().loadBanner("bn_menu", listener);
        }
        ASSERT_TRUE(HearUntilLoaded()) << call;
        // Without these frames a second answer that came late would go unnoticed.
        Step(kFramesForAnswers);
        EXPECT_EQ(heard, States{AD_LOAD_FAIL}) << call;
        EXPECT_EQ(Calls(call + "ca-app-pub-5/1"), 2) << call;
        EXPECT_EQ(Calls(call + "ca-app-pub-5/2"), 1) << call;
        EXPECT_EQ(Calls(call + "ca-app-pub-5/3"), 1) << call;
    }
}

// The plugin's ads keep their loaded mark for good: a destroyed banner is only hidden.
TEST_F(AdmobBannersTest, ADestroyedBannerShowsAtOnceAndLoadsAfresh) {
    Only(Admob().dicPLBanner, "bn_default,-1,ca-app-pub-5/1");
    Admob().showBanner("bn_menu", {.width = 320}, false, listener);
    ASSERT_TRUE(HearUntilLoaded());
    Admob().destroyBanner();
    EXPECT_EQ(Calls("admob.destroyBanner("), 0);
    heard.clear();
    EXPECT_TRUE(Admob().showBanner("bn_menu", {.width = 320}, false, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
    const int loads = Calls("admob.loadBanner(bn_default");
    Admob().destroyBanner();
    // A plain banner that is loaded would normally ignore this request. After a destroy it loads
    // again, even though its ad could still be shown at once.
    Admob().loadBanner("bn_menu", listener);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default"), loads + 1);
}

TEST_F(AdmobBannersTest, ABannerNativeTakesTheSlotFromEveryNetworksBanner) {
    Only(Admob().dicPLBnNt, "bn_default,-1,ca-app-pub-5/20");
    EXPECT_FALSE(Admob().showBnNt("bn_menu", {.width = 320}, listener));
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_OK});
    // The refresh goes last, and is 20 s while remote configuration says nothing.
    EXPECT_EQ(Calls("admob.showBnNt(bn_default, 0, 320, 0, 0, false, 0, 0, 20)"), 1);

    // The plain banner is asked for while the native holds the slot, and hiding the native must
    // leave it marked as shown. That puts a plain banner in place for the next show to push aside.
    Admob().showBanner("bn_menu", {.width = 320}, false, {});
    Admob().hideBnNt();
    EXPECT_TRUE(Admob().getPlBanner("bn_menu", AdsBase::kPlainBanner)->isShow);
    const int hides = Calls("mytarget.hideBanner()"), nativeHides = Calls("admob.hideBnNt()");
    heard.clear();
    EXPECT_TRUE(Admob().showBnNt("bn_menu", {.width = 320}, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
    // Taking the slot hides the banners of the other networks too, here myTarget's, but the native
    // must not hide itself on the way.
    EXPECT_EQ(Calls("mytarget.hideBanner()"), hides + 1);
    EXPECT_EQ(Calls("admob.hideBnNt()"), nativeHides);

    // A failure that comes while nothing loads is not reported, unlike a plain banner's.
    Step(kFramesForAnswers);
    const int reports = Logged("onAdLoadResult admob banner");
    Report(BannerNative, LoadFail, "bn_default");
    Step();
    EXPECT_EQ(Logged("onAdLoadResult admob banner"), reports);
    Report(Banner, LoadFail, "bn_default");
    Step();
    EXPECT_EQ(Logged("onAdLoadResult admob banner"), reports + 1);
}

// Clicks come on the plugin's thread, which must not touch the game's state.
TEST_F(AdmobBannersTest, ClicksFromThePluginsThreadAreReportedOnTheMainThread) {
    Only(Admob().dicPLCl, "cl_default,-1,ca-app-pub-6/1");
    Only(Admob().dicPLNativeCl, "cl_default,-1,ca-app-pub-8/1");
    // Looking up a placement notes the name that was asked for on the record that serves it. Thus
    // a click on "rect_default" is reported as "rect_menu". The native collapse has its own
    // lookup.
    Admob().getPlBanner("rect_menu", AdsBase::kRectBanner);
    Admob().getPlBanner("cl_menu", AdsBase::kCollapseBanner);
    Admob().getPlNtCl("cl_game");
    SDKManager::Instance->currPlacement = "bn_now";
    // The banners in the slot outlast the screen that asked for them, and report the current one.
    const std::tuple<PluginFormat, const char*, std::string> cases[] = {
        {Banner, "bn_default", "banner pl=bn_now"},
        {BannerNative, "bn_default", "banner_native pl=bn_now"},
        {RectBanner, "rect_default", "banner_rect pl=rect_menu"},
        {Collapsible, "cl_default", "banner_collapse pl=cl_menu"},
        {CollapsibleNative, "cl_default", "banner_collapse_native pl=cl_game"},
    };
    for (const auto& [format, key, report] : cases) {
        // The space at the end closes the placement's name, so a longer name cannot match.
        const std::string line = "onAdClickAd admob " + report + " ";
        // The join makes sure the event has been posted before the next check. If the line is not
        // there yet, it is because it waits for a frame and not because the thread is late.
        std::thread([&] { Report(format, Click, key); }).join();
        EXPECT_EQ(Logged(line), 0) << report;
        Step();
        EXPECT_EQ(Logged(line), 1) << report;
    }
}

// The plugin pays in billionths of the currency, whatever the name of its field says.
TEST_F(AdmobBannersTest, EachKindReportsItsRevenueAndImpression) {
    Only(Admob().dicPLBanner, "bn_default,-1,ca-app-pub-9/1");
    Only(Admob().dicPLRect, "rect_default,-1,ca-app-pub-9/2");
    Only(Admob().dicPLCl, "cl_default,-1,ca-app-pub-9/3");
    Only(Admob().dicPLBnNt, "bn_default,-1,ca-app-pub-9/4");
    Only(Admob().dicPLNativeCl, "cl_default,-1,ca-app-pub-9/5");
    // 0.0025 reaches the adapter as 2,500,000 billionths, and the impressions below have to show
    // 0.0025 again.
    Run("standin admob pays 0.0025");
    SDKManager::Instance->currPlacement = "bn_now";

    struct Case {
        std::function<void()> show;
        const char *paid, *counter, *impression;
    };
    const BannerLayout layout{.width = 320};
    // The native collapse reports its record's key, "cl_default", although it is shown as
    // "cl_menu". The rect and collapsible banners report the name they were shown under.
    const Case cases[] = {
        {[&] { Admob().showBanner("bn_menu", layout, false, {}); }, "typeAds=0,", "show_ads_bn_nm_0",
         "banner pl=bn_now id=ca-app-pub-9/1 net=admob va=0.0025"},
        {[&] { Admob().showRectBanner("rect_menu", layout, {}); }, "typeAds=2,", "show_ads_bn_rect_0",
         "banner_rect pl=rect_menu id=ca-app-pub-9/2 net=admob va=0.0025"},
        {[&] { Admob().showCollapseBanner("cl_menu", layout, {}); }, "typeAds=1,", "show_ads_bn_cl_0",
         "banner_collapse pl=cl_menu id=ca-app-pub-9/3 net=admob va=0.0025"},
        {[&] { Admob().showBnNt("bn_menu", layout, {}); }, "typeAds=12,", "show_ads_nt_bn",
         "banner_native pl=bn_now id=ca-app-pub-9/4 net=admob va=0.0025"},
        {[&] { Admob().showNtCl("cl_menu", layout, false, {}); }, "typeAds=12,", "show_ads_nt_cl",
         "banner_collapse_native pl=cl_default id=ca-app-pub-9/5 net=admob va=0.0025"},
    };
    for (const Case& each : cases) {
        const std::string impression = std::string("onAdImpresstion admob ") + each.impression;
        const std::string paid = std::string("logEventAdsPaidAdmob ") + each.paid;
        const std::string counter = std::string("backend.event(") + each.counter + ",";
        // Counted before each show because the two native kinds share "typeAds=12,". The last case
        // would otherwise count the payment of the one before it.
        const int paidBefore = Logged(paid), countedBefore = Calls(counter);
        each.show();
        ASSERT_TRUE(PlayUntil([&] { return Logged(impression) > 0; })) << impression;
        EXPECT_EQ(Logged(paid), paidBefore + 1) << impression;
        EXPECT_EQ(Calls(counter), countedBefore + 1) << impression;
    }
}

// Their timers wait for a banner to be really on screen, which this adapter never learns: so only the collapsible
// banner reloads by itself, and it never changes into a plain banner on a timer.
TEST_F(AdmobBannersTest, OnlyTheCollapsibleBannerReloadsOnItsTimer) {
    Only(Admob().dicPLBanner, "bn_default,-1,ca-app-pub-5/1");
    Only(Admob().dicPLRect, "rect_default,-1,ca-app-pub-5/2");
    Only(Admob().dicPLCl, "cl_default,-1,ca-app-pub-6/1");
    Ads().memPlacementBn = "bn_menu";
    Ads().memPlacementRect = "rect_menu";
    Ads().memPlacementCl = "cl_menu";
    // Gives "cl_menu" the rule 2, under which a close changes the banner into a plain one. With
    // the timer for that change also set, the unchanged hide count below means something.
    Ads().getCfAdsPlacement("cl_menu", 2);
    Config().timeAutoReloadBanner = Config().timeAutoReloadBannerCl = Config().timeChangeCl2Banner = 5;

    Admob().showBanner("bn_menu", {.width = 320}, false, listener);
    Admob().showRectBanner("rect_menu", {.width = 300}, listener);
    Admob().showCollapseBanner("cl_menu", {.width = 320}, listener);
    // Three banners share one listener, so the wait is for three answers. HearUntilLoaded() would
    // stop at the first.
    ASSERT_TRUE(PlayUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (States{AD_LOAD_OK, AD_LOAD_OK, AD_LOAD_OK}));
    const int plain = Calls("admob.loadBanner("), rect = Calls("admob.loadBannerRect("),
              collapsible = Calls("admob.loadBannerCl("), changes = Calls("admob.hideBannerCl()");
    // The two waits enclose the limit of 5 seconds: nothing at 4.8, one reload by 5.2.
    Play(4.8);
    EXPECT_EQ(Calls("admob.loadBannerCl("), collapsible);
    Play(0.4);
    EXPECT_EQ(Calls("admob.loadBannerCl("), collapsible + 1);
    // Twice the limit, so a timer of the plain or rect banner would have fired by now, and so
    // would the change to a plain banner.
    Play(10);
    EXPECT_EQ(Calls("admob.loadBanner("), plain);
    EXPECT_EQ(Calls("admob.loadBannerRect("), rect);
    EXPECT_EQ(Calls("admob.hideBannerCl()"), changes);

    // A limit of 4 s or less switches the timer off.
    Config().timeAutoReloadBannerCl = 4;
    const int reloaded = Calls("admob.loadBannerCl(");
    Play(10);
    EXPECT_EQ(Calls("admob.loadBannerCl("), reloaded);
}

// Tests of one collapsible banner whose openings and closings are posted by hand. ShowLoaded comes
// first, as it sets up the placement, its rule and the count that Reloaded() compares with.
class AdmobCollapsibleTest : public AdmobBannersTest {
protected:
    // A collapsible banner on screen, whose placement has this rule for a close, and whose reload timer runs.
    void ShowLoaded(int flagShow, AD_BANNER_POS pos = AD_BANNER_POS::TOP, const std::string& placement = "cl_menu") {
        Only(Admob().dicPLCl, "cl_default,-1,ca-app-pub-6/1");
        Ads().memPlacementCl = placement;
        // A negative flag leaves the manager without a rule for this placement, which is a case of
        // its own.
        if (flagShow >= 0) Ads().getCfAdsPlacement(placement, flagShow);
        Config().timeAutoReloadBannerCl = 5;
        Config().typeAutoReloadBannerCl = 0;
        Admob().showCollapseBanner(placement, {.pos = pos, .width = 300, .dxCenter = 0.25f}, listener);
        ASSERT_TRUE(HearUntilLoaded());
        // Taken once the first ad has loaded, so Reloaded() sees only the loads that come after
        // it.
        loads = Calls("admob.loadBannerCl(");
    }
    // Open and Close only queue their event, and it takes effect when the test plays on.
    void Open() { Report(Collapsible, Showed, "cl_default"); }
    void Close() { Report(Collapsible, Dismissed, "cl_default"); }
    bool Reloaded() const { return Calls("admob.loadBannerCl(") > loads; }
    int Expansions() const { return Calls("backend.event(show_ads_banner_cletr,"); }

    int loads = 0;
};

TEST_F(AdmobCollapsibleTest, AnOpenBannerHoldsItsReloadUntilTheLastExpansionCloses) {
    ShowLoaded(1);
    Play(3);
    Open();
    Open();
    // Nine seconds in all since the load, well past the limit of 5, yet no reload comes while the
    // banner is open.
    Play(6);
    EXPECT_FALSE(Reloaded());
    EXPECT_TRUE(Ads().isBannerClExpand);
    EXPECT_EQ(Expansions(), 2);
    // One of two openings is closed. The expanded mark goes at once, but the reload is still held
    // for the one that remains.
    Close();
    Play(6);
    EXPECT_FALSE(Reloaded());
    EXPECT_FALSE(Ads().isBannerClExpand);
    Close();
    // The count starts again at the last close. Had it gone on from the 3 seconds played before
    // the opening, the reload would have come after about 2.
    Play(4.8);
    EXPECT_FALSE(Reloaded());
    Play(0.4);
    EXPECT_TRUE(Reloaded());
}

// The plugin opens the banner on a click too; that opening counts for nothing until the next ad.
TEST_F(AdmobCollapsibleTest, AnExpansionAfterAClickIsNotCounted) {
    ShowLoaded(1);
    // The click has to come before the opening, for it is what makes the opening not count. The
    // timer then runs on and fires after 5 seconds, though the banner is marked as expanded.
    Report(Collapsible, Click, "cl_default");
    Open();
    Play(5.2);
    EXPECT_EQ(Expansions(), 0);
    EXPECT_TRUE(Reloaded());
    EXPECT_TRUE(Ads().isBannerClExpand);
}

// The manager remembers each banner that it is asked for.
TEST_F(AdmobCollapsibleTest, ACloseChangesTheBannerIntoAPlainOneWhenItsRuleSaysSo) {
    using enum AD_BANNER_POS;
    struct Case {
        int flagShow;  // -1: the manager has no rule for the placement
        AD_BANNER_POS pos;
        std::optional<AD_BANNER_POS> plainBanner;
    };
    // Rule 2 changes the banner and keeps its place, except that TOPDOWN becomes BOTTOM. With rule
    // 1 or no rule the close changes nothing.
    const Case cases[] = {{2, TOP, TOP}, {2, TOPDOWN, BOTTOM}, {1, TOP, {}}, {-1, TOP, {}}};
    for (const Case& each : cases) {
        // The index of the case, which works because `each` is a reference into the array. It
        // gives each case a placement name of its own, so the case without a rule cannot find one
        // left by an earlier round.
        const std::string which = std::to_string(&each - cases);
        ShowLoaded(each.flagShow, each.pos, "cl_case_" + which);
        Ads().hideBanner();
        // A place that none of the cases asks for, so it shows whether the manager was asked for a
        // banner at all.
        Ads().bnPos = CENTER;
        const int hides = Calls("admob.hideBannerCl()");
        Close();
        Step(kFramesForAnswers);
        EXPECT_EQ(Calls("admob.hideBannerCl()") - hides, each.plainBanner ? 1 : 0) << which;
        EXPECT_EQ(Ads().isShowBanner, each.plainBanner.has_value()) << which;
        EXPECT_EQ(Ads().bnPos, each.plainBanner.value_or(CENTER)) << which;
        if (each.plainBanner) {
            // The plain banner takes over the width and the offset that ShowLoaded gave the
            // collapsible one.
            EXPECT_EQ(Ads().bnWidth, 300) << which;
            EXPECT_EQ(Ads().bnDxCenter, 0.25f) << which;
        }
        // Where the close changed nothing, the collapsible banner is still up and would carry over
        // into the next round.
        Admob().hideCollapseBanner();
    }
}

// Each panel counts once while it is open, and the banner that the first pushed aside returns when the last closes.
TEST_F(AdmobBannersTest, TheBannerReturnsOnceTheLastNativeCollapseCloses) {
    Only(Admob().dicPLNativeCl, "cl_one,-1,ca-app-pub-8/1#cl_two,-1,ca-app-pub-8/2");
    // Shown through the manager, because it is the manager that has to remember the banner and
    // bring it back.
    Ads().showBanner({.placement = "bn_menu", .location = AD_BANNER_POS::TOP});
    Step(kFramesForAnswers);
    ASSERT_TRUE(Ads().isShowBanner);

    // The second report for "cl_one" adds nothing, so the three reports make a count of 2. A count
    // of 3 would never get back to 0 with two closes, and the banner would not return.
    Report(CollapsibleNative, Showed, "cl_one");
    Report(CollapsibleNative, Showed, "cl_one");
    Report(CollapsibleNative, Showed, "cl_two");
    Step();
    EXPECT_EQ(Ads().ntclCountShowing, 2);
    EXPECT_FALSE(Ads().isShowBanner);
    Report(CollapsibleNative, Dismissed, "cl_one");
    Step(kFramesForAnswers);
    EXPECT_EQ(Ads().ntclCountShowing, 1);
    EXPECT_FALSE(Ads().isShowBanner);
    Report(CollapsibleNative, Dismissed, "cl_two");
    Step(kFramesForAnswers);
    EXPECT_EQ(Ads().ntclCountShowing, 0);
    EXPECT_TRUE(Ads().isShowBanner);
    EXPECT_EQ(Ads().bnPos, AD_BANNER_POS::TOP);
}

// Starts from the plain fixture because its test passes a setting to Launch(), which the other
// fixture's SetUp has already called without one.
class AdmobNativeCollapseTest : public ServicesTest {};

TEST_F(AdmobNativeCollapseTest, APanelLoadsWhenAskedForAndTellsItsOpeningAndClosing) {
    Launch("set cf_placement_ntcl \"cl_default,-1,ca-app-pub-8/1\"");
    // The event outlives the test, and must not call it afterwards.
    const Referable listening;
    std::vector<std::pair<std::string, AD_State>> heard;
    AdsHelper::CB4BnCl.Add(listening, [&](const std::string& pl, AD_State state) { heard.emplace_back(pl, state); });
    AdsAdmobMy& admob = static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy);
    admob.showNtCl("cl_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, false, {});
    // The panel is asked to show before it has an ad. One call starts both the show and the load,
    // and the opening is heard later.
    EXPECT_EQ(Calls("admob.showNativeCl(cl_default"), 1);
    EXPECT_EQ(Calls("admob.loadNativeCl(cl_default, ca-app-pub-8/1"), 1);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }));
    // The event names the record's key, "cl_default", and not the "cl_menu" that was asked for.
    EXPECT_EQ(heard[0], std::pair(std::string("cl_default"), AD_SHOW));
    EXPECT_EQ(AdsHelper::Instance->ntclCountShowing, 1);

    // The close button cannot be tapped from the start, so the script waits for it before the tap.
    Run("until tappable @CloseAd\ntap @CloseAd");
    ASSERT_TRUE(PlayUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1].second, AD_CLOSE);
    EXPECT_EQ(AdsHelper::Instance->ntclCountShowing, 0);
}

}  // namespace

namespace {

// Each try of a rect starts its id's count of showing afresh, and an ad that comes while the rect is shown starts it
// from then. A failure is heard of only once the waterfall has stepped on to the next id.
TEST_F(AdmobBannersTest, ARectCountsItsShowingFromItsLoadAndStepsOnBeforeAFailureIsHeard) {
    Only(Admob().dicPLRect, "rect_default,-1,ca-app-pub-5/1;ca-app-pub-5/2");
    for (AdECPMItem& id : Admob().dicPLRect.at("rect_default")->adECPM.list) {
        // Left-over values that are neither 0 nor a real time, so the checks below can tell a
        // fresh start from a field that was not touched.
        id.timeShow = id.time4Count = id.countTimeShow = 5;
    }
    Run("standin admob nofill 1");
    EXPECT_FALSE(Admob().showRectBanner("rect_menu", {.width = 320}, listener));
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_OK});

    const std::vector<AdECPMItem>& ids = Admob().dicPLRect.at("rect_default")->adECPM.list;
    // The first id failed, and its zeros come from the try alone. The second one loaded while the
    // rect was shown, so its two times are the moment of loading and its count is 0.
    EXPECT_EQ(std::tuple(ids[0].timeShow, ids[0].time4Count, ids[0].countTimeShow), std::tuple(0, 0, 0));
    EXPECT_TRUE(ids[1].isLoaded);
    // The clock may have moved on a little between the load and this check, hence the 2 seconds of
    // room.
    EXPECT_NEAR(static_cast<double>(ids[1].timeShow), static_cast<double>(Clock::UnixSeconds()), 2);
    EXPECT_EQ(ids[1].time4Count, ids[1].timeShow);
    EXPECT_EQ(ids[1].countTimeShow, 0);

    const std::vector<std::string>& lines = session.LogLines();
    const auto at = [&](std::string_view part) {
        return std::ranges::find_if(lines, [part](const std::string& line) { return Contains(line, part); });
    };
    const auto failed = at("onAdLoadResult admob banner_rect pl=rect_menu id=ca-app-pub-5/1");
    const auto next = at("onAdLoad admob banner_rect pl=rect_menu id=ca-app-pub-5/2");
    // Both lines have to be found first: a missing one would give the end of the log, and the
    // comparison of places would mean nothing.
    ASSERT_NE(failed, lines.end());
    ASSERT_NE(next, lines.end());
    EXPECT_LT(next, failed);
}

}  // namespace
