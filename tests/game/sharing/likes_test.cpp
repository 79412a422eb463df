/*
 * Checks three pieces of sharing without visiting a village: the file of liked owners, the cache
 * of village pictures, and the cropping of a screenshot. The likes go through a real cache file,
 * while the pictures are tiny bitmaps made on the spot.
 */
#include "base/clock.h"
#include "engine/render/texture.h"
#include "game/services/downloads/down_load_util.h"
#include "game/sharing/browser/villages_list.h"
#include "game/sharing/like_and_share.h"
#include "game/sharing/profile/ui_profile.h"
#include "support/game_test.h"

namespace {

using SharingTest = GameTest;

TEST_F(SharingTest, TheFirstLikeOfARunDropsThoseOlderThanTwoDays) {
    const std::string file = DownLoadUtil::CacheFile("memplike.dat");
    const int64_t now = Clock::UnixSeconds();
    // Two days are 172800 seconds: an entry of exactly that age goes, one a second younger stays.
    // "junk" has no comma and goes too.
    ReplaceFile(file, Concat(now - 172800, ",stale;junk;", now - 172799, ",recent"));
    EXPECT_TRUE(LikeAndShare::IsLike("stale"));

    // The repeated "first" adds no second entry.
    for (const char* owner : {"first", "second", "first"}) LikeAndShare::SaveLike(owner);
    EXPECT_EQ(ReadFile(file), Concat(now - 172799, ",recent;", now, ",first;", now, ",second"));
    EXPECT_FALSE(LikeAndShare::IsLike("stale"));
}

TEST_F(SharingTest, OnlyFreePicturesAreFoundOrEvicted) {
    for (int index = 0; index < 16; ++index) VillagesList::useTT(ToText(index), Texture::Create(Bitmap({1, 1})));
    EXPECT_FALSE(VillagesList::getTTCache("3"));
    // Of sixteen pictures in use, three are freed; the new one takes the place of "3", the first
    // freed.
    for (const char* address : {"3", "4", "5"}) VillagesList::freeTT(address);
    VillagesList::useTT("new", Texture::Create(Bitmap({1, 1})));
    EXPECT_FALSE(VillagesList::getTTCache("3"));
    EXPECT_TRUE(VillagesList::getTTCache("4"));
}

TEST_F(SharingTest, AVillagePictureIsTheMiddleSquareAtHalfSize) {
    Bitmap screen({1920, 1080}, {0, 0, 0, 255});
    // At half size the screen is 960x540 and the square 459 wide. Its corner, rounded down, is
    // (250, 40), or (500, 80) at full size.
    screen.Paste(Bitmap({918, 918}, {255, 255, 255, 255}), {500, 80});
    EXPECT_EQ(UIProfile::VillagePicture(screen), Bitmap({459, 459}, {255, 255, 255, 255}));
    EXPECT_EQ(UIProfile::VillagePicture(Bitmap({1280, 720})).Size(), Int2(306));

    // A canvas wider than the picture keeps the picture in its middle, with clear pixels round it.
    const Color32 o{9, 9, 9, 255}, _{0, 0, 0, 0};
    EXPECT_EQ(UIProfile::ResizeCanvas(std::vector{o, o, o, o}, 2, 2, 4, 1), (std::vector{_, o, o, _}));
}

}  // namespace
