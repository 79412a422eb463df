// What the device says to the ad layer by messages: app-open reports, consent, tracking, and the return to the game.

#include "game/ads/game_ads_helper_bridge.h"

#include "ad_manager_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/startup/device/game_helper.h"

namespace {

class BridgeTest : public AdManagerTest {
protected:
    // The settings come before Start and allow app-open ads from the first launch and at any level
    // from 0, so these rules do not get in the way of the tests.
    void SetUp() override {
        Settings::SetInt("cf_open_ad_showat", 1);
        Settings::SetInt("mem_gl_count_play", 1);
        Settings::SetInt("cf_open_ad_level_show", 0);
        Start();
        // This name appears as "pl=resume" in the expected logs and becomes "full_resume" when an
        // interstitial is shown.
        SDKManager::Instance->currPlacement = "resume";
        bridge = Object::CreateRoot("Device").Add<GameAdsHelperBridge>();
        // Lets the bridge rename its object from "Device" to "GameAdsHelperBridge". Say finds it
        // by that name, so no message would arrive earlier.
        Step();
    }

    // Delivered as the device does, and given the frames that queued handlers wait for.
    void Say(std::string_view method, std::string text = "") {
        Scene::Send("GameAdsHelperBridge", method, std::move(text));
        Step(2);
    }

    Ref<GameAdsHelperBridge> bridge;
};

TEST_F(BridgeTest, AppOpenReportsNeedTheirFields) {
    Say("onLoadResultOpenAd", "id;net;1");
    Say("onLoadResultOpenAd", "id;net;0");
    Run(R"(expect log "onAdLoadResult admob openAd pl=resume id=id net=net loadResult=True"
           expect log "onAdLoadResult admob openAd pl=resume id=id net=net loadResult=False"
           forget)");
    // A load report needs three fields and a paid event five. With one missing, the report is
    // dropped without a log line or event.
    Say("onLoadResultOpenAd", "id;net");
    Say("onOpenAdPaidEvent", "id;net;3;USD");
    Run(R"(expect no log "onAdLoadResult"
           expect no log "onAdImpresstion")");
    EXPECT_EQ(Events(), Texts{});

    // All five fields are there, so the report counts; the unreadable "x" and "lots" are taken as
    // 0.
    Say("onOpenAdPaidEvent", "id;net;x;USD;lots");
    // A click may come with the id alone, and the network is then logged as empty.
    Say("onClickedOpenNative", "id");
    Say("onLoadOpenAd");
    Run(R"(expect log "logEventAdsPaidAdmob typeAds=10, adunitId=id, precisionType=0, currencyCode=USD valueMicros=0"
           expect log "onAdImpresstion admob openAd pl=resume id=id net=net va=0"
           expect log "onAdClickAd admob openAd pl=resume net="
           expect log "onAdLoad admob openAd pl=resume id=")");
    EXPECT_EQ(Events(), (Texts{"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"}));
}

TEST_F(BridgeTest, TheTrackingAnswerIsKeptAndStartsTheAdsWhateverItSays) {
    for (const auto& [answer, stored] : {std::pair{"3", 1}, {"2", -1}, {"", 7}}) {
        // Set anew each round so that an untouched value shows: "3" stores 1, "2" stores -1, and
        // an empty answer leaves the 7.
        Settings::SetInt("user_allow_track_ads", 7);
        Say("requestIDFACallBack", answer);
        EXPECT_EQ(Settings::GetInt("user_allow_track_ads"), stored) << answer;
    }
    // The networks start once, however often they are asked.
    EXPECT_EQ(Net(3).starts, 1);
}

TEST_F(BridgeTest, ConsentNewsReachesTheSubscribersAndIsRemembered) {
    std::vector<std::pair<int, std::string>> news;
    // Subscribers get a state and a text: 0 for the form being shown, 1 for its answer. The last
    // entry, 0 with "0", comes from the static call without any message from the device.
    GameAdsHelperBridge::CBRequestGDPR.Add(bridge,
                                           [&](int state, const std::string& text) { news.emplace_back(state, text); });
    Say("AndroidCBOnShowCMP", "shown");
    EXPECT_EQ(Settings::GetInt("mem_show_CMP"), 1);
    Say("iOSCBCMP", "answer");
    GameAdsHelperBridge::gameOnNotShowCMP();
    EXPECT_EQ(news, (std::vector<std::pair<int, std::string>>{{0, "shown"}, {1, "answer"}, {0, "0"}}));
}

TEST_F(BridgeTest, ALaterBridgeLeavesTheFirstInCharge) {
    Object& later = Object::CreateRoot("Spare");
    later.Add<GameAdsHelperBridge>();
    Step();
    EXPECT_EQ(GameAdsHelperBridge::Instance, bridge);
    // Messages find the bridge by its object's name, so the spare one must not take it over.
    EXPECT_EQ(later.name, "Spare");
    EXPECT_EQ(bridge->object.name, "GameAdsHelperBridge");
}

TEST_F(BridgeTest, AReturnsInterstitialHoldsTheGameUntilItEnds) {
    // The fake is loaded but gives no answer to the show, so the ad stays open until the test
    // reports its end.
    Net(3).loaded = 1;
    Say("showOpenAd");
    ASSERT_EQ(Shows(), Texts{"3:full"});
    EXPECT_EQ(Net(3).placement, "full_resume");
    EXPECT_EQ(Time::Scale(), 0);
    // Marks that the ad layer holds the time scale; it goes back to 0 together with the scale's
    // return to 1.
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 1);

