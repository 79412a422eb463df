/*
 * Keeps a box clear of the top banner. Every frame, Fit works out the banner's size in canvas
 * units, moves the box's top edge down if the sides are too narrow, and reports the strip that its
 * balances cover.
 */
#include "game/screens/widgets/banner_clearance.h"

#include "engine/render/display.h"
#include "engine/ui/ui.h"

namespace {

constexpr Vec2 kBannerInDp{320, 50};

class BannerClearance : public ui::ElementComponent {
public:
    BannerClearance(float sideRoom, StripRoom strip)
        : sideRoom_(sideRoom), strip_(strip), cover_(true, strip.leastFit) {}

private:
    void AtStart() override { Fit(); }
    // The window may change its shape at any time.
    void EachFrame() override { Fit(); }
    void AtDisable() override { cover_.Set(0, 0); }
    // A screen that something still holds outlives the game that showed it.
    void AtDestruction() override { cover_.Set(0, 0); }

    void Fit() {
        const float pixelsPerUnit = element.RootCanvas()->ScaleFactor();
        // A dp is 1/160 inch. At 320 dpi and a scale of 2, the banner is 320 by 50 units.
        const Vec2 banner = kBannerInDp * Display::Dpi() / 160.0f / pixelsPerUnit;
        // On a canvas 640 wide that banner leaves 320, so a sideRoom of 200 makes it cramped.
        const bool isCramped = Display::Width() / pixelsPerUnit - banner.x < 2 * sideRoom_;
        const float top = isCramped ? banner.y : 0;
        if (std::exchange(top_, top) != top) element.Fill({0, 0, 0, top});
        const float strip = isCramped ? strip_.underBanner : strip_.besideBanner;
        // The cover is in pixels.
        cover_.Set(strip > 0 ? (top + strip) * pixelsPerUnit : 0, 0);
    }

    float sideRoom_;
    StripRoom strip_;
    float top_ = 0;
    ui::Canvas::EdgeCover cover_;
};

}  // namespace

ui::Built<ui::Element> ClearOfBanner(ui::Parent parent, float sideRoom, StripRoom strip) {
    auto box = ui::Box(parent, "Top").Fill();
    box->object.Add<BannerClearance>(sideRoom, strip);
    return box;
}
