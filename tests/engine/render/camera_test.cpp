/*
 * Covers what a camera maps, draws and reports: conversions between world and screen, stacking of
 * cameras, render targets, and whether renderers are seen. Positions are chosen against a default
 * view 20 units wide and 10 high, with squares 2 units wide. News of being seen comes from a frame
 * step or from deactivation, so tests that move a renderer call Step before asking.
 */
#include "engine/render/render_target.h"
#include "stage.h"

namespace {

using CameraTest = Stage;

TEST_F(CameraTest, ProjectionRaysAndPixelsAgree) {
    camera->object.SetPosition({3, 2, 1});
    camera->object.SetEuler({20, 90, 0});
    // The viewport begins at a quarter of the 200 pixel wide screen, so its middle is at 50 + 150
    // / 2 = 125. A point to the right must land beyond that.
    camera->viewport = {{0.25f, 0}, {0.75f, 1}};
    Vec3 point{11, 0, -2};  // ahead, and to the right
    Show(Primitives::Cube(), Flat(kRed), point, Vec3(0.6f));

    // A shifted lens moves the picture, and the points and rays with it.
    for (auto [orthographic, shift] :
         {std::pair{false, Vec2(0)}, {true, Vec2(0)}, {false, Vec2(0, 0.15f)}, {true, Vec2(0.05f, 0.15f)}}) {
        camera->orthographic = orthographic;
        camera->lensShift = shift;
        Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_GT(onScreen.x, 140);
        EXPECT_THAT(At(point), IsColor(kRed));
        // The z of onScreen carries the depth, without which the way back would not be unique.
        EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));
        Ray ray = camera->ScreenRay(onScreen);
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
        // This point is 8 behind the camera. A negative z tells it apart from points ahead.
        EXPECT_LT(camera->WorldToViewport({-5, 2, 1}).z, 0);
    }
}

TEST_F(CameraTest, ANegativeNearPlaneSeesBehindTheCamera) {
    Square(Flat(kRed), {0, 0, -3});
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
    camera->nearPlane = -10;
    EXPECT_THAT(At(0, 0), IsColor(kRed));
}

TEST_F(CameraTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Square(Flat(kRed), {0, 0, 2});
    Square(Flat(kGreen), {1, 0, 9}).object.SetLayer("Front");
    camera->layers = LayerMask::AllBut({"Front"});
    // Just the green square reaches x = 1.5, and this camera leaves out its layer.
    EXPECT_THAT(At(1.5f, 0), IsColor(kBlack));

    Camera& front = AddCamera();
    front.layers = {"Front"};
    // Without a backdrop the second camera keeps the picture beneath it. Its green square shows
    // over the red one although it is farther away, since depth orders the cameras first.
    front.backdrop = Backdrop::None;
    front.depth = 1;
    EXPECT_THAT(At(0.5f, 0), IsColor(kGreen));
    EXPECT_THAT(At(-0.5f, 0), IsColor(kRed));
    // Now it draws first, and the main camera's backdrop and red square cover its picture.
    front.depth = -1;
    EXPECT_THAT(At(0.5f, 0), IsColor(kRed));
}

TEST_F(CameraTest, ATargetCanBeReadAndShown) {
    Camera& spy = AddCamera();
    spy.object.SetPosition({100, 0, 0});
    spy.backgroundColor = kClear;
    spy.target = RenderTarget::Create({20, 20});
    Square(Flat(kGreen), {100, 3, 5});
    MeshRenderer& monitor = Show(Primitives::Quad(), Flat(kWhite), {0, 0, 5}, Vec3(10));
    monitor.SharedMaterial().texture = spy.target;
    // The monitor is 10 units high, as is the spy's view, so height 3 on it shows height 3 in
    // front of the spy.
    EXPECT_THAT(At(0, 3), IsColor(kGreen));

    spy.SetEnabled(false);
    spy.object.Move({0, 6, 0});
    // A disabled camera can still be drawn by hand. The square is now 3 below its middle: row 10 -
    // 3 * 2 = 4 of 20, and in the picture 10 high, row 5 - 3 = 2.
    spy.Render();
    EXPECT_THAT(spy.target->Read().At(10, 4), IsColor(kGreen));
    EXPECT_THAT(spy.target->Read().At(10, 16), IsColor(kClear));
    EXPECT_THAT(spy.TakePicture({80, 10}).At(40, 2), IsColor(kGreen));
}

