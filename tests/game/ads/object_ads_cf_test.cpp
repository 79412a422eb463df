#include "game/ads/config/object_ads_cf.h"

#include <limits>

#include "base/json.h"
#include "engine/storage/settings.h"
#include "game/ads/config/promo_records.h"
#include "support/game_test.h"

namespace {

using Codes = std::vector<int>;

class AdConfigTest : public GameTest {
protected:
    static ObjectAdsCf Loaded() {
        ObjectAdsCf config;
        config.loadFromPlayerPrefs();
        return config;
    }
};

TEST_F(AdConfigTest, AStepListReplacesOnlyTheListsThatItNames) {
    struct Case {
        const char* text;
        Codes circle, re;
    };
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
    config.parserIntervalnumoverShow("1,10,2;5,5,3;7,3,1;;2,9,x;11,20,0", false);
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString(config.clListIntervalShow), "1,10,2;11,20,0");

    config.parserFullStepLevelShow("1;5;cir:3#re:0&6;10;bad&x;3;cir:1");
    ASSERT_NE(config.GetStepLevelShowfull(5), nullptr);
    EXPECT_EQ(config.GetStepLevelShowfull(6), nullptr);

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
    EXPECT_TRUE(config.full2StepShowCircle.empty() && config.full2StepShowRe.empty());
}

TEST_F(AdConfigTest, RemoteValuesSurviveSavingAndHugeTimesDoNotOverflow) {
    ObjectAdsCf config = Loaded();
    config.ApplyRemote(ObjectAdsCf::Group::Full, Json::Parse(R"({"fullTimeStart": 45, "fullDeltatime": 3000000})"));
    config.ApplyRemote(ObjectAdsCf::Group::Full2, Json::Parse(R"({"full2FlagVn": "1", "full2SessionTime": 5})"));
    config.parSerSpecial(
        Json::Parse(R"({"type": 2, "data": [{"start": 1, "delta": 60, "full": "cir:\"0", "gift": "x"}]})"));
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
    EXPECT_EQ(again.listSpecialShow[0].toJsonOb(), R"({"start":1,"end":0,"delta":60,"full":"cir:\"0"})");
}

TEST_F(AdConfigTest, TheTwoCopiesTakeSeparateHalvesAndMayCopyOntoThemselves) {
    ObjectAdsCf source = Loaded();
    source.copyCfFullFromOther(&source);
    source.coppyFromOtherExcluseFull(&source);
    source.fullRwNumTotal = 77;

    ObjectAdsCf full, rest;
    full.copyCfFullFromOther(&source);
    rest.coppyFromOtherExcluseFull(&source);
    EXPECT_EQ((Codes{full.fullDeltatime, full.fullRwNumTotal, full.giftDeltatime}), (Codes{30000, 77, 0}));
    EXPECT_EQ((Codes{rest.fullDeltatime, rest.fullRwNumTotal, rest.giftDeltatime}), (Codes{0, 5, 5000}));
    EXPECT_EQ(rest.full2StepShowRe, (Codes{60, 61, 21, 10}));
    EXPECT_TRUE(rest.adCfPlacementGift.starts_with("gift_default,-1,ca-app-pub-"));
}

TEST(MoreGameObTest, AnEntryReadsBackWithAndWithoutItsLink) {
    for (const char* link : {"", "http://example.com/a"}) {
        const MoreGameOb entry{"Kite", "http://example.com/i.png", "com.kite", 1, 0, "ad", link};
        MoreGameOb read;
        ASSERT_TRUE(read.fromString(entry.ToString()));
        EXPECT_EQ(read, entry);
    }
    EXPECT_FALSE(MoreGameOb().fromString("name:abcdef,icon:a,gid:b,play:1"));
}

}  // namespace
