// MAX's empty slot, which fails everything and names the mediated networks.
#include "game/ads_networks/ads_max.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

class AdsMaxTest : public GameTest {};

// Names are searched for inside the text in a fixed order, with case taken into account. A text
// with both AdMob and IronSource gives 0, not 3, and "ironsource" in small letters matches nothing
// and falls back to 6.
TEST_F(AdsMaxTest, TheFirstNameFoundGivesTheCode) {
    const std::pair<const char*, int> cases[] = {
        {"Google Ad Manager", 43},
        {"Google AdMob and IronSource", 0},
        {"IronSource", 3},
        {"Facebook Bidding", 1},
        {"Pangle", 47},
        {"ironsource", 6},
        {"", 6},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(AdsMax::getAdsType(name), code) << name;
}

TEST_F(AdsMaxTest, LoadsFailAtOnceAndShowsAreRefusedSilently) {
    Ref<AdsMax> max;
    Template("Max", [&](Object& root) { max = root.Add<AdsMax>(); }).Instantiate();
    Step();
    EXPECT_FALSE(max->isEnable);
    std::vector<AD_State> heard;
    const AdCallBack listener = [&](AD_State state) { heard.push_back(state); };
    max->loadFull("full_default", listener);
    max->loadGift("gift_default", listener);
    EXPECT_FALSE(max->showBanner("bn_default", {}, false, listener));
    // No frame passes between the calls and this check, so the failures are reported from within
    // the calls, one for each.
    EXPECT_EQ(heard, (std::vector<AD_State>{AD_LOAD_FAIL, AD_LOAD_FAIL, AD_LOAD_FAIL}));
    heard.clear();
    // A refused show tells its caller through the returned false alone; the listener hears
    // nothing.
    EXPECT_FALSE(max->showFull("full_default", {.isShow2 = true}, listener));
    EXPECT_FALSE(max->showGift("gift_default", 0, listener));
    EXPECT_EQ(heard, std::vector<AD_State>{});
}

}  // namespace
