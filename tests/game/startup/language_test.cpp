/*
 * Checks how texts are looked up by language and key, how letter case is applied, and how country
 * and language codes map to each other. MutilLanguage is one shared instance, and a change of
 * language also rewrites the labels that carry a TextMutil.
 */
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/startup/language/country_code_util.h"
#include "game/startup/language/text_mutil.h"
#include "support/game_test.h"

namespace {

using Language = GameTest;

TEST_F(Language, ADeviceLanguageWithoutATableGetsEnglish) {
    Run("device language \"xx\"\nlaunch");
    EXPECT_EQ(MutilLanguage::Instance().languageCode4mutil, "xx");
    EXPECT_EQ(MutilLanguage::getStringWithKey("egg_noti_msg", StateCapText::None, FormatText::F_Int, 5),
              "5 egg hatched. Get Now!!!");
}

TEST_F(Language, AnUnknownKeyIsShownInTheCaseAskedFor) {
    // Looked up before the instance is first requested: without a table, the key itself comes
    // back.
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("key", "no table yet"), "no table yet");
    MutilLanguage::Instance();
    using enum StateCapText;
    // é takes two bytes in UTF-8, so changing case byte by byte would fail here. FirstCap leaves
    // the B alone, FirstCapOnly lowers it.
    const std::pair<StateCapText, const char*> cases[] = {
        {None, "éB c"}, {FirstCap, "ÉB c"}, {FirstCapOnly, "Éb c"}, {AllCap, "ÉB C"}, {AllLow, "éb c"}};
    for (const auto& [state, text] : cases) EXPECT_EQ(MutilLanguage::getStringWithKey("éB c", state), text);
}

TEST_F(Language, ChoosingALanguageRewritesLabelsAndFallsBackByKey) {
    ReplaceFile(data / "Langs/default.json", R"({"hello": "Hello", "bye": "Bye"})");
    ReplaceFile(data / "Langs/vi.json", R"({"hello": "Xin chào"})");
    // The folder has to be set before initRes loads the tables from it.
    Resources::SetFolder(data.Path());
    MutilLanguage& language = MutilLanguage::Instance();
    language.initRes();
    auto& label = Object::CreateRoot("Label").Add<ui::Text>();
    label.object.Add<TextMutil>("hello");
    Step();
    EXPECT_EQ(label.GetText(), "Hello");

    language.setLang("vi");
    EXPECT_EQ(label.GetText(), "Xin chào");
    // "bye" is missing from the Vietnamese table, so that key alone falls back to the default one.
    // "ja" has no table, so everything falls back and the font flag is cleared.
    EXPECT_EQ(MutilLanguage::getStringWithKey("bye"), "Bye");
    EXPECT_TRUE(language.isChangeFont);
    language.setLang("ja");
    EXPECT_EQ(label.GetText(), "Hello");
    EXPECT_FALSE(language.isChangeFont);
}

TEST(CountryCodes, MapBothWays) {
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode("ZH-HANS"), "cn");
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode("FR"), "fr");
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode("ch"), "de");
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode("qq"), "default");
}

}  // namespace
