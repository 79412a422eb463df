/*
 * Checks which events, ad revenue and attribution data leave the game, by searching a record of
 * outgoing calls: Calls counts the entries holding a fragment and CallsWith lists them in order.
 * Launch brings the services up, optionally with remote values or with one service down, while
 * Begin leaves the waiting to the test. FIRhelper holds the event queue, thresholds and switches
 * as shared state, so the order of calls within a test matters. Some results go out only in a
 * later frame, which is why Step or Play often comes before the check.
 */
#include <thread>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/trackers/flag_manager.h"
#include "services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Analytics = ServicesTest;

// Events logged after Begin are queued until the backend answers, then sent after the login event.
// An event logged before Begin is lost, and a user property set too early is dropped rather than
// queued.
TEST_F(Analytics, EventsWaitForTheBackendAndFollowItsLogin) {
    FIRhelper::logEvent("t_before_creation");
    Begin();
    FIRhelper::logEvent("t_early", {{"count", int64_t{3}}});
    FIRhelper::setUserProperty("t_dropped", "x");
    EXPECT_EQ(Calls("backend.event"), 0);
    Step(kFramesForAnswers);
    FIRhelper::logEvent("t_late");
    FIRhelper::setUserProperty("t_kept", "x");

    EXPECT_THAT(CallsWith("backend.event").front(), HasSubstr("login"));
    EXPECT_THAT(CallsWith("backend.event(t_"),
                ElementsAre(HasSubstr(R"(t_early, {"count":"3"})"), HasSubstr("t_late")));
    EXPECT_EQ(Calls("engine.event(t_early"), 1);
    EXPECT_EQ(Calls("t_dropped"), 0);
    EXPECT_EQ(Calls("t_kept"), 1);
}

TEST_F(Analytics, AnEventFromAnotherThreadIsSentByTheMainOne) {
    Launch();
    std::thread([] { FIRhelper::logEvent("t_click"); }).join();
    // The thread has already been joined, so the event is logged by now. Zero calls shows that it
    // is waiting for the main thread's next frames.
    EXPECT_EQ(Calls("t_click"), 0);
    Step(2);
    EXPECT_EQ(Calls("backend.event(t_click"), 1);
}

TEST_F(Analytics, DiagnosticsNeedTheirSwitchAndReachOnlyTheBackend) {
    Launch();
    // The switch is still off, so this one is discarded and not kept for later. The single entry
    // expected at the end comes from the call after Fetch.
    FIRhelper::logEvent4CheckErr("t_check");
    Fetch("flag_log_4check_err", "101");
    FIRhelper::logEvent4CheckErr("t_check");
    EXPECT_THAT(CallsWith("t_check"), ElementsAre(HasSubstr("backend.event")));
}

TEST_F(Analytics, ALargeFirstImpressionPassesTheThresholdAndOneMilestone) {
    Launch();
    FIRhelper::checkGroupTier("us");
    FIRhelper::logEventAdsPaidAdmob(5, "unit", 1, "USD", 120'000'000);
    Step(2);
    // The raw amount counts billionths: 120'000'000 is reported as 0.12. That single impression is
    // already over the 0.1 threshold of the "us" group.
    EXPECT_EQ(Calls(R"(ad_impression, {"ad_platform":"admob","ad_source":"admob","ad_unit_name":"unit",)"
                    R"("ad_format":"gift","value":0.12,"currency":"USD"})"),
              1);
    EXPECT_THAT(CallsWith("Daily_Ads"), ElementsAre(HasSubstr("Revenue, "), HasSubstr("Revenue_1, ")));
    EXPECT_THAT(CallsWith("AdLTV"), ElementsAre(HasSubstr("backend.event(AdLTV_OnDay_Top50Peercent"),
                                                HasSubstr("attribution.event(AdLTV_OnDay_Top50Peercent")));

    // Another 0.08 brings the total to 0.20, which adds the next two milestones without repeating
    // the first.
    FIRhelper::logEventAdsPaidIron("unit", "Net", "name", "banner", 0.08, "us", "");
    Step(2);
    EXPECT_THAT(CallsWith("backend.event(AdLTV"), ElementsAre(HasSubstr("50"), HasSubstr("Top40"), HasSubstr("Top30")));
}

// The amounts are 0.002, 0.001 and 0.001, each from a different mediator. The sum of 0.003 is
// still too little, and 0.004 triggers the event.
TEST_F(Analytics, RevenueOfAllMediatorsAddsUpToTheThreshold) {
    Launch();
    FIRhelper::checkGroupTier("es");
    FIRhelper::logEventAdsPaidAdmob(0, "unit", 1, "USD", 2'000'000);
    FIRhelper::logEventAdsPaidMax("unit", "id", "Net", "open", 0.001, "", "");
    Step(2);
    EXPECT_EQ(Calls("Daily_Ads"), 0);
    FIRhelper::logEventAdsPaidIron("unit", "Net", "name", "banner", 0.001, "", "");
    Step(2);
    EXPECT_EQ(Calls(R"(Daily_Ads_Revenue_2, {"value":0.004)"), 1);
    for (const char* key : {"mem_paid_admob_ltv", "mem_paid_max_ltv", "mem_paid_iron_ltv"}) {
        // The default of -1 tells a sum that was written back as 0 from a key that was never
        // stored.
        EXPECT_EQ(Settings::GetFloat(key, -1), 0) << key;
    }
}

