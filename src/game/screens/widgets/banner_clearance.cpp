#include "game/screens/widgets/banner_clearance.h"

#include "engine/render/display.h"
#include "engine/ui/ui.h"

namespace {

constexpr Vec2 kBannerInDp{320, 50};

class BannerClearance : public ui::ElementComponent {
public:
    BannerClearance(float sideRoom, float stripHeight) : sideRoom_(sideRoom), stripHeight_(stripHeight) {}

private:
    void AtStart() override { Fit(); }
    // The window may change its shape at any time.
    void EachFrame() override { Fit(); }
    void AtDisable() override { cover_.Set(0, 0); }

    void Fit() {
        const float pixelsPerUnit = element.RootCanvas()->ScaleFactor();
        const Vec2 banner = kBannerInDp * Display::Dpi() / 160.0f / pixelsPerUnit;
        const bool isCramped = Display::Width() / pixelsPerUnit - banner.x < 2 * sideRoom_;
        const float top = isCramped ? banner.y : 0;
        if (std::exchange(top_, top) != top) element.Fill({0, 0, 0, top});
        cover_.Set(stripHeight_ > 0 ? (top + stripHeight_) * pixelsPerUnit : 0, 0);
    }

    float sideRoom_;
    float stripHeight_;
    float top_ = 0;
    ui::Canvas::EdgeCover cover_;
};

}  // namespace

ui::Built<ui::Element> ClearOfBanner(ui::Parent parent, float sideRoom, float stripHeight) {
    auto box = ui::Box(parent, "Top").Fill();
    box->object.Add<BannerClearance>(sideRoom, stripHeight);
    return box;
}
