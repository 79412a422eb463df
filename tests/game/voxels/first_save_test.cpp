#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "engine/render/bitmap.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/saving/column_file.h"
#include "support/game_test.h"

namespace {

// What the first egg leaves in the world's folder, as a visited village would find it.
TEST_F(GameTest, TheFirstEggAndTheFlagAreStoredInTheirChunk) {
    Run("include world/first_egg.steps");
    const std::filesystem::path world = data.Path() / "Vantrel" / VantrelEnvironment::worldName;

    const SaveColumnObject file = SaveColumnObject::Decode(AsText(ReadFile(world / "data27_37.dat")));
    const auto chunk = std::ranges::find(file.chunks, Vec3(440, 24, 600), &ChunkObject::center);
    ASSERT_NE(chunk, file.chunks.end());
    const auto nameAt = [&](int voxelIndex) -> std::string {
        for (const VoxelObject& run : chunk->runs) {
            if (voxelIndex >= run.voxelIndex && voxelIndex < run.voxelIndex + run.length) {
                return file.definitionNames.at(run.definition);
            }
        }
        return "";
    };
    VantrelEnvironment& env = *VantrelEnvironment::instance;
    EXPECT_EQ(env.GetVoxel({444, 28, 606}).type().DefId, 386);
    EXPECT_EQ(env.GetVoxel({443, 28, 607}).type().DefId, 441);
    EXPECT_EQ(nameAt(3308), env.GetVoxel({444, 28, 606}).type().name);
    EXPECT_EQ(nameAt(3323), env.GetVoxel({443, 28, 607}).type().name);

    const std::optional<Bitmap> picture = Bitmap::Decode(AsText(ReadFile(world / "Screen.png")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Height(), 512);
}

}  // namespace
