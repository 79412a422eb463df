// The full-screen waterfall that every plugin adapter shares, driven through a plugin of the test's own.
#include <thread>

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads_networks/common/plugin_adapter.h"
#include "game/ads_networks/common/set_up.h"
#include "game/services/fir_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "support/game_test.h"

namespace {

using States = std::vector<AD_State>;
using Texts = std::vector<std::string>;
using enum PluginFormat;
using enum PluginEvent;

// What the plugin was asked, and whether it takes shows.
struct Plugin {
    // The kinds below append each id they are asked for, in order. Loads() takes the list and
    // leaves it empty, so a check covers only what was asked since the previous one.
    static inline Texts loads, cleared;
    static inline int shows = 0;
    // What the show callbacks answer. An attempt is counted in shows before this is returned, so a
    // refused show counts as well.
    static inline bool accepts = true;
    static inline PluginEvents events;
};

// An id is usable when it has more than two characters: "id-1" passes and "a" does not.
WaterfallRules Rules(bool isSilentWithoutIds) {
    return {.mediation = "test",
            .acceptsId = [](std::string_view id) { return id.size() > 2; },
            .isSilentWithoutIds = isSilentWithoutIds};
}
// They live as long as the process because TestAdapter::rules points at one of them, and a test
// tells which one by comparing addresses.
const WaterfallRules kAnswering = Rules(false), kSilent = Rules(true);

// The load callbacks only record the id, so an ad becomes ready only when a test posts Loaded. The
// entries differ: only the interstitial can be cleared, reports high priority and names a click
// event, and only the app-open ad has the brief delay. A test of one of these must use the
// matching format.
const FullScreenKind kKinds[] = {
    {
        .format = Interstitial,
        .load = [](auto&, auto& id) { Plugin::loads.push_back(id); },
        .show = [](auto&, auto&) { return ++Plugin::shows, Plugin::accepts; },
        .clear = [](auto& key) { Plugin::cleared.push_back(key); },
        .reportsHighPriority = true,
        .clickEvent = "test_click",
    },
    {
        .format = Rewarded,
        .load = [](auto&, auto& id) { Plugin::loads.push_back(id); },
        .show = [](auto&, auto&) { return ++Plugin::shows, Plugin::accepts; },
    },
    {
        .format = AppOpen,
        .load = [](auto&, auto& id) { Plugin::loads.push_back(id); },
        .show = [](auto&, auto&) { return ++Plugin::shows, Plugin::accepts; },
        .delay = FullScreenKind::Delay::Brief,
    },
};

class TestAdapter : public PluginAdapter {
public:
    // AdsOnCreate reads this pointer, so a test that wants other rules sets it before Start(); an
    // adapter that has been served does not look at it again here.
    static inline const WaterfallRules* rules = &kAnswering;

    std::string getname() override { return "test"; }

private:
    void AdsOnCreate() override { Serve(Plugin::events, *rules, kKinds); }
};

class WaterfallTest : public GameTest {
protected:
    // The plugin's record is the process's: each test begins with a plugin that has been asked nothing.
    void SetUp() override {
        TestAdapter::rules = &kAnswering;
        Plugin::loads.clear();
        Plugin::cleared.clear();
        Plugin::shows = 0;
        Plugin::accepts = true;
    }

    // Builds a fresh session and ads object, then gives all three default placements the same ids,
    // separated by semicolons. A test that calls this in a loop destroys the ads object at the end
    // of each round.
    void Start(const std::string& ids = "id-1;id-2;id-3") {
        Object& session = Object::CreateRoot("Session");
        session.SetActive(false);
        SDKManager::Instance = session.Add<SDKManager>();
        // The adapter gets its helper inside the template's builder, so the link exists before the
        // first Step.
        Template("Ads", [this](Object& root) {
            root.Add<AdsProcessCB>();
            ads = root.Add<AdsHelper>();
            adapter = root.Add<TestAdapter>();
            adapter->advhelper = ads;
        }).Instantiate();
        Step();
        SetOnlyPlacement(adapter->dicPLFull, AdsBase::PLFullDefault, ids);
        SetOnlyPlacement(adapter->dicPLGift, AdsBase::PLGiftDefault, ids);
        SetOnlyPlacement(adapter->dicPLOpenAd, AdsBase::PLOpenDefault, ids);
        // Cleared last, so that log entries made while starting are not taken for those of the
        // test.
        FIRhelper::listWaitLog.clear();
    }

    // As the plugin's thread would.
    static void Report(PluginFormat format, PluginEvent event, std::string id = "id-1") {
        // Only rewarded events go to the gift placement; the other formats get the full-screen
        // one. The app-open tests therefore post to "openad_default" themselves.
        const bool isGift = format == Rewarded;
        Plugin::events.Post(format, event, {.placement = isGift ? "gift_default" : "full_default", .adsId = id});
    }
    // Steps at once, so that the failure is handled and the next id is asked for before another
    // event is posted.
    void Fail(const std::string& id) {
        Report(Interstitial, LoadFail, id);
        Step();
    }
    // Steps first, so that events already posted reach the listener, then hands over the record
    // and empties it. A state is therefore returned by one call only.
    States Heard() {
        Step();
        return std::exchange(heard_, {});
    }
    static Texts Loads() { return std::exchange(Plugin::loads, {}); }

