/*
 * Scenes are set up, drawn, and judged by the colours read back with At. GroundTest looks down on
 * a white plane and tells shade from light by comparing a point with open ground, first for real
 * shadows and then for blobs. The later tests use the bare Stage for sunlight, fog and sky. They
 * share the static Atmosphere settings, so the order in which a test changes them decides what
 * each reading means.
 */
#include "engine/render/blob_shadow.h"
#include "stage.h"

namespace {

// Looks straight down on white ground, under a sun that shines along +x at 45 degrees.
class GroundTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        Atmosphere::sun.direction = {1, -1, 0};
        camera->object.SetPosition({0, 20, 0});
        camera->object.SetEuler({90, 0, 0});
        ground = Show(Primitives::Plane(), nullptr, {0, 0, 0}, Vec3(40));
    }

    // Green at the point must be more than 20 levels below that of a reference point that stays
    // clear of the figures in these tests.
    bool IsShaded(float x) { return At({x, 0, 0}).g < At({-9, 0, 4}).g - 20; }

    Ref<MeshRenderer> ground;
};

TEST_F(GroundTest, TheSunCastsShadowsWhileTheyAreOn) {
    // The sun drops one unit for each unit along +x, so a box 4 up throws its shadow around x = 4.
    // At x = 0 the camera sees the top of the box itself.
    MeshRenderer& box = Show(Primitives::Cube(), nullptr, {0, 4, 0});
    EXPECT_FALSE(IsShaded(4));
    Atmosphere::shadows.on = true;
    EXPECT_TRUE(IsShaded(4));
    EXPECT_FALSE(IsShaded(-4));
    EXPECT_FALSE(IsShaded(0)) << "the top of the box shades itself";

    ground->receivesShadows = false;
    EXPECT_FALSE(IsShaded(4));
    ground->receivesShadows = true;
    box.castsShadows = false;
    EXPECT_FALSE(IsShaded(4));
}

TEST_F(GroundTest, ABlobStaysOnTheGroundAndGivesWayToRealShadows) {
    Object& figure = Object::CreateRoot("Figure");
    figure.Add<BlobShadow>();
    EXPECT_TRUE(IsShaded(0));
    EXPECT_FALSE(IsShaded(0.7f));

    // With the ground at height 0, a figure 1 up still has its blob, and one 6 up has none.
    BlobShadow::groundBelow = [](Vec3) { return 0; };
    figure.SetPosition({0, 1, 0});
    EXPECT_TRUE(IsShaded(0));
    figure.SetPosition({0, 6, 0});
    EXPECT_FALSE(IsShaded(0));
    // The hook is static and would otherwise outlive this test.
    BlobShadow::groundBelow = nullptr;

    Atmosphere::shadows.on = true;
    EXPECT_FALSE(IsShaded(0));
}

using AtmosphereTest = Stage;

TEST_F(AtmosphereTest, FacesAreLitByTheirDirectionUnderAnyScale) {
    Object& box = Show(Primitives::Cube(), Material::Create({.color = kWhite.Shaded(0.5f)}), {0, 0, 5}).object;
    Atmosphere::sun.direction = kForward;
    Color32 sunlit = At(0, 0);
    box.SetLocalScale({-3, 1, 0.1f});
    EXPECT_EQ(At(0, 0), sunlit);
    Atmosphere::sun.direction = -kForward;
    // The front face has lost the sun's whole share: grey 0.5 of 255 is about 127, times the sun's
    // red.
    EXPECT_NEAR(sunlit.r - At(0, 0).r, Atmosphere::sun.color.r * 127, 2);
}

TEST_F(AtmosphereTest, FogGrowsWithDistance) {
    Atmosphere::fog = {.on = true, .color = kBlue, .start = 10, .end = 30};
    Object& wall = Show(Primitives::Quad(), Flat(kRed), {}, Vec3(100)).object;
    // Fog runs from 10 to 30, so at 20 it covers (20 - 10) / 20 = half.
    for (auto [distance, expected] : {std::pair(9, kRed), {20, {0.5f, 0, 0.5f}}, {31, kBlue}}) {
        wall.SetPosition({0, 0, distance});
        EXPECT_THAT(At(0, 0), IsColor(expected));
    }
    camera->showsFog = false;
    EXPECT_THAT(At(0, 0), IsColor(kRed));
}

TEST_F(AtmosphereTest, FogRisesFromTheGroundAndJoinsTheFarFog) {
    Atmosphere::fog = {.on = true, .color = kBlue, .start = 100, .end = 200, .top = 1, .bottom = -3};
    Show(Primitives::Quad(), Flat(kRed), {0, 0, 10}, Vec3(100));
    // Height -1 lies 2 below the top of a layer 4 deep, hence half fog; the wall at distance 10 is
    // too near for the far fog.
    for (auto [height, expected] : {std::pair(2.0f, kRed), {-1.0f, {0.5f, 0, 0.5f}}, {-3.5f, kBlue}}) {
        EXPECT_THAT(At({0, height, 10}), IsColor(expected)) << height;
    }
    Atmosphere::fog.start = 0;
    Atmosphere::fog.end = 20;
    EXPECT_THAT(At({0, 1, 10}), IsColor(Color{0.5f, 0, 0.5f})) << "the thicker of the two holds";
    camera->showsFog = false;
    EXPECT_THAT(At({0, -3.5f, 10}), IsColor(kRed));
}

TEST_F(AtmosphereTest, TheSkyMeetsTheFogStaysBehindAndIsHiddenUnderWater) {
    camera->orthographic = false;
    camera->backdrop = Backdrop::Sky;
    Atmosphere::fog = {.on = true, .color = kGreen, .start = 2000, .end = 3000};
    // The wall is about 1030 away, short of the fog's start at 2000, so it keeps its red.
    Show(Primitives::Quad(), Flat(kRed), {-400, 300, 900}, Vec3(100));
    EXPECT_THAT(At({0, 0, 1}), IsColor(kGreen));
    EXPECT_THAT(At({0, -0.5f, 1}), IsColor(kGreen)) << "below the horizon";
    EXPECT_GT(At({0, 0.5f, 1}).b, 180);
    Atmosphere::fog.on = false;
    EXPECT_THAT(At({0, -0.5f, 1}), IsColor(Atmosphere::sky.horizon));
    Atmosphere::fog.on = true;
    EXPECT_THAT(At({-400, 300, 900}), IsColor(kRed));

    Bitmap before = Drawing::ReadScreen();
    Play(3);
    EXPECT_NE(Drawing::ReadScreen(), before) << "the clouds stand still";

    Atmosphere::fog.density = 0.2f;
    EXPECT_THAT(At({0, 0.5f, 1}), IsColor(kGreen));
}

}  // namespace
