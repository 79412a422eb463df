#include <fstream>

#include "engine/render/gl/texture_object.h"
#include "engine/scene/resources.h"
#include "stage.h"

namespace {

// Packaged pictures in a folder of the test's own, asked for ahead while the screen draws.
class PictureDecoderTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        packaged_ = Resources::Folder();
        Resources::SetFolder(DataFolder());
        Drawing::SetEnabled(true);
    }

    void TearDown() override {
        Drawing::SetEnabled(false);
        Resources::SetFolder(packaged_);
        Stage::TearDown();
    }

    void Package(const std::string& name, const Bitmap& pixels, std::string_view words = "pixelated") const {
        std::ofstream(DataFolder() / (name + ".png")) << pixels.EncodePng();
        std::ofstream(DataFolder() / (name + ".texture")) << words;
    }

    static Bitmap Plain(Int2 size, Color color) { return Bitmap(size, Color32::From(color)); }

private:
    std::filesystem::path packaged_;
};

// What was decoded ahead is what shows, and the file is not read again for it: a later change of the file stays
// unseen.
TEST_F(PictureDecoderTest, APictureAskedForAheadIsDecodedOnceAndDrawnAsItWas) {
    Package("ahead", Quarters()->Pixels());
    Package("plain", Quarters()->Pixels());
    Ref<Texture> ahead = Resources::Load<Texture>("ahead");
    ahead->Prepare();
    Frame::Settle();
    Package("ahead", Plain({2, 2}, kWhite));
    Step();
    EXPECT_TRUE(Texture::AllPrepared()) << "a frame sent it to the card";

    Square(Flat(kWhite), {0, 0, 5}).SharedMaterial().texture = ahead;
    Square(Flat(kWhite), {5, 0, 5}).SharedMaterial().texture = Resources::Load<Texture>("plain");
    for (float x : {0.0f, 5.0f}) {
        EXPECT_THAT(At(x + 0.5f, -0.5f), IsColor(kGreen));
        EXPECT_THAT(At(x - 0.5f, -0.5f), IsColor(kRed));
        EXPECT_THAT(At(x - 0.5f, 0.5f), IsColor(kBlue));
    }
}

// Drawn or read at once, while the worker may still be at it or not have begun: the pixels are whole either way.
TEST_F(PictureDecoderTest, APictureNeededBeforeItsDecodeIsDoneIsRight) {
    Bitmap large = Plain({1024, 1024}, kBlue);
    large.Paste(Plain({512, 1024}, kGreen), {512, 0});
    Package("first", large);
    Package("second", large);
    Package("third", Quarters()->Pixels());
    Ref<Texture> first = Resources::Load<Texture>("first");
    Ref<Texture> second = Resources::Load<Texture>("second");
    Ref<Texture> third = Resources::Load<Texture>("third");
    for (const Ref<Texture>& texture : {first, second, third}) texture->Prepare();

    EXPECT_EQ(third->Pixels().At(1, 0), Color32::From(kGreen)) << "taken from the queue";
    Square(Flat(kWhite)).SharedMaterial().texture = first;
    EXPECT_THAT(At(-0.5f, 0), IsColor(kBlue));
    EXPECT_THAT(At(0.5f, 0), IsColor(kGreen));
    EXPECT_EQ(second->Pixels().At(1000, 1000), Color32::From(kGreen));
    EXPECT_TRUE(Texture::AllPrepared());
}

// A frame sends several small pictures, or a single large one.
TEST_F(PictureDecoderTest, AFrameSendsNoMoreThanOneLargePicture) {
    Package("large", Plain({1024, 1024}, kRed));
    Package("small", Quarters()->Pixels());
    Package("tiny", Quarters()->Pixels());
    const Ref<Texture> large = Resources::Load<Texture>("large");
    const Ref<Texture> small = Resources::Load<Texture>("small");
    const Ref<Texture> tiny = Resources::Load<Texture>("tiny");
    const Ref<Texture> again = Resources::Load<Texture>("large");
    for (const Ref<Texture>& texture : {small, tiny, large}) texture->Prepare();
    Frame::Settle();
    Texture::UploadPrepared();
    EXPECT_FALSE(Texture::AllPrepared()) << "the large one waits for the next frame";
    Texture::UploadPrepared();
    EXPECT_TRUE(Texture::AllPrepared());
}

