// The AdMob adapter for interstitials with low floors, against the desktop's plugin.
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/services/services_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using States = std::vector<AD_State>;

// Runs the low-floor adapter inside a launched game; each test launches for itself, since one of
// them must set its ids beforehand.
class LowFloorTest : public ServicesTest {
protected:
    static AdsBase& Low() { return *AdsHelper::Instance->adsAdmobMyLower; }
    // Keeps the list's own order, so comparing the result also checks which id comes first. The
    // placement must exist, because at() throws otherwise.
    static Texts Ids(const std::string& name) {
        Texts ids;
        for (const AdECPMItem& item : Low().dicPLFull.at(name)->adECPM.list) ids.push_back(item.adsId);
        return ids;
    }
    // The build's own id, which every set-up puts last.
    static std::string BuiltInId() {
        // Takes what follows the last comma: "full_default,-1,x" gives "x". Without a comma, npos
        // + 1 wraps to 0 and the whole text is returned.
        const std::string item = AdIdsConfig::AdmobPlFullImg();
        return item.substr(item.rfind(',') + 1);
    }

    States heard;
    const AdCallBack listener = [this](AD_State state) { heard.push_back(state); };
};

TEST_F(LowFloorTest, TheBuiltInIdStaysLastAndTheSecondAdTwinFollowsUnlessNamed) {
    const std::string a = "ca-app-pub-1/1", b = "ca-app-pub-1/2", own = BuiltInId();
    Launch(Concat("set mem_ad_placement_low \"full_default,1,", a, ";", b, "\""));
    EXPECT_EQ(Ids("full_default"), (Texts{a, b, own}));
    EXPECT_EQ(Low().dicPLFull.at("full_default")->adECPM.idxHighPriority, -1);
    EXPECT_EQ(Ids("full_2_default"), (Texts{a, b, own}));

    // Marks the twin's second id as loaded. The next set-up names only one id, yet the lists must
    // keep b and this mark, which a list built afresh would lose.
    Low().dicPLFull.at("full_2_default")->adECPM.list[1].isLoaded = true;
    Low().initIdLow(Concat("full_default,-1,", a));
    EXPECT_EQ(Ids("full_default"), (Texts{a, b, own}));
    EXPECT_EQ(Ids("full_2_default"), (Texts{a, b, own}));
    EXPECT_TRUE(Low().dicPLFull.at("full_2_default")->adECPM.list[1].isLoaded);

    // Naming the twin itself puts the new id ahead of those it had and leaves full_default alone.
    Low().initIdLow("full_2_default,-1,ca-app-pub-1/9");
    EXPECT_EQ(Ids("full_2_default"), (Texts{"ca-app-pub-1/9", a, b, own}));
    EXPECT_EQ(Ids("full_default"), (Texts{a, b, own}));

    // The middle field is not a number here, and the set-up is expected to log the failure.
    Low().initIdLow("full_level,x,ca-app-pub-1/5");
    Run("expect log \"diror: ads full admobmyLow initFull ex=\"");
}

// Only interstitials: the rest fails at once.
TEST_F(LowFloorTest, BannersAndRewardedAdsFailAtOnce) {
    Launch();
    Low().loadBanner("bn_menu", listener);
    Low().loadGift("gift_shop", listener);
    EXPECT_EQ(heard, (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
    EXPECT_FALSE(Low().showBanner("bn_menu", {}, false, listener));
    EXPECT_FALSE(Low().showGift("gift_shop", 0, listener));
    EXPECT_EQ(Low().getGiftLoaded("gift_shop"), 0);
    // Both answers came inside the calls; these frames would expose a late second one.
    Step(kFramesForAnswers);
    EXPECT_EQ(heard.size(), 2u);
}

// A delayed show that the plugin turns down must still end, or its caller waits for ever.
TEST_F(LowFloorTest, ADelayedShowThatThePluginRefusesFails) {
    Launch();
    Low().loadFull("full_default", listener);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }));
    ASSERT_EQ(heard, States{AD_LOAD_OK});
    heard.clear();
    // The plugin lets its ad go behind the adapter's back.
    AdsAdmobMyLowBridge::Instance->clearCurrFull("full_default");
    // The show is still accepted, so the refusal can only arrive through the listener. At 0.3 s
    // the 0.5 s delay is still running and nothing is heard; at 0.7 s it has passed and the
    // failure is due.
    ASSERT_TRUE(Low().showFull("full_default", {.timeDelay = 0.5f}, listener));
    Play(0.3);
    EXPECT_EQ(heard, States{});
    Play(0.4);
    EXPECT_EQ(heard, States{AD_SHOW_FAIL});
}

}  // namespace
