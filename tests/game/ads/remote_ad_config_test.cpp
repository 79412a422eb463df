// The pass over the fetched remote values that sets up the ads, in the real start-up scene.

#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/services_fixture.h"
#include "game/startup/device/game_helper.h"

namespace {

using Codes = std::vector<int>;

// The tests launch the scene, feed it a value under one remote key, and then read what the pass
// left in three places: the current record, the manager and the saved settings.
class RemoteAdConfig : public ServicesTest {
protected:
    // Both helpers follow the manager's Instance, so they are good only after Launch(). They
    // return references, and the tests also use them to plant values before a fetch.
    static AdsHelper& Ads() { return *AdsHelper::Instance; }
    static ObjectAdsCf& Config() { return *Ads().currConfig; }

    // A fetch in which attribution has or has not come yet, for the campaign and media source given.
    void FetchAttributed(bool attributed, std::string_view campaign, std::string_view key, std::string_view value) {
        // These have to be set before the fetch, because the entries are matched against them
        // while the fetched value is parsed.
        AppsFlyerHelperScript::Instance->isGetData = attributed;
        SDKManager::Instance->mediaCampain = campaign;
        SDKManager::Instance->mediaSource = "facebook ads";
        Fetch(key, value);
    }

    // A value may be written over several lines.
    void Fetch(std::string_view key, std::string_view value) { ServicesTest::Fetch(key, ReplaceAll(value, "\n", " ")); }

