/*
 * Checks how pictures are loaded, shared, counted and dropped by the runner's cache, and how
 * images on screen use it. A request is answered through a callback and adds a holder to the
 * picture; ReleaseTexture takes one away, and a picture without holders may be dropped when memory
 * runs short. Loading takes several frames, so the cases play the game until the callbacks have
 * come. The last case covers a separate loader that remembers pictures by name.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"
#include "game/runner/images/image_manager.h"
#include "game/runner_platform/loading_manager.h"
#include "game/runner_platform/storage/file_manager.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerImageTest : public GameTest {
protected:
    Object& root = Object::CreateRoot("Runner");
    FileManager& files = root.Add<FileManager>();
    ImageManager& cache = ImageManager::Instance();

    // The cache lasts for the process: each test starts from an empty one.
    RunnerImageTest() { cache.Reset(); }

    static void Picture(const std::string& name, Int2 size) {
        ReplaceFile(Paths::Data() / "Content" / name, Bitmap(size).EncodePng());
    }
};

TEST_F(RunnerImageTest, APictureCountsItsSidesAsPowersOfTwo) {
    // Sides are rounded up and each pixel takes 4 bytes: 100 by 300 counts as 128 * 512 * 4 =
    // 262144. Mipmaps add a third, cut to whole bytes, giving 349525. A side of 16 stays as it is,
    // while 17 becomes 32.
    const std::tuple<Int2, bool, int> cases[] = {
        {{100, 300}, false, 262144}, {{100, 300}, true, 349525}, {{10, 10}, false, 1024}, {{16, 17}, false, 2048}};
    for (const auto& [size, mipmaps, bytes] : cases) {
        EXPECT_EQ(ImageManager::MemorySize(*Texture::Create(Bitmap(size), {.mipmaps = mipmaps})), bytes);
    }
    // With a folder in front, the folder is dropped and the rest put in lower case. A bare name is
    // returned unchanged, capitals included.
    EXPECT_EQ(ImageManager::CleanName("Content/Cards/Hero.PNG"), "hero.png");
    EXPECT_EQ(ImageManager::CleanName("Items\\Sword.png"), "sword.png");
    EXPECT_EQ(ImageManager::CleanName("Plain.png"), "Plain.png");
}

TEST_F(RunnerImageTest, RequestsForOnePictureShareOneReadAndCountTheirHolders) {
    Picture("a.png", {8, 8});
    std::string order;
    for (char who : {'1', '2', '3'}) {
        // All three requests are made before a frame has passed, so they wait for the same
        // picture. They are answered in the order they asked, and each counts as a holder.
        cache.GetTexture("a.png", [&order, who](const std::string&, const Ref<Texture>& tex) {
            if (tex) order += who;
        });
    }
    ASSERT_TRUE(PlayUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, "123");
    EXPECT_EQ(cache.Find("a.png")->RefCount(), 3);

    Picture("b.png", {8, 8});
    bool loaded = false;
    cache.GetTexture("b.png", [&](const std::string&, const Ref<Texture>&) { loaded = true; });
    ASSERT_TRUE(PlayUntil([&] { return loaded; }));
    // The picture is already there, so the callback runs within the call and no frame is needed.
    // The use also moves a.png behind b.png, to the most recent place.
    cache.GetTexture("a.png", [&order](const std::string&, const Ref<Texture>&) { order += '4'; });
    EXPECT_EQ(order, "1234");
    EXPECT_EQ(cache.KeysByUse(), (std::vector<std::string>{"b.png", "a.png"}));

    // There are four holders by now; the two surplus releases must leave the count at 0 and not
    // below it.
    for (int release = 0; release < 6; ++release) cache.ReleaseTexture(cache.Find("a.png")->Texture());
    EXPECT_EQ(cache.Find("a.png")->RefCount(), 0);
}

TEST_F(RunnerImageTest, OverTheBudgetOnlyTheOldestUnusedPicturesGo) {
    // Each picture takes 2048 * 2048 * 4 bytes, 16 MB. Two fit in the budget and the third goes
    // over it.
    for (const char* name : {"old.png", "held.png", "recent.png"}) Picture(name, {2048, 2048});
    int loaded = 0;
    Ref<Texture> held;
    for (const char* name : {"old.png", "held.png", "recent.png"}) {
        cache.GetTexture(name, [&](const std::string& key, const Ref<Texture>& tex) {
            ++loaded;
            if (key == "held.png") held = tex;
            if (key != "held.png") cache.ReleaseTexture(tex);
        });
        // Waiting for each picture before asking for the next fixes their order of age.
        ASSERT_TRUE(PlayUntil([&] { return loaded == (name[0] == 'o' ? 1 : name[0] == 'h' ? 2 : 3); }));
    }
    // The oldest one without a holder went. held.png is older than recent.png but stays, because
    // it was never released.
    EXPECT_EQ(cache.KeysByUse(), (std::vector<std::string>{"held.png", "recent.png"}));
    EXPECT_EQ(cache.TotalMemorySize(), 2 * 2048 * 2048 * 4);
    // With true, unused pictures go even though the total is within the budget.
    cache.CleanupDeadReferences(true);
    EXPECT_EQ(cache.KeysByUse(), std::vector<std::string>{"held.png"});
}

TEST_F(RunnerImageTest, AnImageGoneBeforeItsPictureGivesItBackAndAMissingOneShowsTheStandIn) {
    Picture("late.png", {8, 8});
    Object& canvas = root.AddChild("Canvas");
    ui::MakeCanvas(canvas);
    auto gone = ui::Icon(canvas, "Gone");
    auto& going = gone->object.Add<ContentImage>();
    auto missing = ui::Icon(canvas, "Missing");
    auto& shown = missing->object.Add<ContentImage>();
    shown.ActivateOnLoaded = true;
    Step();
    going.LoadImage("late.png");
    shown.LoadImage("nowhere.png");
    EXPECT_FALSE(LoadingManager::Instance().EverythingLoaded());
    // Destroyed while its picture is still being read. The picture is cached all the same, but the
    // holder must be given back, or it could never be dropped.
    gone->object.DestroyNow();
    ASSERT_TRUE(PlayUntil([&] { return cache.Find("late.png") && cache.Find("nowhere.png"); }));
    EXPECT_EQ(cache.Find("late.png")->RefCount(), 0);
    EXPECT_EQ(cache.Find("nowhere.png")->Texture()->name, "errorTex");
    EXPECT_EQ(shown.image().GetSprite()->texture->name, "errorTex");
    EXPECT_TRUE(shown.ImageLoadedAndFaded);
    // Neither the vanished image nor the missing file may keep the loading from ending.
    EXPECT_TRUE(LoadingManager::Instance().EverythingLoaded());
}

// Each name is decoded once, and a name without a file stays without one.
TEST_F(RunnerImageTest, SharperPicturesAreDecodedOncePerName) {
    const TemporaryFolder packaged;
    const std::filesystem::path resources = Resources::Folder();
    Resources::SetFolder(packaged.Path());
    ReplaceFile(packaged.Path() / "bg_cliffs", Bitmap({32, 64}).EncodePng());
    const Ref<Texture> first = OptimizedTextureLoader::GetCachedTexture("bg_cliffs", 1024, 2048);
    const Ref<Texture> absent = OptimizedTextureLoader::GetCachedTexture("no_such_picture", 1024, 1024);
    // The files change between the calls, so reading them a second time would show: the first
    // picture would be a new 8 by 8 one, and the absent one would appear.
    ReplaceFile(packaged.Path() / "bg_cliffs", Bitmap({8, 8}).EncodePng());
    ReplaceFile(packaged.Path() / "no_such_picture", Bitmap({8, 8}).EncodePng());
    const Ref<Texture> again = OptimizedTextureLoader::GetCachedTexture("bg_cliffs", 1024, 2048);
    const Ref<Texture> stillAbsent = OptimizedTextureLoader::GetCachedTexture("no_such_picture", 1024, 1024);
    // Put back before the assertion, which would otherwise leave the test early and later tests
    // with the temporary folder.
    Resources::SetFolder(resources);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size(), Int2(32, 64));
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_FALSE(absent);
    EXPECT_FALSE(stillAbsent);
}

}  // namespace
}  // namespace runner
