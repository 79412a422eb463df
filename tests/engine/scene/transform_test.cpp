/*
 * Checks rotation conventions, parenting and the lifetime of assets. The fixture from the probe
 * header supplies the frames and the shutdown, and no probes are made.
 */
#include "engine/scene/asset.h"
#include "engine/scene/probe.h"

namespace {

using TransformTest = ProbeTest;
using AssetTest = ProbeTest;

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST_F(TransformTest, SpaceIsLeftHandedAndEulerAnglesReadBackPositive) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(-kUp));
    // Negative angles come back with 360 added: -30 as 330 and -100 as 260.
    EXPECT_THAT(ToEuler(FromEuler(-30, -100, 20)), IsNear(Vec3(330, 260, 20)));
    // Looking straight down, yaw and roll turn about the same axis, so the split between them is a
    // convention: all of it goes to yaw.
    EXPECT_THAT(ToEuler(FromEuler(90, 40, 0)), IsNear(Vec3(90, 40, 0)));
    EXPECT_THAT(ToEuler(Quat(0, 0, 0, 0)), IsNear(Vec3(0)));
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear(Vec3(315, 270, 0)));
}

TEST_F(TransformTest, ANewParentKeepsTheWorldPoseAndThenCarriesTheChild) {
    Object& parent = Object::CreateRoot("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEuler({0, 90, 0});
    // Uneven and negative scale on a turned parent makes the child's new local pose differ in
    // every part, so an error in any of them would show.
    parent.SetLocalScale({2, 1, -4});
    Object& child = Object::CreateRoot("child");
    child.SetPosition({1, 2, 3});

    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3)));
    // Position (1, 2, 3) plus an unturned, unscaled (1, 1, 1): rotation and scale are kept too.
    EXPECT_THAT(child.ToWorld({1, 1, 1}), IsNear(Vec3(2, 3, 4)));

    const uint32_t stamp = child.PoseStamp();
    parent.Move(kUp);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 3, 3)));
    EXPECT_NE(child.PoseStamp(), stamp);
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(AssetTest, AnAssetLivesUntilItIsDestroyedOrNobodyRefersToIt) {
    struct Counted : Asset {
        explicit Counted(std::shared_ptr<int> token) : token(std::move(token)) {}
        std::shared_ptr<int> token;
    };
    const auto token = std::make_shared<int>();
    const Ref<Counted> kept = MakeAsset<Counted>(token), destroyed = MakeAsset<Counted>(token);
    // The returned reference is dropped at once, which leaves this asset without an owner.
    MakeAsset<Counted>(token);
    destroyed->Destroy();
    // Destruction is deferred: the reference still holds until frames have run.
    EXPECT_TRUE(destroyed);
    Step(60);
    EXPECT_TRUE(kept && !destroyed);
    // The local token and the copy in the kept asset; the other two assets have released theirs,
    // even the one whose reference is still in scope.
    EXPECT_EQ(token.use_count(), 2);
}

}  // namespace
