#include "desktop/views/banner_view.h"

#include "desktop/views/ad_parts.h"
#include "desktop/views/overlay.h"
#include "engine/render/display.h"

namespace desktop {
namespace {

// A banner is laid out at twice its size in dp, and then scaled to the screen's density.
constexpr float kUnitsPerDp = 2;
constexpr float kDpPerInch = 160;

void BuildStrip(Object& card, const TestProduct& product, std::string_view network) {
    ui::Icon(card, "Glow", "glow", 200).Pin(ui::Left, 60).Tint(kWhite.WithAlpha(0.7f));
    ui::Icon(card, "Product", product.Picture(), 92).Pin(ui::Left, 60);
    ui::Label(card, "Brand", kBrandStyle.Sized(38).Aligned(ui::Left), product.name).Fill({120, 44, 224, 4});
    ui::Label(card, "Slogan", kSloganStyle.Sized(23).Aligned(ui::Left), product.slogan).Fill({120, 8, 208, 56});
    AddTestMark(card, network, 18).At(ui::TopRight, 12, 6);
    auto action = ui::Picture(card, "Action", theme::Reward.sprite).Size(188, 56).At(ui::BottomRight, 12, 5);
    ui::Label(action, "Text", theme::Outlined.Sized(23), product.callToAction).Fill({8, 6, 8, 0});
}

void BuildRectangle(Object& card, const TestProduct& product, std::string_view network) {
    AddShowpiece(card, product, 232).Pin(ui::Top, 0, -152);
    ui::Label(card, "Brand", kBrandStyle.Sized(62), product.name).Along(ui::Bottom, 80, {16, 152, 16, 0});
    ui::Label(card, "Slogan", kSloganStyle.Sized(28), product.slogan).Along(ui::Bottom, 40, {16, 112, 16, 0});
    auto action = ui::Picture(card, "Action", theme::Reward.sprite).Size(288, 72).At(ui::Bottom, 0, 24);
    ui::Label(action, "Text", theme::Outlined.Sized(30), product.callToAction).Fill({8, 6, 8, 0});
    AddTestMark(card, network).At(ui::TopLeft, 12, 12);
}

void Build(Object& root, Owner owner, const TestProduct& product, std::string_view network, const BannerPlace& place) {
    auto card = ui::Box(root, "Banner").Size(place.size.x * kUnitsPerDp, place.size.y * kUnitsPerDp);
    card->SetAnchor({0.5f + place.offset.x, place.atTop ? 1 - place.offset.y : place.offset.y});
    card->SetPivot(place.atTop ? ui::Top : ui::Bottom);
    card->SetOffset({0, 0});
    auto& view = root.Add<BannerView>(std::move(owner), *card);

    auto face = ui::Box(card, "AdAction").Fill();
    face.GetObject().Add<ui::Mask>();
    AddBackdrop(face, product);
    (place.size.y > BannerPlace::kStrip.y ? BuildRectangle : BuildStrip)(face, product, network);
    face.GetObject().Add<ui::PointerEvents>().clicked.Add(view, [&view](ui::PointerEvent&) { Call(view.clicked); });

    if (!place.closable) return;
    // Beside the panel, where it covers no more of the game than the panel does.
    ui::IconButton(card, "CloseAd", {.icon = "close", .look = theme::Danger})
        .Size(64)
        .Pin(ui::Left, -44, 0)
        .OnClick(view, [&view] { Call(view.closed); });
}

}  // namespace

BannerView& BannerView::Open(Owner owner, const TestProduct& product, std::string_view network,
                             const BannerPlace& place) {
    Object& overlay =
        CreateOverlay("TestBanner", Depth::Banner, [&](Object& root) { Build(root, owner, product, network, place); });
    return *overlay.Get<BannerView>();
}

void BannerView::Close() { object.DestroyNow(); }

void BannerView::AfterFrame() {
    if (!owner_.IsAlive()) return Close();
    const float pixelsPerUnit = Display::Dpi() / kDpPerInch / kUnitsPerDp;
    const float scale = pixelsPerUnit / card_->RootCanvas()->ScaleFactor();
    if (card_->object.LocalScale().x != scale) card_->object.SetLocalScale(scale);

    const Rect place = card_->ScreenRect();
    const float height = static_cast<float>(Display::Height());
    const bool atTop = place.Max().y >= height - 1, atBottom = place.min.y <= 1;
    cover_.Set(atTop ? height - place.min.y : 0, atBottom ? place.Max().y : 0);
}

}  // namespace desktop
