/*
 * Asks rays, boxes and spheres what they hit among colliders of known place and size. Scenes are
 * built with the helpers of PhysicsTest and queried at once, with no step in between, so the
 * answers must follow moves, scales and switches made just before. Much of it happens at kFar,
 * where rounding is coarse and small errors would show.
 */
#include "base/random.h"
#include "engine/physics/physics_test.h"
#include "engine/render/mesh.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QueryTest = PhysicsTest;

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->object.name);
    return names;
}

TEST_F(QueryTest, ARayFindsTheSurfaceOfEveryShapeButNotFromInside) {
    MeshData cube;
    cube.AddBox(Bounds::Around({}, Vec3(1)));
    At("Box", kFar).Add<BoxCollider>();
    At("Sphere", kFar + kRight * 3.0f).Add<SphereCollider>();
    At("Capsule", kFar + kRight * 6.0f).Add<CapsuleCollider>(0.2f, 1);
    AddTriangles(At("Hull", kFar + kRight * 9.0f), cube).SetConvex(true);
    At("Mesh", kFar + kRight * 12.0f).Add<MeshCollider>().SetMesh(Mesh::Create(cube));
    // The negative scale turns the triangles inside out, yet the top must still count as the
    // outside, with its normal up.
    AddTriangles(At("Mirrored", kFar + kRight * 15.0f), cube).object.SetLocalScale({1, -1, 1});

    for (float x = 0; x <= 15; x += 3) {
        const auto hit = Physics::Raycast({kFar + Vec3(x, 6, 0), -kUp});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, 5.5f, 0.002f) << x;
        EXPECT_THAT(hit->point, IsNear(kFar + Vec3(x, 0.5f, 0), 0.002f));
        EXPECT_THAT(hit->normal, IsNear(kUp, 0.01f));
        EXPECT_FALSE(Physics::Raycast({kFar + Vec3(x, 6, 0), -kUp}, 5.4f)) << x;
        EXPECT_FALSE(Physics::Raycast({kFar + Vec3(x, 6, 0.6f), -kUp})) << x;
        // Starts inside the shape, 0.1 above its centre, and must not report the far side on the
        // way out.
        EXPECT_FALSE(Physics::Raycast({kFar + Vec3(x, 0.1f, 0), -kUp})) << x;
    }
}

TEST_F(QueryTest, TheNormalOfATurnedBoxIsExactAndItsCornerCanBeGrazed) {
    Object& box = At("Box", kFar + Vec3(0.5f));
    box.Add<BoxCollider>();
    box.SetEuler({90, 270, 0});
    for (Vec3 normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        const Vec3 origin = box.Position() + normal * 4.0f + Vec3(0.7f, 0.3f, -0.9f);
        EXPECT_EQ(Physics::Raycast({origin, Normalized(box.Position() - origin)})->normal, normal);
    }
    // The box fills the cube from kFar to kFar + 1, so this ray runs straight up along one of its
    // edges and meets the corner after 1 m. The next one starts on that corner. Both count as
    // hits.
    EXPECT_TRUE(Physics::Raycast({kFar - kUp, kUp}, 1.25f));
    EXPECT_TRUE(Physics::Raycast({kFar, kUp}, 1.25f));
}

TEST_F(QueryTest, RaysMissNoSeamOfAMesh) {
    Chunk(kFar);
    // Whole numbers aim at a corner where four cubes meet, and halves at the middle of a cube's
    // top.
    for (float x = -7; x < 8; x += 0.5f) {
        const auto hit = Physics::Raycast({kFar + Vec3(x, 3, x), -kUp});
        ASSERT_TRUE(hit) << x;
        EXPECT_EQ(hit->normal, kUp);
    }
}

TEST_F(QueryTest, FiltersByLayerTriggerAndActivityAndSeesThisFramesMoves) {
    Object& parent = At("Parent", {});
    Object& far = parent.AddChild("Far", {0, 0, 9});
    far.Add<BoxCollider>();
    far.SetLayer("Ground");
    At("Trigger", {0, 0, 3}).Add<BoxCollider>().SetTrigger(true);
    Collider& middle = At("Middle", {0, 0, 6}).Add<SphereCollider>();
    const Ray ray{{}, kForward};
    const auto first = [&](auto... filter) { return Physics::Raycast(ray, 50, filter...)->collider->object.name; };

    std::vector<Ref<Collider>> all;
    for (const RayHit& hit : Physics::RaycastAll(ray)) all.push_back(hit.collider);
    EXPECT_THAT(Names(all), ElementsAre("Trigger", "Middle", "Far"));
    // Seen from z 8, the surfaces are 0.5, 1.5 and 4.5 away, so this is also the order from near
    // to far.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 8}, 5)), ElementsAre("Far", "Middle", "Trigger"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 8}, 5, {"Default"}, Triggers::Skip)), ElementsAre("Middle"));
    EXPECT_EQ(first(LayerMask{"Ground"}), "Far");
    EXPECT_EQ(first(LayerMask::All(), Triggers::Skip), "Middle");

    middle.object.SetActive(false);
    EXPECT_EQ(first(LayerMask::All(), Triggers::Skip), "Far");
    parent.Move({0, 0, -8});
    EXPECT_EQ(first(), "Far");
    // The parent is at z -8 by now, so the doubled offset puts Far at -8 + 2 * 9 = 10. Its box
    // doubles too, and the front face is at 9.
    parent.SetLocalScale(2);
    EXPECT_EQ(Physics::Raycast(ray, 50, {"Ground"})->distance, 9);
    far.DestroyNow();
    EXPECT_FALSE(Physics::Raycast(ray, 50, {"Ground"}));
}

