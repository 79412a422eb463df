// The packaged blocks on endless level grass, whose top is at y 27.
#pragma once

#include "engine/scene/object.h"
#include "game/world/environment/bare_world.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/terrain/terrain_default_generator.h"
#include "game/world/terrain/world_definition.h"
#include "support/engine_test.h"

// Tests change the world through Generator and Biome, then edit and read cells through the short
// helpers. Those settings belong to the world definition, whereas distances and the anchor belong
// to the environment and are set again for each new one.
class VoxelWorldTest : public EngineTest {
protected:
    static constexpr int kStone = 9, kSlab = 13, kPoppy = 19, kNote = 159, kLamp = 288;
    // In the air just above the ground, in the middle of the column (0, 0).
    static constexpr Vector3i kSpot{8, 28, 8};

    void SetUp() override {
        env = CreateBareWorld();
        // At a full height of 100 this is 27.5, so the top block is at y 27. With the biome list
        // cleared, the default biome covers everything.
        Generator().steps = {{.param = 0.275f}};
        Generator().addOre = false;
        env->world->biomes.clear();
        Biome() = {.voxelTop = {"Grass"}, .voxelDirt = {"Dirt"}};
        Configure();
    }

    // As after quitting and starting again.
    void Reload() {
        // Holding the definition while its environment is destroyed keeps the test's changes to
        // generator and biome for the next one.
        const Ref<WorldDefinition> same = env->world;
        env->object.DestroyNow();
        env = CreateBareWorld();
        Configure();
    }

    TerrainDefaultGenerator& Generator() {
        // The cast to a reference throws if a test has put in another kind of generator.
        return dynamic_cast<TerrainDefaultGenerator&>(*env->world->terrainGenerator);
    }
    BiomeDefinition& Biome() { return env->world->defaultBiome; }

    void MoveAnchor(Vec3 position) {
        env->distanceAnchor->SetPosition(position);
        Step(2);
    }

    VoxelCell Place(Vector3i cell, int blockId) { return env->VoxelPlace(cell, env->GetBlockDefinition(blockId)); }
    // Writes the whole column that the cell is in, not just its chunk.
    void Save(Vector3i cell) { env->SaveGameBinary(ColumnOfCell(cell)); }
    int IdAt(Vector3i cell) { return env->GetVoxel(cell).type().DefId; }
    std::string NameAt(Vector3i cell) { return env->GetVoxel(cell).type().name; }
    int GlowAt(Vector3i cell) { return env->GetVoxel(cell).torchLight; }
    int LevelAt(Vector3i cell) { return env->GetVoxel(cell).GetWaterLevel(); }

    Ref<VantrelEnvironment> env;

private:
    void Configure() {
        env->visibleChunksDistance = 2;
        env->forceChunkDistance = 1;
        // The anchor is a child of the environment's object and goes with it, so Reload needs a
        // new one.
        env->distanceAnchor = env->object.AddChild("Anchor", kSpot);
    }
};
