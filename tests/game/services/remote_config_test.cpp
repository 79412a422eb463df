/*
 * Checks how fetched configuration values reach the settings and what they set off: update
 * prompts, ads, push topics and permission requests. Remote yields script lines that set a value
 * on the simulated server, to be run before or at the launch, while Fetch delivers one to a game
 * already running. The tests then read the settings, the log or the helper's state.
 */
#include "base/clock.h"
#include "game/ads/ads_helper.h"
#include "services_fixture.h"

namespace {

using RemoteConfig = ServicesTest;

TEST_F(RemoteConfig, EmptyValuesAndATurnedOffRequestKeepWhatIsStored) {
    Launch("set cf_lv_checkcon 7\n" + Remote("cf_lv_checkcon", "") + Remote("LvShowRate", ",1,") +
           Remote("level_show_request_IDFA_iOS", "0") + Remote("delay_step_native_ads", "9"));
    // The earlier "0" turned the request off, and the later 5 must not turn it on again. The empty
    // value likewise leaves the 7 alone.
    Fetch("level_show_request_IDFA_iOS", "5");
    EXPECT_EQ(Settings::GetInt("cf_lv_checkcon"), 7);
    EXPECT_EQ(Settings::GetInt("lv_show_request_idfa", -1), 0);
    EXPECT_EQ(Settings::GetText("mem_lv_showrate"), ",1,");
    EXPECT_EQ(Settings::GetInt("DelayStepNativeAds"), 9);
}

TEST_F(RemoteConfig, ValuesAreReadDirectlyOnlyOnceFetched) {
    // Begin does not wait for the answers, so the first read gives the caller's default of 1.
    // After the frames the text "12" reads as a whole number or a fraction, by the type of the
    // default.
    Begin(Remote("t_number", "12"));
    EXPECT_EQ(FIRhelper::FirConfigGet("t_number", int64_t{1}), 1);
    Step(kFramesForAnswers);
    EXPECT_EQ(FIRhelper::FirConfigGet("t_number", int64_t{1}), 12);
    EXPECT_EQ(FIRhelper::FirConfigGet("t_number", 1.5), 12.0);
    EXPECT_EQ(FIRhelper::FirConfigGet("t_missing", "none"), "none");
}

TEST_F(RemoteConfig, DefaultBoardsKeepOnlyUsableLinks) {
    Launch(Remote("adcanvas_df_v1_android", R"({"6x5":[{"img":"a","link":""},{"img":"b","link":"http://b.c/d"}]})"));
    // Entries are joined by "#", and a link follows its picture after ";". The empty link of a
    // leaves neither link nor ";".
    EXPECT_EQ(Settings::GetText("adcanvas_v1_6x5"), "a#b;http://b.c/d");
}

TEST_F(RemoteConfig, ABadUpdateDescriptionEndsThePassAndStoresNothing) {
    Launch();
    int passes = 0;
    FIRhelper::CBGetconfig.Add(FIRhelper::Instance, [&] { ++passes; });
    Run(Remote("cf_per_post_iap", "10"));
    // An array, an object without a version, and a day that is not a number. Each ends the pass
    // before its end is announced, so even the valid cf_per_post_iap is not stored.
    for (const char* description : {"[1]", R"({"status":1})", R"({"status":1,"version":40,"day":"soon"})"}) {
        Run("forget");
        Fetch("cf_game_update_android", description);
        Run(R"(expect log "diror: fir ex=")");
    }
    Run("expect no setting update_status\nexpect no setting cf_per_post_iap");
    EXPECT_EQ(passes, 0);

    // An empty description counts as none, and the pass completes.
    Fetch("cf_game_update_android", "");
    EXPECT_EQ(passes, 1);
}

TEST_F(RemoteConfig, AForcedUpdateWaitsOutItsDays) {
    Launch(Remote("cf_game_update_android", R"({"status":2,"version":39,"day":3})"));
    // With a wait of 3 days, the checks on days 0, 1 and 2 show nothing and the one on day 3
    // brings up the update.
    for (int day = 0; day <= 3; ++day) {
        FIRhelper::Instance->checkUpdate();
        EXPECT_EQ(static_cast<bool>(SDKManager::Instance->updateGameController), day == 3);
        Clock::Advance(TimeSpan::FromDays(1));
    }
}

TEST_F(RemoteConfig, InTheRegionWithoutAdsTheManagerStaysAndRefuses) {
    Launch(R"(device country "cn")");
    Play(61);
    ASSERT_TRUE(AdsHelper::Instance);
    EXPECT_TRUE(AdsHelper::Instance->isDisableAds(AdsHelper::kBanner));
    // The request is turned down through its return value, and the callback must not run at all.
    EXPECT_NE(AdsHelper::Instance->showGift("shop", kAnyAdLevel, [](AD_State) { ADD_FAILURE(); }), kGiftShown);
}

TEST_F(RemoteConfig, ThePushTokenIsKeptAndTheTopicFollowsItsSwitch) {
    Launch("set is_enable_push_notification 0");
    EXPECT_EQ(FIRhelper::Instance->gcm_id, desktop::StandIns::Get().install.pushToken);
    EXPECT_EQ(Settings::GetText("get_gcm_id"), FIRhelper::Instance->gcm_id);
    Run(R"(expect log "Unsubscribed from notifications"
           standin push "hello"
           wait 0.1)");
}

// A device that never grants the permission and notes the day of every request. The test moves day
// along with the clock.
struct UnwillingPlayer : platform::Device {
    std::string UniqueId() override { return ""; }
    std::string Secret() override { return ""; }
    bool IsNetworkReachable() override { return true; }
    bool HasPermission(std::string_view) override { return false; }
    void RequestPermission(std::string_view) override { askedOnDays.push_back(day); }
    void OpenLink(std::string_view) override {}

    int day = 0;
    std::vector<int> askedOnDays;
};

TEST_F(RemoteConfig, ThePermissionIsAskedForEverMoreRarely) {
    // Android asks for the notification permission from API level 33 on, so at 31 not even a count
    // is stored.
    Launch("device apiLevel 31");
    Run("expect no setting mem_count_req_noti\ndevice apiLevel 33");
    UnwillingPlayer player;
    for (; player.day <= 15; ++player.day) {
        FIRhelper::requestPermissionNoti();
        Clock::Advance(TimeSpan::FromDays(1));
    }
    // The gaps between requests are 1, 2, 2, 5 and 5 days.
    EXPECT_THAT(player.askedOnDays, testing::ElementsAre(0, 1, 3, 5, 10, 15));
}

}  // namespace
