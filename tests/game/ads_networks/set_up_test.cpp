// The plugins' settings for native ads, as remote configuration writes them.
#include "game/ads_networks/common/set_up.h"

#include <gtest/gtest.h>

namespace {

// Differs from the usual fallbacks in the second and third rule, 50 and 60 instead of 105 and 70,
// so a mix-up of the two sets shows.
constexpr ClickRules kMaxFallbacks = {30, 50, 60, 2, 10, 1};

// At least five parts are needed, or there is nothing to send. A part that is no number takes the
// fallback of its own position: "x,60,70,2,50" gives 30 first and keeps the rest. The sixth part
// may be missing, which gives 1, and a seventh is ignored.
TEST(SetUpTest, ClickRulesTakeTheirFallbacksOneByOne) {
    struct Case {
        const char* text;
        const ClickRules& fallbacks;
        std::optional<ClickRules> sent;
    };
    const Case cases[] = {
        {"30,60,70,2,50", kUsualClickRules, ClickRules{30, 60, 70, 2, 50, 1}},
        {"x,60,70,2,50", kUsualClickRules, ClickRules{30, 60, 70, 2, 50, 1}},
        {"1,2,3,4,5,0", kUsualClickRules, ClickRules{1, 2, 3, 4, 5, 0}},
        {"1,2,3,4,5,no,9", kUsualClickRules, ClickRules{1, 2, 3, 4, 5, 1}},
        {"a,b,c,d,e", kUsualClickRules, ClickRules{30, 105, 70, 2, 10, 1}},
        {"a,b,c,d,e", kMaxFallbacks, ClickRules{30, 50, 60, 2, 10, 1}},
        {"30,60", kUsualClickRules, std::nullopt},
        {"30,50,60,2", kMaxFallbacks, std::nullopt},
        {"", kUsualClickRules, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseClickRules(c.text, c.fallbacks), c.sent) << c.text;
}

TEST(SetUpTest, AnExclusionGridNeedsThreeParts) {
    const std::optional<ExclusionGrid> usual = ParseExclusionGrid("8;8;7");
    ASSERT_TRUE(usual);
    EXPECT_EQ(std::tie(usual->rows, usual->columns, usual->areaExcluse), std::make_tuple(8, 8, std::string("7")));

    // Rows and columns that are no numbers become 4 and 5, the area stays text, and the fourth
    // part is ignored.
    const std::optional<ExclusionGrid> unparsed = ParseExclusionGrid("a;b;7;9");
    ASSERT_TRUE(unparsed);
    EXPECT_EQ(std::tie(unparsed->rows, unparsed->columns, unparsed->areaExcluse),
              std::make_tuple(4, 5, std::string("7")));

    EXPECT_FALSE(ParseExclusionGrid("8;8"));
    EXPECT_FALSE(ParseExclusionGrid(""));
}

}  // namespace