TEST_F(QueryTest, NothingHasAHiddenMargin) {
    for (bool isMesh : {false, true}) {
        for (Vec3 side : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
            const Vec3 cell = kFar + Vec3(isMesh * 10.0f);
            if (isMesh) {
                MeshBlock(Bounds::Around(cell + side, Vec3(1)));
            } else {
                At("Block", cell + side).Add<BoxCollider>();
            }
        }
    }
    for (Vec3 cell : {kFar, kFar + Vec3(10)}) {
        EXPECT_THAT(Physics::OverlapBox(cell, Vec3(0.48f)), IsEmpty());
        EXPECT_THAT(Physics::OverlapSphere(cell, 0.49f), IsEmpty());
        EXPECT_EQ(Physics::OverlapBox(cell, Vec3(0.51f)).size(), 6u);
        EXPECT_EQ(Physics::OverlapSphere(cell, 0.51f).size(), 6u);
        // Turned by 45 degrees, the box reaches 0.48 * 1.41 = 0.68 sideways and enters the four
        // blocks around it. Its height stays 0.48, short of the ones above and below.
        EXPECT_EQ(Physics::OverlapBox(cell, Vec3(0.48f), FromEuler(0, 45, 0)).size(), 4u);
    }
}

TEST_F(QueryTest, OverlapsAgreeWithPlainGeometry) {
    // Two small blocks in one mesh, so that its bounds decide nothing.
    const std::array blocks{Bounds{kFar - Vec3(2), kFar - Vec3(1)}, Bounds{kFar, kFar + Vec3(16, 1, 2)}};
    MeshData mesh;
    for (const Bounds& block : blocks) mesh.AddBox(block);
    AddTriangles(At("Blocks", {}), mesh);

    RandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        // On a grid of tenths, where symmetry is hardest on the search; the sizes keep clear of exact touching.
        const auto tenths = [&] { return random.Range(-30, 30) * 0.1f; };
        const Bounds box = Bounds::Around(kFar + Vec3{tenths(), tenths(), tenths()}, {0.11f, 1.31f, 0.51f});
        const bool expected = box.Intersects(blocks[0]) || box.Intersects(blocks[1]);
        // Both blocks belong to one collider, so the count is 0 or 1 even if the box touches the
        // two of them, and can be compared with a bool. The fixed seed lets a failing index be
        // found again.
        ASSERT_EQ(Physics::OverlapBox(box.Center(), box.HalfSize()).size(), expected) << i;
    }
}

TEST_F(QueryTest, BoundsAreValidAtOnceAndWhileInactive) {
    Object& object = At("Thing", {1, 2, 3});
    object.SetActive(false);
    object.SetLocalScale({2, -1, 1});
    object.SetEuler({0, 90, 0});
    const auto& box = object.Add<BoxCollider>(Vec3(1, 2, 3), Vec3(1, 1, 0));
    const auto& capsule = object.Add<CapsuleCollider>(0.5f, 4);
    for (bool isActive : {false, true}) {
        object.SetActive(isActive);
        // The scaled centre (2, -1, 0) turns to (0, -1, -2), which added to the position gives (1,
        // 1, 1). The scaled size (2, 2, 3) swaps x and z. The capsule's radius takes the larger
        // sideways scale, 0.5 * 2 = 1, and its height stays 4 despite the minus sign.
        EXPECT_EQ(box.GetBounds(), Bounds::Around({1, 1, 1}, {3, 2, 2}));
        EXPECT_EQ(capsule.GetBounds(), Bounds::Around({1, 2, 3}, {2, 4, 2}));
    }
    object.SetLocalScale(0);
    EXPECT_LT(Length(box.GetBounds().Size()), 0.01f);
}

}  // namespace
