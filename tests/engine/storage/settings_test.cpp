#include "engine/storage/settings.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <cmath>

#include "base/files.h"
#include "engine/scene/frame.h"

namespace {

using testing::ElementsAre;

class StoredSettings : public testing::Test {
protected:
    void SetUp() override { Settings::Open(file); }
    void TearDown() override { Settings::Close(); }

    // Runs `play` in another process, which then ends without any clean-up, and loads what it left.
    void PlayAndCrash(void (*play)()) {
        Settings::Close();
        EXPECT_EXIT((Settings::Open(file), play(), _exit(0)), testing::ExitedWithCode(0), "");
        Settings::Open(file);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "settings.db";
    std::filesystem::path log = folder / "settings.db-wal";
};

TEST_F(StoredSettings, KeepTheirKindAndValueAcrossRuns) {
    const std::string odd("it's \0 \xFF é", 11);
    Settings::SetInt("int", INT32_MIN);
    Settings::SetFloat("whole", 3);
    Settings::SetFloat("tenth", 0.1f);
    Settings::SetFloat("nan", NAN);
    Settings::SetText("digits", "007");
    Settings::SetText("empty", "");
    Settings::SetText(odd, odd);
    Settings::SetInt("deleted", 1);
    Settings::Commit();
    Settings::Delete("deleted");
    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Settings::GetFloat("whole"), 3);
    EXPECT_EQ(Settings::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(Settings::GetFloat("nan")));
    EXPECT_EQ(Settings::GetText("digits"), "007");
    EXPECT_EQ(Settings::GetText("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetText(odd), odd);
    EXPECT_FALSE(Settings::Has("deleted"));
    EXPECT_EQ(Settings::GetInt("whole", -1), -1);
    EXPECT_EQ(Settings::GetText("int", "fallback"), "fallback");
}

TEST_F(StoredSettings, AreCommittedByEachFrameAndAtQuit) {
    PlayAndCrash([] {
        Settings::SetInt("finished frame", 1);
        Frame::Step(0.02);
        Settings::SetInt("unfinished frame", 1);
    });
    PlayAndCrash([] {
        Settings::SetInt("quit", 1);
        Frame::ShutDown();
    });
    EXPECT_THAT(Settings::Keys(), ElementsAre("finished frame", "quit"));
}

// A commit asked for in the middle, as the removal of ads asks for one, waits for the rest of the purchase.
TEST_F(StoredSettings, WhatIsChangedTogetherIsCommittedTogether) {
    PlayAndCrash([] {
        const Settings::Together purchase;
        Settings::SetInt("no ads", 1);
        Settings::Commit();
        Settings::SetInt("gems", 500);
        _exit(0);  // killed before the purchase has given all
    });
    EXPECT_THAT(Settings::Keys(), ElementsAre());
    PlayAndCrash([] {
        {
            const Settings::Together purchase;
            Settings::SetInt("no ads", 1);
            Settings::Commit();
            {
                const Settings::Together gift;
                Settings::SetInt("gems", 500);
            }
            Settings::SetInt("paid", 1);
        }
        _exit(0);  // the commit came as the outer one ended
    });
    EXPECT_THAT(Settings::Keys(), ElementsAre("gems", "no ads", "paid"));
}

TEST_F(StoredSettings, AnUnchangedValueCostsNoWrite) {
    Settings::SetInt("level", 4);
    Settings::Commit();
    auto written = std::filesystem::file_size(log);

    Settings::SetInt("level", 4);
    Settings::Delete("absent");
    Settings::Commit();
    EXPECT_EQ(std::filesystem::file_size(log), written);

    Settings::SetInt("level", 5);
    Settings::Commit();
    EXPECT_GT(std::filesystem::file_size(log), written);
}

TEST_F(StoredSettings, AFailedCommitIsMadeUpFor) {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Settings::SetInt("coins", 7);
    Settings::Commit();
    sqlite3_close(other);

    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("coins"), 7);
}

TEST_F(StoredSettings, ADamagedDatabaseIsSetAside) {
    constexpr size_t kPage = 4096;
    for (size_t damagedFrom : {size_t{0}, kPage}) {
        Settings::SetInt("old", 1);
        Settings::Close();
        Bytes damaged = ReadFileBytes(file);
        std::fill(damaged.begin() + damagedFrom, damaged.end(), 'x');
        ReplaceFile(file, damaged);

        Settings::Open(file);
        Settings::SetInt("new", 2);
        Settings::Open(file);
        EXPECT_THAT(Settings::Keys(), ElementsAre("new"));
        EXPECT_EQ(ReadFileBytes(folder / "settings.db.damaged"), damaged);
        DeleteFile(folder / "settings.db.damaged");
    }
}

// As the game would on a disk that is full, where the index of the log cannot be made; ends the process with 0 when
// it read the coins.
[[noreturn]] void ReadCoinsOnAFullDisk(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    Settings::Open(file);
    _exit(Settings::GetInt("coins") == 7 ? 0 : 1);
}

TEST_F(StoredSettings, AreReadOnADiskThatIsFull) {
    Settings::SetInt("coins", 7);
    Settings::Close();
    EXPECT_EXIT(ReadCoinsOnAFullDisk(file), testing::ExitedWithCode(0), "");
    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("coins"), 7);
}

// Root passes over a file's modes; without these rights it is held to them as any user.
void GiveUpTheRightToIgnoreModes() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[2]{};
    syscall(SYS_capget, &header, rights);
    for (int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) rights[right / 32].effective &= ~(1u << (right % 32));
    syscall(SYS_capset, &header, rights);
}

