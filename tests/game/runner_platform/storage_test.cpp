/*
 * Checks the runner's stored records from both sides: either the game saves a file and
 * ReadWithOpenSsl reads it back, or WriteWithOpenSsl lays a file down and the game's own loaders
 * take it in. Callers name a record with a plain ending such as .txt or .json, while its bytes lie
 * in a .wtf file of the same stem under Paths::Data(). A test therefore plants the .wtf name and
 * loads the plain one. The settings and the registry are shared objects behind static calls, so
 * files are planted before the first call that asks for them.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/storage/paths.h"
#include "game/runner_platform/openssl_saves.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"
#include "support/log_lines.h"

namespace runner {
namespace {

using RunnerStorageTest = GameTest;

TEST_F(RunnerStorageTest, OpenSslReadsTheSettingsAndTheRegistry) {
    // Only two members are given, so the other three in the expected text show their defaults. The
    // call writes the file by itself, with no SaveSettings after it.
    UserSettings::OverrideSettings({.SfxActive = false, .Locale = "de"});
    EXPECT_EQ(
        ReadWithOpenSsl(Paths::Data() / "settings.wtf"),
        R"({"sfxActive":false,"musicActive":true,"locale":"de","lastTimeAskedForNotifs":"0001-01-01T00:00:00","requestStatus":0})");

    // The reference leads to the shared registry, which is why SaveLocalRegistry can write the
    // change without being handed anything.
    LocalRegistryManager::GetLocalRegistry().SessionCountTotal = 3;
    LocalRegistryManager::SaveLocalRegistry();
    const std::string registry = ReadWithOpenSsl(Paths::Data() / "Registry.wtf");
    // Fragments are enough here, but they pin the form: 60.0 keeps its decimal, and a protected
    // number is written as an object with a "Value" inside.
    for (const char* member :
         {R"("sessionCountTotal":3)", R"("adWarmUpRetryTimer":60.0)", R"("continuCost":{"Value":20})"}) {
        EXPECT_THAT(registry, testing::HasSubstr(member));
    }
}

TEST_F(RunnerStorageTest, ARegistryFromOpenSslLoadsWithItsNewestDisplaysAndBareValues) {
    // The price is a bare 35 here, not the {"Value":20} form that the game writes, and the offer's
    // id has its "value" in lower case. Both forms must load.
    WriteWithOpenSsl(Paths::Data() / "Registry.wtf",
                     R"({"config": {"continuCost": 35, "offers": [{"id": {"value": "Pack"}}]},
        "adsLastDisplays": [{"space": "A", "lastPlayIdx": 1}, {"space": "B", "lastPlayIdx": 2}, {"space": "A", "lastPlayIdx": 3}]})");
    const LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    EXPECT_EQ(registry.Config.ContinueCost.Value(), 35);
    EXPECT_NE(OfferManager::GetOfferById("Pack"), nullptr);
    // Three displays for two spaces shrink to one for each space, and the later one wins: A keeps
    // 3, not 1.
    EXPECT_EQ(registry.AdsLastDisplays.size(), 2u);
    EXPECT_EQ(registry.GetLastAdDisplayPlayIndex("A"), 3);
    // A space without a display answers -100, which cannot be taken for a real index of 0.
    EXPECT_EQ(registry.GetLastAdDisplayPlayIndex("C"), -100);
}

TEST_F(RunnerStorageTest, ADamagedRecordReadsAsNoneAndIsSetAside) {
    const std::filesystem::path file = Paths::Data() / "Record.wtf";
    // The damages fail at different depths: no bytes, two lengths of bytes that were never
    // encrypted, well encrypted text with something after its JSON, and sound JSON whose date is
    // no date.
    const Action damages[] = {
        [&] { ReplaceFile(file, ""); },
        [&] { ReplaceFile(file, std::string(17, 'x')); },
        [&] { ReplaceFile(file, std::string(32, 'x')); },
        [&] { WriteWithOpenSsl(file, "{} trailing"); },
        [&] { WriteWithOpenSsl(file, R"({"lastTimeAskedForNotifs": "soon"})"); },
    };
    for (const Action& damage : damages) {
        // The copy from the round before has to go, or the comparison below could pass on old
        // bytes.
        DeleteFile(file.string() + ".damaged");
        damage();
        // Taken before the load, because the load moves the file away.
        const std::string damaged = ReadFile(file);
        const LogLines log;
        EXPECT_FALSE(FileManager::GetJSONObject<SettingModel>("Record.txt"));
        EXPECT_FALSE(FileExists(file));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
        EXPECT_TRUE(log.Holds("Record.wtf cannot be read"));
    }
    // A record that was never written is none, in silence.
    DeleteFile(file.string() + ".damaged");
    // A fresh log does not hold the lines of the rounds above. The record itself is gone already,
    // since the last load set it aside.
    const LogLines log;
    EXPECT_FALSE(FileManager::GetJSONObject<SettingModel>("Record.txt"));
    EXPECT_FALSE(log.Holds("Record"));
}

TEST_F(RunnerStorageTest, SettingsKeepTheirDefaultsForMissingKeysAndSurviveADiskThatRefusesThem) {
    // The key in capitals still fills SfxActive, so keys match without regard to case. Keys that
    // are missing leave their members at the defaults.
    WriteWithOpenSsl(Paths::Data() / "settings.wtf", R"({"SFXACTIVE": false, "requestStatus": 2})");
    SettingModel& settings = UserSettings::CurrentSettings();
    EXPECT_FALSE(settings.SfxActive);
    EXPECT_TRUE(settings.MusicActive);
    EXPECT_EQ(settings.RequestStatus, RequestNotificationsStatus::AnsweredYes);
    EXPECT_FALSE(settings.Locale);

    // A folder in the file's place makes every write fail, as a full or locked disk would.
    DeleteFile(Paths::Data() / "settings.wtf");
    ReplaceFile(Paths::Data() / "settings.wtf" / "in the way", "");
    settings.MusicActive = false;
    // A failed write is told by the returned false and does not throw. The change stays in memory,
    // so the player's choice holds for the session.
    EXPECT_FALSE(UserSettings::SaveSettings());
    EXPECT_FALSE(UserSettings::CurrentSettings().MusicActive);
}

TEST_F(RunnerStorageTest, ErasingTheRegistryRemovesThePlainFileFirst) {
    LocalRegistryManager::GetLocalRegistry();
    LocalRegistryManager::SaveLocalRegistry();
    ReplaceFile(Paths::Data() / "Registry.json", "{}");
    // One call removes one file. While Registry.json is there it goes and the encrypted file
    // stays; only the second call reaches Registry.wtf.
    LocalRegistryManager::EraseRegistry();
    EXPECT_FALSE(FileExists(Paths::Data() / "Registry.json"));
    EXPECT_TRUE(FileExists(Paths::Data() / "Registry.wtf"));
    LocalRegistryManager::EraseRegistry();
    EXPECT_FALSE(FileExists(Paths::Data() / "Registry.wtf"));
}

TEST_F(RunnerStorageTest, ValuesOfTheWrongKindMakeARegistryOrSaveUnreadableAndNothingWorse) {
    // In turn: a number too large for its integer, a text where notifcache holds something else,
    // an object and a number in place of lists, and a number in place of a date.
    const char* registries[] = {
        R"({"sessionCountTotal": 1e30})", R"({"notifcache": ["a"]})", R"({"adsLastDisplays": {"space": "A"}})",
        R"({"config": {"offers": 3}})",   R"({"installDate": 5})",
    };
    for (const char* body : registries) {
        WriteWithOpenSsl(Paths::Data() / "Registry.wtf", body);
        // Loads through FileManager and not LocalRegistryManager, so that each body is read from
        // disk and the shared registry plays no part.
        EXPECT_FALSE(FileManager::GetJSONObject<LocalRegistry>("Registry.json")) << body;
    }
    const char* saves[] = {
        R"({"gameSave": {"ownedBramms": [[]]}})",
        R"({"gameSave": {"missionStart": "tomorrow"}})",
        R"({"currencyAmount": "many"})",
    };
    for (const char* body : saves) {
        WriteWithOpenSsl(Paths::Data() / "GameSave.wtf", body);
        EXPECT_FALSE(FileManager::GetJSONObject<ZentavoGameSaveContainer>("GameSave.json")) << body;
    }
}

TEST_F(RunnerStorageTest, AShorterRecordReplacesTheWholeFile) {
    // Both names lead to GameSave.wtf. The first record is far longer than the second, so bytes
    // left over from it would show after the 7.
    FileManager::SaveJSONObject("GameSave.txt", std::string(100, 'x'));
    FileManager::SaveJSONObject("GameSave.json", 7);
    EXPECT_EQ(ReadWithOpenSsl(Paths::Data() / "GameSave.wtf"), "7");
    EXPECT_EQ(FileManager::GetJSONObject<int>("GameSave.json"), 7);
}

TEST_F(RunnerStorageTest, OnlyThreeEndingsAreEncryptedAndALookupPrefersThatForm) {
    // The ending is matched with its case: .JSON is not .json, so this file stays plain and begins
    // with a byte order mark.
    FileManager::SaveJSONObject("Data.JSON", 7);
    EXPECT_EQ(ReadFile(Paths::Data() / "Data.JSON"), Concat(kByteOrderMark, "7"));

    ReplaceFile(Paths::Data() / "a.b.xml", "plain");
    // The plain file is found as long as no encrypted one exists. After the save the same name
    // leads to a.b.wtf: only the last ending is exchanged, and the dot within the stem stays.
    EXPECT_EQ(FileManager::GetFilePath("a.b.xml"), Paths::Data() / "a.b.xml");
    FileManager::SaveJSONObject("a.b.xml", 7);
    EXPECT_EQ(FileManager::GetFilePath("a.b.xml"), Paths::Data() / "a.b.wtf");
}

TEST_F(RunnerStorageTest, APictureComesFromTheContentFolderOrIsReportedMissingAtOnce) {
    ReplaceFile(Paths::Data() / "Content/my pic.png", Bitmap({3, 2}).EncodePng());
    auto& files = Object::CreateRoot("Files").Add<FileManager>();
    std::vector<int> widths;
    // A picture that is missing arrives as a null reference and is noted as width 0.
    auto note = [&](const std::string&, const Ref<Texture>& image) { widths.push_back(image ? image->Width() : 0); };
    files.GetImageFileAsync("my pic.png", note);
    files.GetImageFileAsync("missing.png", note);
    ASSERT_TRUE(PlayUntil([&] { return widths.size() == 2; }));
    // The missing picture was asked for second but is reported first, hence 0 before 3.
    EXPECT_EQ(widths, (std::vector{0, 3}));
}

TEST_F(RunnerStorageTest, GiftsFollowTheirConfiguration) {
    GameConfig config;
    std::set<int> values;
    for (int draw = 0; draw < 2000; ++draw) values.insert(config.PeriodicRewardValue());
    // Steps of 5 from 15 to 100 make (100 - 15) / 5 + 1 = 18 values, and 2000 draws leave ample
    // room for each to turn up.
    EXPECT_EQ(values.size(), 18u);
    EXPECT_EQ(*values.begin(), 15);
    EXPECT_EQ(*values.rbegin(), 100);

    EXPECT_EQ(config.GetPeriodicGiftDelaysMin(9), 360);
    config.PeriodicGiftDelaysMins = "5; 10\n20";
    // The index counts from 0, and both the semicolon and the line break part the entries. The new
    // text counts at once, although the delays were asked for before it changed.
    EXPECT_EQ(config.GetPeriodicGiftDelaysMin(1), 10);
}

}  // namespace
}  // namespace runner
