// The game's screens in desktop windows smaller than the 1280 by 720 that they are designed for: what is meant to be
// read stays at least 18 pixels high, and nothing crowds the edges or the balances.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text.h"
#include "game/ads_ingame/audio/audiomob_ad.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/startup/pages/screen_manager.h"
#include "game/startup/promotion/other_games.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/buildings/building_state_display.h"
#include "support/game_test.h"

namespace {

constexpr float kLeastReadablePixels = 18;
// Rounding in the letters' fitting.
constexpr float kTolerance = 0.3f;

// The texts that the game shows over the screen at less than 18 pixels, with their sizes. Print designed smaller than
// that, such as a badge's count, is left out.
std::vector<std::string> SmallTexts() {
    std::vector<std::string> small;
    for (ui::Canvas* canvas : ui::Canvas::Showing()) {
        if (canvas->GetCamera()) continue;
        for (const Ref<ui::Text>& text : canvas->object.GetAllInChildren<ui::Text>()) {
            const ui::Element& element = text->element;
            if (!text->IsEnabled() || text->PlainText().empty() || text->Alpha() == 0 || element.Height() <= 0)
                continue;
            if (text->FontSize() < kLeastReadablePixels) continue;
            const Rect place = element.ScreenRect();
            if (place.IsEmpty() || Rect{{0, 0}, Display::Size()}.Intersection(place).IsEmpty()) continue;
            const float pixels = text->FittedFontSize() * place.size.y / element.Height();
            if (pixels < kLeastReadablePixels - kTolerance) {
                small.push_back(fmt::format("{} \"{}\" {:.1f} px", text->object.Path(), text->PlainText(), pixels));
            }
        }
    }
    return small;
}

class SmallWindowTest : public GameTest {
protected:
    static constexpr std::array kLandscapeWindows{Int2{1024, 768}, Int2{960, 720}, Int2{900, 600}, Int2{1600, 900}};
    // The runner's window turned on end on a desktop 720 high, and on one 900 high; and its bars in a window of 720
    // that cannot turn.
    static constexpr std::array kUprightWindows{Int2{496, 662}, Int2{621, 828}, Int2{540, 720}};

    void ExpectReadable(std::string_view what, std::span<const Int2> windows = kLandscapeWindows) {
        const Int2 before = Display::WindowSize();
        for (const Int2& window : windows) {
            Display::SetWindowSize(window);
            Step(2);
            EXPECT_THAT(SmallTexts(), testing::IsEmpty()) << what << " at " << window.x << "x" << window.y;
        }
        Display::SetWindowSize(before);
        Step(2);
    }
};

TEST_F(SmallWindowTest, TheMenuTheDailyGiftAndTheWorldsHudStayReadable) {
    Run(R"(standin consent accept
           standin ads nofill
           set FirstEnter 2
           set FirstGift 0
           launch
           until object UIDailyGift within 30
           wait 1)");
    ExpectReadable("daily gift");
    Run(R"(tap @UIDailyGift/Claim
           tap "Tap to claim"
           until no object UIDailyGift
           wait 1)");
    ExpectReadable("menu");
    Run(R"(tap @Mortarvale
           until world within 30
           until no object RealLoading
           wait 1)");
    ExpectReadable("world");
}

TEST_F(SmallWindowTest, TheRunnersScreensStayReadableInALowWindow) {
    Run(R"(standin ads nofill
           include runner/enter.steps
           wait 1)");
    ExpectReadable("home", kUprightWindows);
    Run(R"(tap "Play"
           until hero waiting within 10)");
    ExpectReadable("tutorial", kUprightWindows);
    Run(R"(tap 360,500
           runner 2
           until hero waiting within 10
           tap 360,500
           runner 4
           until hero waiting within 10
           tap 360,500
           until hero waiting within 3
           tap 360,500
           wait 0.3
           tap 360,500
           runner 12 60
           until tappable "Free gift!" within 10)");
    ExpectReadable("score card", kUprightWindows);
    Run(R"(tap "Free gift!"
           until tappable "OK" within 5)");
    ExpectReadable("gift", kUprightWindows);
    Run(R"(tap "OK"
           until tappable "Home" within 5
           tap "Home"
           until tappable "Play" within 10
           tap @Options
           wait 1)");
    ExpectReadable("options", kUprightWindows);
    Run(R"(tap @Dialog/Close
           until tappable "Play" within 10
           tap @Coins/Plus
           wait 1)");
    ExpectReadable("coin shop", kUprightWindows);
    Run(R"(tap @Dialog/Close
           until tappable "Play" within 10
           tap @Characters
           wait 1.5)");
    ExpectReadable("runners", kUprightWindows);
}

// Where the menu's and the world's screens keep their room: in windows of 16:9, 20:9 and 4:3.
class RoomTest : public GameTest {
protected:
    static constexpr std::array kWindows{Int2{1280, 720}, Int2{1600, 720}, Int2{1024, 768}, Int2{960, 720}};

