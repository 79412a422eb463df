/*
 * Checks the runner's small helpers for text, colours, prices, compressed records, the cipher and
 * short animations. Most cases compare a result with a fixed text or value, chosen at the edge
 * where a helper changes its answer. The price cases depend on the shared LocalizationManager,
 * which must hold the currency's format before they are worked out.
 */
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/utils/data_utils.h"
#include "game/runner_platform/utils/scene_utils.h"
#include "game/runner_platform/utils/value_utils.h"
#include "support/game_test.h"

namespace runner::ZentavoUtils {
namespace {

using RunnerUtilsTest = GameTest;

TEST_F(RunnerUtilsTest, ValuesAreWrittenInTheirForms) {
    // Must come before the table, whose calls run while it is being filled. In this format {0}
    // takes the whole part and {1} the cents, so 3.0625 becomes "3,06 €".
    LocalizationManager::Instance().LoadLocalizationFile("EUR;{0},{1} €", true);
    // Some edges: 0.5 * 255 = 127.5 is cut to 127, or 7F. A colour of three digits is not
    // understood and gives white. A bucket includes its upper end, so 5 falls in "0-5", and a
    // bucket width of 0 gives the last bucket. Versions compare number by number: 9 is less than
    // 10, though as text "1.9.0" would sort after "1.10.0".
    const std::pair<std::string, const char*> cases[] = {
        {RGBToHex({1, 0.5f, 0}), "FF7F00"},
        {RGBToHex(ParseColor("00FF0080")), "00FF00"},
        {RGBToHex(ParseColor("F00")), "FFFFFF"},
        {BucketValue(5, 5, 20), "0-5"},
        {BucketValue(25, 5, 20), ">20"},
        {BucketValue(1, 0, 20), ">20"},
        {GetFormatFromISO(3.0625f, "EUR", ""), "3,06 €"},
        {GetFormatFromISO(3, "EUR", ""), "3 €"},
        {GetFormatFromISO(3, "XXX", ""), "3.00"},
        {GetCurrencySymbol("₹").value_or("none"), "none"},
        {GetCurrencySymbol("$").value_or("none"), "USD"},
        {ToText(FitIntoDecenthours({2026, 3, 2, 7, 30}), "dd HH:mm"), "02 10:00"},
        {ToText(IsClientVersionDeprecated("1.9.0", "1.10.0")), "True"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(RunnerUtilsTest, ACompressedRecordHoldsBareValuesAndReadsBack) {
    const std::string compressed = ToCompressedJson(Offer::CreateCharacterOffer("Bramm"), 9);
    // The protected id is a bare text here, without the object round it that the registry file
    // has.
    EXPECT_EQ(Json::Parse(Decompress(compressed))["id"].AsText(), "Bramm");
    EXPECT_TRUE(FromCompressedJson<Offer>(compressed).Content == "Character");

    // The member's name does not matter, only that there is one: an empty object gives no value.
    EXPECT_EQ(SecureValueConverter<int>::ReadJson(Json::Parse(R"({"any": 4})"))->Value(), 4);
    EXPECT_FALSE(SecureValueConverter<int>::ReadJson(Json::Parse("{}")));
    // As doubles 0.1 + 0.2 is slightly more than 0.3, so the comparison has to allow for rounding.
    EXPECT_TRUE(SecureValue(0.1 + 0.2) == 0.3);
}

TEST_F(RunnerUtilsTest, TheCipherRefusesUnusableInput) {
    EXPECT_EQ(DecryptRijndael(EncryptRijndael("zig zag", "password"), "password"), "zig zag");
    EXPECT_THROW(EncryptRijndael("zig zag", "short"), std::invalid_argument);
    EXPECT_THROW(EncryptRijndael("", "password"), std::invalid_argument);
    EXPECT_THROW(DecryptRijndael("ab=c", "password"), std::invalid_argument);
    EXPECT_FALSE(GetAndroidAdvertiserID().empty());
}

TEST_F(RunnerUtilsTest, AShakeAndABumpEndWhereTheyBegan) {
    Object& target = Object::CreateRoot("Root").AddChild("Target", Vec3(1, 2, 3));
    // The shake moves its target at once, before a frame has played: x goes from 1 to 0.5.
    ShakeAnim(target, 0.5f, true, false);
    EXPECT_EQ(target.LocalPosition(), Vec3(0.5f, 2, 3));
    // BumpAnim returns its length. Playing 0.1 beyond it lets both animations finish, so neither
    // may leave the target displaced or scaled.
    Play(BumpAnim(target, 0.1f) + 0.1);
    EXPECT_EQ(target.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    EXPECT_THROW(FindComponent<Component>(target, "Text"), std::invalid_argument);
}

}  // namespace
}  // namespace runner::ZentavoUtils
