/*
 * Builds the advertiser's page as a modal overlay and keeps count of the open ones. Open creates
 * the overlay, adds the page component to it, and runs the pause hooks if the app is to seem left.
 * Close undoes this in turn and then tells whoever set `closed`.
 */
#include "desktop/boards/advertiser_page.h"

#include <fmt/format.h>

#include "desktop/views/ad_parts.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

constexpr float kBarHeight = 96;

// Shared by all pages: Open raises it, and Close is the one place that lowers it, so a page has to
// go through Close for IsOpen to become false again.
int openPages = 0;

std::string AddressOf(const TestProduct& product) { return fmt::format("https://{}.example", product.id); }

void BuildBar(Object& root, AdvertiserPage& page, const TestProduct& product, std::string_view network) {
    auto bar = ui::Panel(root, "AddressBar").Along(ui::Top, kBarHeight);
    auto address = AddPill(bar, "Address", 24).At(ui::Left, 24);
    ui::Icon(address, "Lock", "padlock", 28);
    ui::Label(address, "Link", {.size = 24}, AddressOf(product));
    AddTestMark(bar, network, 22).Pin(ui::Center);
    ui::IconButton(bar, "ClosePage", {.icon = "close", .look = theme::Danger})
        .At(ui::Right, 16)
        .OnClick(&page, &AdvertiserPage::Close);
}

void BuildContent(Object& root, const TestProduct& product) {
    // Leaves free the strip at the top that BuildBar fills, which has the same height.
    auto body = ui::Box(root, "Body").Fill({0, 0, 0, kBarHeight});
    AddBackdrop(body, product);
    AddShowpiece(body, product, 360).At(ui::Left, 90);
    auto column = ui::Column(body, {.gap = 18}).At(ui::Right, 80).Width(640);
    ui::Label(column, "Brand", kBrandStyle.Sized(80), product.name).Stretch().Height(100);
    ui::Label(column, "Slogan", kSloganStyle, product.slogan);
    ui::Label(column, "Description", kSloganStyle.Sized(26), product.description).Stretch();
    AddRating(column, product, kSloganStyle.Sized(26));
    ui::Label(column, "Maker", kSloganStyle.Sized(22), fmt::format("{}  ·  {}", product.maker, product.price));
}

}  // namespace

// The caller can set `closed` on the returned page, which is valid until the page closes.
AdvertiserPage& AdvertiserPage::Open(const TestProduct& product, std::string_view network, bool leavesApp) {
    Object& overlay = CreateOverlay("AdvertiserPage", Depth::Modal, [&](Object& root) {
        auto& page = root.Add<AdvertiserPage>();
        page.HoldGame();
        page.leavesApp_ = leavesApp;
        BuildContent(root, product);
        BuildBar(root, page, product, network);
    });
    ++openPages;
    // Runs after the count is raised, so a hook that asks IsOpen gets true.
    if (leavesApp) Lifecycle::RunPauseHooks(true);
    return *overlay.Get<AdvertiserPage>();
}

bool AdvertiserPage::IsOpen() { return openPages > 0; }

void AdvertiserPage::Close() {
    // A page already destroyed stops here, so the count is not lowered twice for it.
    if (!object.IsAlive()) return;
    const bool returns = leavesApp_;
    // Moved out, like the flag above, because destroying the object takes the page's members with
    // it.
    std::function<void()> then = std::exchange(closed, nullptr);
    object.DestroyNow();
    --openPages;
    if (returns) Lifecycle::RunPauseHooks(false);
    // Comes last, so the callback finds the page gone and the game already resumed, and may open
    // another page.
    if (then) then();
}

}  // namespace desktop