    static Rect Union(const Rect& a, const Rect& b) {
        if (a.IsEmpty()) return b;
        if (b.IsEmpty()) return a;
        const Vec2 low = glm::min(a.min, b.min), high = glm::max(a.Max(), b.Max());
        return {low, high - low};
    }

    // The rectangle of an active object, as the screen shows it, with its children's or, with `textsOnly`, with the
    // lines of the texts that it holds: a card's rays and a badge's glow may spill over, but a caption must not.
    static Rect Extent(const Object& object, bool textsOnly = false) {
        Rect all = object.Get<ui::Element>() ? object.Get<ui::Element>()->ScreenRect() : Rect{};
        for (const Ref<ui::Element>& part : object.GetAllInChildren<ui::Element>()) {
            const Ref<ui::Text> text = part->object.Get<ui::Text>();
            if (text && text->IsEnabled() && !text->PlainText().empty()) {
                // The lines as they are drawn, which may be narrower than the label's room.
                const Rect lines = text->TextRect();
                const Vec2 low = part->LocalToScreen(lines.min), high = part->LocalToScreen(lines.Max());
                all = Union(all, {glm::min(low, high), glm::abs(high - low)});
            } else if (!textsOnly) {
                all = Union(all, part->ScreenRect());
            }
        }
        return all;
    }

    // Names one below the other, from the screen that shows, such as {"Top", "Purse"}.
    template <class Screen>
    static Rect ExtentIn(std::initializer_list<std::string_view> names) {
        const Ref<Screen> screen = Scene::FindComponent<Screen>();
        Ref<Object> found = screen ? Ref<Object>(&screen->object) : nullptr;
        for (std::string_view name : names) found = found ? found->FindDescendant(name) : nullptr;
        EXPECT_TRUE(found) << *std::rbegin(names);
        return found ? Extent(*found, /*textsOnly=*/true) : Rect{};
    }

    static Rect DialogExtent() {
        const Ref<Object> dialog = Scene::Find("Dialog");
        EXPECT_TRUE(dialog) << "no dialog shows";
        return dialog ? Extent(*dialog) : Rect{};
    }

    static std::string Show(const Rect& rect) {
        return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.Max().x, rect.Max().y);
    }

    // Runs the check in each window, after the screen has had a few frames to fit itself.
    void InEachWindow(const std::function<void(const std::string&)>& check) {
        const Int2 before = Display::WindowSize();
        for (const Int2& window : kWindows) {
            Display::SetWindowSize(window);
            Step(3);
            check(fmt::format("{}x{}", window.x, window.y));
        }
        Display::SetWindowSize(before);
        Step(2);
    }

    // The dialog that shows, with its ribbon and close button, leaves the balances of the strip at the top uncovered.
    template <class Screen>
    void ExpectPurseClear(std::initializer_list<std::string_view> purse, std::string_view what) {
        InEachWindow([&](const std::string& window) {
            const Rect dialog = DialogExtent(), balances = ExtentIn<Screen>(purse);
            EXPECT_TRUE(dialog.Intersection(balances).IsEmpty())
                << what << " at " << window << ": the dialog " << Show(dialog) << " covers the balances "
                << Show(balances);
        });
    }
};

