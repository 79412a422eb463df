#include <set>

#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/modes/real_loading.h"
#include "support/game_test.h"

namespace {

struct ModeContent : Component {
    void AtCreation() override { Object::CreateRoot("Spawned").SetParent(ApplicationManager::ModeRoot()); }
};

const TemplateRegistration kMode("Test/Mode", [](Object& root) { root.Add<ModeContent>(); });

struct Modes : GameTest {
    void SetUp() override {
        Run("standin consent accept\nset FirstEnter 2\nlaunch\nuntil no object PopupSplashLoading\nwait 3");
        App().realLoading->blockWorldRoot = "Test/Mode";
    }
    static ApplicationManager& App() { return *ApplicationManager::Instance; }
};

TEST_F(Modes, TipsTakeTurnsAndSkipTheUnfinishedOne) {
    Settings::SetInt("key_curr_txt_tip", 5);
    for (const char* word : {"dragon", "quests", "eggs", "Level up", "dragon"}) {
        EXPECT_NE(RealLoading::NextTip().find(word), std::string::npos) << word;
    }
}

TEST_F(Modes, TheLoadWaitsForTheWorldAndCanBeCancelled) {
    App().OnLoadGame(GameType::Mortarvale);
    App().OnLoadGame(GameType::Mortarvale);
    Run("wait 5\nexpect text \"Tips:\"\nexpect object Mode/Spawned");
    EXPECT_EQ(Scene::FindComponents<ModeContent>().size(), 1u);
    EXPECT_TRUE(App().IsLoading());

    App().UnloadGame(true);
    Run("wait 0.1\nexpect no text \"Tips:\"\nexpect no object Spawned");
    EXPECT_FALSE(App().IsLoading());
}

TEST_F(Modes, AModeThatIsNotPackagedDoesNotTrapThePlayer) {
    App().OnLoadGame(GameType::Quillfen);
    EXPECT_ANY_THROW(Play(1)) << "the fault is reported";
    EXPECT_FALSE(App().IsLoading());
    Run("expect no text \"Tips:\"");
}

TEST_F(Modes, TheDeviceNeverReportsAFullDisk) {
    EXPECT_FALSE(App().CheckFullDisk());
    Run("wait 0.5\nexpect no object UINotification");
}

TEST_F(Modes, TheRunnerIsUprightAndTheMenuLandscapeAgain) {
    App().realLoading->type = GameType::Ridgeleap;
    App().realLoading->SetUpQuality();
    EXPECT_LT(Display::Aspect(), 1);
    App().OnShowWelcome();
    EXPECT_GT(Display::Aspect(), 1);
}

// As a mode plays, the menu's pictures leave the graphics card. On the way back the loading panel covers the menu until
// the workers have decoded them, so that its first frame does not.
TEST_F(Modes, TheWayBackDecodesTheMenusPicturesBehindThePanel) {
    std::vector<Ref<Texture>> menuPictures;
    for (const Ref<ui::Graphic>& graphic : UIWellcome::Instance->object.GetAllInChildren<ui::Graphic>(Inactive::Skip)) {
        if (graphic->MainTexture()) menuPictures.push_back(graphic->MainTexture());
    }
    ASSERT_FALSE(menuPictures.empty());
    Drawing::SetEnabled(true);
    Run("wait 0.1");
    UIWellcome::Instance->Hide();
    Run("wait 2.5");
    Texture::LetGoOfUnshown(2);
    ASSERT_TRUE(std::ranges::any_of(menuPictures, [](const Ref<Texture>& t) { return !t->IsOnGraphicsCard(); }));

    App().UnloadGame(false);
    App().OnShowWelcome();
    EXPECT_FALSE(Texture::AllPrepared()) << "the menu's pictures are on their way";
    EXPECT_FALSE(UIWellcome::Instance->object.IsActive());
    Run("expect text \"Tips:\"\nuntil no text \"Tips:\" within 1");
    EXPECT_TRUE(UIWellcome::Instance->object.IsActive());
    EXPECT_TRUE(std::ranges::all_of(menuPictures, [](const Ref<Texture>& t) { return t->IsOnGraphicsCard(); }));
    Drawing::SetEnabled(false);
}

// The loading panel goes up over the mode being left, before anything of the menu can be decoded: its pictures stay on
// the graphics card while modes play, where the menu's leave it.
TEST_F(Modes, TheLoadingPanelsPicturesStayOnTheCardWhileAModePlays) {
    std::vector<Ref<Texture>> panelPictures;
    for (const Ref<ui::Graphic>& graphic : App().realLoading->object.GetAllInChildren<ui::Graphic>(Inactive::Include)) {
        if (graphic->MainTexture()) panelPictures.push_back(graphic->MainTexture());
    }
    ASSERT_FALSE(panelPictures.empty());
    Drawing::SetEnabled(true);
    App().realLoading->Cover();
    Run("wait 0.1");
    App().realLoading->Hide();
    UIWellcome::Instance->Hide();
    Run("wait 2.5");
    Texture::LetGoOfUnshown(2);
    EXPECT_TRUE(std::ranges::all_of(panelPictures, [](const Ref<Texture>& t) { return t->IsOnGraphicsCard(); }));
    const auto menuGraphics = UIWellcome::Instance->object.GetAllInChildren<ui::Graphic>(Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(menuGraphics, [](const Ref<ui::Graphic>& graphic) {
        return graphic->MainTexture() && !graphic->MainTexture()->IsOnGraphicsCard();
    })) << "the rest are let go";
    Drawing::SetEnabled(false);
}

// What the panel holds on the card in every mode is its art alone, at the size that it shows, besides the interface
// kit and the letters, which every screen draws.
TEST_F(Modes, TheLoadingPanelHoldsLittleOnTheCardBesidesTheKit) {
    const Ref<Texture> kit = theme::GetSprite("bar")->texture;
    std::set<const Texture*> pages;
    for (const Ref<ui::Image>& image : App().realLoading->object.GetAllInChildren<ui::Image>(Inactive::Include)) {
        if (image->GetSprite() && image->GetSprite()->texture != kit) pages.insert(image->GetSprite()->texture.Get());
    }
    double mebibytes = 0;
    for (const Texture* page : pages) mebibytes += page->Width() * page->Height() * 4 / double(1 << 20);
    EXPECT_GT(mebibytes, 4) << "the landscape and the logo";
    EXPECT_LT(mebibytes, 10);
}

// Whatever the brawler shows, in its menu and later in its matches and popups, is on the graphics card by the time the
// panel lifts, so that no first match or popup decodes a picture.
TEST_F(Modes, AModesPicturesAreOnTheCardWhenThePanelLifts) {
    Drawing::SetEnabled(true);
    App().OnLoadGame(GameType::Brawlix);
    Run("expect text \"Tips:\"\nuntil no text \"Tips:\" within 10");
    const auto graphics = ApplicationManager::ModeRoot()->GetAllInChildren<ui::Graphic>(Inactive::Include);
    ASSERT_GT(graphics.size(), 50u);
    for (const Ref<ui::Graphic>& graphic : graphics) {
        // A camera's picture, such as the shop's preview, is drawn when it shows.
        const Ref<Texture> texture = graphic->MainTexture();
        if (texture && !dynamic_cast<RenderTarget*>(texture.Get())) {
            EXPECT_TRUE(texture->IsOnGraphicsCard()) << graphic->object.name;
        }
    }
    Drawing::SetEnabled(false);
}

TEST_F(Modes, TheSaveKeyDoesNothingOutsideTheBlockWorld) {
    const auto files = [&] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) found.insert(entry.path());
        return found;
    };
    const auto before = files();
    Run("key Ctrl+O\nwait 0.1");
    EXPECT_EQ(files(), before) << "the key saved a world";
}

}  // namespace
