// AdMob's placements, as its adapter builds them from the stored configuration and its built-in ids.
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/services/services_fixture.h"

namespace {

using Names = std::vector<std::string>;

// A dictionary's placements, each with the number of its ids, in name order.
template <auto placements>
Names Summary(AdsBase& adapter) {
    Names summary;
    for (const auto& [name, record] : adapter.*placements)
        summary.push_back(Concat(name, ":", record->adECPM.list.size()));
    std::ranges::sort(summary);
    return summary;
}

class AdmobSetUpTest : public ServicesTest {
protected:
    static AdsAdmobMy& Admob() { return static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy); }

    // What the plugins were told while `tell` ran.
    Names Told(const std::function<void(AdsBase&)>& tell) {
        Run("forget");
        tell(Admob());
        Names told = CallsWith(".setCf");
        for (std::string& line : CallsWith(".setTypeBnnt")) told.push_back(line);
        return told;
    }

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

TEST_F(AdmobSetUpTest, WithNothingConfiguredEachFormatHasItsBuiltInPlacementsOnly) {
    Launch();
    const struct {
        const char* format;
        Names (*summary)(AdsBase&);
        Names expected;
    } cases[] = {
        {"app open", Summary<&AdsBase::dicPLOpenAd>, {"openad_default:1"}},
        {"banner", Summary<&AdsBase::dicPLBanner>, {"bn_default:1"}},
        {"banner-native", Summary<&AdsBase::dicPLBnNt>, {}},
        {"native collapse", Summary<&AdsBase::dicPLNativeCl>, {}},
        {"collapsible", Summary<&AdsBase::dicPLCl>, {}},
        {"rect", Summary<&AdsBase::dicPLRect>, {"rect_default:1"}},
        {"in-game native", Summary<&AdsBase::dicPLNative>, {"nt_default:1", "nt_default_more:1"}},
        {"native full", Summary<&AdsBase::dicPLNtFull>, {"full_2_default:1", "full_default:1"}},
        {"native icon full", Summary<&AdsBase::dicPLNtIcFull>, {"full_2_default:1", "full_default:1"}},
        {"multi-native full", Summary<&AdsBase::dicPLMultiNtFull>, {}},
        {"interstitial", Summary<&AdsBase::dicPLFull>, {"full_default:1"}},
        {"rewarded interstitial", Summary<&AdsBase::dicPLFullRwInter>, {"full_default:2"}},
        {"rewarded in the interstitial's slot", Summary<&AdsBase::dicPLFullRwRw>, {"full_default:2"}},
        {"rewarded", Summary<&AdsBase::dicPLGift>, {"gift_default:1"}},
    };
    for (const auto& each : cases) EXPECT_EQ(each.summary(Admob()), each.expected) << each.format;
    // The set-ups of the banner-native, collapsible and the two native full-screen formats also set up the plugin.
    const Names nativeFull = {"admob.setCfNtFull(30, 105, 70, 2, 10, true)",
                              "admob.setCfAreaExcluseFlicAsFull(8, 8, 7)"};
    EXPECT_EQ(CallsWith("admob.set"),
              (Names{"admob.setLog(false)", "admob.setTypeBnnt(false)", "admob.setCfAreaExcluseFlicAscl(6, 5, 0, 2)",
                     nativeFull[0], nativeFull[1], nativeFull[0], nativeFull[1]}));
    EXPECT_EQ(Admob().getFullNetName(), "admob");
    EXPECT_EQ(Admob().getGiftNetName(), "admob");
    EXPECT_EQ(Admob().getFullRwInterNetName(), "admob");

    // The set-up is the process's first call's alone.
    Admob().dicPLRect.clear();
    Admob().isEnable = false;
    Admob().InitAds();
    EXPECT_TRUE(Admob().isEnable);
    EXPECT_TRUE(Admob().dicPLRect.empty());
}

// The settings of the native formats go to the plugin only when they have all their fields, and a field that is no
// number takes its usual value.
TEST_F(AdmobSetUpTest, NativeSettingsReachThePluginOnlyWhole) {
    Launch();
    const struct {
        std::function<void(AdsBase&)> tell;
        Names told;
    } cases[] = {
        {[](AdsBase& a) { a.setCfNtFull("40,100,many,3,9"); }, {"admob.setCfNtFull(40, 100, 70, 3, 9, true)"}},
        {[](AdsBase& a) { a.setCfNtFull("1,2,3,4,5,0"); }, {"admob.setCfNtFull(1, 2, 3, 4, 5, false)"}},
        {[](AdsBase& a) { a.setCfNtFull("40,100,60,3"); }, {}},
        {[](AdsBase& a) { a.setCfNtFull(""); }, {}},
        {[](AdsBase& a) { a.setCfNtFullFbExcluse("3;wide;9"); },
         {"admob.setCfAreaExcluseFlicAsFull(3, 5, 9)", "meta.setCfAreaExcluseFlicAsFull(3, 5, 9)"}},
        {[](AdsBase& a) { a.setCfNtFullFbExcluse("3;4"); }, {}},
        {[](AdsBase& a) { a.setCfNtClFbExcluse("tall;4;1;often"); }, {"admob.setCfAreaExcluseFlicAscl(6, 4, 1, 2)"}},
        {[](AdsBase& a) { a.setCfNtClFbExcluse("6;5;0"); }, {}},
        {[](AdsBase& a) { a.setTypeBnnt(1); }, {"admob.setTypeBnnt(true)"}},
        {[](AdsBase& a) { a.setTypeBnnt(2); }, {"admob.setTypeBnnt(false)"}},
    };
    for (const auto& each : cases) {
        Names told = Told(each.tell);
        std::ranges::sort(told);
        EXPECT_EQ(told, each.told);
    }
}

// A fetch only reorders what each format knows: the formats keep their order, and only the in-game native placements,
// which are set up again at every fetch, take the new one.
TEST_F(AdmobSetUpTest, AFetchThatOnlyReordersKnownIdsRenewsNothing) {
    Launch(
        "set cf_placement_full \"full_level,-1,ca-app-pub-1/1;ca-app-pub-1/2\"\n"
        "set cf_placement_native \"nt_level,-1,ca-app-pub-4/1;ca-app-pub-4/2\"");
    Fetch("cf_ids_placement", R"({"cf_full":{"full_level":{"list":"ca-app-pub-1/2;ca-app-pub-1/1"}},)"
                              R"("cf_native":{"nt_level":{"list":"ca-app-pub-4/2;ca-app-pub-4/1"}}})");
    Run("expect no log \"diror: ads admob rcv new\"");
    EXPECT_TRUE(Admob().newIds.empty());
    EXPECT_EQ(Ids(Admob().dicPLFull, "full_level"), (Names{"ca-app-pub-1/1", "ca-app-pub-1/2"}));
    EXPECT_EQ(Ids(Admob().dicPLNative, "nt_level"), (Names{"ca-app-pub-4/2", "ca-app-pub-4/1"}));
    EXPECT_EQ(Ids(Admob().dicPLNative, "nt_level_more"), (Names{"ca-app-pub-4/2", "ca-app-pub-4/1"}));
}

// An id that the placements could never hold makes its format new at every fetch; the rest of the item still counts.
TEST_F(AdmobSetUpTest, AnIdTooShortToKeepRenewsItsFormatAtEveryFetch) {
    Launch();
    const std::string builtIn = Ids(Admob().dicPLBanner, "bn_default").at(0);
    const std::string items = Concat(R"({"cf_banner":{"bn_default":{"list":")", builtIn, R"(;abc"}}})");
    for (int fetch = 0; fetch < 2; ++fetch) {
        Run("forget");
        Fetch("cf_ids_placement", items);
        Run("expect log \"diror: ads admob rcv new bn\"");
        EXPECT_TRUE(Admob().newIds.contains(PluginFormat::Banner));
        EXPECT_FALSE(Admob().newIds.contains(PluginFormat::Interstitial));
    }
    EXPECT_EQ(Ids(Admob().dicPLBanner, "bn_default"), Names{builtIn});
}

}  // namespace
