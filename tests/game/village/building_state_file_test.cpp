/*
 * Checks how buildings are kept on disk: fixed records of 67 bytes, one per slot, in a file that
 * starts with fifty empty slots. Most tests write records through one BuildingStateFile, damage or
 * change the bytes directly, and read them back through a new one, so that the result comes from
 * the disk. Reading leaves a damaged file as it is and logs what it drops; the next change
 * rewrites it with the records that were kept. HostileBuildingRecordTest adds a check of each
 * record against a catalogue.
 */
#include "game/village/buildings/building_state_file.h"

#include <gmock/gmock.h>

#include <random>

#include "base/files.h"
#include "base/text.h"
#include "game/village/buildings/building_record_check.h"
#include "support/log_lines.h"

namespace {

class BuildingStateFileTest : public testing::Test {
protected:
    // Name and block count both carry the number, so a record found in the wrong slot gives itself
    // away.
    static BuildingInstance Numbered(int number) { return {.Name = Concat("Hut", number), .RestBlocks = number}; }

    void FillWith(int count) const {
        BuildingStateFile file(path);
        for (int slot = 0; slot < count; ++slot) file.Write(slot, Numbered(slot));
    }

    std::vector<BuildingPtr> Reload() const { return BuildingStateFile(path).ReadAll(); }

    // Must stay declared before path, which is built from it: members are initialised in the order
    // of their declaration.
    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "default-BuildingState";
};

TEST_F(BuildingStateFileTest, ARecordHasItsFixedLayout) {
    const BuildingInstance well{
        .Name = "Well", .From = {-2, 28, 300}, .To = {1, 33, 304}, .RestBlocks = 258, .Rotation = 270, .Free = true};
    const Bytes record = BuildingStateFile::BuildingToByteArray(well);
    // A length byte and the name fill 50 bytes, here 5 used and 45 zero. Then come rotation, the
    // free flag, the blocks left and the two corners, 17 bytes in all. Numbers are 16 bits with
    // the low byte first: 270 is 0x010e and becomes 0e01, and -2 becomes feff.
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
    // Opening the file is enough to create it: 50 slots of 67 zero bytes make 3350. Slot 50 then
    // adds one record, giving 3417.
    EXPECT_EQ(ReadFileBytes(path), Bytes(3350));

    FillWith(51);
    EXPECT_EQ(ReadFileBytes(path).size(), 3417u);
    EXPECT_EQ(Reload().size(), 51u);
}

TEST_F(BuildingStateFileTest, OnlyAWrittenSlotIsPatched) {
    FillWith(50);
    BuildingStateFile file(path);
    file.PatchRestBlocks(7, 1000);
    // Slot 50 lies just past the last record, so this patch must neither change nor lengthen the
    // file.
    file.PatchRestBlocks(50, 0);

    EXPECT_EQ(ReadFileBytes(path).size(), 3350u);
    EXPECT_EQ(Reload()[7]->RestBlocks, 1000);
}

TEST_F(BuildingStateFileTest, ErasingClosesTheGap) {
    // The lone record, the first and the last of a full fifty, and one in the middle of a file
    // that has grown. Erasing slot 20 of 52 moves Hut21 into slot 20 and leaves Hut51 in slot 50.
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
    // The length byte of slot 48 decides. Zero marks an empty slot, so reading stops there with 48
    // records and without a log line, although slot 49 is still filled. A name has room for 49
    // bytes, so 50 and 255 are damage: that slot alone is skipped and Hut49 is still read.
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
        EXPECT_EQ(log.Holds("default-BuildingState: the building in slot 48 is left out"), isLogged) << nameLength;
        EXPECT_EQ(ReadFileBytes(path), bytes);
    }
}

