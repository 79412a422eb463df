#include <fmt/format.h>

#include "game/village/map/map_touch.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "game/village/map/ui_minimap.h"
#include "village_test.h"

namespace {

class MapTouchTest : public VillageTest {
protected:
    void SetUp() override {
        VillageTest::SetUp();
        Run("tap @Errands/Map");
    }

    static MapTouch& Touch() { return *UIMinimap::Instance->mapTouch; }
};

TEST_F(MapTouchTest, AJerkPansNoFurtherThanTwentyPixels) {
    const Vec3 before = Touch().mapCamera->object.Position();
    Run(R"(press 600,400
           move 700,400 0
           release
           wait 0.1)");
    EXPECT_NEAR(Touch().mapCamera->object.Position().x, before.x - 20 * Touch().speed.x, 0.01);
}

TEST_F(MapTouchTest, ZoomingStaysWithinItsLimitsAndDropsNoMarker) {
    Run("wheel 640,300 -10\nwait 1");
    EXPECT_EQ(Touch().mapCamera->orthographicSize, MapTouch::maxDist);
    Run("wheel 640,300 10\nwait 1");
    EXPECT_EQ(Touch().mapCamera->orthographicSize, MapTouch::minDist);
    Run(R"(expect no text "GO!")");
}

TEST_F(MapTouchTest, WithoutTheFareNobodyTravels) {
    Run(R"(own gold 99
           tap 800,300
           tap "GO! 100"
           expect balance gold 99
           expect object UIMinimap)");
}

// A spot by either side of the screen, or just below the banner at its top, keeps the whole card, close button and
// all, on the screen and clear of the banner, with the pin on the spot.
TEST_F(MapTouchTest, TheTravelCardStaysOnTheScreenBesideItsSides) {
    const float belowBanner = Display::Height() - ui::Canvas::CoveredEdges().top - 20;
    for (const Vec2& spot : {Vec2(6, 300), Vec2(Display::Width() - 6, 300), Vec2(200, belowBanner)}) {
        Run(fmt::format("tap {},{}\nwait 0.2", spot.x, spot.y));
        const std::string at = fmt::format("{},{}", spot.x, spot.y);
        Object& marker = Touch().hintUI->object;
        ASSERT_TRUE(marker.IsActive()) << at;
        const float top = Display::Height() - ui::Canvas::CoveredEdges().top;
        for (const char* part : {"Go", "Dismiss"}) {
            const Rect box = ui::Element::Of(*marker.FindDescendant(part)).ScreenRect();
            EXPECT_GE(box.min.x, 0) << at << " " << part;
            EXPECT_LE(box.Max().x, Display::Width()) << at << " " << part;
            EXPECT_GE(box.min.y, 0) << at << " " << part;
            EXPECT_LE(box.Max().y, top) << at << " " << part;
        }
        const Rect pin = ui::Element::Of(*marker.FindChild("Pin")).ScreenRect();
        EXPECT_NEAR(pin.Center().x, spot.x, 6) << at;  // over the middle of the block tapped
        Run("tap @Dismiss\nwait 0.2");
    }
}

// The city's first street lies east of the village square: a 4:3 screen, narrower than the one that the map is drawn
// for, opens it with the city in view all the same.
TEST_F(VillageTest, TheMapsFirstViewReachesTheCityOnA43Screen) {
    constexpr Vec3 kCitysFirstStreet{513, 28, 606};
    Display::SetWindowSize({1024, 768});
    Run(R"(stand 442,28,606
           wait 0.5
           tap @Errands/Map
           wait 0.5)");
    const Vec3 seen = UIMinimap::Instance->mapTouch->mapCamera->WorldToScreen(kCitysFirstStreet);
    EXPECT_TRUE(Rect({0, 0}, Vec2(Display::Size())).Contains(Vec2(seen))) << seen.x << "," << seen.y;
}

}  // namespace
