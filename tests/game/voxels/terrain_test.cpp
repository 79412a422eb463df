/*
 * Tests terrain from the arithmetic upwards: single steps, noise and the height cache on their
 * own, then the blocks that the generators lay in a world. TerrainTest works on the fixture's
 * level grass and changes the generator or biome before asking for a cell, since asking is what
 * generates the chunk. Earth leaves the packaged world as it is and checks its starting place and
 * biomes. The painted landscape is built once in code and once from a world file.
 */
#include <set>

#include "base/files.h"
#include "engine/scene/resources.h"
#include "game/world/terrain/terrain_asset_generator.h"
#include "game/world/terrain/world_definition.h"
#include "game/world/terrain/world_rand.h"
#include "voxel_world_test.h"

namespace {

using TerrainTest = VoxelWorldTest;
using Earth = EngineTest;

TEST(TerrainSteps, EachDoesItsSum) {
    using enum TerrainStepType;
    // Before each come a step that gives 0.5 and one that gives 0.2, at the place (3, 4).
    const std::pair<StepData, double> cases[] = {
        {{.operation = Copy}, 0.5},
        {{.operation = Invert}, 0.8},
        {{.operation = Invert, .enabled = false}, 0.2},
        {{.operation = Shift, .param = 1}, 1.2},
        {{.operation = AddAndMultiply, .param = 1, .param2 = 2}, 2.4},
        {{.operation = MultiplyAndAdd, .param = 3, .param2 = 2}, 2.6},
        {{.operation = Exponential, .param = 2}, 0.04},
        {{.operation = Threshold, .threshold = 0.5f, .thresholdShift = 1}, 1.5},
        {{.operation = Threshold, .threshold = 0.6f, .thresholdParam = 7}, 7},
        {{.operation = FlattenOrRaise, .threshold = 0.1f, .thresholdParam = 3}, 0.4},
        {{.operation = Island, .param = 3, .param2 = 5}, 0.1},
        {{.operation = BlendAdditive, .inputIndex1 = 1, .weight0 = 2, .weight1 = 3}, 1.6},
        {{.operation = BlendMultiply, .inputIndex1 = 1}, 0.1},
        {{.operation = Clamp, .min = 0.3f}, 0.3},
        {{.operation = Select, .thresholdParam = 7, .max = 0.4f}, 7},
        {{.operation = Fill, .thresholdParam = 7}, 7},
        {{.operation = Test, .min = 0.6f}, 0},
        {{.operation = SampleHeightMapFractal, .noiseRangeMin = 0.25f, .octaves = 3}, 0.25},
    };
    for (const auto& [step, expected] : cases) {
        // The step under test has index 2, so an input index of 0 means the 0.5 and 1 means the
        // 0.2.
        StepData steps[] = {{.param = 0.5f}, {.param = 0.2f}, step};
        // The tolerance is for floats such as 0.2f, which aren't exact.
        EXPECT_NEAR(RunTerrainSteps(steps, 3, 4, 100).altitude, expected, 1e-6) << static_cast<int>(step.operation);
    }
}

TEST(Noise, BlendsAndWrapsFarFromTheOrigin) {
    // The offset is static, so one left by another world would shift the samples.
    NoiseTools::seedOffset = {};
    // Two by two samples, 0 and 1 along x and the same in both rows, so z has no effect on the
    // result.
    const NoiseField field{std::make_shared<std::vector<float>>(std::vector<float>{0, 1, 0, 1}), 2};
    // The cell is even and holds 0, and a quarter of the way to 1 gives 0.25. A float has no room
    // for the .25 at this size, so the coordinate must stay a double.
    EXPECT_DOUBLE_EQ(NoiseTools::GetNoiseValueBilinear(field, 40000000.25, 0), 0.25);
    // The floor of -0.75 is -1, which wraps to the sample 1; a quarter of the way on to 0 leaves
    // 0.75.
    EXPECT_DOUBLE_EQ(NoiseTools::GetNoiseValueBilinear(field, -0.75, 7.5), 0.75);
    EXPECT_DOUBLE_EQ(NoiseTools::GetNoiseValueBilinear(field, -0.75, 7.5, true), 0.5);
}

TEST(HeightMap, TheLeastUsedSectorMakesRoom) {
    HeightMapCache cache(2);
    // Nine uses against one make the sector of (200, 0) the one to give way when (400, 0) needs a
    // third place in a cache of two.
    for (int hit = 0; hit < 9; ++hit) cache.At(-1, 0).groundLevel = 5;
    cache.At(200, 0).groundLevel = 6;
    cache.At(400, 0);
    // This is read first because asking for the lost sector makes room once more. That one comes
    // back new, with ground level 0.
    EXPECT_EQ(cache.At(-1, 0).groundLevel, 5);
    EXPECT_EQ(cache.At(200, 0).groundLevel, 0);
}

TEST_F(TerrainTest, PaintsSeaShoreAndLand) {
    const struct {
        float altitude, beachWidth;
        // The second and third cases share an altitude and differ in beach width alone: the wide
        // beach has sand at 25 over dirt, the narrow one grass at 24 under water.
        const char *at24, *at25;
    } cases[] = {{0.2f, 1, "Water", "Water"},
                 {0.251f, 1, "DirtNormal", "SandNormal"},
                 {0.251f, 0.005f, "GrassNormal", "Water"},
                 {0.265f, 1, "DirtNormal", "DirtNormal"}};
    for (int x = 0; const auto& [altitude, beachWidth, at24, at25] : cases) {
        Generator().steps = {{.param = altitude}};
        Generator().beachWidth = beachWidth;
        // Every case gets a column of its own, because one that is already generated keeps the
        // blocks of the earlier settings.
        x += CHUNK_SIZE;
        EXPECT_EQ(NameAt({x, 24, 0}), at24) << altitude;
        EXPECT_EQ(NameAt({x, 25, 0}), at25) << altitude;
        // The world's floor: y -8 is the lowest solid layer.
        EXPECT_TRUE(env->GetVoxel({x, -8, 0}).isSolid());
        EXPECT_TRUE(env->GetVoxel({x, -9, 0}).isEmpty());
    }
}

TEST_F(TerrainTest, OreReplacesSoilOnlyAtItsDepth) {
    Generator().addOre = true;
    // The fixture's biome is grass over dirt, so any stone found below must have come from this
    // ore.
    Biome().ores = {{.ore = {"Stone"}, .depthMin = 3, .depthMax = 20, .veinMinSize = 9, .veinMaxSize = 9}};
    std::set<int> depths;
    Vector3i::CubeLoop({0, 0, 0}, {64, 32, 64}, [&](Vector3i cell) {
        // The grass top at y 27 counts as depth 0, so depths 3 to 20 are y 24 down to 7.
        if (IdAt(cell) == kStone) depths.insert(27 - cell.y);
    });
    // Reading the first and last of an empty set would be undefined, hence the assertion. The set
    // is sorted, so they are the shallowest and the deepest.
    ASSERT_FALSE(depths.empty());
    EXPECT_GE(*depths.begin(), 3);
    EXPECT_LE(*depths.rbegin(), 20);
}

TEST_F(TerrainTest, AFelledTreeStaysFelledButItsCrownAboveReturns) {
    // Groups parted by spaces are layers going up: four logs at y 28 to 31 and a leaf at 32. The
    // leaf falls in the next chunk up, which the felling doesn't modify, so it is generated again
    // while the trunk's chunk comes from the file.
    Biome().trees = {1, {{TreeModel::Parse("# = OakLog\no = OakLeaves\n\n# # # # o"), 1}}};
    Step();
    ASSERT_EQ(NameAt(kSpot), "OakLogNormal");
    env->VoxelDestroy(kSpot);
    Save(kSpot);
    Reload();
    Step();
    EXPECT_EQ(NameAt(kSpot), "Null");
    EXPECT_EQ(NameAt(kSpot + Vector3i::Up * 4), "OakLeavesNormal");
}

TEST_F(TerrainTest, ATreeReachesIntoAColumnThatIsLoadedLater) {
    // Each line is a row and each group a layer: nothing at the foot, then three by three leaves.
    // Planted at x 15, the leaves reach x 16, the first cell of the next column.
    const TreeModel tree = TreeModel::Parse("o = OakLeaves\n\n. ooo\n. ooo\n. ooo");
    env->GetChunk(kSpot, true);
    env->Systems().terrain.planter.CreateTree({15, 28, 8}, tree);
    // GetChunk without true doesn't create the chunk, so this shows that the column is still to
    // come; NameAt then loads it.
    EXPECT_FALSE(env->GetChunk({16, 29, 8}));
    EXPECT_EQ(NameAt({16, 29, 8}), "OakLeavesNormal");
}

TEST_F(TerrainTest, DetailsAreAddedButNotSaved) {
    struct Cairns : VantrelDetailGenerator {
        void AddDetail(VoxelChunk& chunk) override {
            VantrelEnvironment& env = *VantrelEnvironment::instance;
            // Chunk layer 1 is centred on y 24, and 4 up from its centre is kSpot. VoxelPlace from
            // a detail generator must not mark the chunk as modified, or untouched land would be
            // written to files.
            if (chunk.coordinates.y == 1) env.VoxelPlace(chunk.position + kUp * 4.0f, env.GetBlockDefinition(kStone));
        }
    };
    env->world->detailGenerators.push_back(std::make_unique<Cairns>());
    EXPECT_EQ(IdAt(kSpot), kStone);
    EXPECT_FALSE(env->GetChunk(kSpot)->modified);
}

TEST_F(TerrainTest, AFinitePaintedLandscape) {
    auto painted = std::make_unique<TerrainAssetGenerator>();
    // A red of 102 out of 255 is 0.4, which at a full height of 100 puts the surface at y 40.
    painted->heights = Bitmap({2, 1}, {102, 0, 0});
    painted->splatSettings = {{Bitmap({2, 1}, {100, 0, 0}), {.voxelTop = {"Sand"}}},
                              {Bitmap({2, 1}), {.voxelTop = {"Stone"}}}};
    // The heavier weight wins: the first pixel has 100 for sand against nothing, the second 200
    // for stone against 100.
    painted->splatSettings[1].weights.At(1, 0).r = 200;
    env->world->terrainGenerator = std::move(painted);
    env->world->infinite = false;
    env->world->extents = Vec3(64);
    EXPECT_EQ(NameAt({0, 40, 0}), "SandNormal");
    EXPECT_EQ(NameAt({5, 40, 0}), "StoneNormal");
    EXPECT_EQ(NameAt({70, 40, 0}), "Null");
}

TEST_F(Earth, IsLevelAndOpenWhereThePlayerStarts) {
    VantrelEnvironment& env = CreateBareWorld();
    env.BuildAround({442, 28, 606}, 2);
    Vector2i::RectLoop({425, 590}, {451, 613}, [&](Vector2i place) {
        EXPECT_TRUE(env.GetVoxel(Vec3(place.x, 27, place.y)).isSolid());
        // Something may stand here as long as it isn't opaque; the two cells checked below must be
        // quite empty.
        EXPECT_EQ(env.GetVoxel(Vec3(place.x, 28, place.y)).opaque, 0);
    });
    for (Vec3 kept : {Vec3(444, 28, 606), Vec3(443, 28, 607)}) EXPECT_TRUE(env.GetVoxel(kept).isEmpty());
}

TEST_F(Earth, HasEveryBiomeNearHomeAndEveryBlockThatTheyName) {
    VantrelEnvironment& env = CreateBareWorld();
    std::set<const BiomeDefinition*> biomes;
    Vector2i::RectLoop({-50, -50}, {50, 50}, [&](Vector2i step) {
        // Steps of 10 reach about 500 blocks each way from the starting place, without generating
        // any chunks.
        biomes.insert(env.Systems().terrain.GetHeightMapInfoFast(442 + step.x * 10, 606 + step.y * 10).biome);
    });
    // One more than the list, for the default biome, which is kept apart from it.
    EXPECT_EQ(biomes.size(), env.world->biomes.size() + 1);
    for (const BiomeDefinition* biome : biomes) {
        std::vector<BlockName> blocks{biome->voxelTop, biome->voxelDirt};
        for (const BiomeOre& ore : biome->ores) blocks.push_back(ore.ore);
        for (const auto& plant : biome->vegetation.entries) blocks.push_back(plant.kind);
        for (const auto& tree : biome->trees.entries) std::ranges::copy(tree.kind.blocks, std::back_inserter(blocks));
        for (const BlockName& block : blocks) EXPECT_TRUE(block.Find()) << biome->name;
    }
}

}  // namespace

