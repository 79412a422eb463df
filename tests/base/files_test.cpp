#include "base/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/clock.h"

namespace {

using testing::ElementsAre;

TEST(Files, ReplacesWholeFilesAndMakesTheirFolders) {
    TemporaryFolder root;
    EXPECT_TRUE(ReplaceFile(root / "a/b/file", "a long first text"));
    EXPECT_TRUE(ReplaceFile(root / "a/b/file", Bytes{'x', 0, 'y'}));
    EXPECT_EQ(ReadFile(root / "a/b/file"), std::string("x\0y", 3));
    EXPECT_THAT(ListFolders(root / "a"), ElementsAre(root / "a/b"));

    EXPECT_THROW(ReadFile(root / "missing"), FileError);
    EXPECT_EQ(TryReadFile(root / "a"), std::nullopt);
    EXPECT_TRUE(ListFiles(root / "missing").empty());
    EXPECT_TRUE(DeleteFile(root / "missing"));
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
    TemporaryFolder root;
    ReplaceFile(root / "save", "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit tiny{.rlim_cur = 10, .rlim_max = unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    // The small one fails only when it is flushed.
    for (size_t size : {100, 100'000}) {
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool written = ReplaceFile(root / "save", Bytes(size));
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(ReadFile(root / "save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path()), {}), 1);
}

TEST(Files, SettingAsideNeverOverwrites) {
    TemporaryFolder root;
    for (const char* content : {"first", "second"}) {
        ReplaceFile(root / "save", content);
        EXPECT_EQ(ReadFile(SetAside(root / "save").value()), content);
    }
    EXPECT_THAT(ListFiles(root.Path()), ElementsAre(root / "save.damaged", root / "save.damaged2"));
}

TEST(Files, WriteTimesAreLocal) {
    TemporaryFolder root;
    Clock::SetUtcOffset(TimeSpan::FromHours(-5));
    SetLastWriteTime(root.Path(), DateTime(2023, 4, 18, 8, 0, 0, DateKind::Utc).AddMilliseconds(250));
    EXPECT_EQ(ToIsoText(LastWriteTime(root.Path())), "2023-04-18T03:00:00.25-05:00");
    Clock::Reset();
}

}  // namespace
