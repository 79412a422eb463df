/*
 * Drives the ad manager's interstitials against fake networks and checks what the player would
 * see, what the caller hears and what analytics receives. A test first stores a step list and
 * starts the manager, then asks for ads and reads the logs of shows, loads, events and states. Log
 * entries read as network and format, so "3:full" is network 3 asked for an interstitial. Reading
 * a log also empties it, so each read covers what happened since the last one, and a bare read
 * just discards. Time passes only through the fixture's helpers, which keeps the gaps between ads
 * exact.
 */
#include "ad_manager_fixture.h"
#include "engine/scene/frame.h"
#include "game/ads/manager/step_codes.h"

namespace {

class InterstitialsTest : public AdManagerTest {
protected:
    void StartWith(const std::string& steps) {
        // The list must be in the settings before Start, so that the manager finds it when it
        // comes up. Changes made later through Config() act on the running manager instead.
        Settings::SetText("cf_step_full", steps);
        Start();
        FillAll();
    }

    // Asks for one, closes it, and gives what was tried.
    std::string Watch(int level = 1, const std::string& placement = "lose") {
        // A refused request can leave nothing in the log, so back() is read only after a true
        // answer. The last entry is the ad on screen and the ones before it were tried and turned
        // down, so "6:full 0:full" means 6 declined and 0 was closed.
        const bool isShown = ads->showFull(placement, level, listener);
        const Texts tried = Shows();
        if (isShown) Close(tried.back());
        return Join(tried, " ");
    }
    std::string WatchLater(int level = 1) {
        // Thirty seconds is the built-in gap between interstitials (30000 ms), so the gap is never
        // the reason for a refusal here.
        Skip(30);
        return Watch(level);
    }
};

TEST_F(InterstitialsTest, AShowIsCountedReportedAndRelayed) {
    StartWith("cir:3#re:0");
    ASSERT_TRUE(ads->showFull("lose", 1, listener, {.isWaitAd = true}));
    EXPECT_EQ(Net(3).placement, "full_lose");
    EXPECT_EQ(Net(3).show.timeDelay, 1);
    // The waiting object covers the time between the request and the network's AD_SHOW, which
    // takes it away again.
    EXPECT_TRUE(ads->obWaitAd->IsActive());
    EXPECT_EQ(Events(), (Texts{"show_ads_full_call", "show_ads_total", "show_ads_full", "show_ads_full_3",
                               "show_ads_total_001"}));
    EXPECT_EQ(Settings::GetInt("mem_ads_count_showFull"), 199);

    Net(3).Report(AD_SHOW);
    EXPECT_FALSE(ads->obWaitAd->IsActive());
    EXPECT_EQ(ads->count4AdShowing, 1);
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Heard(), (States{AD_SHOW, AD_CLOSE}));
    EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(InterstitialsTest, EachCodeShowsItsFormatAndSendsItsEvent) {
    StartWith("cir:3#re:");
    // Each row gives a step code, the log entry it must lead to and the ending of its event name.
    // For example, code 62 asks network 6 for a rewarded ad and sends show_ads_full_rwrw6.
    const std::tuple<int, const char*, const char*> cases[] = {
        {20, "0:icon", "nt"},    {22, "0:multi", "mnt"},  {24, "0:rwinter", "rwinter0"},
        {25, "0:rwrw", "rwrw0"}, {30, "3:gift", "rwrw3"}, {60, "60:native", "nt6"},
        {62, "6:gift", "rwrw6"}, {71, "1:native", "nt1"}, {10, "10:full", "10"},
    };
    for (const auto& [code, shown, suffix] : cases) {
        Config().fullStepShowCircle = {code};
        EXPECT_EQ(WatchLater(), shown);
        EXPECT_TRUE(Has(Events(), Concat("show_ads_full_", suffix))) << code;
    }
    // Only the rewarded formats are counted: codes 24, 25, 30 and 62 make four, while the native
    // and plain ones add nothing.
    EXPECT_EQ(Settings::GetInt("mem_num_fullrw"), 4);
}

TEST_F(InterstitialsTest, TheCircleRotatesPastEveryNetworkThatWasTried) {
    StartWith("cir:3,6,0#re:10");
    EXPECT_EQ(Watch(), "3:full");
    // The circle now starts at 6, which declines, so 0 shows. Both were tried, so the next request
    // starts at 3 and not at 0.
    Net(6).accepts = false;
    EXPECT_EQ(WatchLater(), "6:full 0:full");
    EXPECT_EQ(WatchLater(), "3:full");
    // The turn is at 6 again, which still declines. Networks 0 and 3 have nothing loaded and are
    // passed over without an entry, so the fallback code 10 gets the show.
    Net(0).loaded = Net(3).loaded = 0;
    EXPECT_EQ(WatchLater(), "6:full 10:full");
}

TEST_F(InterstitialsTest, AShorterLevelListStartsAtItsBeginning) {
    StartWith("cir:3,6,0,8#re:");
    // Levels 10 to 19, both ends included, get a list of their own, but the position in the circle
    // is shared with the general list. Level 10 uses position 0, then level 1 uses 1 and 2, which
    // are 6 and 0. Position 3 lies outside the two entries of 8,6, so level 19 starts again at 8;
    // taking the remainder would have given 6.
    Config().parserFullStepLevelShow("10;19;cir:8,6");
    EXPECT_EQ(WatchLater(10), "8:full");
    EXPECT_EQ(WatchLater(1), "6:full");
    EXPECT_EQ(WatchLater(1), "0:full");
    EXPECT_EQ(WatchLater(19), "8:full");
    EXPECT_EQ(WatchLater(19), "6:full");
}

TEST_F(InterstitialsTest, TheGapCountsFromTheCloseAndALighterAdMayFillIt) {
    StartWith("cir:3#re:");
    ads->showFull("lose");
    Skip(20);
    EXPECT_FALSE(ads->showFull("splash"));  // still on screen
    Close(Shows().back());
    Skip(20);
    // Forty seconds have passed since the show but only twenty since the close, so the 30-second
    // gap still holds. The refused request starts a load all the same, ready for the next one.
    EXPECT_EQ(Watch(), "");
    EXPECT_TRUE(Has(Loads(), "3:full"));

    // With its own gap of 15 seconds the lighter ad is allowed at 20. It does not restart the gap
    // of the full one, which is due ten seconds later, 30 after the first close.
    Config().fullImgDeltatime = 15000;
    EXPECT_EQ(Watch(), "0:icon");
    Skip(10);
    EXPECT_EQ(Watch(), "3:full");
    // Coming back to the game has a shorter gap: refused right after a close, allowed 5.1 seconds
    // later.
    EXPECT_EQ(Watch(1, "resume"), "");
    Skip(5.1);
    EXPECT_EQ(Watch(1, "resume"), "3:full");
}

TEST_F(InterstitialsTest, RulesRefuseWithoutCallingBack) {
    StartWith("cir:3#re:");
    // The copy restores the settings after each row, so that each refusal comes from one rule
    // alone.
    const ObjectAdsCf usual = Config();
    const std::pair<int ObjectAdsCf::*, int> bars[] = {{&ObjectAdsCf::fullLevelStart, 2},
                                                       {&ObjectAdsCf::fullSessionStart, 2},
                                                       {&ObjectAdsCf::fullTimeStart, 60000},
                                                       {&ObjectAdsCf::maskAdsStatus, 5}};
    for (const auto& [field, value] : bars) {
        Config().*field = value;
        EXPECT_EQ(Watch(), "") << value;
        Config() = usual;
    }
    EXPECT_FALSE(ads->showFull("lose", 1, listener, {.typeShowOnPlaying = FullOptions::kDuringPlay}));
    // The placement is looked up with "full_" in front. Flag 0 bars it, while flag 3 lets it show
    // but from network 10, although the circle names 3.
    ads->parserConfigAdsPlacement(R"({"full_a": {"flag": 0}, "full_b": {"flag": 3}})");
    EXPECT_EQ(Watch(1, "a"), "");
    // A refusal is told by the returned false alone. A caller that waits for its callback without
    // looking at the result would wait forever.
    EXPECT_EQ(Heard(), States{});
    EXPECT_EQ(Watch(1, "b"), "10:full");

    // From level 1 to 5 only each third request shows. WatchLater rules out the time gap as the
    // cause of the first two refusals.
    Config().parserIntervalnumoverShow("1,5,3", true);
    for (const char* shown : {"", "", "3:full"}) EXPECT_EQ(WatchLater(5), shown);
}

TEST_F(InterstitialsTest, AnAnswerInsideTheShowLeavesNothingOnScreen) {
    StartWith("cir:6,3#re:");
    Net(6).accepts = false;
    // The networks answer from within the show call, before showFull has returned. The result is
    // still true, because a network took the request, and the caller hears one failure although
    // two networks were tried.
    Net(6).showAnswer = Net(3).showAnswer = AD_SHOW_FAIL;
    EXPECT_TRUE(ads->showFull("lose", 1, listener));
    EXPECT_EQ(Heard(), States{AD_SHOW_FAIL});
    EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(InterstitialsTest, TheCallerMayBeGoneOrAskAgainFromItsCallback) {
    StartWith("cir:3#re:");
    Object& screen = Object::CreateRoot("Screen");
    // Bind ties the listener to the screen, so a destroyed screen hears nothing. The manager's own
    // count must fall even then, or the closed ad would seem to be still on screen.
    ads->showFull("lose", 1, Bind(screen, listener));
    screen.DestroyNow();
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Heard(), States{});
    EXPECT_EQ(ads->count4AdShowing, 0);

    const FullOptions atOnce{.isCheckDeltaTime = false};
    auto token = std::make_shared<int>();
    // The callback becomes the only owner of the token, so the weak pointer tells whether the
    // callback still exists. Asking again from inside it gives the manager a new callback; if that
    // destroyed the running one, its captures would be gone in mid-call and the token would have
    // expired.
    const std::weak_ptr<int> captured = token;
    const auto askAgain = [&](AD_State) {
        EXPECT_TRUE(ads->showFull("win", 1, listener, atOnce));
        EXPECT_FALSE(captured.expired());
    };
    ads->showFull(
        "lose", 1, [askAgain, token = std::move(token)](AD_State state) { askAgain(state); }, atOnce);
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Net(3).placement, "full_win");
}

