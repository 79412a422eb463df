#include "engine/ui/ui_test.h"

namespace {

using TextTest = UiTest;

TEST(Paragraph, BreaksAtSpacesAndBetweenIdeographsButSplitsOnlyWordsThatCannotFit) {
    const struct {
        const char *text, *room;
        size_t lines;
        bool splitsWord;
    } cases[] = {
        {"", "a", 1, false},
        {"one two", "one two", 1, false},
        {"one two one", "one two", 2, false},
        {"one\n\ntwo", "one two", 3, false},
        {"mmmmmm", "mmm", 2, true},
        {"世界世界世", "世界", 3, false},
        {"世界。世", "世界", 3, false},
        {"one", "", 3, true},
    };
    for (const auto& each : cases) {
        const float width = ui::Paragraph(each.room, true).Break(ui::Paragraph::kUnlimited, 1).size.x;
        const ui::Paragraph::Lines lines = ui::Paragraph(each.text, true).Break(width, 1);
        EXPECT_EQ(lines.lines.size(), each.lines) << each.text;
        EXPECT_EQ(lines.splitsWord, each.splitsWord) << each.text;
    }
}

TEST(Paragraph, TakesOnlyWellFormedTagsForTags) {
    EXPECT_EQ(ui::Paragraph("<color=#00ff0080>a<color=\"red\">b</color></color></color>", true).PlainText(), "ab");
    EXPECT_EQ(ui::Paragraph("1 < 2 <color=nope> <color", true).PlainText(), "1 < 2 <color=nope> <color");
    EXPECT_EQ(ui::Paragraph("<color=red>", false).PlainText(), "<color=red>");
}

TEST_F(TextTest, BestFitShrinksJustEnough) {
    auto label = ui::Label(canvas, "Label", theme::Heading, "Extraordinarily").Size(160, 100);
    EXPECT_NEAR(label->FittedFontSize(), 32 * 160 / label->PreferredWidth(), 0.3f);
    label->SetText("Fits");
    EXPECT_EQ(label->FittedFontSize(), 32);
}

}  // namespace
