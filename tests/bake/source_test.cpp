/*
 * Checks the layer under the baked formats: first the splitting of text into nested lines, then
 * the expansion of includes, definitions and loops. The second test reads through a job on real
 * files, as includes need them.
 */
#include "bake/bake_test.h"
#include "bake/core/expand.h"

using testing::ElementsAre;

TEST(SourceLines, SplitIntoWordsOptionsAndChildren) {
    auto lines =
        bake::ParseLines("# note\r\nsay \"a = b\" #f00 at=1,-2 to=\"x y\" # note\r\n  ##.#\n    deep\nnext", "f");
    ASSERT_EQ(lines.size(), 2u);
    // A hash followed by a space begins a note, but #f00 is a word. Quotes keep the equals sign
    // from making an option.
    EXPECT_THAT(lines[0].words, ElementsAre("say", "a = b", "#f00"));
    EXPECT_EQ(lines[0]["at"].Pair(), Vec2(1, -2));
    EXPECT_EQ(lines[0]["to"].Text(), "x y");
    EXPECT_EQ(lines[0].children.at(0).text, "##.#");
    // Numbers count from 1 and include lines that hold nothing but a note.
    EXPECT_EQ(lines[0].children.at(0).children.at(0).number, 4);
}

TEST_F(BakeTest, DefinitionsLoopsAndArithmeticExpand) {
    Write("plans/leg.plan", "define leg length=2 width={length/2}\n  set top={1-(length+1)*2}\n  leg {width} {top}");
    Write("a.txt", R"(
include plans/leg.plan
use leg
use leg 6
use leg width=9
use none
each name=a,b at=1,2;3,4
    {name} {at}
)");
    bake::Job job(folders.assets, folders.resources);
    std::vector<std::string> texts;
    for (const bake::Line& line : bake::ReadExpanded(job, "a.txt")) texts.push_back(line.text);
    // Plain 6 fills the first parameter, so width is 6 / 2 = 3 and top is 1 - 7 * 2 = -13. A given
    // width leaves top at -5. "use none" adds nothing, and semicolons part the items of a list
    // when the items hold commas.
    EXPECT_THAT(texts, ElementsAre("leg 1 -5", "leg 3 -13", "leg 9 -5", "a 1,2", "b 3,4"));
}
