// AdMob's banner kinds against the desktop's plugin.
#include "base/clock.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/services/services_fixture.h"

namespace {

using States = std::vector<AD_State>;

class AdmobBannersTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        // The manager's own banners stay out of the way.
        AdsHelper::Instance->hideBanner();
        AdsHelper::Instance->hideBannerRect();
        Step(kFramesForAnswers);
    }

    static AdsAdmobMy& Admob() { return static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy); }
    bool HearUntilLoaded() {
        return PlayUntil([&] { return !heard.empty() && heard.back() != AD_SHOW; });
    }

    States heard;
    const AdCallBack listener = [this](AD_State state) { heard.push_back(state); };
};

TEST_F(AdmobBannersTest, PlainAndRectBannersTreatAMissingPlacementApart) {
    Admob().dicPLBanner.clear();
    Admob().dicPLRect.clear();
    Admob().loadBanner("bn_menu", listener);
    Step(kFramesForAnswers);
    EXPECT_EQ(heard, States{});
    Admob().loadRectBanner("rect_menu", listener);
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
}

TEST_F(AdmobBannersTest, ALoadedPlainBannerWaitsWhileARectBannerLoadsAgain) {
    for (const bool isRect : {false, true}) {
        const std::string call = isRect ? "admob.loadBannerRect(" : "admob.loadBanner(";
        const auto load = [&] {
            if (isRect) {
                Admob().loadRectBanner("rect_menu", listener);
            } else {
                Admob().loadBanner("bn_menu", listener);
            }
        };
        heard.clear();
        load();
        ASSERT_TRUE(HearUntilLoaded());
        EXPECT_EQ(heard, States{AD_LOAD_OK});
        const int loads = Calls(call);
        load();
        Step(kFramesForAnswers);
        EXPECT_EQ(Calls(call) - loads, isRect ? 1 : 0) << call;
    }
}

TEST_F(AdmobBannersTest, AShownBannerThatHasLoadedShowsAtOnceAfterAHide) {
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
    Run("standin admob nofill 1");
    Admob().showBanner("bn_menu", {.width = 320}, false, listener);
    ASSERT_TRUE(HearUntilLoaded());
    EXPECT_EQ(heard, States{AD_LOAD_OK});
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/2"), 1);

    Clock::Advance(TimeSpan::FromSeconds(61));
    heard.clear();
    EXPECT_TRUE(Admob().showBanner("bn_menu", {.width = 320}, false, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
    EXPECT_TRUE(Admob().getPlBanner("bn_menu", AdsBase::kPlainBanner)->isLoading);
    const int first = Calls("admob.loadBanner(bn_default, ca-app-pub-5/1");
    Play(0.05);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/1"), first);
    Play(0.1);
    EXPECT_EQ(Calls("admob.loadBanner(bn_default, ca-app-pub-5/1"), first + 1);
}

TEST_F(AdmobBannersTest, AHighPriorityBannerStopsAfterItsHighIds) {
    Admob().dicPLBanner.clear();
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
    EXPECT_EQ(Calls("admob.showBannerCl(cl_default"), 1);
    ASSERT_TRUE(PlayUntil([&] { return Calls("admob.showBanner(") > plain; }));
}

class AdmobNativeCollapseTest : public ServicesTest {};

TEST_F(AdmobNativeCollapseTest, APanelLoadsWhenAskedForAndTellsItsOpeningAndClosing) {
    Launch("set cf_placement_ntcl \"cl_default,-1,ca-app-pub-8/1\"");
    std::vector<std::pair<std::string, AD_State>> heard;
    AdsHelper::CB4BnCl.Add(Owner::Forever(),
                           [&](const std::string& pl, AD_State state) { heard.emplace_back(pl, state); });
    AdsAdmobMy& admob = static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy);
    admob.showNtCl("cl_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, false, {});
    EXPECT_EQ(Calls("admob.showNativeCl(cl_default"), 1);
    EXPECT_EQ(Calls("admob.loadNativeCl(cl_default, ca-app-pub-8/1"), 1);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0], std::pair(std::string("cl_default"), AD_SHOW));
    EXPECT_EQ(AdsHelper::Instance->ntclCountShowing, 1);

    Run("until tappable @CloseAd\ntap @CloseAd");
    ASSERT_TRUE(PlayUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1].second, AD_CLOSE);
    EXPECT_EQ(AdsHelper::Instance->ntclCountShowing, 0);
}

}  // namespace
