/*
 * Checks the stock of blocks against its file, BlockData.dat: default counts, timed refills,
 * recovery from short or damaged files, and the offers that open when something runs out. Most
 * tests prepare the file, construct a Backpack, which reads it, and then construct another to see
 * what reached the disk. The file holds one big-endian record of 10 bytes per block, a 2-byte
 * count and then an 8-byte fill time, so block n starts at byte 10 * n.
 */
#include "game/village/stock/backpack.h"

#include <unistd.h>

#include <limits>
#include <random>

#include "base/clock.h"
#include "engine/storage/settings.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/world/blocks/block_def.h"
#include "game/world/item.h"
#include "support/log_lines.h"
#include "village_test.h"

namespace {

class BackpackTest : public VillageTest {
protected:
    static std::filesystem::path File() { return VantrelEnvironment::GetPathDataSave() + "/BlockData.dat"; }

    // One FillBlock call covers only a part of the blocks; six in a row bring every refill that is
    // due.
    static void Sweep(Backpack& stock) {
        for (int slice = 0; slice < 6; ++slice) stock.FillBlock();
    }

    // Searches upward from the first id past the refilled blocks, and needs at least one
    // definition there with a scene template, since nothing else ends the loop.
    static int SomeFurniture() {
        int id = BlockDef::NumFillBlocks;
        while (!BlockDef::GetDefinition(id) || !BlockDef::GetDefinition(id)->sceneTemplate) ++id;
        return id;
    }
};

TEST_F(BackpackTest, ANewStockHasItsDefaults) {
    DeleteFile(File());
    const Backpack stock;
    for (int id : {1, 104, 183, 544}) EXPECT_EQ(stock.GetBlockCount(id), 300) << id;
    for (int id : {105, 182, 219, 221, 473}) EXPECT_EQ(stock.GetBlockCount(id), 10) << id;
    EXPECT_EQ(stock.GetBlockCount(SomeFurniture()), 0);
    EXPECT_THROW(stock.GetDefBlockCount(BlockDef::NumOfBlocks), std::out_of_range);

    // Constructing the stock has already written the file: 1646 records of 10 bytes. Bytes 10 and
    // 12 are the count and the time of block 1.
    const Bytes file = ReadFileBytes(File());
    EXPECT_EQ(file.size(), 16460u);
    EXPECT_EQ(LoadNumber<int16_t>(file, 10, ByteOrder::Big), 300);
    EXPECT_EQ(LoadNumber<int64_t>(file, 12, ByteOrder::Big), Clock::UnixSeconds());

    PlayerPrefsUtil::IsClaim150Block.Set(true);
    // Asks for the default and not the count, because the file written above still holds 300.
    EXPECT_EQ(Backpack().GetDefBlockCount(1), 150);
    EXPECT_EQ(Backpack().GetDefBlockCount(473), 5);
}

TEST_F(BackpackTest, CountsReturnToTheirDefaultsEveryHalfHour) {
    DeleteFile(File());
    Backpack stock;
    stock.Fill(1, 3);
    // A refill sets the count to its default instead of adding to it, so 999 comes down to 300.
    // Block 545 is not refilled and keeps its 3.
    stock.Fill(544, 999);
    stock.Fill(545, 3);

    Clock::Advance(TimeSpan::FromSeconds(1799));
    Sweep(stock);
    EXPECT_EQ(stock.GetBlockCount(1), 3);

    // This completes 1800 seconds, the first moment at which a refill is due.
    Clock::Advance(TimeSpan::FromSeconds(1));
    Sweep(stock);
    const Backpack saved;
    EXPECT_EQ(saved.GetBlockCount(1), 300);
    EXPECT_EQ(saved.GetBlockCount(544), 300);
    EXPECT_EQ(saved.GetBlockCount(545), 3);
    EXPECT_EQ(saved.GetBlockFillTime(1), Clock::UnixSeconds() + 1800);
}

TEST_F(BackpackTest, WhatAShortFileLacksIsRestoredByOneSweep) {
    // Two whole records of zeros and half of a third. Block 9 has no record, so it reads as count
    // 0 with a fill time long past, and the first sweep refills it.
    ReplaceFile(File(), Bytes(25));
    Backpack stock;
    EXPECT_EQ(stock.GetBlockCount(9), 0);
    Sweep(stock);
    EXPECT_EQ(Backpack().GetBlockCount(9), 300);
}

TEST_F(BackpackTest, AFileCutShortKeepsTheRecordsThatReadWhole) {
    DeleteFile(File());
    {
        Backpack stock;
        for (int id = 0; id < BlockDef::NumOfBlocks; ++id) {
            stock.SetBlockCount(id, 7);
            stock.SetBlockFillTime(id, 1000 + id);
        }
        stock.Save();
    }
    const Bytes whole = ReadFileBytes(File());
    // Each cut, with the first block that it loses: the file is empty, or cut in a count, in a time, or at the last
    // byte.
    const std::pair<size_t, int> cuts[] = {{0, 0}, {25, 2}, {5451, 545}, {16459, 1645}};
    for (const auto& [cut, firstLost] : cuts) {
        SCOPED_TRACE(cut);
        ReplaceFile(File(), ByteView(whole).first(cut));
        const LogLines log;
        const Backpack stock;
        EXPECT_TRUE(log.Holds("BlockData.dat is cut short"));
        if (firstLost > 0) {
            EXPECT_EQ(stock.GetBlockCount(firstLost - 1), 7);
            // The file keeps the time of the last fill, and the getter answers with the time of
            // the next, 1800 seconds later. A lost record has time 0 and so gives 1800.
            EXPECT_EQ(stock.GetBlockFillTime(firstLost - 1), 1000 + firstLost - 1 + 1800);
        }
        EXPECT_EQ(stock.GetBlockCount(firstLost), 0);
        EXPECT_EQ(stock.GetBlockFillTime(firstLost), 1800);
    }
}

// Random bytes of the right length once showed in the tray as counts of 23128 and -28412, after every restart too.
TEST_F(BackpackTest, ACountThatNoStockHoldsSetsTheFileAsideAndTheStockStartsAnew) {
    Bytes noise(16460);
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(5);
    std::ranges::generate(noise, [&] { return static_cast<uint8_t>(random()); });
    Bytes lowest(16460);
    // Only the last record is wrong, by the smallest step below zero, so the check has to reach
    // the end of the file.
    StoreNumber<int16_t>(lowest, 10 * 1645, -1, ByteOrder::Big);

    for (const Bytes& damaged : {noise, lowest}) {
        DeleteFile(File().string() + ".damaged");
        ReplaceFile(File(), damaged);
        const LogLines log;
        const Backpack stock;
        EXPECT_TRUE(log.Holds("BlockData.dat is damaged: block "));
        EXPECT_TRUE(log.Holds("The stock starts anew, and the damaged file is set aside as "));
        EXPECT_EQ(ReadFileBytes(File().string() + ".damaged"), damaged);
        for (int id : {0, 1, 544}) EXPECT_EQ(stock.GetBlockCount(id), 300) << id;
        EXPECT_EQ(stock.GetBlockCount(SomeFurniture()), 0);
        EXPECT_EQ(stock.GetBlockFillTime(1), Clock::UnixSeconds() + 1800);

        // The new stock has already replaced the damaged file, so the next start reads it without
        // a word in the log.
        const LogLines nextLog;
        EXPECT_EQ(Backpack().GetBlockCount(1), 300);
        EXPECT_FALSE(nextLog.Holds("BlockData.dat"));
    }

    // The fullest stock and an empty one are sound, and so is a refill that no clock will reach.
    Bytes extremes(16460);
    StoreNumber<int16_t>(extremes, 10, 32767, ByteOrder::Big);
    // Byte 22 is the time of block 2. Adding 1800 to the largest time would overflow, so the
    // getter stays at that maximum.
    StoreNumber<int64_t>(extremes, 22, std::numeric_limits<int64_t>::max(), ByteOrder::Big);
    ReplaceFile(File(), extremes);
    const Backpack stock;
    EXPECT_EQ(stock.GetBlockCount(0), 0);
    EXPECT_EQ(stock.GetBlockCount(1), 32767);
    EXPECT_EQ(stock.GetBlockFillTime(2), std::numeric_limits<int64_t>::max());
}

TEST_F(BackpackTest, SavingReplacesTheFileWhole) {
    Backpack::Instance().Save();
    const std::filesystem::path oldFile = data / "link";
    // The link keeps the old file's contents reachable. A save that wrote into the file in place
    // would change them too; one that puts a new file under the name leaves them alone.
    std::filesystem::create_hard_link(File(), oldFile);
    const Bytes before = ReadFileBytes(oldFile);

    Backpack::Instance().Fill(1, 5);
    EXPECT_EQ(ReadFileBytes(oldFile), before);
    EXPECT_EQ(Backpack().GetBlockCount(1), 5);
}

// Blocks are paid for in the settings, which are committed at the frame's end, and set in the stock's own file. A game
// that ends right after the file is written finds both done at its next start, and the blocks are set only once.
TEST_F(BackpackTest, APaidFillAndItsPriceReachTheDiskTogether) {
    const int furniture = SomeFurniture();
    Settings::SetInt("gems", 20);
    Settings::Commit();
    // The statement runs in a child process, and _exit ends it before a frame's end could commit
    // the settings. The parent still has 20 gems in memory, hence the Open that follows.
    EXPECT_EXIT((Settings::SetInt("gems", 0), Backpack::Instance().FillPaidFor(furniture, 5), _exit(0)),
                testing::ExitedWithCode(0), "");
    Settings::Open();
    EXPECT_EQ(Settings::GetInt("gems"), 0);
    Backpack after;
    EXPECT_EQ(after.GetBlockCount(furniture), 5);
    // If the paid fill were still pending, the next start would set 5 again over this 4.
    after.Fill(furniture, 4);
    EXPECT_EQ(Backpack().GetBlockCount(furniture), 4);
}

TEST_F(BackpackTest, RunningOutOpensTheMatchingOffer) {
    const std::pair<std::string, std::string> offers[] = {{"1", "UIRefillBlock"},
                                                          {std::to_string(SomeFurniture()), "UIBuyBlock"},
                                                          {"Animal-xiong", "UIBuyAnimal"},
                                                          {"Egg-386", "UIBuyEgg"}};
    for (const auto& [text, popup] : offers) {
        const auto item = Item::FromString(text);
        item->SetCount(1);
        // Using the last one succeeds and opens nothing; the offer comes with the next attempt,
        // which fails and leaves the count at 0.
        EXPECT_TRUE(Backpack::Instance().UseItem(*item));
        Run("expect no object " + popup);
        EXPECT_FALSE(Backpack::Instance().UseItem(*item));
        EXPECT_EQ(item->Count(), 0);
        Run("expect object " + popup);
    }
}

TEST_F(BackpackTest, CheckingOffersAllButEggs) {
    EXPECT_EQ(Backpack::Instance().CheckItem(nullptr), 0);
    EXPECT_EQ(Backpack::Instance().CheckItem(Item::FromString("2").get()), 300);
    // A missing egg gives 0 without an offer, whereas the missing animal below opens one.
    EXPECT_EQ(Backpack::Instance().CheckItem(Item::FromString("Egg-387").get()), 0);
    Run("expect no object UIBuyEgg");
    EXPECT_EQ(Backpack::Instance().CheckItem(Item::FromString("Animal-zhu").get()), 0);
    Run("expect object UIBuyAnimal");
}

}  // namespace