TEST_F(Analytics, GooglesMediatedRevenueIsAttributedTwiceAtTheReportedShare) {
    Launch(Remote("cf_per_post_adva", "50"));
    FIRhelper::logEventAdsPaidMax("t_unit", "id", "Google Bidding", "open", 0.01, "", "");
    // A share of 50 percent turns 0.01 into 0.005. The same revenue is recorded once under its
    // lowercased network name and once as googleadmob; with the switch below at 0 only one record
    // remains.
    EXPECT_THAT(CallsWith("t_unit"),
                ElementsAre(testing::AllOf(HasSubstr("google bidding"), HasSubstr("0.005")), HasSubstr("googleadmob")));
    FIRhelper::isLogAdmobRevenueAppsFlyerinMe = 0;
    FIRhelper::logEventAdsPaidMax("t_other", "id", "AdMob", "open", 0.01, "", "");
    EXPECT_EQ(Calls("t_other"), 1);
}

TEST_F(Analytics, WithoutABackendRevenueIsOnlyAttributed) {
    Launch("standin backend down");
    FIRhelper::logEventAdsPaidAdmob(4, "t_unit", 1, "USD", 120'000'000);
    Play(4);
    EXPECT_THAT(CallsWith("t_unit"), ElementsAre(HasSubstr("attribution.")));
    // Revenue the backend could not receive must not build up in the stored sum either.
    EXPECT_EQ(Settings::GetFloat("mem_tcpa_ltv_top"), 0);
}

TEST_F(Analytics, ARemoteThresholdHoldsOverTheCountrysGroup) {
    Launch();
    for (const auto& [country, threshold] : {std::pair{"us", 0.1f}, {"", 0.1f}, {"pl", 0.004f}, {"vn", 0.001f}}) {
        FIRhelper::checkGroupTier(country);
        EXPECT_EQ(FIRhelper::ValueDailyAdRevenew, threshold) << country;
    }
    FIRhelper::parThresholdTroas("1,2");
    // A list with too few values or an unreadable one is rejected as a whole, so the three tiers
    // keep their earlier values.
    FIRhelper::parThresholdTroas("x,2,3");
    EXPECT_THAT(FIRhelper::TroasTier, ElementsAre(0.1f, 0.004f, 0.001f));

    // The remote number counts ten-thousandths, so 25 becomes 0.0025 and wins over the 0.1 of the
    // "us" group.
    Fetch("cf_threshold_troas", "25");
    FIRhelper::checkGroupTier("us");
    EXPECT_EQ(FIRhelper::ValueDailyAdRevenew, 0.0025f);
}

TEST_F(Analytics, OnlyANewSourceOrCampaignIsReported) {
    Launch("standin attribution down");
    auto& attribution = *AppsFlyerHelperScript::Instance;
    const auto conversion = R"({"media_source":"Facebook Ads","campaign":"A campaign with a rather long name"})";
    attribution.onConversionDataSuccess(conversion);
    attribution.onConversionDataSuccess(conversion);
    EXPECT_TRUE(attribution.checkSameSource("fb"));
    EXPECT_FALSE(attribution.checkSameSource("ir"));

    attribution.onConversionDataSuccess(R"({"media_source":"xyz"})");
    // Names are lowercased. The source gets underscores for its blanks, while the campaign keeps
    // them and is cut after 25 characters. The repeated conversion adds nothing.
    EXPECT_THAT(CallsWith("backend.event(af_"),
                ElementsAre(HasSubstr("af_source_facebook_ads,"), HasSubstr("af_cam_a campaign with a rather ,")));

    // Entries are separated by semicolons and pair a short code with a piece of a source name:
    // "xyz" contains "yz", so x1 matches. An entry with nothing after its comma must be ignored,
    // since an empty piece would match every source.
    attribution.mapNewMediaSource("x1,yz;bad;y1,");
    EXPECT_TRUE(attribution.checkSameSource("x1"));
    EXPECT_FALSE(attribution.checkSameSource("y1"));
}

TEST_F(Analytics, TheTestConversionActsLikeARealOne) {
    Launch("standin attribution down");
    auto& attribution = *AppsFlyerHelperScript::Instance;
    attribution.Start(attribution.test4Editor());
    Play(0.1);
    EXPECT_TRUE(attribution.isGetData && attribution.checkSameSource("apl"));
}

TEST(EventLogPayload, IsEscapedAndKeepsTheBlankAfterEachKey) {
    // Quotes inside keys and values are escaped, so the value x","y stays one string instead of
    // ending early. The blank belongs to the key and sits inside its quotes.
    EXPECT_EQ(AppsFlyerHelperScript::EventLogPayload({{"a\"", "x\",\"y"}, {"b", "2"}}),
              R"({"a\" ":"x\",\"y","b ":"2"})");
}

TEST_F(GameTest, EveryListedFlagIsPackaged) {
    const FlagManager& flags = FlagManager::Instance();
    for (const std::string_view code : FlagManager::kCodes) EXPECT_TRUE(flags.getFlagSprite(code, "")) << code;
    // An unknown first code falls back to the second, and the result is null only when neither is
    // known.
    EXPECT_TRUE(flags.getFlagTexture("zz", "us"));
    EXPECT_FALSE(flags.getFlagTexture("zz", "yy"));
    EXPECT_TRUE(flags.hasFlag(flags.getRanDomFlagSuport()));
}

}  // namespace
