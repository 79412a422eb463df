// The player's stock, shared by all worlds. Block counts live in one file and refill by themselves over time; the
// counts of animals, eggs and plants live in the stored settings. Whatever is placed in the world is paid through
// UseItem.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/event.h"

class Item;

class Backpack {
public:
    // A record of the file: the count in 2 bytes, then the second of the last refill in 8, both big-endian.
    static constexpr int CountByteBlock = 10;
    // A block is refilled at most once in so many seconds.
    static constexpr int FillSecond = 1800;
    // For Fill.
    static constexpr int kDefaultAmount = -1;

    Event<int, int> BlockCountChanged;  // id, count
    Event<const Item&, int> ItemCountChanged;
    // Something was asked for of which there is too little. The stock itself answers with an offer.
    Event<const Item&> NoItem;

    // First use it once the block table is loaded.
    static Backpack& Instance();
    // Reads the file. Only tests need a stock of their own.
    Backpack();

    int GetBlockCount(int id) const;
    // Does not save.
    void SetBlockCount(int id, int count);
    // The Unix second from which the block may be refilled again.
    int64_t GetBlockFillTime(int id) const;
    // Takes the second of the last refill.
    void SetBlockFillTime(int id, int64_t seconds);
    int GetDefBlockCount(int id) const;
    // One of the precious blocks, of which a refill gives only a few.
    static bool IsSpecialBlock(int id);

    // Refills a sixth of the blocks; call it once a second.
    void FillBlock();
    // Sets the count, and saves.
    void Fill(int id, int amount = kDefaultAmount);
    // Fill for a price that has just been taken from the balances in the stored settings. The stock is a file of its
    // own, so the count is owed in the settings and committed with the price before the file is written: a game that
    // ends in between sets it at the next start.
    void FillPaidFor(int id, int amount = kDefaultAmount);
    void Save() const;

    // With too few, it takes none and raises NoItem.
    bool UseItem(const Item& item, int use = 1);
    void SetItemCount(const Item& item, int count);
    // The count of a block, animal or plant, raising NoItem when that is 0. Anything else gives 0 in silence.
    int CheckItem(const Item* item);

private:
    void Load();
    // False when the file is damaged, which is then set aside.
    bool ReadStock();
    void FillOwed();
    int CountOf(const Item& item) const;
    static void OnNoItem(const Item& item);

    int fillCount_;
    Bytes blockData_;
    int countCheckFillBlock_ = 0;
    bool isDataChange_ = false;
};
