/*
 * Tests structures and blueprints against a small set of block tables. Faults and finished volumes
 * are checked through a whole bake, while exact block positions come from Drawn(), which runs the
 * structure reader directly on a plan.
 */
#include "bake/structures/structure_reader.h"
#include "bake_test.h"

namespace {

using testing::HasSubstr;

class BlueprintsTest : public BakeTest {
protected:
    // Runs before each test, so the names and ids used below all come from these few rows.
    BlueprintsTest() {
        Write("blocks/table.csv", R"(id,name,replacedBy,renderType
1,Planks,0,0
13,PlankSlab,1,13
15,Oven,0,6
110,Candy,0,0
253,Water,0,2)");
        Write("blocks/special_plants.csv", "id,name,autoRotate,state\n374,Campfire,no,Other");
        Write("blocks/special_models.csv", "name,type,kind\nCampfire,Other,template");
        Write("blocks/plants.csv", "id,name,autoRotate,state\n200,Fence,no,Fence\n600,Statue,no,Other");
        Write("blocks/models.csv", "name,type,kind\nFence,Fence,mesh\nStatue,Other,mesh");
    }

    // "x,y,z:id" for each block, from the bottom up.
    std::string Drawn(std::string_view text) {
        Write("thing.plan", text);
        // The job is made by hand, so nothing goes through the baker and a fault would not be
        // collected in Errors().
        bake::Job job(folders.assets, folders.resources);
        bake::StructureReader reader(job);
        std::vector<std::string> blocks;
        for (const auto& [at, cell] : reader.Read("thing.plan").cells) {
            blocks.push_back(fmt::format("{},{},{}:{}", at.x, at.y, at.z, cell.block.Id()));
        }
        return Join(blocks, " ");
    }
};

TEST_F(BlueprintsTest, OneThatCannotBeBuiltStopsTheBakeAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"box Planks 0,2,0", "does not connect"}, {"box Oven 0,1,0", "has a front"},
        {"box Candy 0,1,0", "too little Candy"},  {"box Statue 0,1,0", "too little Statue"},
        {"box Water 0,1,0", "cannot build"},      {"box Campfire 0,1,0", "cannot build"},
        {"box Planks -1,0,0", "lies outside"},    {"box Planks 0,1,0 31,32,31", "too many blocks"},
        {"box Cheese 0,1,0", "no block"},         {"place shed 0,1,0", "no structure"},
    };
    for (const auto& [line, error] : cases) {
        Write("hut.blueprint", fmt::format("box Planks 0,0,0\n{}", line));
        EXPECT_THAT(Errors(), testing::AllOf(HasSubstr("hut.blueprint:2"), HasSubstr(error))) << line;
    }
    // 0,0,0 and 1,1,1 share only a corner, which is enough to connect them.
    Bake("hut.blueprint", "box Planks 0,0,0\nline Fence 1,1,1 3,3,3");
    EXPECT_TRUE(IsBaked("hut.volume"));
}

TEST_F(BlueprintsTest, BlocksWithAFrontTurnWithTheirStructureWithinItsFootprint) {
    // The oven's id is 15 plus its turn, so this one starts as 16 in a corner of a footprint 3
    // wide and 2 deep.
    const std::string shed = "structure shed\n    size 3,2\n    box Oven>1 0,0,0\n";
    // A quarter turn makes the footprint 2 by 3, so the corner lands at z 12 and the id goes up by
    // one. The half turn below keeps 3 by 2 and adds two.
    EXPECT_EQ(Drawn(shed + "place shed 10,0,10 facing=-x"), "10,0,12:17");
    EXPECT_EQ(Drawn(shed + "place shed 10,0,10 facing=+z"), "12,0,11:18");
    EXPECT_EQ(Drawn(shed + "place shed 10,0,10 flipped"), "12,0,10:18");
    // The mirrored copy lies at z 3, the far end of a depth of 4, and faces the opposite way: 15
    // becomes 17.
    EXPECT_EQ(Drawn("size 1,4\nbox Oven 0,0,0 mirror=z"), "0,0,0:15 0,0,3:17");
}

TEST_F(BlueprintsTest, LayersLieSideBySideWithTheFrontLastAndAGentleRoofIsHalfSlabs) {
    // Each word in a row belongs to one layer, the lowest first. The first row is z 1 and the last
    // is z 0, so s is in layer 1 at x 1, and its ^ turns slab 13 into 14.
    EXPECT_EQ(Drawn("layers 0,0,0 p=Planks s=PlankSlab^\n    p. ..\n    .. .s"), "0,0,1:1 1,1,0:14");
    // The roof rises half a block per step: a slab at x 0, a full block at x 1, then a slab one
    // level up at the ridge, x 2.
    EXPECT_EQ(Drawn("roof Planks 0,0,0 4,0,0 ridge=z pitch=0.5"), "0,0,0:13 1,0,0:1 3,0,0:1 4,0,0:13 2,1,0:13");
}

}  // namespace
