#include "game/village/buildings/building_state_file.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "support/log_lines.h"

namespace {

class BuildingStateFileTest : public testing::Test {
protected:
    static BuildingInstance Numbered(int number) { return {.Name = Concat("Hut", number), .RestBlocks = number}; }

    void FillWith(int count) const {
        BuildingStateFile file(path);
        for (int slot = 0; slot < count; ++slot) file.Write(slot, Numbered(slot));
    }

    std::vector<BuildingPtr> Reload() const { return BuildingStateFile(path).ReadAll(); }

    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "default-BuildingState";
};

TEST_F(BuildingStateFileTest, ARecordHasItsFixedLayout) {
    const BuildingInstance well{
        .Name = "Well", .From = {-2, 28, 300}, .To = {1, 33, 304}, .RestBlocks = 258, .Rotation = 270, .Free = true};
    const Bytes record = BuildingStateFile::BuildingToByteArray(well);
    EXPECT_EQ(ToHex(record), "0457656c6c" + std::string(90, '0') +
                                 "0e01"
                                 "01"
                                 "0201"
                                 "feff1c002c01"
                                 "010021003001");

    const BuildingPtr read = BuildingStateFile::ByteArrayToBuilding(record, 0);
    EXPECT_EQ(BuildingStateFile::BuildingToByteArray(*read), record);
    EXPECT_EQ(read->From, Vector3i(-2, 28, 300));
    EXPECT_EQ(read->FastBuildCost(), 0);
}

TEST_F(BuildingStateFileTest, ItStartsWithFiftySlotsAndGrowsByWhatIsWritten) {
    EXPECT_TRUE(Reload().empty());
    EXPECT_EQ(ReadFileBytes(path), Bytes(3350));

    FillWith(51);
    EXPECT_EQ(ReadFileBytes(path).size(), 3417u);
    EXPECT_EQ(Reload().size(), 51u);
}

TEST_F(BuildingStateFileTest, OnlyAWrittenSlotIsPatched) {
    FillWith(50);
    BuildingStateFile file(path);
    file.PatchRestBlocks(7, 1000);
    file.PatchRestBlocks(50, 0);

    EXPECT_EQ(ReadFileBytes(path).size(), 3350u);
    EXPECT_EQ(Reload()[7]->RestBlocks, 1000);
}

TEST_F(BuildingStateFileTest, ErasingClosesTheGap) {
    for (const auto& [count, erased] : {std::pair(1, 0), {50, 0}, {50, 49}, {52, 20}}) {
        DeleteFile(path);
        FillWith(count);
        BuildingStateFile(path).Erase(erased);

        const std::vector<BuildingPtr> left = Reload();
        ASSERT_EQ(std::ssize(left), count - 1);
        for (int slot = 0; slot < count - 1; ++slot) {
            EXPECT_EQ(left[slot]->Name, Numbered(slot < erased ? slot : slot + 1).Name);
        }
    }
}

TEST_F(BuildingStateFileTest, AnEmptySlotEndsTheListAndADamagedOneIsLeftOut) {
    for (const auto& [nameLength, left, isLogged] : {std::tuple(0, 48u, false), {50, 49u, true}, {255, 49u, true}}) {
        DeleteFile(path);
        FillWith(50);
        Bytes bytes = ReadFileBytes(path);
        bytes[48 * BuildingStateFile::nLength] = nameLength;
        ReplaceFile(path, bytes);
        const LogLines log;
        const std::vector<BuildingPtr> read = Reload();
        ASSERT_EQ(read.size(), left) << nameLength;
        EXPECT_EQ(read.back()->Name, left == 49 ? "Hut49" : "Hut47");
        EXPECT_EQ(log.Holds("default-BuildingState is cut short or damaged"), isLogged) << nameLength;
    }
}

TEST_F(BuildingStateFileTest, AFileCutShortKeepsTheRecordsThatReadWhole) {
    constexpr size_t n = BuildingStateFile::nLength;
    // Cut points in five records, each with the records that read whole before it.
    const std::pair<size_t, size_t> cuts[] = {{1, 0},          {3 * n, 3},      {3 * n + 1, 3},
                                              {4 * n + 60, 4}, {5 * n + 10, 5}, {50 * n - 1, 5}};
    for (const auto& [cut, whole] : cuts) {
        SCOPED_TRACE(cut);
        DeleteFile(path);
        FillWith(5);
        std::filesystem::resize_file(path, cut);
        const LogLines log;
        const std::vector<BuildingPtr> read = Reload();
        ASSERT_EQ(read.size(), whole);
        for (size_t slot = 0; slot < whole; ++slot) {
            EXPECT_EQ(BuildingStateFile::BuildingToByteArray(*read[slot]),
                      BuildingStateFile::BuildingToByteArray(Numbered(int(slot))));
        }
        EXPECT_TRUE(log.Holds("default-BuildingState is cut short or damaged"));

        // Mended on disk, so that the next start reads it as it was left.
        EXPECT_EQ(ReadFileBytes(path).size(), whole * n + 50 * n);
        const LogLines nextLog;
        EXPECT_EQ(Reload().size(), whole);
        EXPECT_FALSE(nextLog.Holds("BuildingState"));
    }

    // The fifty-first record, cut in two, is the only one lost.
    DeleteFile(path);
    FillWith(51);
    std::filesystem::resize_file(path, 51 * n - 1);
    EXPECT_EQ(Reload().size(), 50u);
}

}  // namespace