// 24 pixels, the gap that the kit leaves between cards, reads as touching between a side button and a card.
TEST_F(RoomTest, TheMenusSideButtonsKeepClearOfTheEdgesAndTheCards) {
    constexpr float kFromEdges = 24, kFromBottom = 16, kFromCards = 36;
    Run(R"(include screens/menu.steps
           wait 1)");
    InEachWindow([&](const std::string& window) {
        const Rect cards = ExtentIn<UIWellcome>({"Games"}), nativeAd = ExtentIn<UIWellcome>({"NativeAd"});
        for (const char* side : {"Rewards", "Offers"}) {
            Rect column = ExtentIn<UIWellcome>({side});
            const bool isLeft = column.Center().x < Display::Width() / 2.0f;
            // The promotion tile stands over the offers, and under the native ad.
            for (const Ref<WrapperBtOtherGame>& tile : Scene::FindComponents<WrapperBtOtherGame>()) {
                if (isLeft) continue;
                const Rect place = Extent(tile->object, /*textsOnly=*/true);
                EXPECT_TRUE(place.Intersection(nativeAd).IsEmpty())
                    << "the promotion tile " << Show(place) << " meets the native ad " << Show(nativeAd) << " at "
                    << window;
                column = Union(column, place);
            }
            const float edge = isLeft ? column.min.x : Display::Width() - column.Max().x;
            const float toCards = isLeft ? cards.min.x - column.Max().x : column.min.x - cards.Max().x;
            EXPECT_GE(edge, kFromEdges) << side << " at " << window << ": " << Show(column);
            EXPECT_GE(column.min.y, kFromBottom) << side << " at " << window << ": " << Show(column);
            EXPECT_GE(toCards, kFromCards)
                << side << " at " << window << ": " << Show(column) << ", cards " << Show(cards);
        }
    });
}

TEST_F(RoomTest, TheMenusPopupsLeaveTheBalancesUncovered) {
    Run(R"(include screens/menu.steps
           wait 1
           tap @Settings
           wait 1)");
    ExpectPurseClear<UIWellcome>({"Top", "Purse"}, "the settings");
    Run(R"(key Escape
           wait 1
           tap "Daily"
           wait 1)");
    ExpectPurseClear<UIWellcome>({"Top", "Purse"}, "the calendar");
}

// Beside the banner as under it: the world's strip has the balances at its right end, where a wide dialog's close
// button reaches.
TEST_F(RoomTest, TheWorldsPopupsLeaveTheBalancesUncovered) {
    Run(R"(include screens/first_launch.steps)");
    const std::pair<std::string_view, std::string_view> popups[] = {
        {"tap @Errands/Quests", "the quests"},
        {"tap @ToolBar/Bag", "the bag"},
        {"tap @Errands/Shop", "the shop"},
        {"tap @UIInGame/Profile", "my village"},
        {"tap @UIInGame/Profile\ntap \"Name and picture\"", "my village's name and picture"},
        {"tap @Offers/Vip", "the VIP offer"},
    };
    for (const auto& [open, what] : popups) {
        Run(fmt::format("{}\nwait 1", open));
        ExpectPurseClear<UIInGame>({"TopBar", "Purse"}, what);
        Run(R"(key Escape
               wait 1)");
    }
}

// Audiomob lays its banner out as the world's anchor lies in its parent. Where the ad banner pushes the top strip down,
// as on 4:3 screens, the audio ad's banner goes down with it, under the city quest and clear of the buttons.
TEST_F(RoomTest, TheAudioAdsBannerKeepsClearOfTheCityQuestAndTheButtons) {
    Run(R"(remote clear
           set count_full_4_point 1
           set cf_list_adaudio "1"
           include village/enter.steps
           until no object TestAd within 20
           tap "Map"
           tap @UIMinimap/Back
           until object AudiomobBanner within 5)");
    const Ref<AudiomobAd> audiomob = Scene::FindComponent<AudiomobAd>();
    ASSERT_TRUE(audiomob);
    InEachWindow([&](const std::string& window) {
        audiomob->updatePos(ScreenManager::Instance().canvas, UIInGame::Instance->PosAdAu);
        Step(2);
        const Rect banner = audiomob->mediumRectangleBanner->ScreenRect();
        ASSERT_FALSE(banner.IsEmpty()) << window;
        for (const char* neighbour : {"CityQuest", "Errands", "Close", "Profile", "Offers"}) {
            const Rect other = ExtentIn<UIInGame>({neighbour});
            EXPECT_TRUE(banner.Intersection(other).IsEmpty()) << "at " << window << ": the audio ad " << Show(banner)
                                                              << " covers " << neighbour << " " << Show(other);
        }
    });
}

