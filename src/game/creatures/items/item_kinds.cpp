/*
 * Connects items to the shared backpack, which carries out their use and counts the blocks.
 */
#include "game/creatures/items/item_kinds.h"

#include "game/village/stock/backpack.h"

bool StockedItem::Use(Player& /*player*/) { return Backpack::Instance().UseItem(*this); }

// Only items of type "Block" are written as their MetaInfo number, the same number Count looks
// them up by.
std::string BlockItem::ToString() const {
    return Info.Type == "Block" ? std::to_string(Info.MetaInfo) : Item::ToString();
}

int BlockItem::Count() const { return Backpack::Instance().GetBlockCount(Info.MetaInfo); }
