/*
 * Checks how the ad configuration is put together from built-in values, stored settings and remote
 * JSON, and how it is saved again. Most tests load a configuration, feed it a text with good and
 * bad parts, and compare the resulting lists and numbers. Stored and remote times are in seconds
 * while the loaded fields hold milliseconds, except for the limits on rewarded interstitials,
 * which stay in seconds. The later tests cover the small text records for promoted games and
 * notifications, and the keys that come from the device.
 */
#include "game/ads/config/object_ads_cf.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/json.h"
#include "engine/storage/settings.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads/config/notify_object.h"
#include "game/ads/config/promo_records.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace {

using Codes = std::vector<int>;

class AdConfigTest : public GameTest {
protected:
    static ObjectAdsCf Loaded() {
        // A configuration that is only constructed has other values than one that has been loaded,
        // so tests that need the real defaults must go through here.
        ObjectAdsCf config;
        config.loadFromPlayerPrefs();
        return config;
    }
};

TEST_F(AdConfigTest, AFirstLaunchHasTheBuiltInLists) {
    const ObjectAdsCf unloaded;
    // These three values change on loading: both counts drop from 2 to 1 and the type becomes -1,
    // even when nothing is stored.
    EXPECT_EQ((Codes{unloaded.fullDefaultNumover, unloaded.full2Numover, unloaded.fullRwType}), (Codes{2, 2, 2}));

    const ObjectAdsCf config = Loaded();
    const std::pair<Codes, Codes> lists[] = {
        {config.bnStepShowCircle, config.bnStepShowRe},
        {config.fullStepShowCircle, config.fullStepShowRe},
        {config.giftStepShowCircle, config.giftStepShowRe},
        {config.full2StepShowCircle, config.full2StepShowRe},
        {config.nativeStepShow, {}},
    };
    // Each pair is the circle, which rotates, and the fallback list behind it. Native ads have a
    // single list, so their second half is empty.
    EXPECT_THAT(lists,
                testing::ElementsAre(testing::Pair(Codes{0}, Codes{0}), testing::Pair(Codes{3}, Codes{0, 10}),
                                     testing::Pair(Codes{3}, Codes{0}), testing::Pair(Codes{20}, Codes{60, 61, 21, 10}),
                                     testing::Pair(Codes{0, 10}, Codes{})));
    EXPECT_EQ((Codes{config.fullRwType, config.fullRwNumSession, config.fullRwNumTotal, config.fullRwTimeStart,
                     config.fullRwTimeSession, config.fullRwDeltatime}),
              (Codes{-1, 2, 5, 90, 90, 240}));
    EXPECT_EQ((Codes{config.fullDefaultNumover, config.full2Numover, config.fullDeltatime, config.full2Sessiontime}),
              (Codes{1, 1, 30000, 3600000}));
    EXPECT_TRUE(config.fullListIntervalShow.empty() && config.fullListStepLevelShow.empty() &&
                config.listSpecialShow.empty());

    // The native order always comes from the stored settings.
    Settings::SetText("cf_step_native", "10,x,3");
    ObjectAdsCf copy;
    copy.coppyFromOtherExcluseFull(&config);
    EXPECT_EQ(copy.nativeStepShow, (Codes{10, 3}));
}

TEST_F(AdConfigTest, AStepListReplacesOnlyTheListsThatItNames) {
    struct Case {
        const char* text;
        Codes circle, re;
    };
    // A list that the text does not name keeps its old value, while a named but empty one is
    // cleared. In the third case the unknown name and the blank part are skipped, and the second
    // cir replaces the first.
    for (const auto& [text, circle, re] : {Case{"cir:1,x,2#re:", {1, 2}, {}}, Case{"re:4,5", {3}, {4, 5}},
                                           Case{"foo:1##cir:2#cir:9", {9}, {0, 10}}, Case{"", {3}, {0, 10}}}) {
        ObjectAdsCf config = Loaded();
        config.parSerStepFull(text);
        EXPECT_EQ(config.fullStepShowCircle, circle) << text;
        EXPECT_EQ(config.fullStepShowRe, re) << text;
    }
}