// Ends the process with 0 when the settings read in a folder that cannot be written hold the coins.
[[noreturn]] void ReadCoinsInAnUnwritableFolder(const std::filesystem::path& file, int coins) {
    GiveUpTheRightToIgnoreModes();
    Settings::Open(file);
    const bool read = Settings::GetInt("coins") == coins;
    Settings::Close();  // and with them the copy that they may have been read from
    _exit(read ? 0 : 1);
}

// A game killed after its last commit leaves that commit in the log beside the file, with the log's index or, after
// a life on a full disk, without it.
TEST_F(StoredSettings, AreReadAsLastCommittedInAFolderThatCannotBeWritten) {
    for (const bool keepsIndex : {true, false}) {
        SCOPED_TRACE(keepsIndex ? "with the log's index" : "without it");
        Settings::SetInt("coins", 5);
        Settings::Close();
        EXPECT_EXIT((Settings::Open(file), Settings::SetInt("coins", 7), Settings::Commit(), _exit(0)),
                    testing::ExitedWithCode(0), "");
        ASSERT_GT(std::filesystem::file_size(log), 0);
        if (!keepsIndex) DeleteFile(folder / "settings.db-shm");
        const auto allowWriting = [&](std::filesystem::perm_options change) {
            constexpr auto kWriting = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                      std::filesystem::perms::others_write;
            for (const auto& each : std::filesystem::directory_iterator(folder.Path()))
                std::filesystem::permissions(each, kWriting, change);
            std::filesystem::permissions(folder.Path(), kWriting, change);
        };
        allowWriting(std::filesystem::perm_options::remove);
        EXPECT_EXIT(ReadCoinsInAnUnwritableFolder(file, 7), testing::ExitedWithCode(0), "");
        allowWriting(std::filesystem::perm_options::add);
        Settings::Open(file);
        EXPECT_EQ(Settings::GetInt("coins"), 7);
    }
}

TEST_F(StoredSettings, WorkInMemoryWithoutADatabase) {
    Settings::Open(folder / "no/such/folder/settings.db");
    Settings::SetInt("level", 4);
    Settings::Commit();
    EXPECT_EQ(Settings::GetInt("level"), 4);
}

}  // namespace