    Ref<AdsHelper> ads;
    Ref<TestAdapter> adapter;
    const AdCallBack listener = [this](AD_State state) { heard_.push_back(state); };

private:
    States heard_;
};

TEST_F(WaterfallTest, IdsAreTriedInOrderAndTheLastFailureAnswersASecondLater) {
    Start();
    adapter->loadFull("level_up", listener);
    Fail("id-1");
    Fail("id-2");
    Fail("id-3");
    EXPECT_EQ(Loads(), (Texts{"id-1", "id-2", "id-3"}));
    Play(0.8);
    EXPECT_EQ(Heard(), States{});
    Play(0.4);
    EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});
    EXPECT_EQ(Loads(), Texts{});
}

// With a single id, one failure already starts the wait. The second load begins during that wait,
// which runs out within the 1.5 seconds played. It must then neither call the first listener nor
// end the second load, which still has to accept its Loaded event.
TEST_F(WaterfallTest, AnOldRetryLeavesANewerLoadAlone) {
    Start("id-1");
    AdCallBack first = [](AD_State) { ADD_FAILURE() << "the first load was given up"; };
    adapter->loadFull("level_up", first);
    Fail("id-1");
    adapter->loadFull("level_up", listener);
    Play(1.5);
    EXPECT_EQ(Heard(), States{});
    EXPECT_EQ(Loads(), (Texts{"id-1", "id-1"}));
    Report(Interstitial, Loaded);
    EXPECT_EQ(Heard(), States{AD_LOAD_OK});
}

TEST_F(WaterfallTest, APlacementWithoutUsableIdsFailsOrEndsSilently) {
    for (const WaterfallRules* rules : {&kAnswering, &kSilent}) {
        TestAdapter::rules = rules;
        // All four ids are one character long, so acceptsId refuses each of them and the plugin is
        // not asked at all.
        Start("a;b;c;d");
        adapter->loadFull("level_up", listener);
        EXPECT_FALSE(adapter->getPlFull("level_up", false)->isLoading);
        EXPECT_EQ(Heard(), rules == &kAnswering ? States{AD_LOAD_FAIL} : States{});
        EXPECT_EQ(Loads(), Texts{});
        ads->object.DestroyNow();
    }
}

TEST_F(WaterfallTest, AShowReportsItsOutcomeOnceThroughTheQueue) {
    Start();
    adapter->loadFull("level_up", listener);
    Report(Interstitial, Loaded);
    EXPECT_EQ(Heard(), States{AD_LOAD_OK});
    EXPECT_EQ(adapter->getFullLoaded("level_up"), 1);

    ASSERT_TRUE(adapter->showFull("level_up", {}, listener));
    Report(Interstitial, Showed);
    Report(Interstitial, Dismissed);
    EXPECT_EQ(Heard(), (States{AD_SHOW, AD_CLOSE}));
    // The close uses the ad up: the count falls from 1 to 0, and another show is refused by its
    // return value, without a load in between.
    EXPECT_EQ(adapter->getFullLoaded("level_up"), 0);
    EXPECT_FALSE(adapter->showFull("level_up", {}, listener));
}

// A ready ad from a high-priority id is worth keeping: only others are given back, under the plugin's own key.
TEST_F(WaterfallTest, OnlyAnAdBelowTheHighPriorityIdsIsCleared) {
    // With 0 the first id, "id-1", counts as high priority, with -1 none does. The same Loaded
    // event then gives a count of 2 or 1.
    for (const int idxHighPriority : {-1, 0}) {
        Start();
        adapter->dicPLFull.at(AdsBase::PLFullDefault)->adECPM.idxHighPriority = idxHighPriority;
        adapter->loadFull("level_up", {});
        Report(Interstitial, Loaded);
        Step();
        const bool isHigh = idxHighPriority == 0;
        EXPECT_EQ(adapter->getFullLoaded("level_up"), isHigh ? 2 : 1);
        adapter->clearCurrFull("level_up");
        EXPECT_EQ(adapter->getFullLoaded("level_up"), isHigh ? 2 : 0);
        EXPECT_EQ(std::exchange(Plugin::cleared, {}), isHigh ? Texts{} : Texts{"full_default"});
        ads->object.DestroyNow();
    }
}

