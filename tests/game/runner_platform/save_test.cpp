/*
 * Checks the runner's save through its whole life: first creation, rewriting with a backup, failed
 * writes, damage and recovery, and the JSON of the progress record. The manager loads or creates
 * the save when its container is first asked for, so a test must put its files or pass phrase in
 * place before that call. Files are read and written with openssl outside the game's own code, so
 * a mistake made alike in the game's reading and writing would still show.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/paths.h"
#include "game/runner_platform/openssl_saves.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "support/game_test.h"
#include "support/log_lines.h"

namespace runner {
namespace {

using RunnerSaveTest = GameTest;

std::filesystem::path Stored(std::string_view name) { return Paths::Data() / name; }

TEST_F(RunnerSaveTest, AFirstSaveIsFreshAndEachWriteKeepsThePreviousAsBackup) {
    // Asking for the container is enough to write the file, which is read straight afterwards.
    EXPECT_FALSE(ZentavoSaveManager::GameSaveContainer().GameSave->WasTutorialPlayed);
    const std::string first = ReadWithOpenSsl(Stored("GameSave.wtf"));
    // The comparison is with raw text, so the order of the keys counts as well as their values.
    EXPECT_THAT(first,
                testing::StartsWith(R"({"stamp":0,"rdcStamp":-1,"atd":false,"highScore":0,"currencyAmount":0,)"));
    EXPECT_THAT(first, testing::HasSubstr(R"("ownedBramms":["Bramm"],"selectedBramm":"Bramm")"));
    EXPECT_THAT(first, testing::HasSubstr(R"("enabledNotifications":true,"languageCode":"en")"));
    // The first write has no earlier file to keep, so there is no backup until the second.
    EXPECT_FALSE(FileExists(Stored("GameSave_old.wtf")));

    ZentavoSaveManager::GameSaveContainer().CurrencyAmount = 35;
    ZentavoSaveManager::SaveToDisk();
    EXPECT_EQ(ReadWithOpenSsl(Stored("GameSave_old.wtf")), first);
    EXPECT_THAT(ReadWithOpenSsl(Stored("GameSave.wtf")), testing::HasSubstr(R"("currencyAmount":35)"));
}

// A write that cannot finish, as on a full disk, leaves both files as they were, and they still read.
TEST_F(RunnerSaveTest, AWriteThatFailsLeavesTheLastSaveWhole) {
    ZentavoSaveManager::GameSaveContainer().CurrencyAmount = 35;
    ZentavoSaveManager::SaveToDisk();
    const std::string saved = ReadWithOpenSsl(Stored("GameSave.wtf"));
    const std::string backup = ReadWithOpenSsl(Stored("GameSave_old.wtf"));

    ZentavoSaveManager::GameSaveContainer().CurrencyAmount = 70;
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Just the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that would spoil the tests that follow.
    const rlimit tiny{.rlim_cur = 10, .rlim_max = unlimited.rlim_max};
    // Passing the limit sends this signal, which would end the process. Once it is ignored, the
    // write fails with an error that the save code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    ZentavoSaveManager::SaveToDisk();
    // The limit must be lifted before the files are read back, because the openssl commands
    // inherit it and write files of their own.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(ReadWithOpenSsl(Stored("GameSave.wtf")), saved);
    EXPECT_EQ(ReadWithOpenSsl(Stored("GameSave_old.wtf")), backup);
    EXPECT_THAT(saved, testing::HasSubstr(R"("currencyAmount":35)"));
}

// The pass phrase is a setting of the build, so that another build may have its own.
TEST_F(RunnerSaveTest, SavesAreKeyedByTheDevicesPassPhrase) {
    const std::string phrase = "Another build of the runner, with a pass phrase of its own";
    Run(Concat("device runner.passPhrase \"", phrase, "\""));
    // The call is made for its effect: it creates the save, and the phrase has to be set by then.
    ZentavoSaveManager::GameSaveContainer();
    EXPECT_THAT(ReadWithOpenSsl(Stored("GameSave.wtf"), phrase), testing::HasSubstr(R"("rdcStamp":-1)"));
}

TEST_F(RunnerSaveTest, ADamagedSaveGivesWayToItsBackupFromOpenSsl) {
    // 32 bytes are two whole cipher blocks, so the length looks right and the content has to give
    // the damage away.
    ReplaceFile(Stored("GameSave.wtf"), std::string(32, 'x'));
    // The backup names just two values, so the others must come from the defaults, such as -1 for
    // the stamp.
    WriteWithOpenSsl(Stored("GameSave_old.wtf"), R"({"highScore": 5, "gameSave": {"ownedBramms": ["Bramm", "Nilo"]}})");
    // The log is watched from before the load, since the message is written during it.
    const LogLines log;
    const ZentavoGameSaveContainer& save = ZentavoSaveManager::GameSaveContainer();
    EXPECT_TRUE(log.Holds("GameSave.wtf cannot be read, so it is restored from GameSave_old.wtf"));
    EXPECT_EQ(ReadFile(Stored("GameSave.wtf.damaged")), std::string(32, 'x'));
    EXPECT_EQ(save.HighScore, 5);
    EXPECT_EQ(save.RDCStamp, -1);
    EXPECT_TRUE(save.EnabledNotifications);
    EXPECT_EQ(save.GameSave->OwnedCharacters, (std::vector<std::string>{"Bramm", "Nilo"}));
    // The backup is copied byte for byte, and the damaged file is kept under another name, so
    // nothing is lost by the recovery.
    EXPECT_EQ(ReadFile(Stored("GameSave.wtf")), ReadFile(Stored("GameSave_old.wtf")));
}

TEST_F(RunnerSaveTest, WithBothFilesDamagedAFreshSaveStartsAndBothAreKept) {
    ReplaceFile(Stored("GameSave.wtf"), "");
    // 17 bytes are not a whole number of 16-byte blocks, so this file fails by its length alone.
    ReplaceFile(Stored("GameSave_old.wtf"), std::string(17, 'x'));
    const LogLines log;
    EXPECT_EQ(ZentavoSaveManager::GameSaveContainer().CurrencyAmount, 0);
    EXPECT_TRUE(ZentavoSaveManager::GameSaveContainer().GameSave);
    // The damaged backup is moved aside and not left in place, where a later load could try it
    // again.
    EXPECT_FALSE(FileExists(Stored("GameSave_old.wtf")));
    EXPECT_TRUE(FileExists(Stored("GameSave.wtf")));
    EXPECT_EQ(ReadFile(Stored("GameSave.wtf.damaged")), "");
    EXPECT_EQ(ReadFile(Stored("GameSave_old.wtf.damaged")), std::string(17, 'x'));
    EXPECT_TRUE(log.Holds("Neither the runner's save GameSave.wtf nor its backup GameSave_old.wtf can be read"));
}

TEST_F(RunnerSaveTest, TheCharactersReadAreThoseStoredAndNoneMore) {
    // A missing key keeps the starting character, a stored list replaces it instead of adding to
    // it, and null gives an empty list.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({})", {"Bramm"}},
        {R"({"ownedBramms": ["Bramm", "Pippa"]})", {"Bramm", "Pippa"}},
        {R"({"ownedBramms": ["Pippa"]})", {"Pippa"}},
        {R"({"ownedBramms": null, "unlockedBGs": null})", {}},
    };
    for (const auto& [json, owned] : cases) {
        GameProgressData progress = FromJson<GameProgressData>(json);
        EXPECT_EQ(progress.OwnedCharacters, owned) << json;
        // A second trip through JSON shows that an empty list is written as empty. Were it left
        // out, reading it back would bring the starting character in again.
        progress = FromJson<GameProgressData>(ToJson(progress));
        EXPECT_EQ(progress.OwnedCharacters, owned) << json;
        progress.AddBG(2);
        // Adding the same number twice keeps it once, also where the list was read from null.
        progress.AddBG(2);
        EXPECT_EQ(progress.UnlockedBGs, std::vector{2});
    }
}

TEST_F(RunnerSaveTest, ANewProgressRecordListsItsKeysInOrder) {
    GameProgressData progress;
    progress.SetLastOfferDisplay(SpotOfferTypes::Gacha, DateTime(2026, 1, 2), 3);
    // A second display of the same type replaces the first, so the JSON holds one entry, with
    // index 7. A type that was not shown reads as index 0 and the default date.
    progress.SetLastOfferDisplay(SpotOfferTypes::Gacha, DateTime(2026, 1, 5), 7);
    EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(SpotOfferTypes::Gacha), 7);
    EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(SpotOfferTypes::Rate), 0);
    EXPECT_EQ(progress.GetLastOfferDisplayDate(SpotOfferTypes::Rate), DateTime());
    // The whole text is compared, so a key that is added, renamed or moved fails here. The offer
    // type is stored as its number, which means that renumbering the enum would change what
    // existing saves say.
    EXPECT_EQ(
        ToJson(progress),
        R"({"displayFPS":false,"wasTutorialPlayed":false,"lastSpotOfferDisplays":[{"type":4,"date":"2026-01-05T00:00:00","idx":7}],)"
        R"("tutoGachaDisplayed":false,"disabledAds":false,"didAutoReward":false,"playIndex":0,"lastPeriodicGiftIndex":-1,)"
        R"("lastPeriodicGift":"0001-01-01T00:00:00","lastVideoGiftPlayIndex":0,"ownedBramms":["Bramm"],"selectedBramm":"Bramm",)"
        R"("completedGames":0,"startedGames":0,"unlockedBGs":[],"missionId":null,"missionContext":"","missionObjective":0,)"
        R"("missionCounter":0,"missionStart":"0001-01-01T00:00:00"})");
}

}  // namespace
}  // namespace runner