    static Codes Circle(const ObjectAdsCf& config) { return config.fullStepShowCircle; }
};

TEST_F(RemoteAdConfig, DefaultAndCountryEntriesApplyInOrderAndOnlyCountriesWait) {
    Launch();
    GameHelper::Instance->countryCode = "vn";
    FetchAttributed(false, "UnKnown", "ads_full_android", R"({"default": {"fullTotalOfday": 50}})");
    EXPECT_EQ(Config().fullTotalOfday, 50);
    EXPECT_TRUE(Ads().dicFullWait4Campain.empty());  // a default entry never starts the waiting list

    // The entries apply from left to right. The default one sets 50 and 4, then "th,vn" matches
    // the country "vn" and replaces only the field it names, so the total becomes 60 and the start
    // level stays 4.
    FetchAttributed(false, "UnKnown", "ads_full_android",
                    R"({"default": {"fullTotalOfday": 50, "fullLevelStart": 4}, "th,vn": {"fullTotalOfday": 60}})");
    EXPECT_EQ(Config().fullTotalOfday, 60);
    EXPECT_EQ(Config().fullLevelStart, 4);
    // The record takes the one country that matched, while the waiting list is keyed by the whole
    // text "th,vn". What waits under that key is the current record itself, not a copy.
    EXPECT_EQ(Config().countrycode, "vn");
    ASSERT_EQ(Ads().dicFullWait4Campain.size(), 1u);
    EXPECT_EQ(Ads().dicFullWait4Campain.at("th,vn"), Ads().currConfig);
    EXPECT_EQ(Settings::GetInt("cf_fullTotalOfday"), 60);  // saved for the next launch
}

TEST_F(RemoteAdConfig, EntriesForOtherCampaignsWaitAsCopiesUntilAttributionCame) {
    Launch();
    // An unusual value in the live record, which shows later whether a waiting copy took it along
    // and whether the region entry overwrote it.
    Config().giftDeltatime = 7000;
    const std::string full = R"({"summer": {"step_show_full": "cir:0#re:3", "fullDeltatime": 12}})";
    FetchAttributed(false, "spring_2024", "ads_full_android", full);
    ASSERT_EQ(Ads().dicFullWait4Campain.size(), 1u);
    const ObjectAdsCf& waiting = *Ads().dicFullWait4Campain.at("summer");
    EXPECT_NE(&waiting, &Config());
    // The copy holds the settings for full ads alone. The 12 seconds are stored as 12000 ms, the
    // total keeps the 200 that the entry does not mention, and the gift time is 0 rather than the
    // live 7000.
    EXPECT_EQ((Codes{waiting.fullDeltatime, waiting.fullTotalOfday, waiting.giftDeltatime}), (Codes{12000, 200, 0}));
    EXPECT_EQ(Circle(waiting), Codes{0});
    EXPECT_EQ(Config().fullDeltatime, 30000);

    const std::string region = R"({"summer": {"giftDeltatime": 9, "cf_lv_ktro": 3}})";
    FetchAttributed(false, "spring_2024", "ads_region_android", region);
    const ObjectAdsCf& waitingRegion = *Ads().dicRegionWait4Campain.at("summer");
    // The region copy is the other half: 9 seconds become 9000 ms, and the time for full ads,
    // which belongs to the other section, stays 0. The two sections wait in separate maps.
    EXPECT_EQ((Codes{waitingRegion.giftDeltatime, waitingRegion.fullDeltatime}), (Codes{9000, 0}));
    EXPECT_EQ(Config().giftDeltatime, 7000);
    EXPECT_EQ(Settings::GetInt("cf_lv_ktro"), 3);  // acts at once, whatever the entry's target

    // Emptied so that the check below can tell whether the second pass adds an entry. Once
    // attribution has come, an entry for another campaign is dropped: it neither waits nor changes
    // the live 30000.
    Ads().dicFullWait4Campain.clear();
    FetchAttributed(true, "spring_2024", "ads_full_android", full);
    EXPECT_TRUE(Ads().dicFullWait4Campain.empty());
    EXPECT_EQ(Config().fullDeltatime, 30000);
}

TEST_F(RemoteAdConfig, TheFirstEntryForOurCampaignAndSourceWinsOnceAttributionCame) {
    // The map gives the source "facebook ads" the short code "zz", whatever the case of its
    // letters. The part "bad" has no comma and does not spoil the pair before it.
    Launch(Remote("map_media_source", "zz,Facebook Ads;bad"));
    const struct {
        const char* campaign;
        const char* entries;
        int fullTotalOfday;
        bool isCampaign;
    } cases[] = {
        {"spring_2024", R"({"spring_zz": {"fullTotalOfday": 11}, "default": {"fullTotalOfday": 12}})", 11, true},
        {"spring_2024", R"({"spring_gg": {"fullTotalOfday": 21}, "default": {"fullTotalOfday": 22}})", 22, false},
        {"springtime", R"({"spring": {"fullTotalOfday": 31}})", 200, false},
        {"autumn_x", R"({"x,cany": {"fullTotalOfday": 41}, "default": {"fullTotalOfday": 42}})", 41, true},
        {"autumn_x", R"({"cany_fb": {"fullTotalOfday": 51}, "default": {"fullTotalOfday": 52}})", 51, true},
        // Without a campaign, not even "cany" matches.
        {"", R"({"cany": {"fullTotalOfday": 61}, "other": {"fullTotalOfday": 62}})", 200, false},
    };
    // An entry's key is a campaign name with an optional source code. "spring_zz" fits
    // "spring_2024" from our source, "spring_gg" names another source, and "spring" does not fit
    // "springtime", because a name has to match a whole part between underscores. "cany_fb" takes
    // a campaign of another name as long as the source fits.
    for (const auto& [campaign, entries, fullTotalOfday, isCampaign] : cases) {
        // The same record serves each case, so both fields go back to known values first. A total
        // that is still 200 then means that no entry applied. In the first case 11 stays, since
        // the default entry after the match no longer counts.
        Config().fullTotalOfday = 200;
        Config().mediaCampain = "default";
        FetchAttributed(true, campaign, "ads_full_android", entries);
        EXPECT_EQ(Config().fullTotalOfday, fullTotalOfday) << entries;
        EXPECT_EQ(Config().mediaCampain, isCampaign ? campaign : "default") << entries;
    }

    // Before attribution, a match holds for the entries after it too.
    FetchAttributed(false, "spring_2024", "ads_full_android",
                    R"({"spring": {"fullTotalOfday": 71}, "summer": {"fullLevelStart": 9}})");
    // "spring" matches and sets 71. "summer" does not, yet its 9 goes into the live record too,
    // and that record is what waits under "summer". Without a match before it, the entry would
    // have waited as a copy.
    EXPECT_EQ((Codes{Config().fullTotalOfday, Config().fullLevelStart}), (Codes{71, 9}));
    EXPECT_EQ(Ads().dicFullWait4Campain.at("summer"), Ads().currConfig);
}

TEST_F(RemoteAdConfig, RegionEntriesReachTheRecordTheSettingsAndTheManager) {
    Launch();
    FetchAttributed(true, "UnKnown", "ads_region_android", R"({"default": {
        "step_show_banner": "cir:3,x,0#re:0", "bnReload": 20, "giftDeltatime": 4, "Sdk_version_show_banner": 26,
        "cf_open_ad_typen": 2, "cf_open_newlogicn": 3, "cf_logic_iron": 1, "ad_va_divide": 1000000,
        "special_con": {"type": 2, "data": [{"start": 1, "end": 3, "delta": 60, "full": "cir:0"}]}}})");
    // A step that is not a number is left out and the rest keep their order, so "3,x,0" gives 3
    // and 0.
    EXPECT_EQ(Config().bnStepShowCircle, (Codes{3, 0}));
    // Units differ between fields: the banner reload stays 20 seconds, while the gift time of 4
    // seconds is stored as 4000 ms.
    EXPECT_EQ((Codes{Config().timeReloadBanner, Config().giftDeltatime, Config().verShowBanner}),
              (Codes{20, 4000, 26}));
    EXPECT_EQ(Config().OpenAdShowtype, 2);
    // Just the "data" array is kept, written again as compact JSON. The "type" beside it is not
    // part of the text.
    EXPECT_EQ(Config().specialData, R"([{"start":1,"end":3,"delta":60,"full":"cir:0"}])");
    EXPECT_EQ(Settings::GetInt("cf_open_newlogicn"), 3);
    EXPECT_EQ(Ads().isNewlogFirtOpen, 3);
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1000000);
    // The media source does not come from LevelPlay's code.
    EXPECT_EQ(Settings::GetInt("mem_cf_login_iron", -1), 0);
    EXPECT_EQ(Ads().statusLogicIron, 0);
    EXPECT_EQ(Settings::GetInt("android_build_ver_show_bn"), 26);
}

