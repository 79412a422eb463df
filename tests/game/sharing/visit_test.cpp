#include <gmock/gmock.h>

#include "base/archive.h"
#include "engine/render/bitmap.h"
#include "game/sharing/profile/ui_profile.h"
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
    EXPECT_TRUE(stored.starts_with("\xFF\xD8\xFF"));
    const std::optional<Bitmap> picture = Bitmap::Decode(stored);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Int2(306));  // 85 % of half of 720
}

// The village's columns lie where the visitor arrives, so they are read at once.
TEST_F(VisitTest, ADamagedVillageNeitherCrashesNorHangsTheGame) {
    Run("include screens/menu.steps");
    const Bytes archive = Zip({{"data0_0.dat", ToBytes("not a column")},
                               {"data-1_0.dat", ToBytes("eyJjIjpbeyJ2IjpbWzEsMl1dfV19")},
                               {"data0_-1.dat", ToBytes("e30=")},
                               {"ActorInfos.txt", ToBytes("\x01\x02 broken;;;")}});
    ApiManager::Instance->postRequest(
        "http://village.localhost/api/savedata?userid=breaker&name=Rubble&platform=Android&country=&savepoint=3,40,3",
        HttpBody::Multipart({{"file", AsText(archive), "village.zip"}}), nullptr);
    Play(1);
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

}  // namespace