TEST_F(AdConfigTest, BadElementsAreDropped) {
    ObjectAdsCf config;
    // An interval is first level, last level and count. It is dropped when the first level is not
    // below the last, as in 5,5 and 7,3, or when a part is not a number; a count of 0 is kept. The
    // false selects the list of the collapsible banners.
    config.parserIntervalnumoverShow("1,10,2;5,5,3;7,3,1;;2,9,x;11,20,0", false);
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString(config.clListIntervalShow), "1,10,2;11,20,0");

    // The entries are parted by "&". Levels 1 to 5 get their list, the last level included, but
    // "bad" names no list, so level 6 has none of its own.
    config.parserFullStepLevelShow("1;5;cir:3#re:0&6;10;bad&x;3;cir:1");
    ASSERT_NE(config.GetStepLevelShowfull(5), nullptr);
    EXPECT_EQ(config.GetStepLevelShowfull(6), nullptr);

    // Saved, the collapsible banners' intervals keep only the good ones; the interstitials' keep their text.
    config.clIntervalnumover = config.fullIntervalnumover = "1,10,2;7,3,1";
    config.parserIntervalnumoverShow(config.clIntervalnumover, false);
    config.saveBNConfig();
    config.saveFullConfig();
    EXPECT_EQ(Settings::GetText("cf_clNumover"), "1,10,2");
    EXPECT_EQ(Settings::GetText("cf_fullNumover"), "1,10,2;7,3,1");

    // The text needs six numbers, so this one with five is ignored as a whole. In the next one
    // reading stops at the x: 0 and 1 are taken, and the total of 5 and the start of 90 stay,
    // though a valid 4 follows.
    config.parserFullRw("9,9,9,9,9");
    config.parserFullRw("0,1,x,4,5,6");
    EXPECT_EQ((Codes{config.fullRwType, config.fullRwNumSession, config.fullRwNumTotal, config.fullRwTimeStart}),
              (Codes{0, 1, 5, 90}));
}

TEST_F(AdConfigTest, OnlyTheSecondAdHasNoFallbackList) {
    Settings::SetText("cf_step_full", "nothing");
    Settings::SetText("cf_full2StepShow", "nothing");
    const ObjectAdsCf config = Loaded();
    EXPECT_EQ(config.fullStepShowRe, (Codes{0, 10}));
    // Interstitials still have 0 and 10 to fall back on after an unreadable setting, but with both
    // of its lists empty the second ad has no step to try.
    EXPECT_TRUE(config.full2StepShowCircle.empty() && config.full2StepShowRe.empty());
}

TEST_F(AdConfigTest, RemoteValuesSurviveSavingAndHugeTimesDoNotOverflow) {
    ObjectAdsCf config = Loaded();
    // The 45 is stored as it is and becomes 45000 when loaded. The other value would be
    // 3,000,000,000 ms, more than an int can hold, so it stops at the largest int instead of
    // turning negative.
    config.ApplyRemote(ObjectAdsCf::Group::Full, Json::Parse(R"({"fullTimeStart": 45, "fullDeltatime": 3000000})"));
    config.ApplyRemote(ObjectAdsCf::Group::Full2, Json::Parse(R"({"full2FlagVn": "1", "full2SessionTime": 5})"));
    config.parSerSpecial(
        Json::Parse(R"({"type": 2, "data": [{"start": 1, "delta": 60, "full": "cir:\"0", "gift": "x"}]})"));
    // This field is not among the saved ones, so it reads back as 0.
    config.verShowBanner = 24;
    config.saveAllConfig();

    const ObjectAdsCf again = Loaded();
    EXPECT_EQ(Settings::GetInt("cf_fullTimeStart"), 45);
    EXPECT_EQ(again.fullTimeStart, 45000);
    EXPECT_EQ(again.fullDeltatime, std::numeric_limits<int>::max());
    EXPECT_EQ(again.full2TypeShow, 0);
    EXPECT_EQ(again.full2Sessiontime, 3600000);
    EXPECT_EQ(again.verShowBanner, 0);
    ASSERT_EQ(again.listSpecialShow.size(), 1u);
    // The missing end is written as 0, the unreadable gift list is left out, and the quote inside
    // the text is escaped so that the result stays valid JSON.
    EXPECT_EQ(again.listSpecialShow[0].toJsonOb(), R"({"start":1,"end":0,"delta":60,"full":"cir:\"0"})");
}

TEST_F(AdConfigTest, TheTwoCopiesTakeSeparateHalvesAndMayCopyOntoThemselves) {
    ObjectAdsCf source = Loaded();
    // Copying onto itself must not clear a list before reading it. The checks below would find the
    // values gone.
    source.copyCfFullFromOther(&source);
    source.coppyFromOtherExcluseFull(&source);
    source.fullRwNumTotal = 77;

    ObjectAdsCf full, rest;
    full.copyCfFullFromOther(&source);
    rest.coppyFromOtherExcluseFull(&source);
    // One half holds the interstitial settings, the other the rest, including the lists for the
    // second ad. What a copy does not take keeps its constructed value, such as the total of 5
    // instead of 77.
    EXPECT_EQ((Codes{full.fullDeltatime, full.fullRwNumTotal, full.giftDeltatime}), (Codes{30000, 77, 0}));
    EXPECT_EQ((Codes{rest.fullDeltatime, rest.fullRwNumTotal, rest.giftDeltatime}), (Codes{0, 5, 5000}));
    EXPECT_EQ(rest.full2StepShowRe, (Codes{60, 61, 21, 10}));
    EXPECT_TRUE(rest.adCfPlacementGift.starts_with("gift_default,-1,ca-app-pub-"));
}