// An interstitial waits for the delay that is asked for, an app-open ad for a moment.
TEST_F(WaterfallTest, ADelayedShowThatThePluginRefusesFails) {
    for (const bool isAppOpen : {false, true}) {
        Start();
        if (isAppOpen) {
            adapter->loadOpenAd("resume", {});
            Plugin::events.Post(AppOpen, Loaded, {.placement = "openad_default", .adsId = "id-1"});
        } else {
            adapter->loadFull("level_up", {});
            Report(Interstitial, Loaded);
        }
        Step();
        // The show still returns true, because the plugin is asked only when the delay is over. By
        // then the refusal can reach the caller only as AD_SHOW_FAIL.
        Plugin::accepts = false;
        ASSERT_TRUE(isAppOpen ? adapter->showOpenAd("resume", {.isDelay = true}, listener)
                              : adapter->showFull("level_up", {.timeDelay = 0.5f}, listener));
        EXPECT_EQ(Plugin::shows, 0);
        Play(0.7);
        EXPECT_EQ(Plugin::shows, 1);
        EXPECT_EQ(Heard(), States{AD_SHOW_FAIL}) << isAppOpen;
        // Only SetUp resets the counter between tests, so each round of the loop has to do it
        // here.
        Plugin::shows = 0;
        ads->object.DestroyNow();
    }
}

// An app-open ad waits a moment when told to, and never for the delay that is asked for.
TEST_F(WaterfallTest, AnAppOpenAdWaitsOnlyWhenToldTo) {
    struct Case {
        FullShow show;
        double askedAfter;  // seconds, or -1 for at once
    };
    // With isDelay the plugin is not yet asked after 0.05 seconds but is after 0.15. A timeDelay
    // of 3 is not waited for: the plugin is asked within 0.1 seconds, though not inside the call.
    // Without either it is asked before showOpenAd returns.
    for (const Case& c : {Case{{.isDelay = true}, 0.1}, Case{{.timeDelay = 3}, 0}, Case{{}, -1}}) {
        Start();
        adapter->loadOpenAd("resume", {});
        Plugin::events.Post(AppOpen, Loaded, {.placement = "openad_default", .adsId = "id-1"});
        Step();
        ASSERT_TRUE(adapter->showOpenAd("resume", c.show, {}));
        EXPECT_EQ(Plugin::shows, c.askedAfter < 0 ? 1 : 0);
        if (c.askedAfter > 0) {
            Play(c.askedAfter - 0.05);
            EXPECT_EQ(Plugin::shows, 0);
        }
        Play(0.1);
        EXPECT_EQ(Plugin::shows, 1);
        Plugin::shows = 0;
        ads->object.DestroyNow();
    }
}

TEST_F(WaterfallTest, ARewardThatComesAfterTheCloseDoesNotPayForTheNextAd) {
    Start();
    // Plays one whole ad. The events after the show are posted together and handled in a single
    // Step, so the returned list also proves their order: the verdict on the reward comes before
    // the close.
    const auto watch = [this](bool earns) {
        adapter->loadGift("shop", {});
        Report(Rewarded, Loaded);
        Step();
        EXPECT_TRUE(adapter->showGift("shop", 0, listener));
        Report(Rewarded, Showed);
        if (earns) Report(Rewarded, Reward);
        Report(Rewarded, Dismissed);
        return Heard();
    };
    EXPECT_EQ(watch(true), (States{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
    EXPECT_EQ(watch(false), (States{AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}));

    adapter->loadGift("shop", {});
    Report(Rewarded, Loaded);
    Step();
    ASSERT_TRUE(adapter->showGift("shop", 0, listener));
    // No Showed was posted, so AD_SHOW is missing, yet the close still settles the reward as
    // failed.
    Report(Rewarded, Dismissed);
    Report(Rewarded, Reward);  // too late
    EXPECT_EQ(Heard(), (States{AD_REWARD_FAIL, AD_CLOSE}));
    // Had the late reward been kept, this ad, which earns nothing, would answer AD_REWARD_OK.
    EXPECT_EQ(watch(false), (States{AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}));
}

TEST_F(WaterfallTest, AClickFromThePluginsThreadIsHandledOnTheMainThread) {
    Start();
    std::thread plugin([] { Report(Interstitial, Click); });
    // After the join the event has surely been posted, so the empty log shows that the click waits
    // for the Step and is not merely late.
    plugin.join();
    EXPECT_TRUE(FIRhelper::listWaitLog.empty());
    Step();
    ASSERT_EQ(FIRhelper::listWaitLog.size(), 1u);
    EXPECT_EQ(FIRhelper::listWaitLog[0].nameevent, "test_click");
}

// The retry belongs to the placement that held "id-1" and must still answer its listener after
// that placement has left the dictionary. Only the load after it sees "id-9".
TEST_F(WaterfallTest, AQueuedRetryKeepsAReplacedPlacement) {
    Start("id-1");
    adapter->loadFull("level_up", listener);
    Fail("id-1");
    // Remote configuration replaces the placement while its retry waits.
    SetOnlyPlacement(adapter->dicPLFull, AdsBase::PLFullDefault, "id-9");
    Play(1.2);
    EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});
    adapter->loadFull("level_up", listener);
    EXPECT_EQ(Loads(), (Texts{"id-1", "id-9"}));
}

}  // namespace
