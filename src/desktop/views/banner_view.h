// A test ad at the top or the bottom of the screen.
#pragma once

#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fwd.h"

namespace desktop {

struct TestProduct;

struct BannerPlace {
    static constexpr Vec2 kStrip{320, 50};
    static constexpr Vec2 kRectangle{300, 250};

    Vec2 size = kStrip;  // in dp, each of which is dpi / 160 pixels
    bool atTop = false;
    Vec2 offset{0, 0};  // as shares of the screen: to the right of the middle, and away from the edge
    bool closable = false;

    bool operator==(const BannerPlace&) const = default;
};

class BannerView : public Component {
public:
    Action clicked;
    Action closed;  // by the player

    // It goes when its owner does.
    static BannerView& Open(Owner owner, const TestProduct& product, std::string_view network,
                            const BannerPlace& place);

    BannerView(Owner owner, Ref<ui::Element> card) : owner_(std::move(owner)), card_(std::move(card)) {}
    void Close();

private:
    void AfterFrame() override;

    const Owner owner_;
    const Ref<ui::Element> card_;
    ui::Canvas::EdgeCover cover_;  // a strip along an edge keeps the game's dialogs clear of it
};

}  // namespace desktop
