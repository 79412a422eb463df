/*
 * Checks how float positions become cells, in what order a broadcast visits a region, and how item
 * text is parsed and written back. The tests share no state and need no world.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "game/creatures/items/item_kinds.h"
#include "game/world/game_utils.h"

namespace {

TEST(GameUtils, FloorsAndRounds) {
    EXPECT_EQ(GameUtils::ToWorldPosition({-0.1f, 0, 3.9f}), Vector3i(-1, 0, 3));
    // Halves go to the even neighbour: 0.5 gives 0, -1.5 gives -2 and 2.5 gives 2.
    EXPECT_EQ(GameUtils::ObjectToWorld({0.5f, -1.5f, 2.5f}), Vector3i(0, -2, 2));
}

TEST(GameUtils, BroadcastVisitsEachCellOnceLayerByLayer) {
    GameUtils::Chunks changed, neighbours;
    std::vector<std::string> visits;
    GameUtils::Broadcast(changed, neighbours, {0, 0, 0}, {{0, 0, 0}, {1, 0, 1}},
                         [&](Vector3i cell, int depth, bool nextIsEmpty, auto&, auto&) {
                             visits.push_back(Concat(cell.x, cell.z, "@", depth, nextIsEmpty ? "!" : ""));
                         });
    // Each visit reads x, z, then the depth. Here the depth equals x + z, and the mark for
    // nextIsEmpty falls on the last cell alone.
    EXPECT_EQ(Join(visits, " "), "00@0 01@1 10@1 11@2!");
}

TEST(ItemText, NamesTheKind) {
    for (const char* text : {"", "Handle-3", "Plant-a-b", "stone"})
        EXPECT_EQ(Item::FromString(text), Item::Hand) << text;
    for (const char* text : {"12", "Animal-zhu", "Egg-385", "Item-370", "Plant-Rose", "Ticket-gold"}) {
        EXPECT_EQ(Item::FromString(text)->ToString(), text);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<BlockItem>(Item::FromString("Item-370")));
    EXPECT_EQ(std::dynamic_pointer_cast<EggItem>(Item::FromString("Egg-385"))->Info.MetaInfo, 385);
    // A known prefix with a bad number throws; it doesn't fall back to the hand.
    EXPECT_THROW(Item::FromString("Egg-x"), FormatError);
}

}  // namespace