TEST_F(CameraTest, RenderersLearnWhetherTheyAreSeenWithoutDrawing) {
    MeshRenderer& square = Square(Flat(kRed));
    std::vector<bool> news;
    square.seenChanged.Add(&square, [&](bool seen) { news.push_back(seen); });
    auto seenAt = [&](Vec3 position) {
        square.object.SetPosition(position);
        Step();
        return square.IsSeen();
    };
    // The view ends at x = 10. At 10.9 the square's left edge is at 9.9, inside; at 11.1 it is at
    // 10.1, outside.
    EXPECT_TRUE(seenAt({10.9f, 0, 5}));
    EXPECT_FALSE(seenAt({11.1f, 0, 5}));
    EXPECT_FALSE(seenAt({0, 0, -1}));
    EXPECT_TRUE(seenAt({0, 0, 5}));
    square.object.SetActive(false);
    EXPECT_FALSE(square.IsSeen());
    // Moving from beside the view to behind the camera changes nothing, so it brings no news. The
    // last false comes from the deactivation, without a step.
    EXPECT_THAT(news, testing::ElementsAre(true, false, true, false));

    square.object.SetActive(true);
    camera->layers = {"Other"};
    EXPECT_FALSE(seenAt({0, 0, 5}));
}

// Where renderers stand is noted once for each drawing; one that moves after a picture is found where it went.
TEST_F(CameraTest, ARendererThatMovesAfterAPictureIsSeenWhereItWent) {
    MeshRenderer& square = Square(Flat(kRed));
    for (bool drawn : {false, true}) {
        Drawing::SetEnabled(drawn);
        square.object.SetPosition({0, 0, 5});
        Step();
        ASSERT_TRUE(square.IsSeen());
        // This picture is drawn with the square still in view; the next step must not rely on
        // where it stood then.
        Drawing::ReadScreen();
        square.object.SetPosition({30, 0, 5});
        Step();
        EXPECT_FALSE(square.IsSeen()) << drawn;
    }
}

// A renderer that leaves makes the later ones move up; each keeps what it knows, and hears only its own news.
TEST_F(CameraTest, RenderersThatMoveUpAfterOneLeavesKeepWhetherTheyAreSeen) {
    Drawing::SetEnabled(true);
    std::vector<MeshRenderer*> squares;
    // The squares outlive the test, and hear that they are gone.
    auto news = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& square = Square(Flat(kRed), {i % 2 == 0 ? 0.0f : 30.0f, 0, 5});
        square.seenChanged.Add(&square, [news, i](bool seen) { news->push_back(fmt::format("{} {}", i, seen)); });
        squares.push_back(&square);
    }
    Step();
    EXPECT_THAT(*news, testing::ElementsAre("0 true", "2 true"));
    news->clear();
    squares[0]->object.SetActive(false);
    Step();
    EXPECT_THAT(*news, testing::ElementsAre("0 false"));
    news->clear();
    squares[3]->object.SetPosition({0, 0, 5});
    squares[2]->object.SetPosition({30, 0, 5});
    Step();
    // Square 3 was moved first, yet the news comes in the order of the renderers.
    EXPECT_THAT(*news, testing::ElementsAre("2 false", "3 true"));
    EXPECT_FALSE(squares[1]->IsSeen());
    EXPECT_TRUE(squares[3]->IsSeen());
    EXPECT_EQ(Drawing::LastStatistics().drawCalls, 1);
}

TEST_F(CameraTest, WhatIsOutOfViewIsNotDrawn) {
    Square(Flat(kRed));
    Square(Flat(kRed), {30, 0, 5});
    Drawing::SetEnabled(true);
    Step();
    EXPECT_EQ(Drawing::LastStatistics().drawCalls, 1);
}

}  // namespace