TEST_F(InterstitialsTest, ACloseLostInTheBackgroundIsMadeUp) {
    StartWith("cir:3,20#re:");
    ads->showFull("lose", 1, listener);
    Frame::SetPaused(true);
    // The watch may be polled more than once for the same lost close, but the caller must hear a
    // single AD_CLOSE.
    ads->waitStatusAdsCloseErr();
    ads->waitStatusAdsCloseErr();
    EXPECT_EQ(Heard(), States{AD_CLOSE});

    Skip(30);
    EXPECT_TRUE(ads->showFull("lose", 1, listener));
    EXPECT_EQ(ads->statuschekAdsFullCloseErr, AdsHelper::kWatchIdle);  // a native ad
}

TEST_F(InterstitialsTest, RewardedFormatsComeFirstWithinTheirLimits) {
    StartWith("cir:3#re:");
    // The numbers are type, shows per session, shows in total, two starting times and the gap,
    // with the times in seconds. At 61 the rewarded ad is too early, at 91 it shows, and at 121
    // its gap of 100 is not over. After two rewarded shows, of either type, the session's limit
    // sends the last request back to 3:full.
    Config().parserFullRw("3,2,5,90,90,100");
    Skip(61);
    ads->loadFull4ThisTurn("lose");
    EXPECT_EQ(Loads(), (Texts{"3:full", "0:rwrw", "0:rwinter"}));
    EXPECT_EQ(Watch(), "3:full");
    EXPECT_EQ(WatchLater(), "0:rwrw");
    EXPECT_EQ(WatchLater(), "3:full");
    Config().fullRwType = 4;
    Skip(100);
    EXPECT_EQ(Watch(), "3:gift");
    Skip(100);
    EXPECT_EQ(Watch(), "3:full");
}

