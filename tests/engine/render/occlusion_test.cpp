#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stage.h"

namespace {

// A camera at the origin looking along +z, with a 60 degree field of view.
constexpr Vec3 kEye{0, 0, 0};

Mat4 ViewProjection(Vec3 eye = kEye, Vec3 target = {0, 0, 1}) {
    return glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9, 0.3f, 200.0f) * glm::lookAtLH(eye, target, kUp);
}

// A wall across the view at `z`, its front toward the eye.
Occluder WallAt(float z, float halfWidth = 40, float halfHeight = 40) {
    return {{Vec3(-halfWidth, -halfHeight, z), Vec3(-halfWidth, halfHeight, z), Vec3(halfWidth, halfHeight, z),
             Vec3(halfWidth, -halfHeight, z)},
            Vec3(0, 0, -1)};
}

OcclusionMap MapWith(std::initializer_list<Occluder> occluders, Vec3 eye = kEye, Vec3 target = {0, 0, 1}) {
    OcclusionMap map(ViewProjection(eye, target), eye, {1280, 720});
    const std::vector<Occluder> list(occluders);
    map.Add(Mat4(1), list);
    return map;
}

TEST(OcclusionMapTest, AWallHidesOnlyWhatLiesWhollyBehindIt) {
    const OcclusionMap map = MapWith({WallAt(10, 3, 2)});
    EXPECT_GT(map.BlockedCells(), 0);
    const struct {
        Bounds box;
        bool hidden;
    } cases[] = {
        {{{-1, -1, 20}, {1, 1, 22}}, true},     // behind, within its outline
        {{{-1, -1, 5}, {1, 1, 7}}, false},      // in front
        {{{-1, -1, 9}, {1, 1, 12}}, false},     // through it
        {{{-1, -1, 10}, {1, 1, 12}}, false},    // touching its back
        {{{-1, -1, 10.1f}, {1, 1, 12}}, true},  // just behind
        {{{2, -1, 20}, {8, 1, 22}}, false},     // behind, but reaching past its side
        {{{20, -1, 20}, {22, 1, 22}}, false},   // well beside it
        {{{-1, -1, -10}, {1, 1, -8}}, false},   // behind the eye
    };
    for (const auto& each : cases) {
        EXPECT_EQ(map.Hides(each.box), each.hidden) << each.box.min.x << "," << each.box.min.z;
    }
}

TEST(OcclusionMapTest, AWallSeenFromBehindHidesNothing) {
    Occluder wall = WallAt(10);
    wall.normal = -wall.normal;
    const OcclusionMap map = MapWith({wall});
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Hides({{-1, -1, 20}, {1, 1, 22}}));
}

// Standing beside a long wall, whose near end lies behind the eye.
TEST(OcclusionMapTest, AWallThatReachesBehindTheEyeHidesWhatLiesBehindItsSeenPart) {
    const Occluder side{{Vec3(2, -5, -50), Vec3(2, 5, -50), Vec3(2, 5, 50), Vec3(2, -5, 50)}, Vec3(-1, 0, 0)};
    const Vec3 eye{0, 0, 0};
    const OcclusionMap map = MapWith({side}, eye, {1, 0, 1});  // looking at it, half along it
    EXPECT_GT(map.BlockedCells(), 0);
    EXPECT_TRUE(map.Hides({{4, -1, 10}, {6, 1, 12}}));
    EXPECT_FALSE(map.Hides({{0.5f, -1, 10}, {1.5f, 1, 12}}));  // between the eye and the wall
}

TEST(OcclusionMapTest, TheNearestOfSeveralWallsCounts) {
    const OcclusionMap map = MapWith({WallAt(30), WallAt(10)});
    EXPECT_TRUE(map.Hides({{-1, -1, 15}, {1, 1, 17}}));
    EXPECT_FALSE(map.Hides({{-1, -1, 5}, {1, 1, 7}}));
}

// Faces that meet along an edge block the pixels along it together, wherever the edge falls among the cells.
TEST(OcclusionMapTest, TwoWallsThatMeetHideWhatLiesBehindTheirSeam) {
    for (float seam : {0.0f, 0.37f, 1.13f}) {
        const Occluder left{{Vec3(-3, -2, 10), Vec3(-3, 2, 10), Vec3(seam, 2, 10), Vec3(seam, -2, 10)}, Vec3(0, 0, -1)};
        const Occluder right{{Vec3(seam, -2, 10), Vec3(seam, 2, 10), Vec3(3, 2, 10), Vec3(3, -2, 10)}, Vec3(0, 0, -1)};
        const OcclusionMap map = MapWith({left, right});
        EXPECT_TRUE(map.Hides({{seam - 1, -1, 20}, {seam + 1, 1, 22}})) << seam;
    }
}

