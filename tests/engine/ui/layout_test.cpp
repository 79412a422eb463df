/*
 * Checks where the layout puts things: each test builds widgets on the fixture's canvas, changes
 * the window, a parent or a setting, and compares the result with rectangles worked out by hand.
 * Screen places are read through PlaceOf, which updates the layouts first, so most changes need no
 * frame in between; the dialogs that must fit a tighter screen adjust over frames and are stepped.
 * Places are window pixels from the bottom left and canvas sizes are canvas units, which agree at
 * the fixture's 1280 by 720.
 */
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_test.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheCanvasScalesByItsMatchWeight) {
    Display::SetWindowSize({2048, 1536});
    // The width asks for a scale of 2048 / 1280 = 1.6, the height for 1536 / 720 = 2.13. Weight 0
    // takes the first and 1 the second; 0.5 takes their geometric mean, 1.8475, hence 2048 /
    // 1.8475 = 1108.5. Without a weight the smaller scale wins, so that the whole design fits.
    const std::pair<std::optional<float>, Vec2> cases[] = {
        {0, {1280, 960}}, {1, {960, 720}}, {0.5f, {1108.5f, 831.4f}}, {std::nullopt, {1280, 960}}};
    for (auto [match, size] : cases) {
        canvas->SetMatch(match);
        EXPECT_LT(Distance(canvas->element.Size(), size), 0.1f) << match.value_or(-1);
        EXPECT_THAT(PlaceOf(canvas), IsAt(0, 0, 2048, 1536));
    }
}

// A window with fewer pixels than the design gives the layout less room rather than shrink it, down to the least room
// that it fits in; below that, it shrinks as little as it can.
TEST_F(LayoutTest, ASmallScreenKeepsTheCanvasAtFullSizeDownToItsLeastRoom) {
    // At 900 by 600 the least room of 960 by 640 needs a scale of 0.9375, which gives exactly that
    // size. At 360 by 640 the width asks for 0.5 and the height for 0.67; the smaller wins, so the
    // height comes out at 1280, above its least 960.
    const struct {
        Int2 window;
        std::optional<float> match;
        Vec2 least, size;
    } cases[] = {
        {{1024, 768}, 0.1f, {1280, 720}, {1243.7f, 932.8f}},  // no less room: the weight alone
        {{1024, 768}, 0.1f, {960, 640}, {1024, 768}},
        {{960, 720}, 0.1f, {960, 640}, {960, 720}},
        {{900, 600}, 0.1f, {960, 640}, {960, 640}},
        {{900, 600}, std::nullopt, {960, 640}, {960, 640}},
        {{1600, 900}, 0.1f, {960, 640}, {1280, 720}},  // a large screen is scaled by the weight
        {{540, 720}, std::nullopt, {720, 960}, {720, 960}},
        {{360, 640}, std::nullopt, {720, 960}, {720, 1280}},  // a phone: sharp enough to shrink
    };
    for (const auto& each : cases) {
        // Orientation and reference size both follow the shape of the least size, or an upright
        // window would be measured against the landscape design.
        const bool upright = each.least.x < each.least.y;
        Display::SetOrientation(upright ? Orientation::Portrait : Orientation::Landscape);
        Display::SetWindowSize(each.window);
        canvas->SetMatch(each.match);
        canvas->SetReferenceSize(upright ? ui::Canvas::kPortrait : ui::Canvas::kLandscape);
        canvas->SetLeastSize(each.least);
        EXPECT_LT(Distance(canvas->element.Size(), each.size), 0.5f)
            << each.window.x << "x" << each.window.y << " least " << each.least.x << ": " << canvas->element.Width()
            << "x" << canvas->element.Height();
    }
}

TEST_F(LayoutTest, AnchoredThingsFollowTheScreen) {
    // Offsets count inwards from the anchor: the corner lands at 1600 - 24 - 200 = 1376 and 720 -
    // 16 - 60 = 644. The half spans 800 to 1600 less 8 on each side, hence 808 and a width of 784.
    auto corner = ui::Button(canvas, "Corner").At(ui::TopRight, 24, 16).Size(200, 60);
    auto strip = ui::Panel(canvas, "Strip").Along(ui::Bottom, 80, 10);
    auto half = ui::Panel(canvas, "Half").Fill(8, {{0.5f, 0}, {0.5f, 1}});
    Display::SetWindowSize({1600, 720});
    EXPECT_THAT(PlaceOf(corner), IsAt(1376, 644, 200, 60));
    EXPECT_THAT(PlaceOf(strip), IsAt(10, 10, 1580, 80));
    EXPECT_THAT(PlaceOf(half), IsAt(808, 8, 784, 704));
}

