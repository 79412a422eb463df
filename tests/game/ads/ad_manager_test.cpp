/*
 * Runs the ad manager against fake networks to check how it starts them, picks them from step
 * lists, applies placement rules and campaign variants, and decides to show no ads. Each test that
 * needs the manager writes the stored settings first and then calls Start, which reads them.
 * Requests land in logs shared by the fakes; reading a log empties it, so a check covers what
 * happened since the previous one. Play runs frames, while Skip moves only the wall clock, so
 * timed rules that are checked in frames need a Play after a Skip.
 */
#include "ad_manager_fixture.h"
#include "base/json.h"

namespace {

using Codes = std::vector<int>;

TEST_F(AdManagerTest, StartsTheNetworksOnceAndSpreadsTheFirstLoads) {
    Start();
    ads->isFullLoadStart = ads->isGiftLoadStart = true;
    ads->isNewlogFirtOpen = 2;
    // The fakes refuse loads by default; a success here keeps the search from moving on to further
    // networks.
    Net(3).loadAnswer = AD_LOAD_OK;
    ads->initAds();
    // The counter runs from the creation of the fake, so a start that had already happened during
    // Start would make it 2.
    EXPECT_EQ(Net(3).starts, 1);

    Play(2);
    // Nothing may load in the first 2 seconds. The interstitial follows by 2.5 and the gift by
    // 4.5, so that they do not load together.
    EXPECT_EQ(Loads(), Texts{});
    Play(0.5);
    EXPECT_EQ(Loads().at(0), "3:full");
    EXPECT_EQ(Net(3).placement, "full_splash");
    Play(2);
    EXPECT_EQ(Loads().at(0), "3:gift");
    EXPECT_EQ(Net(3).placement, "gift_default");
}

TEST_F(AdManagerTest, StepCodesResolveToEnabledAdapters) {
    Start();
    // Several codes can lead to one adapter: 0, 21 and 25 all give network 0, while 61 gives 60
    // and 62 gives 6.
    for (const auto& [code, network] :
         {std::pair{0, 0}, {21, 0}, {25, 0}, {30, 3}, {61, 60}, {62, 6}, {71, 1}, {10, 10}}) {
        EXPECT_EQ(ads->getAdsFromId(code), &Net(network)) << code;
    }
    EXPECT_EQ(ads->getAdsFromId(5), nullptr);
    Net(0).isEnable = false;
    // Unknown codes and codes of a disabled network both give null, so callers have to expect it.
    EXPECT_EQ(ads->getAdsFromId(22), nullptr);
}

TEST_F(AdManagerTest, ListsKeepOnlyCodesThatTheirFormatCanUse) {
    Start();
    // Network 8 is off, which is why 8 is missing from all three results.
    Net(8).isEnable = false;
    // The part after "cir:" fills the circle list and the part after "re:" the other one. All
    // three parsers get the same text, so the differences below come from the formats alone.
    const std::string steps = "cir:21,3,8,22,30,61,62,70,9,60#re:10,25,5";
    Config().parSerStepFull(steps);
    Config().parSerStepFull2(steps);
    Config().parSerStepGift(steps);
    Apply();
    // The order of the text is kept. Codes 21 and 61 are dropped here but stay in the second full
    // list, and gifts keep just 3 and 60.
    EXPECT_EQ(Config().fullStepShowCircle, (Codes{3, 22, 70, 60}));
    EXPECT_EQ(Config().fullStepShowRe, (Codes{10, 25}));
    EXPECT_EQ(Config().full2StepShowCircle, (Codes{21, 3, 61, 70, 60}));
    EXPECT_EQ(Config().giftStepShowCircle, (Codes{3, 60}));

    // Filtering 8 out leaves both lists empty. The first one then falls back to 3 and 6, while the
    // second stays empty.
    Config().fullStepShowCircle = Config().full2StepShowCircle = {8};
    Apply();
    EXPECT_EQ(Config().fullStepShowCircle, (Codes{3, 6}));
    EXPECT_EQ(Config().full2StepShowCircle, Codes{});
    Net(3).isEnable = Net(6).isEnable = false;
    Apply();
    // With 3 and 6 off as well, the fallback comes down to 0, so this list does not end up empty.
    EXPECT_EQ(Config().fullStepShowCircle, Codes{0});
}

TEST_F(AdManagerTest, OnlyTheFirstNameOfARuleOverwritesAnOldOne) {
    Start();
    EXPECT_EQ(ads->getCfAdsPlacement("full_chooseage", -1)->flagShow, 3);  // packaged
    // A second argument of -1 asks without creating: an unknown name gives null. With 0 a record
    // with that flagShow is made and kept, so the later lookup with 1 still reads 0.
    EXPECT_EQ(ads->getCfAdsPlacement("old", -1), nullptr);
    EXPECT_EQ(ads->getCfAdsPlacement("old", 0)->flagShow, 0);

    // One key can name several placements. "first" takes the rule, "old" keeps its record because
    // it is not the first name, and "new" gets the rule because it had none. The level is accepted
    // as the text "5".
    ads->parserConfigAdsPlacement(R"({",first,old,new": {"flag": 1, "lv": "5"}, "bad": 3, "late": {}})");
    EXPECT_EQ(ads->getCfAdsPlacement("first", 0)->lvStart, 5);
    EXPECT_EQ(ads->getCfAdsPlacement("new", 0)->lvStart, 5);
    EXPECT_EQ(ads->getCfAdsPlacement("old", 1)->flagShow, 0);
    // The entry "bad" is not an object; it ends the parse with a log line, so "late" is not read.
    EXPECT_EQ(ads->getCfAdsPlacement("late", -1), nullptr);
    Run(R"(expect log "parserConfigAdsPlacement ex=")");
}

TEST_F(AdManagerTest, TheLastVariantThatMatchesTheCampaignWins) {
    Start();
    const struct {
        const char* campaign;
        // A key may hold several names between commas, and case does not matter: "red,blue_tt"
        // takes "Blue_TT_may". A name must not match inside a longer word, so "blue" does not take
        // "bluebell_tt".
        Texts keys;
        int winner;  // -1: none
    } cases[] = {
        {"Blue_TT_may", {"red,blue_tt"}, 0},
        {"blue_tt_may", {"blue", "cany", "blue_fb"}, 1},
        {"bluebell_tt", {"blue", "blue_tt"}, -1},
        {"blue_fb", {"blue_x"}, 0},
        {"a_b", {"cany"}, -1},
    };
    for (const auto& [campaign, keys, winner] : cases) {
        // Resets the mark, as an earlier round may have left its winner in place. If no variant
        // wins, -1 remains.
        Config().fullLevelStart = -1;
        for (int i = 0; i < std::ssize(keys); ++i) {
            auto variant = std::make_shared<ObjectAdsCf>(Config());
            // The copies differ only in this number, which tells afterwards which key won.
            variant->fullLevelStart = i;
            ads->dicFullWait4Campain[keys[i]] = variant;
        }
        ads->dicRegionWait4Campain["cany"] = ads->currConfig;
        SDKManager::Instance->mediaCampain = campaign;
        ads->checkCampain(true);
        EXPECT_EQ(Config().fullLevelStart, winner) << campaign;
        // Both waiting lists are emptied even when nothing matched, so a variant gets a single
        // chance.
        EXPECT_TRUE(ads->dicFullWait4Campain.empty() && ads->dicRegionWait4Campain.empty());
    }
}

TEST_F(AdManagerTest, ASpecialWindowSwapsTheListsUntilItEnds) {
    Start();
    Config().parSerSpecial(Json::Parse(R"({"type": 1, "data": [{"start": 0, "end": 30, "full": "cir:8"},
                                                               {"start": 30, "end": 90, "full": "cir:6,9"}]})"));
    // A window includes its start and excludes its end: at 30 the second one applies, at 89 it
    // still does, and at 90 the configured list {3} is back. Code 9 is filtered out of "cir:6,9".
    for (const auto& [seconds, circle] : {std::pair{0, Codes{8}}, {30, {6}}, {89, {6}}, {90, {3}}}) {
        SDKManager::Instance->totalTimePlayGame = seconds;
        ads->checkChangeSpecialCon();
        EXPECT_EQ(Config().fullStepShowCircle, circle) << seconds;
    }
}

