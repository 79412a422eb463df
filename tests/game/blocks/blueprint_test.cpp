/*
 * Decodes stored blueprints into block volumes and builds preview meshes from such volumes. The
 * Blueprints tests pass bytes through the catalogue or straight to the two volume loaders. The
 * Preview tests fill a small volume cell by cell, hand it to BlockBuilder and examine the mesh its
 * callback receives. Their fixture loads the block table first, because the kinds in it decide
 * which faces are drawn and in which sub-mesh.
 */
#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/blueprints/building_info.h"
#include "small_table.h"
#include "support/log_lines.h"

namespace {

TEST(Blueprints, DecodeAndCount) {
    BuildingRepertory catalogue{
        {{.BuildingName = "Old Town Hall", .RawBytes = AsText(Bytes{2, 1, 1, 1, 0, 7, 0, 1, 0, 0, 0, 1, 0, 0})}}};
    // The catalogue's key is the building's name without its blanks.
    EXPECT_FALSE(catalogue["Old Town Hall"]);
    BuildingInfo& hall = *catalogue["OldTownHall"];
    // There is no volume to count before Init, and the cost is then 999999. Afterwards the single
    // block costs 10.
    EXPECT_EQ(hall.FastBuildCost(), 999999);
    hall.Init();
    EXPECT_EQ(std::tuple(hall.Data->Blocks(0, 0, 0), hall.Data->Blocks(1, 0, 0)), std::tuple(0, 7));
    EXPECT_EQ(hall.FastBuildCost(), 10);

    EXPECT_THROW(VoxUtils::LoadFastVolume(hall.RawBytes.substr(0, 13)), FormatError);
    hall.RawBytes[11] = 2;
    EXPECT_THROW(hall.Init(), FormatError) << "a cell outside the box";
}

TEST(Blueprints, LargeOnesHaveTheirIdsRepaired) {
    // Only ids that need it are changed: 474 is read as 15, 1700 as 1000 and -3 as 10, while 1645
    // stays.
    for (const auto& [stored, read] : {std::pair{474, 15}, {1700, 1000}, {-3, 10}, {1645, 1645}}) {
        ByteWriter bytes;
        for (const int number : {300, 1, 1, 1, stored, 1, 0, 299, 0, 0}) bytes.Write<int16_t>(number);
        EXPECT_EQ(VoxUtils::LoadFastBigVolume(AsText(bytes.Written()))(299, 0, 0), read);
    }
}

class Preview : public SmallTable {
protected:
    void SetUp() override { Load(); }

    // Cells not listed stay empty. The bound limits which columns are drawn, but blocks outside it
    // still count as neighbours.
    static RawMeshData Build(std::initializer_list<std::pair<Int3, int>> cells,
                             BlockBuilder::Columns bound = {0, 0, 3, 3}) {
        BlockVolume volume(Int3(3));
        for (const auto& [cell, id] : cells) volume(cell.x, cell.y, cell.z) = static_cast<int16_t>(id);
        RawMeshData mesh;
        BlockBuilder().CreateMeshData(volume, bound, 3, [&](const RawMeshData& built) { mesh = built; });
        return mesh;
    }

    // A face is two triangles, hence six indices.
    static size_t Faces(const RawMeshData& mesh, int subMesh = RawMeshData::kOpaque) {
        return mesh.allIndices[subMesh].size() / 6;
    }
};

TEST_F(Preview, OnlyOpaqueNeighboursHideFaces) {
    const RawMeshData lone = Build({{{1, 1, 1}, kStone}});
    EXPECT_EQ(Faces(lone), 6u);
    EXPECT_TRUE(std::ranges::all_of(lone.uvs, [](Vec4 uv) { return uv.w == 15; }));

    // Two cubes have 12 faces, and the two that touch are left out. In the last case below only
    // the second cube is drawn, and it still lacks the face towards the first: 5.
    EXPECT_EQ(Faces(Build({{{0, 0, 0}, kStone}, {{1, 0, 0}, kStone}})), 10u);
    EXPECT_EQ(Faces(Build({{{0, 0, 0}, kStone}, {{1, 0, 0}, 999}})), 10u) << "an unknown id is drawn as block 1";
    EXPECT_EQ(Faces(Build({{{0, 0, 0}, kStone}, {{1, 0, 0}, kStone}}, {1, 0, 3, 3})), 5u);

    // Neither fern nor pane is opaque, so the stone between them keeps all 6 faces. The pane loses
    // the one against the stone.
    const RawMeshData mixed = Build({{{1, 0, 0}, kStone}, {{0, 0, 0}, kFern}, {{2, 0, 0}, kPane}});
    EXPECT_EQ(std::tuple(Faces(mixed), Faces(mixed, RawMeshData::kVegetation), Faces(mixed, RawMeshData::kTransparent)),
              std::tuple(6, 2, 5));
}

TEST_F(Preview, CornersDarkenBetweenBlocks) {
    const RawMeshData mesh = Build({{{1, 0, 1}, kStone}, {{0, 1, 1}, kStone}, {{1, 1, 0}, kStone}}, {1, 1, 2, 2});
    // The top face is the fifth, and each face has four vertices, so it starts at 16.
    constexpr int kTopFace = 4 * 4;
    EXPECT_EQ(mesh.vertices[kTopFace], Vec3(1, 1, 1));
    const auto light = [&](int corner) { return mesh.uvs[kTopFace + corner].w; };
    // Both raised neighbours meet at corner 0, which keeps a quarter of the light, 15 / 4 = 3.75.
    // Corners 1 and 2 touch one neighbour each and keep three quarters, 11.25; corner 3 touches
    // none.
    EXPECT_EQ(Vec4(light(0), light(1), light(2), light(3)), Vec4(3.75, 11.25, 11.25, 15));
}

TEST_F(Preview, AKindDrawnByAModelThatItLacksEndsTheBuild) {
    BlockDef::Store(700, BlockDef::CreateTemplate({"Chair", 700, RenderType::CustomMesh}), false);
    BlockVolume volume(Int3(1));
    volume(0, 0, 0) = 700;
    const LogLines log;
    bool received = false;
    EXPECT_THROW(
        BlockBuilder().CreateMeshData(volume, {.xEnd = 1, .zEnd = 1}, 1, [&](const RawMeshData&) { received = true; }),
        FormatError);
    EXPECT_FALSE(received);
    EXPECT_TRUE(log.Holds("dsfdfdjdfd"));
}

TEST_F(Preview, AFenceReachesOutToItsNeighbours) {
    // Each model is one vertex that tells which it is.
    for (int model = 0; model < 5; ++model) {
        RawMeshData& mesh = NativeMesh::AllModels.emplace_back().meshData;
        mesh.vertices = {{0, model, 0}};
        mesh.uvs = {{}};
    }
    BlockTemplate fence = BlockDef::CreateTemplate({"Fence", 200, RenderType::Fence});
    fence.models = {0};
    BlockDef::Store(200, fence, false);

    const RawMeshData mesh = Build({{{1, 0, 1}, 200}, {{0, 0, 1}, kStone}, {{1, 0, 2}, kFern}}, {1, 1, 2, 2});
    // A vertex's height is 0.5 plus its model's index, so the models 0, 1 and 4 were drawn: the
    // post and one arm for each of the two neighbours. The fern counts, although it is not opaque.
    EXPECT_EQ(mesh.vertices, (std::vector<Vec3>{{1.5, 0.5, 1.5}, {1.5, 1.5, 1.5}, {1.5, 4.5, 1.5}}));
}

}  // namespace