TEST_F(LayoutTest, MovingTheObjectChangesTheOffsetAndReparentingKeepsThePlace) {
    auto home = Patch(canvas, "Home", {{100, 100}, {400, 400}});
    auto patch = Patch(home, "Patch", {{10, 20}, {50, 50}});
    patch->object.Move({5, 5, 0});
    EXPECT_EQ(patch->element.Offset(), Vec2(15, 25));
    // The patch hangs from its parent's bottom left, so a smaller parent leaves it at 100 + 15 and
    // 100 + 25.
    home->element.SetSize({200, 200});
    EXPECT_THAT(PlaceOf(patch), IsAt(115, 125, 50, 50));

    // SetParent keeps the place on the screen and rewrites the offset. MoveInto below does the
    // reverse: the offset stays 115, 125 and Home's 100, 100 is added to the place.
    patch->object.SetParent(canvas);
    EXPECT_THAT(PlaceOf(patch), IsAt(115, 125, 50, 50));
    EXPECT_EQ(patch->element.Offset(), Vec2(115, 125));
    patch->element.MoveInto(home);
    EXPECT_THAT(PlaceOf(patch), IsAt(215, 225, 50, 50));
}

TEST_F(LayoutTest, ACanvasBeforeACameraCoversTheScreenAndIsHit) {
    auto patch = Patch(canvas, "Patch", {{100, 200}, {50, 60}});
    Camera& camera = Object::CreateRoot("Camera").Add<Camera>();
    // An arbitrary pose: neither it nor the projection may shift what the canvas shows or where it
    // is hit.
    camera.object.SetPosition({3, 4, 5});
    camera.object.SetEuler({20, 70, 0});
    canvas->SetCamera(camera);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(PlaceOf(patch), IsAt(100, 200, 50, 60));
        EXPECT_EQ(ui::TopHit({120, 250}), &patch->object);
        EXPECT_FALSE(ui::TopHit({90, 250}));
    }
    camera.SetEnabled(false);
    EXPECT_FALSE(ui::TopHit({120, 250}));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesGaps) {
    // Inside the padding 460 by 100 remain. The fixed box and two gaps leave 340 to share 1 to 3,
    // so 85 and 255; the growing boxes take the full height, while the fixed one is centred at 20
    // + 30 = 50. The red dot takes neither room nor a gap.
    auto row = ui::Row(canvas, {.gap = 10, .padding = 20}).At(ui::BottomLeft).Size(500, 140);
    auto fixed = ui::Box(row, "Fixed").Size(100, 40);
    auto one = ui::Box(row, "One").Grow();
    auto three = ui::Box(row, "Three").Grow(3);
    ui::RedDot(row);
    EXPECT_THAT(PlaceOf(fixed), IsAt(20, 50, 100, 40));
    EXPECT_THAT(PlaceOf(one), IsAt(130, 20, 85, 100));
    EXPECT_THAT(PlaceOf(three), IsAt(225, 20, 255, 100));

    // A hidden child gives up its gap as well as its room: 460 - 100 - 10 = 350.
    one.Hidden();
    three->object.MoveToFirst();
    EXPECT_THAT(PlaceOf(three), IsAt(20, 20, 350, 100));
}

TEST_F(LayoutTest, NestedContainersGrowWithWrappingText) {
    auto card = ui::Panel(canvas, "Card").At(ui::BottomLeft).Width(300);
    // The column sits on the card itself, so the card's height follows its content: padding of 20
    // plus 24 for each line at size 20. The label gets 280 - 20 - 10 = 250 of width and wraps
    // there rather than shrinks.
    ui::Column(ui::On(card), {.gap = 0, .padding = 10});
    auto row = ui::Row(card, {.gap = 10});
    auto icon = ui::Icon(row, "Icon", "coin", 20);
    auto label = ui::Label(row, "Label", theme::Body.Sized(20), "Short");
    EXPECT_NEAR(PlaceOf(card).size.y, 20 + 24, 0.1f);

    label->SetText("A sentence that is too long for one line");
    EXPECT_NEAR(PlaceOf(card).size.y, 20 + 2 * 24, 0.1f);
    EXPECT_NEAR(PlaceOf(icon).min.x, 10, 0.1f);
    EXPECT_NEAR(PlaceOf(label).Max().x, 290, 0.1f);
    EXPECT_EQ(label->FittedFontSize(), 20);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    // Three columns need 320 of the 330 and a fourth would need 430. Seven cells make three rows,
    // 170 high, and the 10 left over is split, so child 5 starts at 5 + 2 * 110 = 225.
    auto grid = ui::Grid(canvas, {.cellSize = {100, 50}, .gap = 10}).At(ui::BottomLeft).Width(330);
    for (int cell = 0; cell < 7; ++cell) ui::Box(grid, "Cell");
    EXPECT_THAT(PlaceOf(grid), IsAt(0, 0, 330, 170));
    EXPECT_THAT(PlaceOf(grid->object.Child(5)), IsAt(225, 60, 100, 50));

    // With the rows fixed, cells run down the columns: child 5 is the lower one of the third
    // column, and left alignment drops the 5 of margin.
    grid->SetSettings({.cellSize = {100, 50}, .rows = 2, .gap = 10, .align = ui::Left});
    EXPECT_THAT(PlaceOf(grid->object.Child(5)), IsAt(220, 0, 100, 50));
}