TEST_F(AdManagerTest, TheDailyAllowanceReturnsOnANewDayOnly) {
    // Written before Start so that the manager begins with the allowance used up. An ad is loaded,
    // so the allowance is the only reason for the refusal.
    Settings::SetInt("mem_ads_count_showGift", 0);
    Start();
    FillAll();
    EXPECT_EQ(ads->showGift("shop", 1, {}), kGiftNotReady);

    isNewDay = true;
    Restart();
    // Restart made new fakes with nothing loaded.
    FillAll();
    EXPECT_EQ(ads->showGift("shop", 1, {}), kGiftShown);
    // The allowance is refilled first and the show then takes one, hence 199.
    EXPECT_EQ(Settings::GetInt("mem_ads_count_showGift"), 199);
    EXPECT_EQ(Settings::GetInt("analy_pr_dayReturn", -1), 0);
}

// ---- Removal

TEST_F(AdManagerTest, APurchaseStopsForcedAdsAndSomeAlsoGiveRewardsAtOnce) {
    Start();
    FillAll();
    // Banner requests wait until the networks are reported ready. Without this call the empty
    // Shows below would prove nothing about the purchase.
    ads->onAdsInitSuc();
    // Start has already hidden a banner, so only the increase counts.
    const int hides = Net(3).hides;
    AdsHelper::setRemoveAds(1);
    EXPECT_GT(Net(3).hides, hides);
    ads->showBanner();
    ads->showBannerRect({});
    ads->showNative("main", {}, false, false, {}, 1);
    EXPECT_FALSE(ads->showFull("lose"));
    EXPECT_EQ(Shows(), Texts{});
    // The fourth argument is now true, which lets this native ad through in spite of the purchase.
    ads->showNative("main", {}, false, true, {}, 1);
    EXPECT_EQ(Net(0).placement, "nt_main");
    EXPECT_EQ(ads->showGift("shop", 1, {}), kGiftShown);
    EXPECT_EQ(Shows(), (Texts{"0:nt", "3:gift"}));

    AdsHelper::setRemoveAds(4);
    EXPECT_EQ(ads->showGift("shop", 1, listener), kGiftShown);
    // The fake gives no answer to a gift, so this reward comes from the manager itself.
    EXPECT_EQ(Heard(), States{AD_REWARD_OK});
    // Takes back what the 4 added and leaves the purchase stored as 1.
    AdsHelper::resetAdsSub();
    EXPECT_EQ(Settings::GetInt("key_mem_rm_ads"), 1);
}

