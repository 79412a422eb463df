#include <fmt/format.h>

#include "desktop/views/ad_parts.h"
#include "desktop/views/ad_screen.h"

namespace desktop {
namespace {

void AddCallToAction(ui::Parent parent, AdScreen& screen, const TestProduct& product, const theme::Look& look) {
    ui::Button(parent, "AdAction", {.text = product.callToAction, .look = look})
        .Size(360, 92)
        .OnClick(screen, [&screen] { Call(screen.clicked); })
        ->label->SetFontSize(36);
}

// Bright and bold, like a commercial.
void BuildPoster(Object& root, AdScreen& screen, const TestProduct& product) {
    AddBackdrop(root, product);
    auto picture = ui::Box(root, "Picture").Fill();
    AddShowpiece(picture, product, 440).Pin(ui::Center, 0, -16);

    auto pitch = ui::Box(root, "Pitch").Fill();
    auto column = ui::Column(pitch, {.gap = 16, .padding = {32, 0}});
    ui::Label(column, "Brand", kBrandStyle.Sized(88), product.name).Stretch().Height(112);
    ui::Label(column, "Slogan", kSloganStyle, product.slogan);
    AddRating(column, product, kSloganStyle.Sized(28));
    ui::Space(column, 16);
    AddCallToAction(column, screen, product, theme::Reward);

    screen.picture = picture;
    screen.pitch = pitch;
}

// Calm, like a page of a shop.
void BuildListing(Object& root, AdScreen& screen, const TestProduct& product, bool showsIcon) {
    ui::Wash(root, "Paper", Color::Hex(0xFFFFFF), Color::Hex(0xECEFF6));
    auto picture = ui::Box(root, "Picture").Fill();
    picture.GetObject().Add<ui::Mask>();
    AddBackdrop(picture, product);
    AddShowpiece(picture, product, 400).Pin(ui::Center, 0, -16);

    const ui::TextStyle ink = theme::Body.Colored(Color::Hex(0x263043));
    const ui::TextStyle faded = ink.Colored(Color::Hex(0x66718A));
    auto pitch = ui::Box(root, "Pitch").Fill();
    auto column = ui::Column(pitch, {.gap = 16, .padding = {48, 0}});
    if (showsIcon) ui::Icon(column, "Icon", product.Picture("_icon"), 120);
    ui::Label(column, "Brand", ink.Sized(56), product.name);
    ui::Label(column, "Description", ink.Sized(26), product.description);
    AddRating(column, product, faded);
    ui::Label(column, "Maker", faded.Sized(22), fmt::format("{}  ·  {}", product.maker, product.price));
    ui::Space(column, 8);
    AddCallToAction(column, screen, product, theme::Neutral);

    screen.picture = picture;
    screen.pitch = pitch;
}

void BuildFrame(Object& root, AdScreen& screen, std::string_view network, bool isRewarded) {
    AddTestMark(root, network, 26).At(ui::TopLeft, 24, 24);

    auto timer = AddPill(root, "Timer", 26).At(ui::TopRight, 24, 24);
    if (isRewarded) ui::Icon(timer, "Gift", "gift", 30);
    screen.countdown = ui::Label(timer, "Countdown", {.size = 26});

    screen.closeButton = ui::IconButton(root, "CloseAd", {.icon = "close", .look = theme::Danger})
                             .At(ui::TopRight, 24, 24)
                             .OnClick(&screen, &AdScreen::End);

    auto track = ui::Picture(root, "Track", "white").Along(ui::Bottom, 12).Tint(kBlack.WithAlpha(0.25f));
    screen.progress = ui::Picture(track, "Progress", "white").Fill().Tint(theme::Gold);
}

}  // namespace

AdScreen& AdScreen::Open(const TestProduct& product, std::string_view network, const Options& options) {
    Object& overlay = CreateOverlay("TestAd", Depth::Modal, [&](Object& root) {
        auto& screen = root.Add<AdScreen>(options);
        if (options.kind == Kind::Native) {
            BuildListing(root, screen, product, options.showsIcon);
        } else {
            BuildPoster(root, screen, product);
        }
        BuildFrame(root, screen, network, options.kind == Kind::Rewarded);
    });
    return *overlay.Get<AdScreen>();
}

}  // namespace desktop
