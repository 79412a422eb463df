/*
 * Overwrites the saved files of four columns with damaged contents, walks the player towards them
 * and checks the ground, the files and that the world still runs. The files must be replaced
 * before the walk, as a column is read when the player comes near.
 */
#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/files.h"
#include "base/random.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/saving/world_files.h"
#include "support/game_test.h"

namespace {

// A visited village's files come from strangers. Columns whose files are cut short, garbled or out of range are
// generated, or keep what can be read, and the player walks on.
TEST_F(GameTest, DamagedColumnFilesNeitherCrashNorStallTheGame) {
    Run("include world/enter.steps");
    const auto pathOf = [](int x, int z) { return WorldFiles::PathOf({x, z}); };
    const std::string whole = AsText(ReadFile(pathOf(27, 37)));
    // Half of a file this long still holds real data, so the cut below leaves a truncated save and
    // not an empty one.
    ASSERT_GT(whole.size(), 100u);
    std::string garbled(5000, 0);
    for (char& c : garbled) c = char(Random::Range(0, 256));
    // A chunk has 16 * 16 * 16 = 4096 cells, and a run of 200 from cell 4000 would end at 4200.
    const std::string runPastItsChunk =
        ToBase64(R"({"sd":["StoneNormal"],"c":[{"x":728,"y":24,"z":600,"v":[{"vd":0,"vi":4000,"r":200}]}]})");
    const std::string valuesOutOfRange = ToBase64(
        R"({"sd":["StoneNormal"],"si":["Item_370"],"c":[{"x":776,"y":24,"z":600,"v":[{"vd":9,"vi":0,"r":5},)"
        R"({"vd":0,"vi":3000,"r":3,"f":250}],"l":[{"x":0,"y":7,"z":0,"vi":3001,"id":0},{"x":1,"y":0,"z":0,"vi":9999,"id":0},)"
        R"({"x":1,"y":0,"z":0,"vi":3100,"id":42}]}]})");
    ReplaceFile(pathOf(44, 37), whole.substr(0, whole.size() / 2));
    ReplaceFile(pathOf(45, 37), garbled);
    ReplaceFile(pathOf(46, 37), runPastItsChunk);
    ReplaceFile(pathOf(48, 37), valuesOutOfRange);

    Run(R"(stand 744,60,600
           wait 1
           stand 760,60,600
           wait 1
           stand 776,60,600
           wait 1)");
    VantrelEnvironment& env = *VantrelEnvironment::instance;
    for (int x : {712, 728, 744}) {
        const Vec3 ground(x, env.GetTerrainHeight(Vec3(x, 0, 600)), 600);
        EXPECT_TRUE(env.GetVoxel(ground).isSolid()) << x;
        EXPECT_TRUE(env.GetVoxel(ground + Vec3(0, 1, 0)).isEmpty()) << x;
    }
    // Files given up as a whole are set aside under a new name; column 48, partly readable, keeps
    // its file.
    for (int x : {44, 45, 46}) {
        EXPECT_FALSE(FileExists(pathOf(x, 37))) << x;
        EXPECT_TRUE(FileExists(pathOf(x, 37) + ".damaged")) << x;
    }
    // Cell 3000 is 11 * 256 + 11 * 16 + 8, so y 11, z 11, x 8 within the chunk: the valid run
    // survives its bad neighbours.
    EXPECT_EQ(env.GetVoxel({768 + 8, 16 + 11, 592 + 11}).type().name, "StoneNormal");
    EXPECT_TRUE(FileExists(pathOf(48, 37)));
    Run(R"(stand 776,40,600
           wait 1
           expect world)");
}

}  // namespace
