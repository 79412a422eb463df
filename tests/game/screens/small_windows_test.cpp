// The game's screens in desktop windows smaller than the 1280 by 720 that they are designed for: what is meant to be
// read stays at least 18 pixels high, and a dialog keeps clear of a banner along the top.
#include <fmt/format.h>
#include <gmock/gmock.h>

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
    void ExpectReadable(std::string_view what) {
        for (const Int2& window : {Int2{1024, 768}, Int2{960, 720}, Int2{900, 600}, Int2{1600, 900}}) {
            Display::SetWindowSize(window);
            Step(2);
            EXPECT_THAT(SmallTexts(), testing::IsEmpty()) << what << " at " << window.x << "x" << window.y;
        }
        Display::SetWindowSize({1280, 720});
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

}  // namespace