TEST(OcclusionMapTest, ASlitBetweenTwoWallsShowsWhatLiesBehindIt) {
    const Occluder left{{Vec3(-3, -2, 10), Vec3(-3, 2, 10), Vec3(0, 2, 10), Vec3(0, -2, 10)}, Vec3(0, 0, -1)};
    const Occluder right{{Vec3(0.05f, -2, 10), Vec3(0.05f, 2, 10), Vec3(3, 2, 10), Vec3(3, -2, 10)}, Vec3(0, 0, -1)};
    const OcclusionMap map = MapWith({left, right});
    EXPECT_FALSE(map.Hides({{-1, -1, 20}, {1, 1, 22}}));
    EXPECT_TRUE(map.Hides({{-2, -1, 20}, {-1, 1, 22}}));
}

// The last cells of a picture whose size is no multiple of theirs hold fewer pixels, which faces cover whole.
TEST(OcclusionMapTest, TheEdgesOfAPictureOfAnySizeAreCovered) {
    OcclusionMap map(ViewProjection(), kEye, {1085, 611});
    const std::vector<Occluder> wall{WallAt(10)};
    map.Add(Mat4(1), wall);
    EXPECT_EQ(map.BlockedCells(), 136 * 77);
    EXPECT_TRUE(map.Hides({{-30, -30, 20}, {30, 30, 22}}));
}

// A wall along the view, seen almost edge on, and boxes that reach far off: all of it stays within the map.
TEST(OcclusionMapTest, WhatProjectsFarOffCoversNoMoreThanItShould) {
    const Occluder along{{Vec3(0.01f, -5, 0.5f), Vec3(0.01f, 5, 0.5f), Vec3(0.01f, 5, 150), Vec3(0.01f, -5, 150)},
                         Vec3(-1, 0, 0)};
    const OcclusionMap map = MapWith({along, WallAt(100, 2, 2)});
    EXPECT_FALSE(map.Hides({{0.5f, -1, 50}, {1, 1, 60}}));
    EXPECT_TRUE(map.Hides({{-0.5f, -0.5f, 120}, {0.5f, 0.5f, 121}}));
    EXPECT_FALSE(map.Hides({{-1e30f, -1, 120}, {1e30f, 1, 122}}));
}

TEST(OcclusionMapTest, AFloorHidesWhatLiesBelowIt) {
    const Occluder floor{{Vec3(-30, -2, 1), Vec3(-30, -2, 60), Vec3(30, -2, 60), Vec3(30, -2, 1)}, kUp};
    const OcclusionMap map = MapWith({floor}, {0, 0, 0}, {0, -1, 2});
    EXPECT_TRUE(map.Hides({{-1, -6, 8}, {1, -4, 10}}));
    EXPECT_FALSE(map.Hides({{-1, -2, 8}, {1, 0, 10}}));  // standing on it
}

// A square that tells the camera it hides whatever lies wholly behind it, as the world's chunks do.
class Wall : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void AddOccluders(const DrawList&, OcclusionMap& map) const override {
        static const Occluder kFront{
            {Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(0.5f, -0.5f, 0)}, -kForward};
        map.Add(object.WorldMatrix(), {&kFront, 1});
    }
};

using OcclusionTest = Stage;

TEST_F(OcclusionTest, WhatLiesWhollyBehindAnOpaqueWallIsNotDrawnAndThePictureStaysTheSame) {
    camera->orthographic = false;                                       // at the origin, looking along +z
    Show(Primitives::Cube(), Flat(kRed), {0, 0, 12}, Vec3(1));          // wholly behind the wall
    Show(Primitives::Cube(), Flat(kGreen), {2.6f, 0.5f, 12}, Vec3(1));  // partly beside it
    Object& wall = Object::CreateRoot("Wall");
    wall.SetPosition({0, 0, 5});
    wall.SetLocalScale(Vec3(2));
    MeshRenderer& plain = wall.Add<MeshRenderer>(Primitives::Quad(), Flat(kBlue));
    const Bitmap drawnWhole = Drawing::ReadScreen();
    const int calls = Drawing::LastStatistics().drawCalls;
    EXPECT_THAT(At({2.9f, 0.5f, 12}), IsColor(kGreen));

    plain.SetEnabled(false);
    wall.Add<Wall>(Primitives::Quad(), Flat(kBlue));
    const Bitmap drawnHiding = Drawing::ReadScreen();
    EXPECT_EQ(Drawing::LastStatistics().drawCalls, calls - 1);
    EXPECT_TRUE(std::ranges::equal(drawnHiding.Pixels(), drawnWhole.Pixels()));

    // Seen from behind, it hides nothing.
    wall.SetEuler({0, 180, 0});
    Drawing::ReadScreen();
    EXPECT_EQ(Drawing::LastStatistics().drawCalls, calls);
    EXPECT_THAT(At({0, 0, 12}), IsColor(kRed));
}

}  // namespace
