/*
 * Loads small block tables and checks the definitions, templates and texture coordinates that come
 * out of them. Load fills the BlockDef tables, which the tests then read by block id, so it has to
 * run before any lookup of a kind. Models join through NativeMesh and TemplateManager, which add
 * plants to the same tables. The atlas and CSV tests parse text of their own and need no loaded
 * table. The last test adds a camera and asks which way a turning block would face.
 */
#include "base/table.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/editing/cube_selector.h"
#include "small_table.h"

namespace {

using BlockTable = SmallTable;

TEST_F(BlockTable, ARowMakesThreeNamedDefinitions) {
    Load();
    const BlockTemplate& stone = BlockDef::Templates[kStone];
    EXPECT_EQ(stone.definition->name, "StoneFinishedBuilding");
    EXPECT_EQ(stone.visibleDefinition->name, "StoneNormal");
    EXPECT_EQ(stone.buildDefinition->name, "StoneBuilding");
    // The variant still to be built is drawn transparent and has no colliders, while the visible
    // one has them.
    EXPECT_EQ(stone.buildDefinition->renderType, RenderType::Transp6tex);
    EXPECT_FALSE(stone.buildDefinition->generateColliders);
    EXPECT_TRUE(stone.visibleDefinition->generateColliders);
    EXPECT_EQ(stone.definition->textureIndexTop, 1);
    EXPECT_EQ(stone.definition->textureIndexBottom, 0) << "an empty face shows the main tile";
    EXPECT_EQ(stone.uv[4], 0.25f);
    EXPECT_EQ(stone.PutSound, "thud");

    const VoxelDefinition& fern = *BlockDef::Templates[kFern].visibleDefinition;
    EXPECT_TRUE(fern.triggerCollapse && !fern.generateColliders);
}

TEST_F(BlockTable, TurnedCopiesAndUpperHalvesFollowTheirKind) {
    Load(
        "100,Oven,0,6,a.png,,,b.png,,,,,\n110,Slab,1,13,a.png,,,,,,,,\n288,Lamp,0,13,a.png,,,,,,,,\n"
        "392,Post,0,0,a.png,,,,,,,,\n253,Water,0,6,a.png,,,,,,,splash,\n");
    // The oven takes the ids 100 to 103, one for each rotation. 102 is thus rotation 2 and has
    // that number at the end of its name, and 104 stays undefined.
    const VoxelDefinition& turned = *BlockDef::Templates[102].visibleDefinition;
    EXPECT_EQ(std::tuple(turned.name, turned.DefId, turned.rotation), std::tuple("OvenNormal2", 102, 2));
    EXPECT_FALSE(BlockDef::GetDefinition(104));

    // The upper half of slab 110 takes the next id. It sits at offset 1 with half the height, 5
    // where the lamp below has 10.
    const VoxelDefinition& upper = *BlockDef::GetDefinition(111);
    EXPECT_EQ(std::tuple(upper.name, upper.offset, upper.scalerY), std::tuple("SlabFinishedBuilding1", 1, 5));
    EXPECT_EQ(upper.replacedBy, BlockDef::GetDefinition(kStone));

    const VoxelDefinition& lamp = *BlockDef::GetDefinition(288);
    // Neither number stands in the lamp's row; the loader supplies both.
    EXPECT_EQ(std::tuple(lamp.lightIntensity, lamp.scalerY), std::tuple(15, 10));
    const VoxelDefinition& post = *BlockDef::GetDefinition(395);
    EXPECT_EQ(std::tuple(post.renderType, post.scalerX), std::tuple(RenderType::Opaque6tex, 5));

    // Water has the same fourth column as the oven, which does get turned copies, so the exception
    // for liquids is what the next check is about.
    EXPECT_EQ(BlockDef::Templates[253].WalkSound, "splash");
    EXPECT_FALSE(BlockDef::GetDefinition(254)) << "a liquid has no copies";
}

TEST_F(BlockTable, ABadRowEndsTheLoadThere) {
    // The rows fail in four ways: too few columns, an id that is no number, a tile the atlas
    // lacks, and an id so high that its turned copies find no room.
    for (const char* row :
         {"9,Short,0,0,a.png", "x,Id,0,0,a.png,,,,,,,,", "9,Tile,0,0,z.png,,,,,,,,", "1644,NoRoom,0,6,a.png,,,,,,,,"}) {
        EXPECT_THROW(Load(row), FormatError) << row;
        // The throw does not undo the load: kinds that were read stay defined.
        EXPECT_TRUE(BlockDef::GetDefinition(kPane));
    }
}

TEST_F(BlockTable, TheAtlasCountsFromOneAndSkipsTurnedRegions) {
    std::string clipped = Region("d", {}, 4);
    // The 12 characters are the whole of "orig: 16, 16", so a single number is left where a pair
    // is needed.
    clipped.replace(clipped.find("orig: 16, 16"), 12, "orig: 16");
    const BlockDef::Atlas atlas("page\n" + Region("a", {3, 4}, 7) + Region("b", {}, 2, "true") + Region("c", {}, -1) +
                                clipped);
    ASSERT_EQ(atlas.Images.size(), 2u) << "a region without its original size is no region";
    // Index 7 is kept under 6, and a region with index -1 under 0. Below, the indices 1 and -1
    // therefore claim the same key, and the atlas throws.
    EXPECT_EQ(std::tuple(atlas.Images.at(6).Name, atlas.Images.at(6).Y), std::tuple("a.png", 4));
    EXPECT_EQ(atlas.Images.at(0).Name, "c.png");
    EXPECT_THROW(BlockDef::Atlas(Region("a", {}, 1) + Region("b", {}, -1)), FormatError);
}

TEST_F(BlockTable, FacesAndModelsAreMappedIntoTheirTile) {
    Load();
    std::vector<Vec2> flat;
    BlockDef::GetFaceUvs(2, flat, false);
    // The tile spans 0.5 to 0.75 in x and 0.25 to 0.5 in y. The corners come in pairs of equal x,
    // the smaller y first.
    EXPECT_EQ(flat, (std::vector<Vec2>{{0.5, 0.25}, {0.5, 0.5}, {0.75, 0.25}, {0.75, 0.5}}));

    std::vector<Vec4> uvs;
    BlockDef::GetFaceUvs(2, uvs, 1, 2, 3, 4, 0.5f);
    BlockDef::GetFlipFaceUvs(0, uvs, 1, {{0.25, 0}, {0.5, 1}});
    // This overload orders the corners differently: its fourth vertex lies at the tile's smallest
    // x and y. It carries the fourth corner value in w and the 0.5 in z. The flipped face is
    // appended behind it, from index 4.
    EXPECT_EQ(uvs[3], Vec4(0.5, 0.25, 0.5, 4));
    EXPECT_EQ(uvs[4], Vec4(0.375, 0, 1, 0));

    const Vec4 corner[] = {{1, 1, 0, 0}};
    // The model's corner (1, 1) lands on the far corner of the tile. With the last argument true,
    // or with an unknown image, the coordinates stay as they are.
    EXPECT_EQ(NativeMesh::GetModelUvs("b.png", corner, 15, 1)[0], Vec4(0.5, 0.25, 1, 15));
    EXPECT_EQ(NativeMesh::GetModelUvs("b.png", corner, 15, 1, true)[0], Vec4(1, 1, 1, 15));
    EXPECT_EQ(NativeMesh::GetModelUvs("none.png", corner, 15, 1)[0], Vec4(1, 1, 1, 15));
}

TEST_F(BlockTable, PlantsCollectTheirModels) {
    Load();
    Object& catalogue = Object::CreateRoot("Catalogue");
    const Template prop("Prop", [](Object&) {});
    auto& meshes = catalogue.Add<NativeMesh>();
    meshes.Models = {{.type = PlaneType::Door, .Name = "Door", .sceneTemplate = prop},
                     {.Name = "Gate", .sceneTemplate = prop},
                     {.type = PlaneType::Fence, .Name = "Post"}};
    meshes.Init();
    auto& plants = catalogue.Add<TemplateManager>();
    plants.Plants = {{.Id = 600, .Name = "Gate", .AutoRotate = true, .State = PlaneType::Door},
                     {.Id = 610, .Name = "Gate", .State = PlaneType::Other},
                     {.Id = 200, .Name = "Fence", .State = PlaneType::Fence},
                     {.Id = 620, .Name = "Orphan"}};
    // No model is called "Orphan", so the call throws. That plant is last in the list, which is
    // why the three before it are stored and can be checked.
    EXPECT_THROW(plants.InitPlantTemplates(), FormatError);

    const BlockTemplate& door = BlockDef::Templates[603];
    // A door gets the model of type Door, index 0, besides the one that has its own name, index 1.
    EXPECT_EQ(door.models, (std::vector<int16_t>{0, 1}));
    EXPECT_TRUE(door.autoRotate);
    EXPECT_EQ(door.visibleDefinition->name, "Gate600Normal3");
    EXPECT_FALSE(door.visibleDefinition->ignoresRayCast);
    EXPECT_TRUE(BlockDef::GetDefinition(610)->ignoresRayCast);
    EXPECT_EQ(BlockDef::GetDefinition(200)->name, "FenceFinishedBuilding");
    EXPECT_EQ(BlockDef::GetDefinition(200)->renderType, RenderType::Fence);
}

TEST(Tables, AreReadByColumnName) {
    // Splitting keeps quotes and blanks, and a trailing comma yields an empty last cell. Quotes
    // and blanks are dealt with only when a row's cell is read, as below.
    EXPECT_EQ(SplitCsvLine(R"(a,"b,c", d,)"), (std::vector<std::string>{"a", R"("b,c")", " d", ""}));
    const auto rows = TableRow::ParseAll("# note\nname,size\n\n\"Hut, small\", 3\nShed,x\n", "huts");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tuple(rows[0].Text("name"), rows[0].Int("size")), std::tuple("Hut, small", 3));
    EXPECT_THROW(rows[1].Int("size"), FormatError);
    EXPECT_THROW(rows[1].Text("colour"), FormatError);
}

}  // namespace

// A turning block faces the player from whichever quarter the camera looks, the quarter's last degree included, also
// when the yaw comes back from the camera's rotation a little off.
TEST_F(BlockTable, ATurningBlockFacesTheCamerasQuarter) {
    Load("100,Oven,0,6,a.png,,,b.png,,,,,\n");
    Object& eye = Object::CreateRoot("Eye");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    // A quarter includes its upper end: 45 still gives 2 and 45.01 gives 3. The quarter around 0
    // goes across the wrap, so 316 and 359 give 2 as well.
    const std::tuple<float, int> cases[] = {{0, 2},   {45, 2},  {45.01f, 3}, {135, 3}, {136, 0},
                                            {225, 0}, {226, 1}, {315, 1},    {316, 2}, {359, 2}};
    for (const auto& [yaw, rotation] : cases) {
        eye.SetEuler({0, yaw, 0});
        EXPECT_EQ(CubeSelector::GetRotationId(100), rotation) << yaw << " read back as " << eye.Euler().y;
    }
    // The yaw is still 359, for which the oven gives 2; stone does not turn and stays at 0.
    EXPECT_EQ(CubeSelector::GetRotationId(kStone), 0);
}
