/*
 * Plays the path from taking a village's picture to sharing the village and visiting one. Scripts
 * tap through the screens as a player would, and the checks then read what is left behind: the
 * picture file, the layout on screen, the stored save point and the service's answer. The tests
 * that start in the village enter it first, since pictures are taken and shares are sent from its
 * profile screen. The damaged village is uploaded directly, as the game would not make one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/archive.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player_keys.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/sharing/profile/ui_profile.h"
#include "game/sharing/village_api.h"
#include "game/sharing/web/api_manager.h"
#include "support/game_test.h"

namespace {

using VisitTest = GameTest;

TEST_F(VisitTest, APictureIsTheMiddleOfTheScreenAtHalfSizeAsJpeg) {
    Run(R"(include village/enter.steps
           tap @UIInGame/Profile
           tap "Name and picture"
           tap @Slot0
           expect object CaptureView
           tap "Take picture"
           until event take_screen_shoot)");
    const std::string stored = ReadFile(UIProfile::SlotFile(0));
    // The three bytes with which a JPEG file begins.
    EXPECT_TRUE(stored.starts_with("\xFF\xD8\xFF"));
    const std::optional<Bitmap> picture = Bitmap::Decode(stored);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Int2(306));  // 85 % of half of 720
}

// The finder frames the square that the picture takes on every shape of screen. On a 4:3 one that square reaches the
// stick and the run button, and the marks at those corners give way to them; the top ones still show.
TEST_F(VisitTest, TheFinderFramesThePictureAndLeavesTheControlsClear) {
    Run(R"(include village/enter.steps
           tap @UIInGame/Profile
           tap "Name and picture"
           tap @Slot0
           expect object CaptureView)");
    // Kept and put back at the end, so that the size does not carry over into what runs later.
    const Int2 before = Display::WindowSize();
    // The shapes are 16:9, 20:9 and 4:3.
    for (const Int2& window : {Int2{1280, 720}, Int2{1920, 864}, Int2{1024, 768}}) {
        Display::SetWindowSize(window);
        // The layout follows the new size only as frames run, so measuring at once would read the
        // old places.
        Step(3);
        const std::string at = fmt::format("at {}x{}", window.x, window.y);
        const Ref<Object> finder = Scene::Find("CaptureView/Finder");
        ASSERT_TRUE(finder) << at;
        const Rect frame = ui::Element::Of(*finder).ScreenRect();
        // At a display height of 768 the side is 0.85 * 768 = 652.8. The tolerance of 2 leaves
        // room for rounding to whole pixels.
        const float side = UIProfile::kPictureShare * Display::Height();
        EXPECT_NEAR(frame.size.x, side, 2) << at;
        EXPECT_NEAR(frame.size.y, side, 2) << at;
        EXPECT_NEAR(frame.Center().x, Display::Width() / 2.0f, 2) << at;
        EXPECT_NEAR(frame.Center().y, Display::Height() / 2.0f, 2) << at;

        // The stick is always among the controls. A button joins only if it exists and is active,
        // because a hidden one cannot be covered.
        std::vector<Rect> controls = {ui::Element::Of(*UIInGame::Instance->joystick->bottom).ScreenRect()};
        for (const char* name : {"Run", "Jump", "Fly", "Ride", "Camera"}) {
            if (const Ref<Object> control = UIInGame::Instance->object.FindDescendant(name);
                control && control->IsActive())
                controls.push_back(ui::Element::Of(*control).ScreenRect());
        }
        int shown = 0;
        for (const Ref<ui::Image>& mark : finder->GetAllInChildren<ui::Image>()) {
            // A mark may give way by being disabled itself or by having its object switched off;
            // either way it neither counts nor can overlap.
            if (!mark->IsEnabled() || !mark->object.IsActive()) continue;
            ++shown;
            const Rect place = ui::Element::Of(mark->object).ScreenRect();
            for (const Rect& control : controls) EXPECT_TRUE(control.Intersection(place).IsEmpty()) << at;
        }
        // Without this, a finder that hid all its marks would pass the overlap check.
        EXPECT_GE(shown, 4) << at;
    }
    Display::SetWindowSize(before);
    Step(2);
}

// The village's columns lie where the visitor arrives, so they are read at once.
TEST_F(VisitTest, ADamagedVillageNeitherCrashesNorHangsTheGame) {
    Run("include screens/menu.steps");
    // The zip itself is sound, so it passes the upload and the unpacking, and the damage first
    // meets the code that reads columns and animals. The file names are those of columns at the
    // origin, close to the save point 3,40,3.
    const Bytes archive = Zip({{"data0_0.dat", ToBytes("not a column")},
                               {"data-1_0.dat", ToBytes("eyJjIjpbeyJ2IjpbWzEsMl1dfV19")},
                               {"data0_-1.dat", ToBytes("e30=")},
                               {"ActorInfos.txt", ToBytes("\x01\x02 broken;;;")}});
    ApiManager::Instance->postRequest(
        "http://village.localhost/api/savedata?userid=breaker&name=Rubble&platform=Android&country=&savepoint=3,40,3",
        HttpBody::Multipart({{"file", AsText(archive), "village.zip"}}), nullptr);
    Play(1);
    // Coming back to the menu shows that the game still answers to taps, which a running process
    // alone would not.
    Run(R"(tap @UIWellcome/Visit
           until text "Rubble"
           tap "Rubble"
           until world within 30
           until no object RealLoading
           wait 3
           expect running
           tap "Menu"
           until tappable @UIWellcome/Visit within 30)");
}

// Visitors start where the shared world's own flag stands, and not at the default world's.
TEST_F(VisitTest, AShareFromAnotherWorldSendsThatWorldsSavePoint) {
    // The flag is set by standing in a new world, away from where the default world has its own,
    // so the two save points differ and a mix-up would show.
    Run(R"(include village/enter.steps
           tap "Menu"
           until tappable @Mortarvale within 30
           tap @Mortarvale
           tap "New world"
           until tappable @WorldName within 20
           tap @WorldName
           type "Harbour"
           tap "Create"
           until world within 30
           until no object RealLoading
           stand 430,28,595
           tap @UIInGame/Profile
           tap "Name and picture"
           tap @VillageName
           type "Oakvale"
           key Return
           tap @Slot0
           tap "Take picture"
           until event take_screen_shoot
           tap @Sharing/Share
           until text "Your village has been shared")");
    // Read while the new world is still open, as the key depends on the current world. The pattern
    // also rules out an empty value, which would otherwise differ from the default world's and
    // pass.
    const std::string own = Settings::GetText(player_key::SavePoint());
    EXPECT_THAT(own, testing::MatchesRegex("-?[0-9]+,-?[0-9]+,-?[0-9]+"));
    // The second argument stands in if the default world has no save point stored.
    EXPECT_NE(own, Settings::GetText("key_save_point", "0,-1000000,0"));
    std::optional<PlayerVisit> shared;
    // The newest share comes first in the answer, so the front one is the village just sent.
    VisitDataWithCate::Instance().getData(
        0, 1, "someone", [&](const std::optional<ListVisiting>& answer) { shared = answer->data->front(); });
    Play(1);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->name, "Oakvale");
    EXPECT_EQ(shared->savepoint, own);
}

}  // namespace
