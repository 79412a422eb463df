// AdMob's placements, as its adapter builds them from the stored configuration and its built-in ids.
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/services/services_fixture.h"

namespace {

class AdmobSetUpTest : public ServicesTest {
protected:
    static AdsBase& Admob() { return *AdsHelper::Instance->adsAdmobMy; }

    template <class Placement>
    static std::vector<std::string> NamesIn(const AdPlacements<Placement>& dic) {
        std::vector<std::string> names;
        for (const auto& [name, record] : dic) names.push_back(name);
        std::ranges::sort(names);
        return names;
    }
    template <class Placement>
    static std::vector<std::string> Ids(const AdPlacements<Placement>& dic, const std::string& name) {
        std::vector<std::string> ids;
        for (const AdECPMItem& item : dic.at(name)->adECPM.list) ids.push_back(item.adsId);
        return ids;
    }
};

TEST_F(AdmobSetUpTest, ABadItemIsSkippedAndABadPriorityEndsItsFormatAlone) {
    Launch(
        "set cf_placement_full \"full_level,0,ca-app-pub-1/1;ca-app-pub-1/2#broken#full_shop,-1,ca-app-pub-1/3\"\n"
        "set cf_placement_gift \"gift_shop,high,ca-app-pub-2/1\"");
    Run("expect log \"diror: ads gift admobmy initGift ex=\"");
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesIn(Admob().dicPLFull), (Names{"full_default", "full_level", "full_shop"}));
    EXPECT_EQ(Ids(Admob().dicPLFull, "full_level"), (Names{"ca-app-pub-1/1", "ca-app-pub-1/2"}));
    EXPECT_EQ(Admob().dicPLFull.at("full_level")->adECPM.idxHighPriority, 0);
    // What came before the error stays, and the built-in placement is not added.
    EXPECT_EQ(NamesIn(Admob().dicPLGift), Names{"gift_shop"});
    // The other formats are set up as usual.
    EXPECT_EQ(NamesIn(Admob().dicPLRect), Names{"rect_default"});
}

TEST_F(AdmobSetUpTest, NativeFormatsGetTheirTwins) {
    Launch();
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesIn(Admob().dicPLNative), (Names{"nt_default", "nt_default_more"}));
    EXPECT_EQ(NamesIn(Admob().dicPLNtFull), (Names{"full_2_default", "full_default"}));
    EXPECT_EQ(Ids(Admob().dicPLNtFull, "full_2_default"), Ids(Admob().dicPLNtFull, "full_default"));
}

TEST_F(AdmobSetUpTest, FetchedPlacementsJoinTheirFormatAndRenewItsIds) {
    Launch();
    Fetch("cf_ids_placement", R"({"cf_full":{"full_level":{"list":"ca-app-pub-9/1;ca-app-pub-9/2"}}})");
    Run("expect log \"diror: ads admob rcv new full\"");
    EXPECT_EQ(Ids(Admob().dicPLFull, "full_level"), (std::vector<std::string>{"ca-app-pub-9/1", "ca-app-pub-9/2"}));
    EXPECT_TRUE(Admob().dicPLFull.contains("full_default"));
    Run("expect no log \"diror: ads admob rcv new gift\"");
}

}  // namespace
