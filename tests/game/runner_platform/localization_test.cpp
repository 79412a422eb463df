/*
 * Checks how the runner turns keys into text: reading tables, filling references, wording
 * durations, colouring words and choosing a language. Tests of the wording load a small table of
 * their own, and the expected texts depend on it. The start-up test loads the real tables, which
 * takes frames and reports through a callback.
 */
#include "engine/scene/object.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerTextTest : public GameTest {
protected:
    LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(RunnerTextTest, EntriesReferToEachOther) {
    // A line is split at its first semicolon, so a text may hold more of them, and lines may end
    // in either style.
    texts.LoadLocalizationFile(
        "Title;Hello;World\r\n;ignored\ncoins;{0} coins\ngems;{0} gems\nwon;You won $coins{5}!\n"
        "both;$coins{5} and $gems{3,}\nloop;$loop\nodd;5 $ for $nobody\\n$coins{\ncoin;coin");
    // Keys are found whatever their case, and an unknown key comes back as its own text. An entry
    // that refers to itself ends as its bare name instead of recursing, and empty braces leave the
    // {0} of the other entry unfilled.
    const std::pair<const char*, const char*> cases[] = {
        {"TITLE", "Hello;World"},
        {"won", "You won 5 coins!"},
        {"both", "5 coins and 3 gems"},
        {"Quoi ?", "Quoi\u00A0?"},
        {"loop", "loop"},
        {"odd", "5 $ for nobody\n{0} coins"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(texts.Localize(key), expected);
    // The arguments are looked up as keys as well, so "title" arrives as its text.
    EXPECT_EQ(texts.Format("coins", {"title"}), "Hello;World coins");
    // A count of 2 gives the plural word, not the entry stored under "coins", which would read
    // "{0} coins".
    EXPECT_EQ(texts.Localize("coin", 2), "coins");
}

TEST_F(RunnerTextTest, ADurationShowsItsTwoLargestUnits) {
    texts.LoadLocalizationFile(
        "time_dh;{0}, {1}\ntime_ms;{0} {1}\nlong_time_day;{0} day\nlong_time_hours;{0} hours\n"
        "short_time_min;{0}m\nshort_time_sec;{0}s");
    // 29.5 hours are 1 day and 5.5 hours, and the half hour is dropped. Likewise 200 seconds are 3
    // x 60 + 20, and the last flag keeps just the larger unit.
    EXPECT_EQ(texts.LocalizeTime(TimeSpan::FromHours(29.5), false), "1 day, 5 hours");
    EXPECT_EQ(texts.LocalizeTime(TimeSpan::FromSeconds(200), true), "3m 20s");
    EXPECT_EQ(texts.LocalizeTime(TimeSpan::FromSeconds(200), true, true), "3m");
    EXPECT_EQ(texts.LocalizeTime(TimeSpan::FromSeconds(45), true, true), "45s");
}

TEST_F(RunnerTextTest, WordsAreColouredAndCapitalisedWhole) {
    texts.LoadLocalizationFile("element_fire;feu");
    // Half of 255 is 127.5, cut to 127, which is 7F. The accented letter must count as part of the
    // word, or "feu" would be coloured inside "feué".
    EXPECT_EQ(texts.PrettyPrint("Feu, feué, feu", 0.5f),
              "<color=#7F0000>Feu</color>, feué, <color=#7F0000>feu</color>");
    EXPECT_EQ(LocalizationManager::AutoCaps("été-long 2nd day"), "Été-Long 2nd Day");
}

TEST_F(RunnerTextTest, ALanguageWithoutATableBecomesEnglish) {
    texts.LoadLocalization("ja");
    EXPECT_EQ(UserSettings::CurrentSettings().Locale, "en");
    EXPECT_FALSE(texts.NeedsInternationnalFont());
}

TEST_F(RunnerTextTest, TheStartUpLoadFallsBackToEnglishAndLeavesTheChoiceAlone) {
    Object::CreateRoot("Invoker").Add<CallbackInvoker>();
    EXPECT_EQ(LocalizationManager::LanguageCodeSuffix(), "en");
    UserSettings::CurrentSettings().Locale = "ja";
    int calls = 0;
    texts.LoadLocalization([&](const std::any&) { ++calls; });
    ASSERT_TRUE(PlayUntil([&] { return calls > 0; }));
    // One more frame would bring out a second call.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UserSettings::CurrentSettings().Locale, "ja");
    EXPECT_EQ(texts.Localize("Play"), "Play");
    // A missing key comes back unchanged, so a different text proves that the English table was
    // loaded.
    EXPECT_NE(texts.Localize("restore_nopurchase"), "restore_nopurchase");
}

TEST_F(RunnerTextTest, TheLanguagesAreListedAndFoundByTheirOwnNames) {
    EXPECT_EQ(LocalizationManager::LanguagesNamesList(),
              (std::vector<std::string>{"Deutsch", "English", "Español", "Français", "Italiano"}));
    const std::pair<const char*, const char*> cases[] = {{"Deutsch", "de"}, {"Français", "fr"}, {"Indonesia", "--"}};
    for (const auto& [name, code] : cases) EXPECT_EQ(LocalizationManager::GetLanguageCodeFromName(name), code);
    EXPECT_EQ(LocalizationManager::GetLanguageNativeName("xx"), "Unknown");
}

}  // namespace
}  // namespace runner