TEST_F(AdManagerTest, ATimedRemovalEndsByItselfEvenAfterARestart) {
    Start();
    AdsHelper::setRemoveAds(1, 24);
    // A removal with a time limit is stored as 8, not 1, so a question about 1 alone is answered
    // with false.
    EXPECT_EQ(Settings::GetInt("key_mem_rm_ads"), 8);
    EXPECT_FALSE(AdsHelper::isRemoveAds(1));
    Skip(23 * 3600);
    Restart();
    // Skipping the clock runs no frames; the manager needs some to notice that the time is up.
    Play(6);
    EXPECT_TRUE(AdsHelper::isRemoveAds());
    Skip(3600);
    Play(6);
    EXPECT_FALSE(AdsHelper::isRemoveAds());
}

TEST_F(AdManagerTest, AdFreePeriodsEnd) {
    Start();
    FillAll();
    AdsHelper::setStartTimeNoAds();
    // After exactly 240 minutes the period still holds; one minute more ends it.
    Skip(240 * 60);
    EXPECT_FALSE(ads->showFull("lose"));
    Skip(60);
    EXPECT_FALSE(AdsHelper::isNoAdsTime());

    // An hour by the network's clock, of which 50 minutes had passed when that was read.
    Settings::SetInt("ads_remove_inval", 60);
    Settings::SetInt("ads_remove_inval_tbegin", 1000);
    SDKManager::Instance->timeOnline = 1050;
    SDKManager::Instance->timeWhenGetOnline = Clock::UnixSeconds() / 60;
    // The 50 minutes already gone and these 9 make 59 of 60, so ads are still off. The next minute
    // completes the hour.
    Skip(9 * 60);
    EXPECT_FALSE(ads->showFull("lose"));
    Skip(60);
    EXPECT_TRUE(ads->showFull("lose"));
}

