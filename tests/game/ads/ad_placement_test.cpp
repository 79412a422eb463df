/*
 * Checks how placement records are built from configuration text and how adapters look them up.
 * Items are separated by "#" and consist of names, a number and ad ids, with ";" between names and
 * between ids. Each name gets a record in a dictionary, where ids are merged without duplicates.
 * An adapter then searches the dictionary of one format, falling back to a default record where
 * there is one.
 */
#include "base/clock.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "game/ads/adapter/null_adapters.h"
#include "support/engine_test.h"

namespace {

using AdPlacementTest = EngineTest;

// "name=id+id name=id"
std::string Describe(const AdPlacements<AdPlacementFull>& dic) {
    std::vector<std::string> entries;
    for (const auto& [name, record] : dic) {
        std::vector<std::string> ids;
        for (const AdECPMItem& item : record->adECPM.list) ids.push_back(item.adsId);
        entries.push_back(name + "=" + Join(ids, "+"));
    }
    return Join(entries, " ");
}

TEST_F(AdPlacementTest, ShortNamesAndIdsAndMalformedItemsAreSkipped) {
    // A name needs three characters and an id four: of "a;bb;ccc" only "ccc" is left, and of
    // "abc;abcd;abcd" a single "abcd". A repeated name adds its new ids to the record it already
    // has.
    const std::pair<const char*, const char*> cases[] = {
        {"a;bb;ccc,0,abcdef", "ccc=abcdef"},
        {"xone,-1,abc;abcd;abcd", "xone=abcd"},
        {"xone,-1,abcd#cl_default,-1,#xtwo,abcdef", ""},
        {"one;two,0,idA1;idB1#two,-1,idC1;idA1", "one=idA1+idB1 two=idA1+idB1+idC1"},
    };
    for (const auto& [items, expected] : cases) {
        AdPlacements<AdPlacementFull> dic;
        addAdPlacements(dic, items, false);
        EXPECT_EQ(Describe(dic), expected) << items;
    }
}

TEST_F(AdPlacementTest, ConfiguredIdsGoFirstAndKeepTheirState) {
    AdPlacements<AdPlacementFull> dic;
    addAdPlacement(dic, "lose,-1,idA1;idB1", false);
    dic["lose"]->setStateAd4Id("idA1", false, true, "net");
    // Moved off the first id so that the reset to 0 below can be seen.
    dic["lose"]->adECPM.idxCurrEcpm = 1;

    // With true the new ids lead: idC1 and idA1 come first and the remaining idB1 follows. idA1
    // moves to index 1 and must still count as loaded there.
    addAdPlacement(dic, "lose,0,idC1;idA1", true);
    EXPECT_EQ(Describe(dic), "lose=idC1+idA1+idB1");
    EXPECT_TRUE(dic["lose"]->adECPM.list[1].isLoaded);
    EXPECT_EQ(dic["lose"]->adECPM.idxCurrEcpm, 0);
    EXPECT_THROW(addAdPlacement(dic, "lose,x,idC1;idA1", true), FormatError);
}

TEST_F(AdPlacementTest, TheShowingFlagExpiresAfterElevenSeconds) {
    AdPlacementFull record;
    record.setShowing(true);
    // 10.9 seconds are still inside the limit; the next 0.2 bring it to 11.1.
    Play(10.9);
    EXPECT_TRUE(record.getShowing());
    Play(0.2);
    EXPECT_FALSE(record.getShowing());
}

TEST_F(AdPlacementTest, LookupsFallBackAndAShowTakesTheLastLoadedPlacement) {
    auto& adapter = Object::CreateRoot("Adapter").Add<AdsToponMe>();
    addAdPlacement(adapter.dicPLFull, "full_default;full_2_default;first;second,-1,idA1;idB1", false);
    addAdPlacement(adapter.dicPLNtFull, "full_lose,-1,idA1;idB1", false);
    addAdPlacement(adapter.dicPLOpenAd, "openad_splash,-1,idA1;idB1", false);

    // placement is the name a record was stored under, getPlacement the name it was last asked
    // for. A missing "full_2_" name falls back to its own default, not to the general one.
    EXPECT_EQ(adapter.getPlFull("full_2_win", false)->placement, "full_2_default");
    EXPECT_EQ(adapter.getPlFull("lose", true)->placement, "full_default");
    EXPECT_EQ(adapter.getPlNtFull("lose", false)->getPlacement, "full_lose");
    EXPECT_EQ(adapter.getPlOpenAd("full_splash")->getPlacement, "full_splash");
    // The open-ad dictionary has no default record, so an unknown name gives null.
    EXPECT_EQ(adapter.getPlOpenAd("resume"), nullptr);

    adapter.dicPLFull["first"]->isloaded = adapter.dicPLFull["second"]->isloaded = true;
    EXPECT_EQ(adapter.getPlFull("lose", false)->placement, "full_default");
    // With true a loaded record is preferred to the default, and the last loaded one wins. The
    // earlier one is marked with the request too, as the next check shows.
    EXPECT_EQ(adapter.getPlFull("lose", true)->placement, "second");
    EXPECT_EQ(adapter.dicPLFull["first"]->getPlacement, "lose");
}

TEST_F(AdPlacementTest, ARemoteIdOutlastsTheAdapter) {
    const Template adapter("Adapter", [](Object& root) { root.Add<AdsToponMe>().android_full_id = "built-in"; });
    const Ref<AdsBase> first = adapter.Instantiate().Get<AdsBase>();
    first->setFullId("abc");
    // Three characters are too short, so the built-in id stays. Four are accepted, and a newly
    // created adapter finds that id as well.
    EXPECT_EQ(first->getFullId(), "built-in");
    first->setFullId("abcd");
    EXPECT_EQ(adapter.Instantiate().Get<AdsBase>()->getFullId(), "abcd");
}

}  // namespace
