/*
 * Bakes small town plans in a temporary folder and checks both outcomes: an error that names the
 * offending line, and the column files left by a plan that passes. The fixture reduces a bake to
 * one string, empty on success, so a test can match the error or assert that there was none before
 * it reads the baked files.
 */
#include <gmock/gmock.h>

#include "bake/world/town.h"
#include "base/files.h"
#include "engine/scene/resources.h"
#include "game/world/saving/column_file.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

class TownBakeTest : public EngineTest {
protected:
    // The error, if there is one. `line` is the plan's fourth.
    std::string Bake(std::string_view line) {
        for (const std::filesystem::path& table : ListFiles(Resources::Folder() / "blocks")) {
            if (table.extension() == ".csv") ReplaceFile(folder / "blocks" / table.filename(), ReadFile(table));
        }
        ReplaceFile(folder / "town.plan", fmt::format(R"(mark streets x=511,549 z=568,606 y=27
mark lawn 425,27,590 430,27,595
mark bare 426,27,591 426,27,591
{})",
                                                      line));
        try {
            bake::Job job(folder.Path(), folder / "baked");
            bake::BakeTown(job, "town.plan");
            return "";
        } catch (const bake::SourceError& error) {
            return error.what();
        }
    }

    const TemporaryFolder folder;
};

TEST_F(TownBakeTest, ItStopsAtTheLineThatSpoilsThePlan) {
    // The Poppy fails in cell 426,28,591, right above the bare mark, while the next test may put
    // air there. The first house starts at x 500, short of the streets' 511.
    const std::pair<const char*, const char*> cases[] = {
        {"box OakLeaves 428,40,593", "spoils the open ground"},
        {"box air 428,27,593", "spoils the open ground"},
        {"box Poppy 426,28,591", "spoils the open ground"},
        {"box TNT 400,28,600", "may not hold"},
        {"mark house 500,27,570 520,35,580 510,28,569 name=Hut price=1", "outside the city"},
        {"mark house 520,30,575 530,35,580 525,28,574 name=Hut price=1", "must contain y 28"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(Bake(line), testing::AllOf(HasSubstr("town.plan:4"), HasSubstr(error))) << line;
    }
}

TEST_F(TownBakeTest, OnlyChunksThatDifferAreStored) {
    ASSERT_EQ(Bake("box air 426,28,591\nbox air 390,50,580\nbox Bricks 440,50,600"), "");
    const std::filesystem::path columns = folder / "baked" / bake::kColumnsFolder;
    EXPECT_FALSE(FileExists(columns / "data24_36.txt"));

    // Chunks are 16 cells wide: 440 / 16 and 600 / 16 give column 27_37, and y 50 falls in 48 to
    // 63, whose centre is 56.
    const SaveColumnObject column = SaveColumnObject::Decode(ReadFile(columns / "data27_37.txt"));
    EXPECT_THAT(column.definitionNames, testing::ElementsAre("BricksNormal"));
    ASSERT_EQ(column.chunks.size(), 1u);
    EXPECT_EQ(column.chunks[0].center, Vec3(440, 56, 600));
}

}  // namespace