TEST_F(AdManagerTest, ARegionWithoutAdsAsksNoNetwork) {
    Start();
    FillAll();
    ads->onAdsInitSuc();
    ads->RefuseAllAds();
    ads->showBanner();
    // Even the kind of native ad that a purchase lets through is refused here.
    ads->showNative("main", {}, false, true, {}, 1);
    ads->loadFull4ThisTurn("lose");
    ads->loadGift4ThisTurn("lose");
    EXPECT_FALSE(ads->showFull("lose"));
    EXPECT_EQ(ads->showGift("lose", 1, {}), kGiftDisabled);
    EXPECT_EQ(Shows(), Texts{});
    EXPECT_EQ(Loads(), Texts{});
}

TEST_F(AdManagerTest, AFirstLaunchInTheFutureMovesToNow) {
    const int64_t now = Clock::UnixSeconds();
    // An hour ahead, as happens when the device's clock is set back after the first launch.
    Settings::SetInt("mem_topen_game", static_cast<int>(now + 3600));
    Start();
    EXPECT_EQ(Settings::GetInt("mem_topen_game"), now);
    Restart();
    EXPECT_EQ(Settings::GetInt("mem_topen_game"), now);
}

// Only the language screen's native ad outlives a purchase.
TEST_F(AdManagerTest, NativeLoadsTakeTheirPrefixAndMayOutliveRemoval) {
    Start();
    ads->loadNative("main", false);
    ads->loadNative("nt_shop", false);
    // Loading for the next show adds "_more" to the name. The "nt_" prefix is added to "main" in
    // both calls, and "nt_shop" already has it.
    ads->loadNative4NextShow("main", false);
    EXPECT_EQ(Loads(), (Texts{"0:nt", "0:nt", "0:nt"}));
    EXPECT_EQ(Net(0).placement, "nt_main_more");

    AdsHelper::setRemoveAds(1);
    ads->loadNative("main", false);
    EXPECT_EQ(Loads(), Texts{});
    ads->loadNative("nt_chose_langage", true);
    EXPECT_EQ(Loads(), Texts{"0:nt"});
    EXPECT_EQ(Net(0).placement, "nt_chose_langage");
}

TEST_F(AdManagerTest, AppOpenAdsBeginAtTheirLaunchAndLevel) {
    // No Start here: the answer comes from static code that reads the stored settings.
    Settings::SetInt("cf_open_ad_showat", 3);
    Settings::SetInt("cf_open_ad_level_show", 1);
    // Two launches are fewer than the required 3, so the answer is 0; the third launch turns it to
    // 1.
    Settings::SetInt("mem_gl_count_play", 2);
    EXPECT_EQ(AdsHelper::isShowOpenAds(false), 0);
    Settings::SetInt("mem_gl_count_play", 3);
    EXPECT_EQ(AdsHelper::isShowOpenAds(false), 1);
    EXPECT_EQ(AdsHelper::isShowOpenAds(true), 0);
    // With true as argument the answer follows this setting instead: 2 is stored and 2 comes back.
    Settings::SetInt("cf_open_ad_show_firstopen", 2);
    EXPECT_EQ(AdsHelper::isShowOpenAds(true), 2);
    Settings::SetInt("cf_open_ad_level_show", 2);
    EXPECT_EQ(AdsHelper::isShowOpenAds(false), 0);
}

}  // namespace
