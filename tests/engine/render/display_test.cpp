/*
 * Checks how the window's size becomes the game's screen and how world and interface are drawn
 * onto it. Size rules are tested as plain functions, while orientation, bars, render scale and
 * smoothing are read from pixels or converted points. Interface content comes through
 * collectingInterface, whose handler is called for lists with a camera and for one without, and
 * must pick the kind it means to fill.
 */
#include "engine/render/draw_list.h"
#include "stage.h"

namespace {

using DisplayTest = Stage;

TEST_F(DisplayTest, TheWindowTurnsWithTheGame) {
    Square(Flat(kRed), {0, 4, 5});
    Drawing::SetEnabled(true);
    Step();
    int changes = 0;
    Display::sizeChanged.Add(camera, [&] { ++changes; });

    Display::SetOrientation(Orientation::Portrait);
    Step();
    EXPECT_EQ(Drawing::ReadScreen().Size(), Int2(100, 200));
    EXPECT_THAT(At(0, 4), IsColor(kRed));
    Display::SetOrientation(Orientation::Landscape);
    EXPECT_EQ(Display::Size(), Int2(200, 100));
    // One change for each turn; the step in between adds none.
    EXPECT_EQ(changes, 2);
}

TEST(DisplaySizeTest, TheFirstWindowShrinksOnlyToFitASmallerDesktop) {
    const std::pair<Int2, Int2> cases[] = {
        {{1920, 1050}, {1280, 720}}, {{1280, 720}, {1280, 720}}, {{1024, 740}, {942, 529}}, {{1600, 600}, {981, 552}}};
    for (auto [desktop, window] : cases) EXPECT_EQ(Display::FirstWindowSize(desktop), window) << desktop.x;
}

TEST_F(DisplayTest, AWindowOfTheWrongShapeGetsBars) {
    Display::SetOrientation(Orientation::Portrait);
    Display::SetWindowSize({1000, 640});
    EXPECT_EQ(Display::Size(), Int2(480, 640));
    // The bars are (1000 - 480) / 2 = 260 wide, so x is 270 - 260 = 10. Window y counts from the
    // top and screen y from the bottom: 640 - 40 = 600.
    EXPECT_EQ(Display::WindowToScreen({270, 40}), Vec2(10, 600));
    EXPECT_EQ(Display::ScreenToWindow({10, 600}), Vec2(270, 40));

    Display::SetOrientation(Orientation::Landscape);
    Display::SetWindowSize({640, 1000});
    EXPECT_EQ(Display::Size(), Int2(640, 480));
}

// Upright is 9:16 where the screen is tall enough, and up to 3:4 where it is not, so that the interface's 720 units
// across need not shrink much.
TEST(DisplaySizeTest, AnUprightScreenWidensWhereItIsLow) {
    // At 993 high, 9:16 would give just 558 and 3:4 would give 744, so the width holds at 720.
    // From 828 down, 3:4 is below 720 and sets the width: 828 * 3 / 4 = 621.
    const std::pair<int, int> cases[] = {{1280, 720}, {1600, 900}, {993, 720}, {828, 621}, {720, 540}, {662, 496}};
    for (auto [height, width] : cases) EXPECT_EQ(Display::UprightWidth(height), width) << height;
}

TEST_F(DisplayTest, TheRenderScaleBlursTheWorldButNotTheInterface) {
    Show(Primitives::Quad(), Flat(kRed), {-5, 0, 5}, Vec3(10));
    Drawing::collectingInterface.Add(camera, [](DrawList& list) {
        // A list without a camera is laid out in screen pixels, as the transform and clip below
        // are.
        if (list.camera) return;
        list.Add({.mesh = &Primitives::Quad(),
                  .material = &Material::ForInterface(),
                  .transform = ComposeMatrix({150, 50, 0}, Quat(), Vec3(40)),
                  .tint = kGreen,
                  .clip = Rect{{151, 0}, {1, 100}}});
    });
    Display::SetRenderScale(0.25f);

    Bitmap screen = Drawing::ReadScreen();
    EXPECT_THAT(screen.At(50, 50), IsColor(kRed));
    // The red ends at pixel 100. At a quarter of the scale one world pixel spans four on the
    // screen, so the edge is a mixture, while the one pixel wide clip at 151 stays sharp.
    EXPECT_THAT(screen.At(100, 50).r, testing::AllOf(testing::Gt(50), testing::Lt(200)));
    EXPECT_THAT(screen.Cropped({150, 50}, {3, 1}).Pixels(),
                testing::ElementsAre(IsColor(kBlack), IsColor(kGreen), IsColor(kBlack)));
}

// A square turned by a few degrees: its long edges cross rows of pixels, which smoothing shades part of the way.
TEST_F(DisplayTest, AntiAliasingShadesTheWorldsEdgesAndOnlyThem) {
    Show(Primitives::Quad(), Flat(kRed), {0, 0, 5}, Vec3(8)).object.SetEuler({0, 0, 7});
    const auto shaded = [] {
        const Bitmap screen = Drawing::ReadScreen();
        // Counts pixels that are neither the black background nor full red, which are those an
        // edge covers in part.
        return std::ranges::count_if(screen.Pixels(), [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(shaded(), 0);
    Display::SetAntiAliasing(4);
    EXPECT_GT(shaded(), 40);
    const Bitmap smooth = Drawing::ReadScreen();
    EXPECT_THAT(smooth.At(100, 50), IsColor(kRed));
    EXPECT_THAT(smooth.At(5, 5), IsColor(kBlack));
    Display::SetAntiAliasing(2);
    EXPECT_GT(shaded(), 20);
    Display::SetAntiAliasing(0);
    EXPECT_EQ(shaded(), 0);
}

TEST_F(DisplayTest, ModelsInTheInterfaceHideEachOtherButNotBehindTheWorld) {
    Square(Flat(kRed), {0, 0, 1});
    Drawing::collectingInterface.Add(camera, [material = Flat(kWhite)](DrawList& list) {
        if (!list.camera) return;
        // Blue is added last but lies farther, so depth and not order must decide. The red square
        // at z = 1 is nearer than both and still must not cover them.
        for (auto [z, color] : {std::pair(5, kGreen), std::pair(9, kBlue)}) {
            list.Add(
                {&Primitives::Cube(), 0, material.Get(), ComposeMatrix({0, 0, z}, Quat(), Vec3(1)), nullptr, color});
        }
    });
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
}

TEST(DisplayDeathTest, UndrawnFramesNeedNoDisplayAndOpeningSaysWhatIsMissing) {
    // In this style the child process starts the program anew, so it does not inherit a window or
    // threads from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto runWithoutDisplay = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Object::CreateRoot("Camera").Add<Camera>();
        Object::CreateRoot("Cube").Add<MeshRenderer>(Primitives::Cube(), nullptr);
        Frame::Step(0.02);
        // A fault in the undrawn frame ends the child with 1, which fails the test apart from
        // whatever Open does.
        if (!TakeFaults().empty()) std::exit(1);
        try {
            Display::Open();
        } catch (const DisplayError& error) {
            // The expected text is matched against stderr, so an Open that succeeds would fail the
            // test too.
            std::fputs(error.what(), stderr);
        }
        std::exit(0);
    };
    EXPECT_EXIT(runWithoutDisplay(), testing::ExitedWithCode(0), "OpenGL ES 3.0");
}

}  // namespace
