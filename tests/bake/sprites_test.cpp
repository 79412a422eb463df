/*
 * Bakes lists of vector pictures and model icons, then loads the sprites by path and looks at
 * single pixels of them. A helper turns a share of the sprite's region into a pixel of the page it
 * lies on, so the tests need not know where the packing put it. The tests also cover the page
 * sizes and the baking anew of icons when their model changes.
 */
#include "bake/bake_test.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

Color32 PixelOf(const Sprite& sprite, Vec2 share) {
    // Shares count from the lower left, so a y of 0.9 is near the top of the picture.
    Int2 at = sprite.region.min + sprite.region.size * share;
    return sprite.texture->Pixels().At(at.x, at.y);
}

}  // namespace

TEST_F(BakeTest, SpritesLoadWithTheirColoursBordersAndLayers) {
    Write("ui/half.svg", R"(<svg viewBox="0 0 20 10"><rect width="20" height="5" fill="$face"/></svg>)");
    Bake("ui/list.sprites", R"(
color face #00f
svg blue half.svg border=1,2,3,4
svg red half.svg colors=face:#f00
svg layered size=40
    svg size=10 at=-10,-10 outline=2 ink=#f00
        <rect width="10" height="10" fill="#0f0"/>
svg ground half.svg alone repeat
)");
    Ref<Sprite> blue = Resources::Load<Sprite>("ui/list/blue");
    // The 20 by 10 picture is drawn at two pixels to a unit of its own, which doubles the pixels
    // per unit and the border as well.
    EXPECT_EQ(blue->Size(), Vec2(40, 20));
    EXPECT_EQ(blue->pixelsPerUnit, 200);
    // The list gives left, top, right and bottom, so 1,2,3,4 doubled has its 4 at the bottom.
    EXPECT_EQ(blue->border, (Border{.left = 2, .bottom = 8, .right = 6, .top = 4}));
    EXPECT_EQ(PixelOf(*blue, {0.5, 0.9}), kPureBlue);
    EXPECT_EQ(PixelOf(*blue, {0.5, 0.1}).a, 0);
    EXPECT_EQ(PixelOf(*Resources::Load<Sprite>("ui/list/red"), {0.5, 0.9}), kPureRed);

    Ref<Sprite> layered = Resources::Load<Sprite>("ui/list/layered");
    // An offset of -10,-10 from the middle of a canvas of 40 puts the layer's centre 10 from the
    // left and the top. The next point is 4 higher and falls on the outline.
    EXPECT_EQ(PixelOf(*layered, {0.25, 0.75}), kPureGreen);
    EXPECT_EQ(PixelOf(*layered, {0.25, 0.85}), kPureRed);

    // A picture marked alone becomes a texture beside the list, not under its name, and keeps its
    // 20 by 10 pixels.
    Ref<Texture> ground = Resources::Load<Texture>("ui/ground");
    EXPECT_EQ(ground->Size(), Int2(20, 10));
    EXPECT_TRUE(ground->GetSampling().repeat);
}

TEST_F(BakeTest, AModelsIconShowsItsFrontAndFollowsItsSource) {
    Write("icons.sprites", "models m/a.models yaw=0 pitch=0 prefix=icon_ ink=#000");
    Bake("m/a.models", "model a\n  box 4 0 #000 glow\n    front fill #f00\n    front fill #0f0 in=0,0,2,2");
    Ref<Sprite> icon = Resources::Load<Sprite>("icons/icon_a");
    // The later fill covers the upper left quarter of the front, 2 of 4 pixels each way, and hides
    // the red there.
    EXPECT_EQ(PixelOf(*icon, {0.25, 0.75}), kPureGreen);
    EXPECT_EQ(PixelOf(*icon, {0.75, 0.75}), kPureRed);
    EXPECT_EQ(PixelOf(*icon, {0.25, 0.25}), kPureRed);

    std::string before = Baked("icons-1.png");
    // The list of icons is untouched; its picture must change because the model it names did.
    Bake("m/a.models", "model a\n  box 4 0 #00f");
    EXPECT_NE(Baked("icons-1.png"), before);
}

// A page is as small as shelves of its pictures allow: a low picture goes beside a tall one on an earlier shelf with
// room, and the page is no wider than its widest shelf. A line "page" begins another.
TEST_F(BakeTest, AnAtlasPageHoldsItsSpritesTightlyAndAPageLineBeginsAnother) {
    Bake("ui/list.sprites", R"(
svg tall size=100,200 density=1
    <rect width="100" height="200" fill="#f00"/>
svg wide size=300,50 density=1
    <rect width="300" height="50" fill="#0f0"/>
svg low size=100,40 density=1
    <rect width="100" height="40" fill="#00f"/>
page
svg apart size=40 density=1
    <rect width="40" height="40" fill="#f00"/>
)");
    // Each framed by a pixel of its own edge.
    EXPECT_EQ(BakedPicture("ui/list-1.png").Size(), Int2(302, 254));
    EXPECT_EQ(BakedPicture("ui/list-2.png").Size(), Int2(42, 42));
    const std::pair<const char*, Color32> colours[] = {
        {"tall", kPureRed}, {"wide", kPureGreen}, {"low", kPureBlue}, {"apart", kPureRed}};
    for (const auto& [name, colour] : colours) {
        Ref<Sprite> sprite = Resources::Load<Sprite>(Concat("ui/list/", name));
        // The shares near the corners catch a region that is shifted or includes its neighbour's
        // pixels.
        for (Vec2 share : {Vec2(0.02f), Vec2(0.5f), Vec2(0.98f)}) EXPECT_EQ(PixelOf(*sprite, share), colour) << name;
    }
    EXPECT_NE(Resources::Load<Sprite>("ui/list/apart")->texture, Resources::Load<Sprite>("ui/list/tall")->texture);

    Write("ui/list.sprites", "page 2\nsvg tall size=10\n");
    EXPECT_THAT(Errors(), testing::HasSubstr("page alone"));
}