// The banner comes back whenever the site's panel blinks out of view, and has been seen over it. The panel keeps below
// the banner's band, and off the buttons round it.
TEST_F(RoomTest, TheSitesPanelKeepsClearOfTheBannersBandAndTheButtons) {
    Run(R"(include village/well_site.steps
           wait 1)");
    InEachWindow([&](const std::string& window) {
        const Rect panel = ExtentIn<UIInGame>({"BuildingState"});
        const Vec2 banner = Vec2(320, 50) * Display::Dpi() / 160.0f;
        // The screen counts up from its bottom.
        const Rect band{{(Display::Width() - banner.x) / 2, Display::Height() - banner.y}, banner};
        EXPECT_TRUE(panel.Intersection(band).IsEmpty())
            << "at " << window << ": the panel " << Show(panel) << " lies in the banner's band " << Show(band);
        for (const char* neighbour : {"Close", "Profile", "Purse", "CityQuest", "Offers", "Camera", "Build"}) {
            const Rect other = ExtentIn<UIInGame>({neighbour});
            EXPECT_TRUE(panel.Intersection(other).IsEmpty())
                << "at " << window << ": the panel " << Show(panel) << " covers " << neighbour << " " << Show(other);
        }
    });
}

// In the third person the camera keeps still while the player builds, and a roof cell may come to lie under the site's
// panel, where a tap meant for it would finish the site for gold. The panel makes way while it would hide the cell, and
// comes back, not at once, when the cell leaves.
TEST_F(RoomTest, TheSitesPanelMakesWayForTheCellToBuildNext) {
    Run(R"(include village/well_site.steps
           wait 1)");
    BuildingInstance& site = *BuildingManager::Instance->NearBuilding();
    const Ref<BuildingStateDisplay> display = UIInGame::Instance->buildingState;
    const auto panel = [&] { return display->object.Get<ui::Element>()->ScreenRect(); };
    const auto cellOnScreen = [](Vector3i cell) {
        Vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = Vec3(cell) + Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            const Vec2 seen(Camera::Main()->WorldToScreen(point));
            low = glm::min(low, seen), high = glm::max(high, seen);
        }
        return Rect{low, high - low};
    };
    const Int2 before = Display::WindowSize();
    for (const Int2& window : {Int2{1280, 720}, Int2{1920, 864}, Int2{1024, 768}}) {
        const std::string at = fmt::format("at {}x{}", window.x, window.y);
        Display::SetWindowSize(window);
        Run("wait 1.2");
        ASSERT_FALSE(display->IsAside()) << at;
        const Rect home = panel();

        // A cell some way off, right behind the middle of the panel.
        const Ray sight = Camera::Main()->ScreenRay(home.Center());
        const Vector3i roof = Vector3i(glm::floor(sight.PointAt(12)));
        site.BuildingCubes.insert(site.BuildingCubes.begin(), roof);
        Step(3);
        EXPECT_TRUE(display->IsAside()) << at;
        const Rect cell = cellOnScreen(roof), aside = panel();
        EXPECT_TRUE(aside.Intersection(cell).IsEmpty())
            << at << ": the panel " << Show(aside) << " covers the cell " << Show(cell);
        const Vec2 banner = Vec2(320, 50) * Display::Dpi() / 160.0f;
        const Rect band{{(Display::Width() - banner.x) / 2, Display::Height() - banner.y}, banner};
        EXPECT_TRUE(aside.Intersection(band).IsEmpty()) << at << ": the panel lies in the banner's band";
        for (const char* neighbour : {"ToolBar", "Joystick", "Jump", "Run", "Fly", "Ride", "Build", "Errands"}) {
            const Rect other = ExtentIn<UIInGame>({neighbour});
            EXPECT_TRUE(aside.Intersection(other).IsEmpty())
                << at << ": the panel " << Show(aside) << " covers " << neighbour << " " << Show(other);
        }

        // The cell is built: the panel holds its place a moment, and then goes home.
        site.BuildingCubes.erase(site.BuildingCubes.begin());
        Run("wait 0.3");
        EXPECT_TRUE(display->IsAside()) << at << ": the panel went back at once";
        Run("wait 1");
        EXPECT_FALSE(display->IsAside()) << at;
        EXPECT_EQ(Show(panel()), Show(home)) << at;

        // The next cell comes under it again right after it came back, as the next cell of a roof row can: it makes
        // way at once, since a tap meant for that cell must not land on Finish. The camera has moved on meanwhile.
        const Vector3i next = Vector3i(glm::floor(Camera::Main()->ScreenRay(home.Center()).PointAt(12)));
        site.BuildingCubes.insert(site.BuildingCubes.begin(), next);
        Step(3);
        EXPECT_TRUE(display->IsAside()) << at << ": the panel stayed over the cell after it came back";
        site.BuildingCubes.erase(site.BuildingCubes.begin());
        Run("wait 1.3");
    }
    Display::SetWindowSize(before);
    Step(2);
}

}  // namespace
