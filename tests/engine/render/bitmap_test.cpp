/*
 * Checks Bitmap on small pictures made in memory: encoding and decoding, refusal of broken input,
 * shrinking, blending and cropping. Row 0 is the bottom of a picture, which matters wherever a
 * file or an offset is involved. RedUnderBlue supplies the picture for most of the tests.
 */
#include "engine/render/bitmap.h"

#include "stage.h"

namespace {

Bitmap RedUnderBlue() {
    // Rows 0 to 15 are red and 16 to 31 blue. The seam falls on a multiple of 16, so JPEG's blocks
    // do not mix the two colours.
    Bitmap bitmap({16, 32}, Color32::From(kBlue));
    bitmap.Paste(Bitmap({16, 16}, Color32::From(kRed)), {0, 0});
    return bitmap;
}

TEST(Bitmap, DecodesWhatItEncodesByContent) {
    Bitmap picture = RedUnderBlue();
    picture.At(15, 15) = {10, 20, 30, 40};
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()), picture);

    Bitmap opaque = picture;
    opaque.MakeOpaque();
    EXPECT_EQ(Bitmap::Decode(picture.EncodeOpaquePng()), opaque);

    std::string jpeg = picture.EncodeJpeg(95);
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
    Bitmap decoded = Bitmap::Decode(jpeg).value();
    EXPECT_THAT(decoded.At(2, 2), IsColor(kRed));
    EXPECT_THAT(decoded.At(2, 29), IsColor(kBlue));
}

TEST(Bitmap, TheTopOfAFileIsItsLastRow) {
    // The rectangle fills the upper two rows of the file, which become rows 2 and 3; row 0 stays
    // clear.
    auto picture = Bitmap::Decode(R"(<svg width="4" height="4"><rect width="4" height="2" fill="#f00"/></svg>)");
    EXPECT_THAT(picture.value().At(1, 3), IsColor(kRed));
    EXPECT_EQ(picture->At(1, 0).a, 0);
}

TEST(Bitmap, RefusesWhatIsNoWholePicture) {
    // The two cut files still begin like a real PNG and JPEG, so a known beginning is not enough.
    for (std::string bytes : {std::string(), std::string("<html>404</html>"), RedUnderBlue().EncodePng().substr(0, 60),
                              RedUnderBlue().EncodeJpeg().substr(0, 60)}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

// What the game reads as it plays is never a drawing, and a drawing that came from outside is not read at all.
TEST(Bitmap, RastersAreReadAndDrawingsAreNot) {
    EXPECT_EQ(Bitmap::DecodeRaster(RedUnderBlue().EncodePng()), RedUnderBlue());
    EXPECT_TRUE(Bitmap::DecodeRaster(RedUnderBlue().EncodeJpeg()));
    EXPECT_FALSE(Bitmap::DecodeRaster(R"(<svg width="4" height="4"><rect width="4" height="2" fill="#f00"/></svg>)"));
}

TEST(Bitmap, ShrinkingAveragesWithoutDarkFringes) {
    EXPECT_THAT(RedUnderBlue().Resized({1, 1}).At(0, 0), IsColor(Color{0.5f, 0, 0.5f, 1}));
    Bitmap halfClear({2, 1});
    halfClear.At(0, 0) = Color32::From(kRed);
    // Colours count by their alpha: the clear pixel halves the alpha but leaves the red full,
    // where a plain mean would darken it.
    EXPECT_THAT(halfClear.Resized({1, 1}).At(0, 0), IsColor(kRed.WithAlpha(0.5f)));
}

TEST(Bitmap, BlendsAndCropsAcrossItsEdges) {
    Bitmap picture = RedUnderBlue();
    // The patch covers -3 to 0 both ways, so just pixel (0, 0) changes. The crop then takes x =
    // -1, 0 and 1: outside, blended and untouched.
    picture.Blend(Bitmap({4, 4}, Color32::From(kGreen.WithAlpha(0.5f))), {-3, -3});
    Bitmap corner = picture.Cropped({-1, 0}, {3, 1});
    EXPECT_THAT(corner.Pixels(),
                testing::ElementsAre(IsColor(kClear), IsColor(Color{0.5f, 0.5f, 0, 1}), IsColor(kRed)));
    EXPECT_THROW(corner.At(3, 0), std::out_of_range);
}

}  // namespace
