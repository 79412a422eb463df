#include "game/screens/widgets/banner_clearance.h"

#include "engine/render/display.h"
#include "engine/ui/ui.h"

namespace {

constexpr Vec2 kBannerInDp{320, 50};

class BannerClearance : public ui::ElementComponent {
public:
    explicit BannerClearance(float sideRoom) : sideRoom_(sideRoom) {}

private:
    void AtStart() override { Fit(); }
    // The window may change its shape at any time.
    void EachFrame() override { Fit(); }

    void Fit() {
        const float pixelsPerUnit = element.RootCanvas()->ScaleFactor();
        const Vec2 banner = kBannerInDp * Display::Dpi() / 160.0f / pixelsPerUnit;
        const bool isCramped = Display::Width() / pixelsPerUnit - banner.x < 2 * sideRoom_;
        const float top = isCramped ? banner.y : 0;
        if (std::exchange(top_, top) != top) element.Fill({0, 0, 0, top});
    }

    float sideRoom_;
    float top_ = 0;
};

}  // namespace

ui::Built<ui::Element> ClearOfBanner(ui::Parent parent, float sideRoom) {
    auto box = ui::Box(parent, "Top").Fill();
    box->object.Add<BannerClearance>(sideRoom);
    return box;
}
