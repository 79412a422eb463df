/*
 * Runs the ad manager's rewarded ads over networks whose fill and answers the tests set. SetUp
 * saves the step order before Start, so shows take turns between 3 and 6 with 0 behind them.
 * WatchLater first skips the five seconds the manager wants between two rewarded ads, then shows
 * and closes one, and the tests read the loads, events and states that followed.
 */
#include "ad_manager_fixture.h"

namespace {

class RewardedAdsTest : public AdManagerTest {
protected:
    void SetUp() override {
        Settings::SetText("cf_step_gift", "cir:3,6#re:0");
        Start();
        FillAll();
    }

    // Gives the network that showed it.
    std::string WatchLater() {
        Skip(5);
        EXPECT_EQ(ads->showGift("shop", 1, {}), kGiftShown);
        const std::string shown = Shows().at(0);
        Close(shown);
        return shown;
    }
};

TEST_F(RewardedAdsTest, TheWatchdogBarksAtALongAdWhoseRewardStillArrives) {
    EXPECT_EQ(ads->showGift("shop", 1, listener), kGiftShown);
    EXPECT_EQ(Net(3).placement, "gift_shop");
    EXPECT_EQ(Events(), (Texts{"show_ads_reward_call", "show_ads_reward", "show_ads_reward_3", "show_ads_total",
                               "show_ads_total_001"}));
    // No answer within about three seconds brings AD_SHOW_MISS_CB, but the late reward and close
    // still reach the listener. The second ad closes in time, so the same wait adds nothing.
    Play(3.1);
    Net(3).Report(AD_REWARD_OK);
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Heard(), (States{AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE}));

    Skip(5);
    ads->showGift("shop", 1, listener);
    Net(6).Report(AD_CLOSE);
    Play(3.1);
    EXPECT_EQ(Heard(), States{AD_CLOSE});
}

TEST_F(RewardedAdsTest, EachRefusalHasItsResult) {
    Skip(20);  // too late to load a second ad ahead
    WatchLater();
    Skip(4.9);
    EXPECT_EQ(ads->showGift("shop", 1, listener), kGiftNotReady);
    // 3 was shown last, so the turn has passed to 6 and the load starts there.
    EXPECT_EQ(Loads(), (Texts{"6:gift", "3:gift", "0:gift"}));

    Skip(0.2);
    Net(0).loaded = Net(3).loaded = Net(6).loaded = 0;
    Run("offline");
    EXPECT_EQ(ads->showGift("shop", 1, listener), kGiftNoFill);
    EXPECT_EQ(Events().back(), "show_ads_reward_fail_not_con");

    Config().maskAdsStatus = 3;
    EXPECT_EQ(ads->showGift("shop", 1, listener), kGiftDisabled);
    ads->loadGift4ThisTurn("shop", 1, listener);
    // The refusals are told by the return value alone: the listener heard none of the calls above.
    EXPECT_EQ(Heard(), States{});
}

TEST_F(RewardedAdsTest, AHighPriorityAdJumpsTheQueueWithoutRotatingIt) {
    // This fill lets 0 jump ahead only once statusLogicIron is 1, so 3 still goes first. After the
    // jump the turn is still 6's, as if 0 had not been shown.
    Net(0).loaded = 2;
    EXPECT_EQ(WatchLater(), "3:gift");
    ads->statusLogicIron = 1;
    EXPECT_EQ(WatchLater(), "0:gift");
    EXPECT_TRUE(Has(Events(), "show_ads_reward_0_high"));
    Net(0).loaded = 1;
    EXPECT_EQ(WatchLater(), "6:gift");
}

TEST_F(RewardedAdsTest, ALoadEndsAtAnyAnswerButAFailureOrAWait) {
    Skip(20);
    Net(3).loadAnswer = AD_LOAD_OK_WAIT;
    Net(6).loadAnswer = AD_LOAD_FROM_EXIST;
    ads->loadGift4ThisTurn("shop", 1, listener);
    // 3 answers that it waits, so 6 is asked. Its existing ad ends the load, and 0 is never asked.
    EXPECT_EQ(Loads(), (Texts{"3:gift", "6:gift"}));
    EXPECT_EQ(Heard(), States{AD_LOAD_OK});

    Net(3).loaded = Net(6).loaded = 0;
    EXPECT_TRUE(ads->isGift4Show("shop", true));
    EXPECT_FALSE(ads->isGift4Show("shop", false));
}

TEST_F(RewardedAdsTest, AdPointsAreReportedOncePerStep) {
    Texts reports;
    for (int watched = 0; watched < 8; ++watched) WatchLater();
    for (const std::string& event : Events()) {
        if (event.starts_with("SR_")) reports.push_back(event);
    }
    EXPECT_EQ(reports, (Texts{"SR_015", "SR_020"}));
}

TEST_F(RewardedAdsTest, AnInterstitialCountsTowardsTheFirstStep) {
    Skip(60);
    ASSERT_TRUE(ads->showFull("lose", 1));
    Close(Shows().at(0));
    for (int watched = 0; watched < 5; ++watched) {
        // Checked before each watch, so it covers the interstitial with none to four rewarded ads.
        // The fifth one reaches the step.
        EXPECT_FALSE(Has(Events(), "SR_015")) << watched;
        WatchLater();
    }
    EXPECT_TRUE(Has(Events(), "SR_015"));
}

}  // namespace