TEST_F(RemoteAdConfig, PlacementsAndDefaultIdsGoToTheRecordAndTheAdapters) {
    Launch();
    Fetch("cf_ids_placement", R"({"cf_banner": {"bn_home": {"list": "idA;idB"},
                                                "bn_game": {"idx_high_priority": 0, "list": "idC"}},
                                  "cf_immersive": {"im": {"list": "idI"}}, "cf_unknown": {"x": {"list": "y"}}})");
    // Each placement becomes "name,index,ids" and "#" joins them. A missing "idx_high_priority" is
    // written as -1, which differs from the 0 given for "bn_game".
    EXPECT_EQ(Config().adCfPlacementBanner, "bn_home,-1,idA;idB#bn_game,0,idC");
    EXPECT_EQ(Settings::GetText("mem_list_ids_low"), "im,-1,idI");
    EXPECT_EQ(Settings::GetText("cf_placement_banner"), Config().adCfPlacementBanner);

    Fetch("admob_defaultid_android", R"({"admob": {"cf_full_img_v2": "img-1", "cf_open": "open-1"},
                                         "applovin": {"cf_full_img_v2": "max-full-1"}, "other": {"cf_full": 3}})");
    // The same key means different things to the two networks: for "admob" the "cf_full_img_v2" id
    // gets a setting of its own and leaves the adapter's full id alone, while for "applovin" it
    // becomes the full id.
    EXPECT_EQ(Settings::GetText("mem_df_full_img_id"), "img-1");
    EXPECT_EQ(Settings::GetText("mem_df0_open_id"), "open-1");
    EXPECT_NE(Ads().adsAdmobMy->getFullId(), "img-1");
    EXPECT_EQ(Ads().adsApplovinMax->getFullId(), "max-full-1");
}