TEST_F(BuildingStateFileTest, AFileCutShortKeepsTheRecordsThatReadWholeUntilAChange) {
    constexpr size_t n = BuildingStateFile::nLength;
    // Cut points in five records, each with the records that read whole before it.
    const std::pair<size_t, size_t> cuts[] = {{1, 0},          {3 * n, 3},      {3 * n + 1, 3},
                                              {4 * n + 60, 4}, {5 * n + 10, 5}, {50 * n - 1, 5}};
    for (const auto& [cut, whole] : cuts) {
        SCOPED_TRACE(cut);
        DeleteFile(path);
        FillWith(5);
        std::filesystem::resize_file(path, cut);
        const Bytes damaged = ReadFileBytes(path);
        const LogLines log;
        const std::vector<BuildingPtr> read = Reload();
        ASSERT_EQ(read.size(), whole);
        for (size_t slot = 0; slot < whole; ++slot) {
            EXPECT_EQ(BuildingStateFile::BuildingToByteArray(*read[slot]),
                      BuildingStateFile::BuildingToByteArray(Numbered(int(slot))));
        }
        // Logged even for the cut at 3 * n, which falls between two records: a file of fewer than
        // fifty slots counts as cut short.
        EXPECT_TRUE(log.Holds("default-BuildingState is cut short"));
        EXPECT_EQ(ReadFileBytes(path), damaged);

        // Mended on disk by the first change, so that the next start reads it as it was left.
        BuildingStateFile(path).Write(whole, Numbered(9));
        // The mended file holds the whole records and fifty more slots. For the cut at 3 * n + 1
        // that is 201 + 3350 = 3551 bytes, with the new record in slot 3.
        EXPECT_EQ(ReadFileBytes(path).size(), whole * n + 50 * n);
        const LogLines nextLog;
        EXPECT_EQ(Reload().size(), whole + 1);
        EXPECT_FALSE(nextLog.Holds("BuildingState"));
    }

    // The fifty-first record, cut in two, is the only one lost.
    DeleteFile(path);
    FillWith(51);
    std::filesystem::resize_file(path, 51 * n - 1);
    EXPECT_EQ(Reload().size(), 50u);
}

// The damage that once hung the game: a box stretched by one flipped bit, or across the whole range of the file.
class HostileBuildingRecordTest : public BuildingStateFileTest {
protected:
    static constexpr size_t n = BuildingStateFile::nLength;

    HostileBuildingRecordTest() {
        // The catalogue spells the name with a space and the records without one; the check must
        // take both for the same building.
        catalogue.Buildings.push_back({.BuildingName = "Test Hut", .Data = BuildingData(BlockVolume({3, 3, 2}))});
    }

    std::vector<BuildingPtr> ReloadChecked() const { return BuildingStateFile(path, check).ReadAll(); }

    static BuildingInstance Hut(Vector3i from, Vector3i to, int restBlocks = 8) {
        return {.Name = "TestHut", .From = from, .To = to, .RestBlocks = restBlocks};
    }
    static constexpr Vector3i kCorner{430, 40, 594};
    static BuildingInstance SoundHut(int restBlocks = 8) {
        return Hut(kCorner, kCorner + Vector3i(3, 3, 2), restBlocks);
    }

    BuildingRepertory catalogue;
    // Reads the catalogue through this at each call, so it sees the entry that the constructor
    // body adds after this member is initialised.
    const BuildingStateFile::RecordCheck check = [this](const BuildingInstance& record) {
        return BuildingRecordFault(record, catalogue);
    };
};

TEST_F(HostileBuildingRecordTest, ARecordMustBeAKnownBuildingInASaneBoxInsideTheWorld) {
    // A null fault means that the record is sound. The box may be turned or smaller than the
    // blueprint, but not larger, empty or reversed. Its upper corner is exclusive, so a hut 3 high
    // fits from layer 125 to 128 but not from 126 to 129. Subtracting 32768 from 430 is what
    // flipping the top bit of a 16-bit number does. Control characters and backslashes in a name
    // must reach the message escaped.
    const std::pair<BuildingInstance, const char*> records[] = {
        {SoundHut(), nullptr},
        {Hut(kCorner, kCorner + Vector3i(2, 3, 3)), nullptr},  // turned
        {Hut(kCorner, kCorner + Vector3i(1, 1, 1)), nullptr},
        {Hut({-32768, 1, 300}, {-32765, 4, 302}), nullptr},
        {Hut({0, 125, 0}, {3, 128, 2}), nullptr},
        {{.Name = "Castle", .From = kCorner, .To = kCorner + Vector3i(3, 3, 2)}, "no such building"},
        {{.Name = "\x1b[2J\\", .From = kCorner, .To = kCorner + Vector3i(3, 3, 2)}, "\\x1b[2J\\x5c from 430,40,594"},
        {Hut({430 - 32768, 40, 594}, kCorner + Vector3i(3, 3, 2)), "does not fit its blueprint of 3 by 3 by 2"},
        {Hut({-32768, -32768, -32768}, {32767, 32767, 32767}), "does not fit"},
        {Hut(kCorner, kCorner + Vector3i(3, 4, 2)), "does not fit"},
        {Hut(kCorner, kCorner + Vector3i(3, 3, 3)), "does not fit"},
        {Hut(kCorner, kCorner + Vector3i(3, 0, 2)), "does not fit"},
        {Hut(kCorner + Vector3i(3, 3, 2), kCorner), "does not fit"},
        {Hut({0, 0, 0}, {3, 3, 2}), "outside the layers 1 to 128"},
        {Hut({0, 126, 0}, {3, 129, 2}), "outside the layers"},
    };
    for (const auto& [record, fault] : records) {
        const std::optional<std::string> found = BuildingRecordFault(record, catalogue);
        SCOPED_TRACE(found.value_or("sound"));
        // Stops the test on a mismatch, because the next check dereferences found.
        ASSERT_EQ(found.has_value(), fault != nullptr);
        if (fault) EXPECT_THAT(*found, testing::HasSubstr(fault));
    }
}