// ---- Loading

TEST_F(InterstitialsTest, LoadsFollowTheNextShowsOrderAndAnswerOnce) {
    StartWith("cir:3,6,22#re:0");
    // Watch uses up code 3, so the load order starts at 6, goes on with 22 (0:multi) and 3, and
    // ends with the fallback 0. As each load fails, the walk reaches the end before the caller
    // gets its one failure.
    Skip(20);  // too late to load a second ad ahead
    Watch();
    Heard();
    ads->loadFull4ThisTurn("lose", 1, {}, listener);
    EXPECT_EQ(Loads(), (Texts{"6:full", "0:multi", "3:full", "0:full"}));
    EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});

    // Without a preset answer network 6 stays silent until the test calls its callback. It then
    // answers twice and network 0 succeeds as well, yet the caller hears one AD_LOAD_OK and
    // nothing after 0:multi is loaded.
    Net(6).loadAnswer.reset();
    Net(0).loadAnswer = AD_LOAD_OK;
    ads->loadFull4ThisTurn("lose", 1, {}, listener);
    Call(Net(6).loadCb, AD_LOAD_OK_WAIT);
    Call(Net(6).loadCb, AD_LOAD_OK);
    EXPECT_EQ(Loads(), (Texts{"6:full", "0:multi"}));
    EXPECT_EQ(Heard(), States{AD_LOAD_OK});
}

