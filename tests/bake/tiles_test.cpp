/*
 * Bakes tile descriptions into one atlas picture with a text that lists the tiles, and checks that
 * both agree on places and indices. Tiles fill rows of 32 in the order of their sources, numbered
 * from 1. The last test asks the noise directly whether its pattern closes at the edges.
 */
#include "bake/bake_test.h"
#include "bake/paint/noise.h"

using testing::HasSubstr;

TEST_F(BakeTest, TilesLieUprightWhereTheDescriptionSays) {
    // marked builds on ground, which stands in a later file, so the order of files must not
    // matter.
    Write("blocks/a.tiles", "tile first fill #000\ntile marked tile ground\n  pixels r=#f00 at=0,0 mirror\n    r.");
    Bake("blocks/b.tiles", "tile ground fill #00f\n  fill #0f0 in=0,-1,0,0");

    EXPECT_THAT(Baked("blocks/atlas.txt"),
                HasSubstr("\nmarked\n  rotate: false\n  xy: 16, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n"
                          "  index: 2\nground\n"));
    Bitmap atlas = BakedPicture("blocks/atlas.png");
    EXPECT_EQ(atlas.Size(), Int2(512));
    // The picture's rows count from the bottom, so the description's top row is y = 15. Mirroring
    // repeats the red at the right edge.
    EXPECT_EQ(atlas.At(16, 15), kPureRed);
    EXPECT_EQ(atlas.At(31, 15), kPureRed);
    EXPECT_EQ(atlas.At(17, 15), kPureBlue);
    // in=0,-1,0,0 is the last row of the tile, y = 0.
    EXPECT_EQ(atlas.At(20, 0), kPureGreen);
}

TEST_F(BakeTest, ARunOfTilesStaysInOneRowAndLeavesNoGapInTheIndices) {
    std::string text;
    for (int index = 0; index < 30; ++index) text += Concat("tile t", index, " fill #fff\n");
    Bake("blocks/a.tiles", text + "run\n  each n=0,1,2\n    tile frame{n} fill #f00");

    std::string description = Baked("blocks/atlas.txt");
    // Slots 30 and 31 are the last of the first row. Three frames do not fit there, so the run
    // begins the second row.
    EXPECT_THAT(description, HasSubstr("frame0\n  rotate: false\n  xy: 0, 16\n"));
    EXPECT_THAT(description, HasSubstr("frame2\n  rotate: false\n  xy: 32, 16\n"));
    // 30 tiles, 2 skipped slots and 3 frames make 35. The skipped slots need entries too, or the
    // numbering would have a gap.
    for (int index = 1; index <= 35; ++index) EXPECT_THAT(description, HasSubstr(Concat("index: ", index, "\n")));
}

TEST(TileNoise, StonesContinueAcrossTheEdgeOfATile) {
    const bake::Noise noise(3);
    for (int along = 0; along < bake::kTileSize; ++along) {
        for (auto [last, first] : {std::pair(Int2(15, along), Int2(0, along)), {Int2(along, 15), Int2(along, 0)}}) {
            auto before = noise.Stones(last, 3), after = noise.Stones(first, 3);
            // Near a stone's rim the pixel across the edge may belong to another stone, so there
            // is nothing to compare.
            if (before.rim < 1) continue;
            EXPECT_EQ(before.tone, after.tone);
            // The two pixels are neighbours once tiles are laid side by side, so their offsets in
            // the shared stone differ by one pixel.
            EXPECT_NEAR(Distance(before.offset, after.offset), 1, 0.001);
        }
    }
}
