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

// Lines left out are told by an ellipsis on the last line kept, which still fits the width: after the whole line
// where there is room, else at the end of a word, else after as many letters as leave room; never after a stop.
TEST(Paragraph, ACutEndsItsLastLineInAnEllipsisWithinTheWidth) {
    const struct {
        const char *text, *room;
        size_t kept;
        const char* shown;
    } cases[] = {
        {"one two three", "one two xx", 1, "one two…"},
        {"one two three", "one two", 1, "one…"},
        {"one two three four five", "one two three", 1, "one two…"},
        {"mmmmmm", "mmm", 1, "mm…"},
        {"Test ad, AdMob. Wooden", "Test ad, AdMob.xx", 1, "Test ad, AdMob…"},
        {"one\ntwo\nthree", "one two", 2, "one|two…"},
        {"one two", "one two", 1, "one two"},
    };
    for (const auto& each : cases) {
        const float width = ui::Paragraph(each.room, true).Break(ui::Paragraph::kUnlimited, 1).size.x;
        const ui::Paragraph paragraph(each.text, true);
        const ui::Paragraph::Lines cut = paragraph.Cut(paragraph.Break(width, 1), each.kept, width, 1);
        const std::string plain = paragraph.PlainText();
        std::string shown;
        for (const ui::Paragraph::Line& line : cut.lines) {
            shown += (shown.empty() ? "" : "|") + plain.substr(line.begin, line.end - line.begin);
        }
        if (cut.endsInEllipsis) shown += "…";
        EXPECT_EQ(shown, each.shown) << each.text;
        EXPECT_LE(cut.size.x, width + 0.01f) << each.text;
        EXPECT_EQ(cut.lines.size(), std::min<size_t>(each.kept, paragraph.Break(width, 1).lines.size()));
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

// A window smaller than the design shrinks the canvas; what was designed to be read comes back up to 18 pixels where
// its rectangle has room, and smaller print keeps its size.
TEST_F(TextTest, TextOnAShrunkenScreenGrowsBackToAReadableSizeWhereItHasRoom) {
    auto roomy = ui::Label(canvas, "Roomy", theme::Small, "VIP").Size(120, 40);
    auto tight = ui::Label(canvas, "Tight", theme::Small, "Quests").Size(70, 24);
    auto fine = ui::Label(canvas, "Fine", theme::Small.Sized(12), "small print").Size(200, 40);
    auto fitted = ui::Label(canvas, "Fitted", theme::Small, "Quests").At(ui::TopLeft);
    const auto pixels = [&](ui::Text& label) { return label.FittedFontSize() * canvas->ScaleFactor(); };

    EXPECT_EQ(roomy->FittedFontSize(), 19);
    Display::SetWindowSize({900, 600});
    ui::UpdateLayouts();
    ASSERT_LT(canvas->ScaleFactor(), 0.75f);
    EXPECT_NEAR(pixels(*roomy), 18, 0.01f);
    EXPECT_GT(tight->FittedFontSize(), 19);
    EXPECT_LT(tight->FittedFontSize(), 18 / canvas->ScaleFactor());
    EXPECT_LE(tight->TextRect().size.x, 70.5f);
    EXPECT_EQ(fine->FittedFontSize(), 12 / canvas->ScaleFactor());
    EXPECT_EQ(fitted->FittedFontSize(), 19);  // sized by its text, it has no spare room
    Display::SetWindowSize({1280, 720});
    ui::UpdateLayouts();
    EXPECT_EQ(roomy->FittedFontSize(), 19);
}

// A text of any length in a fixed box: what the box cannot hold is left out, a whole line at a time, and the letters
// keep to 18 pixels on a shrunken screen, where they had shrunk to fit all of it.
TEST_F(TextTest, ATextThatCutsLinesKeepsWholeLinesAtAReadableSize) {
    const std::string longText = "Wooden trains, painted by hand and built to be passed on from one child to the next.";
    auto cut = ui::Label(canvas, "Cut", theme::Small.Sized(18).Aligned(ui::TopLeft), longText).Size(200, 46);
    cut->SetCutsLines(true);
    const auto pixels = [&] { return cut->FittedFontSize() * canvas->ScaleFactor(); };
    ui::UpdateLayouts();
    EXPECT_EQ(cut->FittedFontSize(), 18);
    EXPECT_NEAR(cut->TextRect().size.y, ui::Paragraph::Height(2, 1) * 18, 0.01f);

    Display::SetWindowSize({900, 600});
    ui::UpdateLayouts();
    ASSERT_LT(canvas->ScaleFactor(), 0.75f);
    EXPECT_NEAR(pixels(), 18, 0.01f);
    EXPECT_NEAR(cut->TextRect().size.y, ui::Paragraph::Height(1, 1) * cut->FittedFontSize(), 0.01f);
    EXPECT_LE(cut->TextRect().size.x, 200.5f);
    Display::SetWindowSize({1280, 720});
    ui::UpdateLayouts();
}

// What is drawn: the line cut short and its ellipsis, letter for letter.
TEST_F(TextTest, ATextThatCutsLinesDrawsTheEllipsis) {
    const ui::TextStyle style = theme::Hint.Sized(18).Aligned(ui::TopLeft);
    const float width = ui::Label(canvas, "Room", style, "one two three")->PreferredWidth();
    auto cut = ui::Label(canvas, "Cut", style, "one two three four").Size(width, 30);
    cut->SetCutsLines(true);
    auto told = ui::Label(canvas, "Told", style, "one two…").Size(400, 30);
    ui::UpdateLayouts();
    EXPECT_EQ(cut->Geometry().vertices.size(), told->Geometry().vertices.size());
    EXPECT_LE(cut->TextRect().size.x, width + 0.5f);
}

}  // namespace
