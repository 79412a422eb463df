/*
 * Checks banner requests: waiting for the networks, rotation among them, fallback after failures,
 * and the choice between collapsible and plain banners. The step text names networks to rotate
 * through after "cir:" and those tried afterwards after "re:". Most tests begin with StartWith,
 * which also reports the networks as ready; without that report a plain banner request is held
 * back.
 */
#include "ad_manager_fixture.h"

namespace {

class BannersTest : public AdManagerTest {
protected:
    void StartWith(const std::string& steps) {
        // Stored before Start, which reads it.
        Settings::SetText("cf_step_banner", steps);
        Start();
        ads->onAdsInitSuc();
    }

    // What is shown for a collapsible request at this level.
    std::string Collapsible(int level) {
        ads->showBanner({.placement = "menu", .flagCollapse = BannerRequest::kCollapsible, .lvShow = level});
        return Join(Shows(), " ");
    }
};

TEST_F(BannersTest, TheLastRequestWaitsSevenSecondsAtMostButARectDoesNot) {
    Start();
    Net(0).loadAnswer = AD_LOAD_OK;
    ads->showBannerRect({.placement = "splash"});
    EXPECT_EQ(Shows(), Texts{"0:rect"});
    ads->showBanner({.placement = "first"});
    // Replaces the request for "first", so only one banner appears. It comes between 6.8 and 7.2
    // seconds, and the plain banner turns the "cl_" prefix into "bn_".
    ads->showBanner({.placement = "cl_menu", .location = AD_BANNER_POS::TOP});
    Play(6.8);
    EXPECT_EQ(Shows(), Texts{});
    Play(0.4);
    EXPECT_EQ(Shows(), Texts{"0:banner"});
    EXPECT_EQ(Net(0).placement, "bn_menu");
    EXPECT_EQ(Net(0).layout.pos, AD_BANNER_POS::TOP);
}

TEST_F(BannersTest, NetworksTakeTurnsAndFailuresWalkOnToTheEnd) {
    StartWith("cir:3,8#re:20,0");
    Net(3).loadAnswer = AD_LOAD_OK;
    ads->showBanner();
    EXPECT_EQ(Shows(), Texts{"3:banner"});

    Net(3).loadAnswer = AD_LOAD_FAIL;
    ads->showBanner();
    // The turn has passed to 8, so the walk starts there, goes round to 3 and then through the
    // "re:" part, where 20 gives 0:bnnt. One error event is sent at the end.
    EXPECT_EQ(Shows(), (Texts{"8:banner", "3:banner", "0:bnnt", "0:banner"}));
    EXPECT_EQ(Events(), Texts{"ErrShowBanner"});

    // Leaves the request open, so its failure arrives after the banner was hidden. The walk must
    // then not go on to another network.
    Net(8).loadAnswer.reset();
    ads->showBanner();
    ads->hideBanner();
    Net(8).Report(AD_LOAD_FAIL);
    EXPECT_EQ(Shows(), Texts{"8:banner"});
}

TEST_F(BannersTest, AFailedBannerIsAskedForAgainUntilOneHasLoaded) {
    StartWith("cir:3#re:");
    ads->showBanner();
    ads->onBannerLoadFail(3);
    Shows();
    Play(20.5);
    EXPECT_EQ(Shows(), Texts{"3:banner"});
    // The failed banner is destroyed when it is asked for again.
    EXPECT_EQ(Net(3).destroys, 1);

    ads->onBannerLoadOk(3);
    ads->onBannerLoadFail(3);
    // Long enough for two more tries, had the load not ended them.
    Play(41);
    EXPECT_EQ(Shows(), Texts{});
}

TEST_F(BannersTest, OldDevicesGetNone) {
    StartWith("cir:3");
    Settings::SetInt("android_build_ver_show_bn", 99);
    ads->showBanner();
    EXPECT_EQ(Shows(), Texts{});
}

TEST_F(BannersTest, ANativeCollapsibleAdLoadsTheNextBannerWithoutTakingItsTurn) {
    StartWith("cir:3,8#re:");
    Net(0).loaded = 1;
    Net(8).loadAnswer = AD_LOAD_OK;
    EXPECT_EQ(Collapsible(1), "0:ntcl");
    // The preload goes through 3, which fails, to 8, which succeeds, before the next native
    // collapsible ad is loaded.
    EXPECT_EQ(Loads(), (Texts{"3:banner", "8:banner", "0:ntcl"}));
    EXPECT_EQ(Net(0).placement, "cl_menu");
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 1);

    Net(3).loadAnswer = AD_LOAD_OK;
    ads->showBanner();
    ads->prebannerwhenCloseNtCl();
    ads->showBanner();
    // Both shows start at 3, although 8 answered the preload.
    EXPECT_EQ(Shows(), (Texts{"3:banner", "3:banner"}));
}

// Screens hide their banner and keep a native collapsible ad; a purchase takes both.
TEST_F(BannersTest, OnlyAFullHideTakesTheNativeCollapsibleAdDown) {
    StartWith("cir:3#re:");
    Net(0).loaded = 1;
    EXPECT_EQ(Collapsible(1), "0:ntcl");
    const int before = Net(0).collapsibleHides;
    ads->hideBanner(0, true);
    EXPECT_EQ(Net(0).collapsibleHides, before);
    ads->hideBanner(0, false);
    EXPECT_EQ(Net(0).collapsibleHides, before + 1);
    AdsHelper::setRemoveAds(1);
    EXPECT_EQ(Net(0).collapsibleHides, before + 2);
}

TEST_F(BannersTest, APlainBannerStandsInWheneverTheCollapsibleOneIsNotDue) {
    StartWith("cir:3#re:");
    // Without the native form, network 0 shows its "cl" banner instead.
    ads->useNativeCollapse = 0;
    Net(0).loaded = 1;
    Net(0).loadAnswer = Net(3).loadAnswer = AD_LOAD_OK;
    ads->parserConfigAdsPlacement(R"({"cl_menu": {"flag": 1, "lv": 2, "num": 1, "del_time": 60}})");
    const struct {
        int level, secondsLater;
        const char* shown;
    } steps[] = {{1, 0, "3:banner"}, {2, 0, "0:cl"},      {2, 30, "3:banner"},
                 {2, 30, "0:cl"},    {2, 60, "3:banner"}, {3, 0, "0:cl"}};
    // Level 1 is below the rule's level 2. At level 2 the first request is due, 30 seconds later
    // it is too soon, and at 60 it is due again. After another 60 the count for this level is used
    // up, until level 3 starts afresh.
    for (const auto& [level, secondsLater, shown] : steps) {
        Skip(secondsLater);
        EXPECT_EQ(Collapsible(level), shown) << level << " " << secondsLater;
    }

    // The large count and zero delay lift those two limits, so only the interval decides. At level
    // 4 the third request gets the collapsible banner; at level 5 the next one does at once.
    ads->parserConfigAdsPlacement(R"({"cl_menu": {"num": 99, "del_time": 0, "apply_interval": 1}})");
    Config().parserIntervalnumoverShow("1,5,3", false);
    for (const char* shown : {"3:banner", "3:banner", "0:cl"}) EXPECT_EQ(Collapsible(4), shown);
    EXPECT_EQ(Collapsible(5), "0:cl");

    Net(0).Report(AD_LOAD_FAIL);
    // A repeated failure must not bring a second plain banner.
    Net(0).Report(AD_LOAD_FAIL);
    EXPECT_EQ(Shows(), Texts{"3:banner"});
}

}  // namespace