TEST_F(HostileBuildingRecordTest, ABadRecordIsLeftOutAndStaysInTheFileUntilABuildingChanges) {
    for (const auto& [bad, at] : {std::pair(Hut({430 - 32768, 40, 594}, kCorner + Vector3i(3, 3, 2)), 1),
                                  {Hut({-32768, -32768, -32768}, {32767, 32767, 32767}), 0}}) {
        DeleteFile(path);
        {
            // Opened without the check, so that the bad record gets into the file.
            BuildingStateFile file(path);
            for (int slot = 0; slot < 3; ++slot) file.Write(slot, slot == at ? bad : SoundHut(slot + 1));
        }
        const Bytes damaged = ReadFileBytes(path);
        // The second start must find and log the same damage, since the first one only read.
        for (int start = 0; start < 2; ++start) {
            const LogLines log;
            const std::vector<BuildingPtr> read = ReloadChecked();
            ASSERT_EQ(read.size(), 2u);
            EXPECT_EQ(read[1]->RestBlocks, 3);
            EXPECT_TRUE(log.Holds(Concat("default-BuildingState: the building in slot ", at, " is left out")));
            EXPECT_EQ(ReadFileBytes(path), damaged);
        }

        // The kept records take the slots of their places in the list.
        BuildingStateFile(path, check).PatchRestBlocks(1, 7);
        const LogLines log;
        const std::vector<BuildingPtr> read = ReloadChecked();
        EXPECT_FALSE(log.Holds("BuildingState"));
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0]->RestBlocks, at == 0 ? 2 : 1);
        EXPECT_EQ(read[1]->RestBlocks, 7);
        EXPECT_EQ(ReadFileBytes(path).size(), 2 * n + 50 * n);
    }
}

TEST_F(HostileBuildingRecordTest, FiftyMegabytesOfRandomBytesLeaveNoBuildingAndAFewLines) {
    // Rounded down to whole records, 782519 of them, so that no partial record is left at the end.
    Bytes noise((50 << 20) / n * n);
    std::mt19937 random(26);
    std::ranges::generate(noise, [&] { return static_cast<uint8_t>(random()); });
    // Slots of random bytes that all read as records, up to the end of the file.
    for (size_t slot = 0; slot < noise.size() / n; ++slot) noise[slot * n] |= 1;
    ReplaceFile(path, noise);

    const LogLines log;
    BuildingStateFile file(path, check);
    EXPECT_TRUE(file.ReadAll().empty());
    // Ten slots are named one by one and the other 782509 share a single line, so heavy damage
    // cannot flood the log.
    EXPECT_EQ(log.Count("is left out"), 10);
    EXPECT_TRUE(log.Holds(Concat(noise.size() / n - 10, " more buildings are left out")));
    EXPECT_EQ(std::filesystem::file_size(path), noise.size());

    file.Write(0, SoundHut());
    EXPECT_EQ(ReadFileBytes(path).size(), 50 * n);
    EXPECT_EQ(ReloadChecked().size(), 1u);
}

}  // namespace
