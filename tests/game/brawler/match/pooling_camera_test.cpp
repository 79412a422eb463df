#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/pooling_object.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class PoolingCameraTest : public GameTest {
protected:
    void SetUp() override {
        pool = Object::CreateRoot("Pool").Add<PoolingObject>();
        Step();
    }

    Ref<PoolingObject> pool;
    const Template coin{"Coin", [](Object&) {}};
};

TEST_F(PoolingCameraTest, APoolLendsDistinctObjectsAndTakesThemBack) {
    Object& first = PoolingObject::GetObjectFree(coin);
    Object& second = PoolingObject::GetObjectFree(coin);
    EXPECT_NE(&first, &second);
    first.SetLocalPosition({3, 0, 3});
    PoolingObject::FreeObject(first);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(first.Parent().Get(), &pool->object);
    EXPECT_EQ(first.LocalPosition(), Vec3{});
    EXPECT_EQ(&PoolingObject::GetObjectFree(coin), &first);
    EXPECT_TRUE(first.IsActiveSelf());

    // Objects that went with their mode are passed over.
    second.DestroyNow();
    PoolingObject::FreeObject(first);
    Object& third = PoolingObject::GetObjectFree(coin);
    EXPECT_EQ(&third, &first);
    EXPECT_NE(&PoolingObject::GetObjectFree(coin), &first);
}

TEST_F(PoolingCameraTest, TheCameraWidensAsTheFighterGrowsAndRuns) {
    Object& rig = Object::CreateRoot("Rig");
    auto& camera = rig.Add<CameraCtrl>();
    camera.cameraMain = rig.AddChild("Lens").Add<Camera>();
    Object& mark = Object::CreateRoot("Mark");
    mark.SetPosition({0, 10, -10});
    camera.setMoveFollow(mark, {}, {});
    Play(0.6);
    EXPECT_NEAR(glm::distance(rig.Position(), Vec3{0, 10, -10}), 0, 1e-3f);

    camera.increaseOffset(0, false);
    EXPECT_NEAR(glm::distance(rig.Position(), Vec3{0, 10, -10}), 0, 1e-3f);
    camera.increaseOffset(1, false);
    EXPECT_NEAR(glm::distance(rig.Position(), Vec3{0, 11, -11}), 0, 1e-3f);

    // Running pulls the view back by up to three tenths; standing brings it in again.
    camera.IsMove = true;
    for (int step = 0; step < 40; ++step) camera.followMain({});
    Play(1);
    for (int step = 0; step < 20; ++step) camera.followMain({});
    const float running = glm::length(rig.Position());
    EXPECT_NEAR(running, glm::length(Vec3{0, 11, -11}) * 1.3f, 0.35f);
    camera.IsMove = false;
    for (int step = 0; step < 200; ++step) camera.followMain({});
    EXPECT_NEAR(glm::length(rig.Position()), glm::length(Vec3{0, 11, -11}), 0.2f);
}

// A banner along the bottom covers a strip of the view: the camera looks down by half of it, so that what the rig aims
// at shows in the middle of the rest of the screen, and looks straight again once the banner has gone.
TEST_F(PoolingCameraTest, TheCameraAimsAboveABannerAlongTheBottom) {
    Object& rig = Object::CreateRoot("Rig");
    auto& camera = rig.Add<CameraCtrl>();
    camera.cameraMain = rig.AddChild("Lens").Add<Camera>();
    rig.SetPosition({0, 10, -10});
    rig.SetRotation(LookRotation(-rig.Position()));
    const auto heightOfAim = [&] {
        Step();
        return camera.cameraMain->WorldToScreen({}).y;
    };
    const float screen = camera.cameraMain->PixelRect().size.y;
    ASSERT_GT(screen, 0);
    EXPECT_NEAR(heightOfAim(), screen / 2, 0.5f);
    {
        ui::Canvas::EdgeCover banner;
        banner.Set(0, 120);
        EXPECT_NEAR(heightOfAim(), screen / 2 + 60, 0.5f);
    }
    EXPECT_NEAR(heightOfAim(), screen / 2, 0.5f);
}

}  // namespace
}  // namespace brawlix