TEST_F(InterstitialsTest, SplashAndFixedLoadsLeaveTheListsAlone) {
    StartWith("cir:3#re:");
    const std::tuple<const char*, FullLoadOptions, int, const char*> cases[] = {
        {"lose", {.typeImg = 1}, 0, "0:icon"},
        {"lose", {.typeImg = 3}, 0, "0:icon 10:full"},
        {"splash", {.isSplash = true}, 21, "10:full"},
        {"splash", {.isSplash = true}, 4, "10:full 3:full 0:icon"},
        {"resume", {}, 0, "3:full 0:icon"},
    };
    Skip(20);  // too late to load a second ad ahead
    // The fourth value goes to isNewlogFirtOpen and tells the two splash rows apart: with the same
    // options 21 loads one ad, and 4 loads three.
    for (const auto& [placement, options, mode, loads] : cases) {
        ads->isNewlogFirtOpen = mode;
        ads->loadFull4ThisTurn(placement, 1, options);
        EXPECT_EQ(Join(Loads(), " "), loads);
    }
}

TEST_F(InterstitialsTest, LoadsBeginHalfwayToTheFirstShow) {
    StartWith("cir:3#re:");
    Config().fullTimeStart = 60000;
    Net(3).loadAnswer = AD_LOAD_OK;
    // With a first show at 60 seconds, loading opens at 30: the request at 16 fails at once, the
    // one at 32 goes through. The ad is then ready, but showing it is still barred.
    for (const AD_State answer : {AD_LOAD_FAIL, AD_LOAD_OK}) {
        Skip(16);
        ads->loadFull4ThisTurn("lose", 1, {}, listener);
        EXPECT_EQ(Heard(), States{answer});
    }
    EXPECT_TRUE(ads->isFull4Show("lose"));
    EXPECT_FALSE(ads->checkFullWillShow("lose", false, 1, false, true));
}

// ---- The second ad

class SecondAdsTest : public InterstitialsTest {
protected:
    void SetUp() override {
        // By default the second ad waits for an hour of play. Zero lifts that, and must be stored
        // before the start.
        Settings::SetInt("cf_full2Sessiontime", 0);
        StartWith("cir:3#re:");
    }
};

TEST_F(SecondAdsTest, TheRequestEndsWithItsLastAd) {
    ads->showFull("lose", 1, listener);
    EXPECT_EQ(Shows(), (Texts{"3:full", "0:icon"}));
    EXPECT_EQ(Net(0).placement, "full_2_lose");
    EXPECT_EQ(Net(0).show.timeNtDl, 2000);
    EXPECT_TRUE(Has(Events(), "show_ads_full2_nt"));

    // The two ads count as one showing from the first to the last close. The first ad's close is
    // held back, and the second's states arrive as AD_SHOW2 and AD_CLOSE2, without its reward
    // failure.
    for (const int network : {3, 0}) {
        EXPECT_EQ(ads->count4AdShowing, 1);
        for (const AD_State state : {AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}) Net(network).Report(state);
    }
    EXPECT_EQ(Heard(), (States{AD_SHOW, AD_REWARD_FAIL, AD_SHOW2, AD_CLOSE2}));
    EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(SecondAdsTest, WithoutOneTheFirstAdStillKeepsOthersOut) {
    Net(0).loaded = Net(10).loaded = Net(60).loaded = 0;
    ads->showFull("lose", 1, listener);
    // The built-in list for the second ad is 20, then 60, 61, 21 and 10, which gives the five
    // entries after 3:full. The first two of them are tried once more at the end.
    EXPECT_EQ(Join(Shows(), " "), "3:full 0:icon 60:native 60:open 0:open 10:full 0:icon 60:native");
    EXPECT_EQ(Join(Loads(), " "), "0:icon 60:native 60:open 0:open 10:full");
    EXPECT_EQ(ads->showGift("shop", 1, {}), kGiftOtherAdShowing);
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Heard(), States{AD_CLOSE});
}

