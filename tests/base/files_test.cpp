/*
 * Exercises the file helpers on real temporary folders: replacing, reading, listing, deleting,
 * setting aside and write times. Two tests reach past the files themselves: one lowers this
 * process's file size limit, the other forks children that end by signal. State that belongs to
 * the whole process, such as the limit and the clock's offset, is put back before a test ends.
 */
#include "base/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/clock.h"

namespace {

using testing::ElementsAre;

TEST(Files, ReplacesWholeFilesAndMakesTheirFolders) {
    TemporaryFolder root;
    EXPECT_TRUE(ReplaceFile(root / "a/b/file", "a long first text"));
    // The second text is shorter, so a leftover tail of the first would show. The expected string
    // needs its length of 3, since a plain literal would end at the zero byte.
    EXPECT_TRUE(ReplaceFile(root / "a/b/file", Bytes{'x', 0, 'y'}));
    EXPECT_EQ(ReadFile(root / "a/b/file"), std::string("x\0y", 3));
    EXPECT_THAT(ListFolders(root / "a"), ElementsAre(root / "a/b"));

    EXPECT_THROW(ReadFile(root / "missing"), FileError);
    EXPECT_EQ(TryReadFile(root / "a"), std::nullopt);
    EXPECT_TRUE(ListFiles(root / "missing").empty());
    // Deleting what is not there counts as success.
    EXPECT_TRUE(DeleteFile(root / "missing"));
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
    TemporaryFolder root;
    ReplaceFile(root / "save", "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops. With the hard limit untouched, the process may raise it again
    // without privileges.
    rlimit tiny{.rlim_cur = 10, .rlim_max = unlimited.rlim_max};
    // By default a write past the limit kills the process with SIGXFSZ. When the signal is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The small one fails only when it is flushed.
    for (size_t size : {100, 100'000}) {
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool written = ReplaceFile(root / "save", Bytes(size));
        // The limit is lifted before the check, so that the report of a failure can still be
        // written to a file.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(ReadFile(root / "save"), "old");
    // The one entry is the save itself, so the failed attempts left no partial file.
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

// What a program interrupted by a person, a time limit or a closed terminal made for itself goes with it, even while a
// child of it goes on writing there, but not what the process that forked it made.
TEST(Files, TemporaryFoldersGoWithTheSignalsThatEndTheirProcess) {
    const TemporaryFolder parents;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            const TemporaryFolder own;
            // The grandchild never leaves the loop below, so it keeps making files while the
            // folder is being removed.
            const pid_t writer = fork();
            while (writer == 0) ReplaceFile(own / "world/v3/actors.txt", "a pet");
            WritesIntoTemporaryFolders(writer);
            ReplaceFile(own / "settings.db", "coins");
            usleep(20'000);
            const std::string said = fmt::format("{} {}", writer, own.Path().string());
            if (write(pipeEnds[1], said.data(), said.size()) != ssize_t(said.size())) _exit(1);
            raise(signal);
            // Reached only if the signal did not end the process. The status then shows a plain
            // exit, which fails the check in the parent.
            _exit(0);
        }
        close(pipeEnds[1]);
        std::string said(4096, '\0');
        // A failed read returns -1, which is raised to 0 here. The text is then empty and the
        // check of the path fails.
        said.resize(size_t(std::max<ssize_t>(read(pipeEnds[0], said.data(), said.size()), 0)));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const pid_t writer = std::atoi(said.c_str());
        const std::string path = said.substr(said.find(' ') + 1);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << ": " << status;
        ASSERT_THAT(path, testing::HasSubstr("brickmoor-"));
        EXPECT_FALSE(std::filesystem::exists(path)) << strsignal(signal);
        // A pid of 0 would send the signal to this test's own process group, hence the test for a
        // positive one. A kill that succeeds means the writer outlived its parent, and also ends
        // it.
        const bool writerLives = writer > 0 && kill(writer, SIGKILL) == 0;
        EXPECT_FALSE(writerLives) << strsignal(signal);
        EXPECT_TRUE(FolderExists(parents.Path()));
    }
}

TEST(Files, WriteTimesAreLocal) {
    TemporaryFolder root;
    Clock::SetUtcOffset(TimeSpan::FromHours(-5));
    SetLastWriteTime(root.Path(), DateTime(2023, 4, 18, 8, 0, 0, DateKind::Utc).AddMilliseconds(250));
    EXPECT_EQ(ToIsoText(LastWriteTime(root.Path())), "2023-04-18T03:00:00.25-05:00");
    Clock::Reset();
}

}  // namespace