    // Nothing opens over it.
    Say("showOpenAd");
    EXPECT_EQ(Shows(), Texts{});
    // The report that the ad is on screen must not release the game; only the close does.
    Net(3).Report(AD_SHOW);
    EXPECT_EQ(Time::Scale(), 0);
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 0);
}

TEST_F(BridgeTest, AnAdLeftOpenInTheBackgroundIsClosedSoonAfterTheReturn) {
    Net(3).loaded = 1;
    ASSERT_TRUE(ads->showFull("menu", 5, listener));
    // Set by hand to stand for an ad that was open when the game went into the background.
    ads->statuschekAdsFullCloseErr = AdsHelper::kWatchInBackground;
    Say("gameIsBecomeActive");
    // Nothing is heard after 1.5 seconds, and the close has come by 2.5. The fake reports nothing,
    // so this close comes from the manager.
    Play(1.5);
    EXPECT_EQ(Heard(), States{});
    Play(1);
    EXPECT_EQ(Heard(), States{AD_CLOSE});
    Run(R"(expect log "diror: ads GameAdsHelperBridge gameIsBecomeActive=2")");

    // A return without a manager must end in a log line, not in a failure.
    ads->object.DestroyNow();
    Say("gameIsBecomeActive");
    Run(R"(expect log "gameIsBecomeActive AdsHelper null")");
}

TEST_F(BridgeTest, WithNothingToShowTheDeviceMayBeAskedForItsOwnAd) {
    Ref<GameHelper> device = Object::CreateRoot("Helper").Add<GameHelper>();
    Step();
    // No network has anything loaded, so the interstitial fails for both types. Only type 3 then
    // asks the device.
    for (const int type : {1, 3}) {
        Config().OpenAdShowtype = type;
        // Clears the calls of the previous round, which would otherwise count in this one.
        Run("forget");
        Say("showOpenAd");
        Run(type == 3 ? R"(expect call "showAppOpenAd")" : R"(expect no call "showAppOpenAd")");
    }

    // A return that the game has asked to skip shows nothing, and allows the next one.
    Net(3).loaded = 1;
    // Works once: the skipped return sets it back to true, so the next message shows the ad.
    device->isAlowShowOpen = false;
    Say("showOpenAd");
    EXPECT_EQ(Shows(), Texts{});
    EXPECT_TRUE(device->isAlowShowOpen);
    Say("showOpenAd");
    EXPECT_EQ(Shows(), Texts{"3:full"});
}

}  // namespace
