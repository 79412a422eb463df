// The fixture for tests in the running world, with a small building of its own in the catalogue.
#pragma once

#include "base/bytes.h"
#include "game/creatures/player/player.h"
#include "game/startup/settings/game_res.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

class VillageTest : public GameTest {
protected:
    static constexpr int kFloor = 1, kPost = 2;
    // In the air over the green.
    static constexpr Vector3i kCorner{430, 40, 594};

    void SetUp() override {
        Run("include village/enter.steps");
        AddHutToCatalogue();
    }

    static BuildingManager& Buildings() { return *BuildingManager::Instance; }
    static BuildingInfo& Hut() { return Buildings().Repertory.Buildings.back(); }

    static BuildingPtr AddHut(bool isFinish, int rotation = 0, Vector3i corner = kCorner) {
        const Vector3i size = rotation % 180 == 0 ? Vector3i(3, 3, 2) : Vector3i(2, 3, 3);
        return Buildings().Add(corner, corner + size, rotation, Hut(), isFinish, /*callStart=*/false);
    }

    static const VoxelDefinition& At(Vector3i cell) { return VantrelEnvironment::instance->GetVoxel(cell).type(); }

    static int Gold() { return GameRes::getRes(RES_type::GOLD); }
    static int Gems() { return GameRes::getRes(RES_type::CRYSTAL); }
    static void SetMoney(int gold, int gems) {
        GameRes::AddRes(RES_type::GOLD, gold - Gold());
        GameRes::AddRes(RES_type::CRYSTAL, gems - Gems());
    }

    // A floor of 3 by 2, and a post of two blocks on its first corner, packed as a blueprint is: its size, then each
    // kind of block with its cells.
    static BuildingInfo HutInfo() {
        ByteWriter packed;
        const auto cell = [&](int x, int y, int z) {
            for (int coordinate : {x, y, z}) packed.Write<uint8_t>(coordinate);
        };
        cell(3, 3, 2);
        packed.Write<int16_t>(2);
        packed.Write<int16_t>(kFloor);
        packed.Write<int32_t>(6);
        for (int x = 0; x < 3; ++x) cell(x, 0, 0), cell(x, 0, 1);
        packed.Write<int16_t>(kPost);
        packed.Write<int32_t>(2);
        cell(0, 1, 0), cell(0, 2, 0);

        BuildingInfo hut{.BuildingName = "Test Hut",
                         .Level = 1,
                         .MaxNum = 1,
                         .CostGold = 20,
                         .GainExp = 50,
                         .GainGold = 100,
                         .GainGem = 2,
                         .BuyPrice = 7,
                         .RawBytes = std::string(ByteView(packed.Written()).Chars())};
        hut.Init();
        return hut;
    }

    // A new manager needs it again.
    static void AddHutToCatalogue() {
        Buildings().Repertory.Buildings.push_back(HutInfo());
        Buildings().BuildingList.push_back("TestHut");
    }
};
