// The game's screens in desktop windows smaller than the 1280 by 720 that they are designed for: what is meant to be
// read stays at least 18 pixels high.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <span>

#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text.h"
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

}  // namespace