TEST(MoreGameObTest, AnEntryReadsBackWithAndWithoutItsLink) {
    for (const char* link : {"", "http://example.com/a"}) {
        // The addresses contain colons themselves, so reading must not cut a value at each colon,
        // only after the field's name.
        const MoreGameOb entry{"Kite", "http://example.com/i.png", "com.kite", 1, 0, "ad", link};
        MoreGameOb read;
        ASSERT_TRUE(read.fromString(entry.ToString()));
        EXPECT_EQ(read, entry);
    }
    EXPECT_FALSE(MoreGameOb().fromString("name:abcdef,icon:a,gid:b,play:1"));
}

TEST(MyOpenAdsObTest, AnEntryReadsBackWithAndWithoutItsGame) {
    for (const char* game : {"", "com.kite"}) {
        const MyOpenAdsOb entry{.idOb = 4, .linkAds = "http://example.com/a", .gameId = game};
        MyOpenAdsOb read;
        ASSERT_TRUE(read.fromString(entry.ToString())) << entry.ToString();
        EXPECT_EQ((std::tuple{read.idOb, read.linkAds, read.gameId}), (std::tuple{4, entry.linkAds, entry.gameId}));
    }
    // An empty game id is left out of the text altogether, while an empty link makes the whole
    // entry invalid.
    EXPECT_EQ((MyOpenAdsOb{.idOb = 4, .linkAds = "x"}.ToString()), "id:4,link:x");
    EXPECT_FALSE(MyOpenAdsOb().fromString("id:4,link:"));
}

TEST(NotifyObjectTest, TheScheduleGoesToTheDeviceAsAnArrayAndGroupsByTimeOfDay) {
    NotifyObject schedule;
    // An empty schedule gives an empty text, not an empty JSON array.
    EXPECT_EQ(schedule.data2String(), "");
    schedule.data = {{.id = 1, .hour = 7, .minus = 5, .titleNoti = "Eggs"},
                     {.id = 2, .hour = 7, .minus = 5},
                     {.id = 3, .hour = 19, .minus = 30}};
    const Json sent = Json::Parse(schedule.data2String());
    ASSERT_EQ(sent.Items().size(), 3u);
    EXPECT_EQ(sent[0].Members().front().first, "id");
    EXPECT_EQ(sent[0]["titleNoti"].AsText(), "Eggs");

    // The key is hour and minute with two digits each, and minus holds the minutes. Two
    // notifications fall on 07:05, and the first of them stands for the group.
    const auto byTime = schedule.getGroupNoti();
    ASSERT_EQ(byTime.size(), 2u);
    EXPECT_EQ(byTime.at("07:05").id, 1);
    EXPECT_EQ(byTime.at("19:30").id, 3);
}

// No key ships inside the program: each comes from the device's settings.
TEST_F(AdConfigTest, KeysAndIdsAreTheDevicesSettings) {
    const std::string adverty = AdIdsConfig::AdvertyApiKey(), odeeo = AdIdsConfig::OdeeoAppkey();
    EXPECT_EQ(adverty.size(), 88u);
    EXPECT_EQ(odeeo.size(), 36u);
    EXPECT_EQ(std::ranges::count(odeeo, '-'), 4);
    EXPECT_EQ(AdIdsConfig::OdeeoPlacementId().size(), 9u);

    // Constructing the object is enough to replace the device's settings until the test ends. It
    // answers with the key it was asked for, so the checks below see exactly which setting each
    // function reads.
    struct OtherBuild : platform::DeviceSettings {
        std::string Text(std::string_view key) override { return "<" + std::string(key) + ">"; }
        std::vector<std::string> List(std::string_view) override { return {}; }
    } other;
    EXPECT_EQ(AdIdsConfig::AdvertyApiKey(), "<adIds.AdvertyApiKey>");
    EXPECT_EQ(AdIdsConfig::OdeeoAppkey(), "<adIds.OdeeoAppkey>");
    EXPECT_EQ(AdIdsConfig::AdmobPlGift(), "<adIds.AdmobPlGift>");
}

}  // namespace
