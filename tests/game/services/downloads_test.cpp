#include "base/archive.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/downloads/file_handler.h"
#include "game/services/downloads/image_loader.h"
#include "picture_server.h"
#include "services_fixture.h"
#include "support/hostile_pictures.h"
#include "support/log_lines.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Downloads : ServicesTest {
    void SetUp() override { Launch(); }

    void Load(const std::string& url) {
        ImageLoader::loadImageTexture(url, 1, 1, [this](Ref<Texture> texture) { widths.push_back(texture->Width()); });
    }
    onDownloadFile NoteState() {
        return [this](int state) { states.push_back(state); };
    }

    PictureServer server;
    std::vector<int> widths, states;
};

TEST(CacheNames, KeepAShortExtensionAndNoSlash) {
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"abc", 0, "YWJj.txt"},
        {"abc", 2, "YWJj.dat"},
        {"abc.png", 0, "YWJj.png"},
        {"abc.jpeg", 1, "YWJj.jpeg"},
        {"abc.x", 1, "YWJjLng=.jpg"},
        {"a.webpage", 1, "YS53ZWJwYWdl.jpg"},
        {R"(???>>>.js)", 0, "Pz8_Pj4+.js"},
    };
    for (const auto& [url, type, name] : kCases) EXPECT_EQ(ImageLoader::url2nameData(url, type), name);
}

TEST_F(Downloads, PicturesComeInOrderAndOnlyOnceFromTheWeb) {
    for (const char* name : {"reef_h.png", "missing.png", "junk.png", "reef.png", "reef_h.png"}) Load(server.Url(name));
    EXPECT_THAT(widths, IsEmpty());
    Play(0.5);
    EXPECT_THAT(widths, ElementsAre(556, 100, 556));
    EXPECT_EQ(server.Requests(), 4);
    EXPECT_FALSE(ImageLoader::IsCached(server.Url("junk.png")));
}

// Neither is decoded, whether it comes from the web or from the cache, where it may lie from before the limits.
TEST_F(Downloads, AHugePictureOrAnEndlessAnswerIsRefusedWithOneLine) {
    const std::string huge = hostile::Png(16000, 16000);
    server.Add("/huge.png", huge);
    server.Add("/bomb.png", AsText(Gzip(Bytes(size_t{64} << 20))), "gzip");
    const std::string cachedUrl = server.Url("cached.png");
    DownLoadUtil::Store(DownLoadUtil::CacheFile(ImageLoader::url2nameData(cachedUrl, DownLoadUtil::kImage)), huge);
    DownLoadUtil::Store(DownLoadUtil::CacheFile("icon.png"), huge);

    const LogLines log;
    for (const char* name : {"huge.png", "bomb.png", "cached.png"}) Load(server.Url(name));
    DownLoadUtil::downloadImg(server.Url("bomb.png"), "", NoteState());
    bool isEmpty = false;
    ImageLoader::Instance->loadTexttureFromCache("icon.png", 100, 100, [&](Ref<Texture> icon) { isEmpty = !icon; });
    Play(0.5);

    EXPECT_THAT(widths, IsEmpty());
    EXPECT_TRUE(isEmpty);
    EXPECT_THAT(states, ElementsAre(-1));
    for (const std::string& source : {server.Url("huge.png"), cachedUrl, DownLoadUtil::CacheFile("icon.png")})
        EXPECT_EQ(log.Count("16000 x 16000 pixels is too large url=" + source), 1) << source;
    EXPECT_EQ(log.Count("the answer is longer than 16777216 bytes"), 2);
    EXPECT_EQ(log.Count("diror: ImageLoader err="), 4);
    EXPECT_FALSE(ImageLoader::IsCached(server.Url("huge.png")) || ImageLoader::IsCached(server.Url("bomb.png")));
}

// The village list keeps a dozen or more, which at the limits above would take a gigabyte.
TEST_F(Downloads, ALargePictureIsKeptNoLargerThanAScreenShowsIt) {
    server.Add("/wide.png", hostile::Png(3000, 1000));
    std::vector<Int2> sizes;
    for (int time = 0; time < 2; ++time) {  // from the web, then from the cache
        ImageLoader::loadImageTexture(server.Url("wide.png"), 2, 2,
                                      [&](Ref<Texture> texture) { sizes.push_back(texture->Size()); });
        Play(0.3);
    }
    EXPECT_THAT(sizes, ElementsAre(Int2(1024, 341), Int2(1024, 341)));
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(Downloads, AddressesCannotReachLocalFiles) {
    const std::string file = "file://" + (Resources::Folder() / "promo/reef.png").string();
    for (const std::string& url : {file, server.Url("go?to=" + PercentEncode(file))}) {
        Load(url);
        DownLoadUtil::downloadData(url, (data / "copy").string(), NoteState());
    }
    Play(0.5);
    EXPECT_THAT(widths, IsEmpty());
    EXPECT_THAT(states, ElementsAre(-1, -1));
}

TEST_F(Downloads, OnlyTheCacheSparesADownload) {
    const std::string url = server.Url("text.txt");
    DownLoadUtil::downloadText(url, "", NoteState());
    Play(0.2);
    DownLoadUtil::downloadText(url, "", NoteState());
    EXPECT_THAT(states, ElementsAre(1, 1));
    EXPECT_EQ(server.Requests(), 1);

    // A second name for the old file shows whether it was written in place.
    const std::string path = data / "file";
    FileHandler::writeBytes(path, std::string("old"));
    std::filesystem::create_hard_link(path, data / "link");
    DownLoadUtil::downloadData(url, path);
    Play(0.2);
    EXPECT_EQ(ReadFile(path), "some text");
    EXPECT_EQ(ReadFile(data / "link"), "old");
}

TEST_F(Downloads, ANameWithASlashIsNotCached) {
    DownLoadUtil::downloadText(server.Url("text.b/c"), "", NoteState());
    Load(server.Url("reef.png?v=1.b/c"));
    Play(0.2);
    EXPECT_THAT(states, ElementsAre(-1));
    EXPECT_THAT(widths, ElementsAre(100));
    EXPECT_THAT(ListFolders(DownLoadUtil::pathCache()), IsEmpty());
}

TEST_F(Downloads, TheProductListIsFetchedOnce) {
    Settings::SetText("mem_link_inapp", "000" + server.Url("text"));
    for (int time = 0; time < 2; ++time) {
        FIRhelper::getListSkuApp();
        Play(0.2);
    }
    EXPECT_EQ(ReadFile(data / "files/cf_ina_ga.txt"), "some text");
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(Downloads, SpritesComeByNameAndFromTheSocialNetwork) {
    const auto note = [this](Ref<Sprite> sprite) { widths.push_back(sprite->texture->Width()); };
    ImageLoader::LoadSprite("me", 0, 0, note);
    ImageLoader::SaveTexture(*Texture::Create(Bitmap({3, 3})), "me");
    ImageLoader::LoadSprite("me", 0, 0, note);

    Run("device addresses.social \"" + server.Url("social") + "\"");
    ImageLoader::loadImageFB("7", note, 64, 32);
    Play(0.2);
    EXPECT_THAT(widths, ElementsAre(3, 100));
}

}  // namespace