TEST_F(RemoteAdConfig, CountryEntriesOfTheOtherSectionsNeedTheDevicesCountry) {
    Launch();
    GameHelper::Instance->countryCode = "";
    Fetch("ads_region2_android",
          R"({"default": {"full2CountFull": 4, "full2Step": "cir:21"}, "": {"full2CountFull": 9}})");
    // The country is empty here and so is the key of the last entry, but the two must not match.
    // If they did, the 9 would replace the 4, as it comes later.
    EXPECT_EQ(Config().full2CountFull, 4);
    EXPECT_EQ(Config().full2StepShowCircle, Codes{21});
    Fetch("mytarget_ad_placement", R"({"default": {"cf_full": "1;2"}, "us": {"cf_full": "3"}})");
    EXPECT_EQ(Config().mytargetStepFloorECPMFull, "1;2");
    Fetch("yandex_ad_placement", R"({"ru": {"cf_gift": "R-1"}})");
    EXPECT_NE(Config().yandexStepFloorECPMGift, "R-1");
    // The entries for "us" and "ru" were passed over, so the record was not claimed for a country.
    EXPECT_EQ(Config().countrycode, "default");
}

TEST_F(RemoteAdConfig, LevelPlayPlayersInRussiaGetLevelPlayFirstAndMyTargetLast) {
    Launch();
    // The step parsers read this while they parse, so it has to be set before they are called.
    Ads().statusLogicIron = 1;
    const struct {
        const char* steps;
        Codes circle, re, asWritten;
    } cases[] = {
        {"cir:8#re:0", {3}, {0, 8}, {8}}, {"cir:8#re:18", {3}, {18}, {8}}, {"cir:3,8#re:0", {3, 8}, {0}, {3, 8}}};
    // In "cir:8#re:0" the 8 leaves the circle, 3 takes its place and 8 goes to the end of the
    // second list, giving 0 and 8. With 18 already in that list no 8 is added. A circle that
    // already has 3 stays as written.
    for (const auto& [steps, circle, re, asWritten] : cases) {
        ObjectAdsCf russia("ru"), elsewhere;
        russia.parSerStepFull(steps);
        russia.parSerStepFull2(steps);  // never rewritten
        elsewhere.parSerStepGift(steps);
        EXPECT_EQ(russia.fullStepShowCircle, circle) << steps;
        EXPECT_EQ(russia.fullStepShowRe, re) << steps;
        EXPECT_EQ(russia.full2StepShowCircle, asWritten) << steps;
        EXPECT_EQ(elsewhere.giftStepShowCircle, asWritten) << steps;
    }
    // With the status back at 0, even a record for "ru" keeps the 8 in its circle.
    Ads().statusLogicIron = 0;
    ObjectAdsCf russia("ru");
    russia.parSerStepBN("cir:8#re:0");
    EXPECT_EQ(russia.bnStepShowCircle, Codes{8});
}

TEST_F(RemoteAdConfig, AMalformedValueEndsThePassWithWhatCameBeforeIt) {
    Launch();
    // The first pair is spelled out so that the bare braces after it take its type, a pair of C
    // strings.
    for (const auto& [key, value] : {std::pair{"ads_full_android", "diror"},
                                     {"ads_full_android", R"({"default": {"step_show_full": 5}})"},
                                     {"ads_full_android", R"({"default": 3})"},
                                     {"ads_region_android", R"({"default": {"special_con": {"data": {}}}})"},
                                     {"cf_ids_placement", R"({"cf_gift": {"gift_a": {"idx_high_priority": 1}}})"}}) {
        // These two values mark how far the pass got. "ads_region2_android" is parsed after the
        // full and region sections but before the placements, and "cf_flag_mylog" after them all.
        Run("forget\nremote clear\n" + Remote("ads_region2_android", R"({"default": {"full2CountFull": 8}})") +
            Remote("cf_flag_mylog", "1"));
        // Both traces are wiped in each round, or a result from the round before could pass for
        // this one's.
        Config().full2CountFull = 0;
        Settings::Delete("mem_flag_log");
        Fetch(key, value);
        Run(R"(expect log "diror: fir ex=")");
        // Only the bad placement value comes late enough for the 8 to arrive. The key is wrapped
        // in a string_view because comparing two C strings with == would compare their addresses.
        EXPECT_EQ(Config().full2CountFull, key == std::string_view("cf_ids_placement") ? 8 : 0) << value;
        EXPECT_FALSE(Settings::Has("mem_flag_log")) << value;  // nor do the parsers after it run
    }
}

}  // namespace