// New pixels given while the worker has the file are not overwritten by its decode, and a texture that goes while it
// waits for the worker, or after its decode was taken in a frame that drew nothing, leaves nothing behind.
TEST_F(PictureDecoderTest, NewPixelsOrAnEndWinOverADecodeUnderWay) {
    Package("changed", Plain({512, 512}, kRed));
    Package("dropped", Plain({512, 512}, kRed));
    Package("read", Plain({512, 512}, kRed));
    Ref<Texture> changed = Resources::Load<Texture>("changed");
    Ref<Texture> dropped = Resources::Load<Texture>("dropped");
    Ref<Texture> read = Resources::Load<Texture>("read");
    for (const Ref<Texture>& texture : {changed, dropped, read}) texture->Prepare();
    changed->SetPixels(Plain({2, 2}, kGreen));
    dropped->Destroy();
    EXPECT_EQ(read->Pixels().At(0, 0), Color32::From(kRed));
    read->Destroy();
    Drawing::SetEnabled(false);
    Step();
    Drawing::SetEnabled(true);
    Step(2);
    EXPECT_TRUE(Texture::AllPrepared());
    Square(Flat(kWhite)).SharedMaterial().texture = changed;
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
}

// The worker makes the smaller pictures too, also for sides that are no power of two, and they show the mean.
TEST_F(PictureDecoderTest, MipmapsMadeAheadShowTheMeanOfThePixels) {
    Bitmap stripes({6, 4});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) stripes.At(x, y) = Color32::From(x % 2 == 0 ? kRed : kBlue);
    }
    Package("stripes", stripes, "pixelated repeat mipmaps");
    Ref<Texture> texture = Resources::Load<Texture>("stripes");
    texture->Prepare();
    Step();
    Material& material = Square(Flat(kWhite)).SharedMaterial();
    material.texture = texture;
    material.textureScale = {20, 20};
    EXPECT_THAT(At(0, 0), IsColor(Color(0.5f, 0, 0.5f, 1)));

    const std::vector<Bitmap> levels = gl::TextureObject::MakeMipmaps(stripes);
    ASSERT_EQ(levels.size(), 2u) << "3x2, then 1x1";
    EXPECT_EQ(levels[0].Size(), Int2(3, 2));
    EXPECT_EQ(levels[1].Size(), Int2(1, 1));
    EXPECT_EQ(levels[1].At(0, 0), (Color32{128, 0, 128, 255}));
}

// Pictures left unshown leave the card, but not one sent ahead that has yet to show.
TEST_F(PictureDecoderTest, APictureSentAheadStaysOnTheCardUntilItHasShown) {
    Package("ahead", Quarters()->Pixels());
    Ref<Texture> ahead = Resources::Load<Texture>("ahead");
    ahead->Prepare();
    Play(3);
    Texture::LetGoOfUnshown(2);
    EXPECT_TRUE(ahead->IsOnGraphicsCard());

    MeshRenderer& square = Square(Flat(kWhite));
    square.SharedMaterial().texture = ahead;
    Step();
    square.object.Destroy();
    Play(3);
    Texture::LetGoOfUnshown(2);
    EXPECT_FALSE(ahead->IsOnGraphicsCard());
}

// A download is decoded on the worker, also while pictures asked for ahead fill its room, and bytes that are no
// picture give nothing.
TEST_F(PictureDecoderTest, ADecodingOnTheWorkerComesAlsoWhenItsRoomIsFull) {
    // Four MiB each, and the fifth finds no room.
    std::vector<Ref<Texture>> ahead;
    for (const char* name : {"one", "two", "three", "four", "five"}) {
        Package(name, Plain({1024, 1024}, kRed));
        ahead.push_back(Resources::Load<Texture>(name));
        ahead.back()->Prepare();
    }
    Drawing::SetEnabled(false);  // so no frame sends them on
    Frame::Settle();

    TextureDecoding download(Quarters()->Pixels().EncodePng(), {.pixelated = true});
    TextureDecoding nonsense("no picture at all");
    Frame::Settle();
    EXPECT_TRUE(download.IsDone());
    EXPECT_TRUE(nonsense.IsDone());
    const Ref<Texture> texture = download.Take();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Pixels().At(1, 0), Color32::From(kGreen));
    EXPECT_FALSE(nonsense.Take());
    EXPECT_EQ(ahead.back()->Pixels().At(0, 0), Color32::From(kRed)) << "taken from the queue";
}

}  // namespace
