/*
 * Checks where the program keeps its data and that a folder's lock admits a single holder, using
 * temporary folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/files.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/paths.h"

namespace {

TEST(Paths, FollowTheEnvironmentUntilOverridden) {
    TemporaryFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    // The XDG rules demand absolute paths, so a relative one is ignored and the default under HOME
    // applies.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(Paths::Data(), home / "data/brickmoor");
    // Asking for the path has also created the folder.
    EXPECT_TRUE(FolderExists(Paths::Data()));
    EXPECT_EQ(Paths::Config(), home / ".config/brickmoor");

    Paths::SetData(home / "other");
    EXPECT_EQ(Paths::Data(), home / "other");

    EXPECT_TRUE(FileExists(Paths::ProgramFolder() / "engine_storage_tests"));
}

TEST(DataLock, AdmitsOneHolderToAFolder) {
    TemporaryFolder folder, otherFolder;
    {
        DataLock first(folder.Path());
        EXPECT_FALSE(first.IsHeldByAnother());
        // The second lock is a temporary that ends with its statement, while the first still holds
        // the folder.
        EXPECT_TRUE(DataLock(folder.Path()).IsHeldByAnother());
        EXPECT_TRUE(DataLock(folder.Path()).IsHeldByAnother()) << "a refused copy must not release the lock";
        EXPECT_FALSE(DataLock(otherFolder.Path()).IsHeldByAnother());
    }
    EXPECT_FALSE(DataLock(folder.Path()).IsHeldByAnother());
}

}  // namespace