TEST_F(LayoutTest, ADialogWithoutAHeightWrapsItsContent) {
    auto dialog = ui::Dialog(canvas, {.title = "Note"});
    auto column = ui::Column(dialog.body);
    ui::Button(column, "Yes");
    // Taken before the second button, so that the growth can be told apart: one gap of 16 and the
    // button's own height.
    const float height = PlaceOf(dialog.panel).size.y;
    auto last = ui::Button(column, "No");
    EXPECT_NEAR(PlaceOf(dialog.panel).size.y, height + 16 + last->element.Height(), 0.1f);
    EXPECT_NEAR(PlaceOf(last).min.y, PlaceOf(dialog.panel).min.y + 32, 0.1f);
    EXPECT_NEAR(MiddleOf(dialog.title).y, PlaceOf(dialog.panel).Max().y, 2);
}

TEST_F(LayoutTest, ACanvasMovedIntoAnotherFillsIt) {
    Display::SetWindowSize({640, 360});
    auto inner = ui::MakeCanvas(Object::CreateRoot("Inner"));
    // LocalPose would keep the old numbers, but a nested canvas takes its rectangle from its
    // parent.
    inner->object.SetParent(canvas, Keep::LocalPose);
    EXPECT_THAT(PlaceOf(inner), IsAt(0, 0, 640, 360));
}

TEST_F(LayoutTest, ADialogShrinksToStayOnTheScreen) {
    auto dialog = ui::Dialog(canvas, {.title = "Wide", .size = {1200, 500}});
    // Matched by height, the scale is 1 and the canvas only 960 wide, too narrow for a dialog of
    // 1200.
    canvas->SetMatch(1);
    Display::SetWindowSize({960, 720});
    Step(2);
    EXPECT_GT(PlaceOf(dialog.panel).min.x, 0);
    EXPECT_LE(PlaceOf(dialog.close).Max().x, 960);
}

// A banner along the top of the screen would cover a tall dialog's title ribbon: the dialog moves down off it, and
// shrinks when there is not room enough below it.
TEST_F(LayoutTest, ADialogKeepsClearOfABannerAlongTheTop) {
    // The banner leaves 620 of the 720. A dialog of 520 fits once it has moved down; one of 700
    // has to shrink.
    for (const float height : {520.0f, 700.0f}) {
        auto dialog = ui::Dialog(canvas, {.title = "Tall", .size = {640, height}});
        ui::Canvas::EdgeCover banner;
        banner.Set(100, 0);
        Step(30);
        const auto drawn = [](std::string_view text) {
            for (const ui::Sighting& sighting : ui::VisibleTexts()) {
                if (sighting.text == text) return sighting.place;
            }
            return Rect{};
        };
        const auto closePlace = [&] {
            Rect place;
            for (const ui::Sighting& sighting : ui::Tappables()) {
                if (sighting.object.Get() == &dialog.close->object) place = sighting.place;
            }
            return place;
        };
        EXPECT_LE(drawn("Tall").Max().y, 620) << height;
        EXPECT_LE(closePlace().Max().y, 620) << height;
        EXPECT_GE(drawn("Tall").min.y, 0) << height;

        banner.Set(0, 0);
        Step();
        EXPECT_GT(drawn("Tall").Max().y, 620) << height;
        // Both rounds use the same title and the search takes the first match, so the old dialog
        // must be gone before the next is made.
        dialog.panel->object.DestroyNow();
        Step();
    }
}

}  // namespace