TEST_F(SecondAdsTest, TheTypeSaysWhatItFollowsAndWhen) {
    // After an interstitial and after a rewarded ad: 1 right behind it, 2 at its close.
    const int moments[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 2}};
    for (int type = 0; type < std::ssize(moments); ++type) {
        for (const bool isGift : {false, true}) {
            Config().full2TypeShow = type;
            Skip(60);
            isGift ? void(ads->showGift("lose", 1, listener)) : void(ads->showFull("lose", 1, listener));
            const bool isBehind = Shows().size() == 2;
            Net(3).Report(AD_CLOSE);
            // Reading the log empties it, so this second read finds only an ad that came with the
            // close. A second ad at both moments would add up to 3, which no row allows.
            const int moment = isBehind + 2 * !Shows().empty();
            if (moment > 0) Net(0).Report(AD_CLOSE);
            EXPECT_EQ(moment, moments[type][isGift]) << type << " " << isGift;
            EXPECT_EQ(Heard(), States{moment > 0 ? AD_CLOSE2 : AD_CLOSE});
        }
    }
}

TEST_F(SecondAdsTest, AdMobDoesNotComeRightBehindItsOwnFamily) {
    // Code 10 is AdMob. After "Google Ads" it is skipped and code 70 gives 1:native; after
    // "Pangle" it may show.
    Config().parSerStepFull2("cir:10#re:70");
    for (const auto& [first, second] : {std::pair{"Google Ads", "1:native"}, {"Pangle", "10:full"}}) {
        Net(3).netName = first;
        Skip(60);
        ads->showFull("lose");
        EXPECT_EQ(Shows(), (Texts{"3:full", second}));
        // The head start outlasts the 0.1 s that an app-open ad waits by itself.
        EXPECT_FLOAT_EQ(Net(3).show.timeDelay, 0.25f);
    }
}

TEST_F(SecondAdsTest, RefusalsAreExplainedToAnalytics) {
    FIRhelper::flagLog4CheckErr = FIRhelper::kLogDiagnostics;
    const ObjectAdsCf usual = Config();
    const std::tuple<int ObjectAdsCf::*, int, const char*> cases[] = {
        {&ObjectAdsCf::fullFlagFor2vscl, 6, "0True3_6"}, {&ObjectAdsCf::full2LevelStart, 5, "32_5_1"},
        {&ObjectAdsCf::full2CountFull, 9, "34_2_9"},     {&ObjectAdsCf::full2Sessiontime, 999000, "36"},
        {&ObjectAdsCf::full2Numover, 200, "4_200"},
    };
    // The first ad shows each time; only the second is refused. The event carries the rule and its
    // numbers, as in 32_5_1 for a start at level 5 asked for at level 1. The 2 in 34_2_9 agrees
    // with the two interstitials of the rows before, so the order of the rows matters.
    for (const auto& [field, value, reason] : cases) {
        Config().*field = value;
        EXPECT_EQ(WatchLater(), "3:full");
        EXPECT_TRUE(Has(Events(), Concat("check_full_2_f", reason))) << reason;
        Config() = usual;
    }
}

TEST(NetworkFamilyTest, TheFirstAdsNetworkNamesTheFamily) {
    // Names match in either order through their aliases, but a mere beginning such as "m" is not
    // enough for "max", and a blank name belongs to no family.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"AppLovin", "max", true},     {"max", "AppLovin", true},
        {"fb", "Meta Audience", true}, {"admob", "Google AdMob", true},
        {"admob", "Pangle", false},    {"m", "max", false},
        {"admob", "", false},          {"", "admob", false},
        {"Vungle", "liftoff", true},
    };
    for (const auto& [second, first, isSame] : cases) {
        EXPECT_EQ(ad_network::checkAdShowIsSame(second, first), isSame) << second << " after " << first;
    }
}

}  // namespace
