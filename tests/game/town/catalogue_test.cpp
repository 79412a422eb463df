/*
 * Checks the catalogue of buildings against the rules the game relies on: fixed places in the
 * list, costs, distinct keys, a workable economy and sites that can be finished. Each test first
 * enters the village, because the entries belong to the building manager found there. The first
 * two tests mostly read the entries, while the last one puts every building up block by block in
 * the world.
 */
#include <algorithm>
#include <set>

#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/stock/backpack.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

class CatalogueTest : public GameTest {
protected:
    void SetUp() override { Run("include village/enter.steps"); }

    static BuildingManager& Buildings() { return *BuildingManager::Instance; }
    static const std::vector<BuildingInfo>& Entries() { return Buildings().Repertory.Buildings; }
};

TEST_F(CatalogueTest, ItSuitsTheTutorialAndTheChainAndFillsEveryTab) {
    // Entries are also found by position, so inserting one ahead of these two would shift them.
    EXPECT_EQ(Entries().at(0).BuildingName, "Well");
    EXPECT_EQ(Entries().at(3).BuildingName, "Work Shop");
    EXPECT_EQ(Entries().at(3).Data->Blocks.Size(), Int3(5, 5, 6));
    for (const char* key : {"Well", "WorkShop", "Farm", "SmallHouse", "ModernHouse"}) {
        const BuildingInfo& info = *BuildingManager::Entry(key);
        EXPECT_EQ(info.CostGem, 0) << key;
        const auto cells = info.Data->Blocks.Cells();
        // The set leaves each block id once, so each is counted a single time. Id 0 is exempt from
        // the limit of 300.
        for (int id : std::set(cells.begin(), cells.end())) {
            EXPECT_TRUE(id == 0 || std::ranges::count(cells, id) <= 300) << key << " needs too much of " << id;
        }
    }

    // A key names a building's records, so two entries may not share one.
    std::set<BuildingType> types;
    std::set<std::string> keys;
    for (const BuildingInfo& info : Entries()) {
        types.insert(info.BuildingType);
        EXPECT_TRUE(info.CostGold == 0 || info.CostGem == 0) << info.BuildingName;
        EXPECT_TRUE(keys.insert(info.GetName()).second) << info.BuildingName;
        EXPECT_LE(info.GetName().size(), 49u) << info.BuildingName;
    }
    EXPECT_EQ(types.size(), 6u);
}

TEST_F(CatalogueTest, BuildingEachOnceForGoldLeadsFromTheFirstGiftToTheLastLevel) {
    // Gold carries over from level to level, while experience starts again at each one. Within a
    // level the entries are bought in catalogue order, so each must be affordable with the gains
    // of those before it.
    int gold = 500;
    for (int level = 1; level < 20; ++level) {
        int experience = 0;
        for (const BuildingInfo& info : Entries()) {
            if (info.Level != level || info.CostGem > 0) continue;
            EXPECT_GE(gold, info.CostGold) << info.BuildingName;
            gold += info.GainGold - info.CostGold;
            experience += info.GainExp;
        }
        // The experience needed depends on the player's level, so the level is set before it is
        // asked for.
        Player::SetLevel(level);
        EXPECT_GE(experience, Player::ExpMax()) << "at level " << level;
    }
}

TEST_F(CatalogueTest, EverySiteCanBeBuiltToItsLastBlock) {
    constexpr Vector3i kMeadow{385, 28, 570};
    for (const BuildingInfo& info : Entries()) {
        const Int3 size = info.Data->Blocks.Size();
        const BuildingPtr site = Buildings().Add(kMeadow, kMeadow + Vector3i(size.x, size.y, size.z), 0, info,
                                                 /*isFinish=*/false, /*callStart=*/false);
        // Each placed block must take its cell off the list, or the loop would not end. A refused
        // block stops the test through the assertion.
        while (!site->BuildingCubes.empty()) {
            const Vector3i cell = Vector3i::Floor(site->BuildingCubes.back());
            // The voxel standing at the cell tells which block is wanted, and the backpack gets
            // one of just that kind, so placing it cannot draw on leftovers.
            Backpack::Instance().Fill(VantrelEnvironment::instance->GetVoxel(cell).type().DefId, 1);
            ASSERT_NE(Buildings().PlaceBuildingBlock(cell, site), 0) << info.BuildingName;
        }
        EXPECT_EQ(site->RestBlocks, 0) << info.BuildingName;
        // All sites use the same meadow, so it has to be cleared before the next one is added.
        Buildings().Remove(site);
    }
}

}  // namespace