namespace {

// A world's file may choose the painted kind of landscape, with its maps beside it.
TEST_F(TerrainTest, AWorldFileChoosesAPaintedLandscape) {
    // The resource folder is global, so it is remembered here and put back after each read.
    const std::filesystem::path packaged = Resources::Folder();
    const std::filesystem::path world = DataFolder() / "Worlds/Painted";
    std::filesystem::create_directories(world);
    // The world file names its liquids, and these are looked up beside it.
    for (const char* liquid : {"Water.json", "Lava.json"}) {
        std::filesystem::copy_file(packaged / "Worlds/Earth" / liquid, world / liquid);
    }
    Bitmap stone({2, 1});
    stone.At(1, 0) = {200, 0, 0, 255};
    ReplaceFile(world / "heights.png", Bitmap({2, 1}, {102, 0, 0, 255}).EncodePng());
    ReplaceFile(world / "sand.png", Bitmap({2, 1}, {100, 0, 0, 255}).EncodePng());
    ReplaceFile(world / "stone.png", stone.EncodePng());
    ReplaceFile(world / "Painted.json", R"({"terrain": {"kind": "painted", "maxHeight": 100, "heights": "heights.png",
        "water": "Water", "lava": "Lava", "splats": [{"weights": "sand.png", "biome": {"top": "Sand"}},
                                                      {"weights": "stone.png", "biome": {"top": "Stone"}}]},
        "defaultBiome": {"top": "Grass"}})");
    Resources::SetFolder(DataFolder());
    const Ref<WorldDefinition> read = WorldDefinition::ReadPackaged("Worlds/Painted/Painted");
    // Put back before the assertions, since one that fails leaves the test at once.
    Resources::SetFolder(packaged);

    ASSERT_TRUE(read);
    ASSERT_TRUE(dynamic_cast<TerrainAssetGenerator*>(read->terrainGenerator.get()));
    env->world->terrainGenerator = std::move(read->terrainGenerator);
    env->world->infinite = false;
    env->world->extents = Vec3(64);
    EXPECT_EQ(NameAt({0, 40, 0}), "SandNormal");
    EXPECT_EQ(NameAt({5, 40, 0}), "StoneNormal");

    Resources::SetFolder(DataFolder());
    ReplaceFile(world / "Odd.json", R"({"terrain": {"kind": "odd", "water": "Water", "lava": "Lava"}})");
    // An unknown kind must throw rather than fall back on another landscape. EXPECT lets the test
    // go on to restore the folder even if it doesn't.
    EXPECT_THROW(WorldDefinition::ReadPackaged("Worlds/Painted/Odd"), std::invalid_argument);
    Resources::SetFolder(packaged);
}

}  // namespace
