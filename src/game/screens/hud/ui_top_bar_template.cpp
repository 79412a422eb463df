/*
 * Lays out the strip, with the profile card on the left and the two balances on the right, and
 * gives UITopBar the references it fills and listens to.
 */
#include "engine/ui/ui.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/widgets/item_display.h"

namespace {

void AddPortrait(UITopBar& bar) {
    // The HUD's close button ends at 16 + 112 = 128, so the card starts at 140. It ends at 368,
    // just within kBannerSideRoom.
    auto card = ui::Panel(bar, "Profile", theme::Glass).At(ui::TopLeft, 140, 12).Size(228, 64);
    bar.portrait = card;
    ui::Icon(card, "Face", "sprites/screens/face", 64).At(ui::Left, -2);
    bar.nameText = ui::Label(card, "Name", theme::SmallOutlined.Aligned(ui::Left)).Along(ui::Top, 26, {70, 0, 12, 4});
    // Tags typed into a name are shown as plain text, not read as styling.
    bar.nameText->SetReadsTags(false);
    bar.expProgress = ui::Bar(card, "Exp", {.overWorld = true}).Along(ui::Bottom, 26, {68, 7, 14, 0});
    bar.levelText = bar.expProgress->label;
}

}  // namespace

UITopBar& UITopBar::AddTo(Object& parent) {
    auto& bar = ui::Box(parent, "TopBar").Along(ui::Top, kHeight)->object.Add<UITopBar>();
    AddPortrait(bar);

    // From the right edge, 16 + 168 + 4 + 176 = 364, also within the 370 of kBannerSideRoom. Raise
    // that constant if either side widens.
    auto purse = ui::Row(bar, {.gap = 4}).Named("Purse").At(ui::TopRight, 16, 14);
    bar.addCoinButton = BalanceCounter(purse, RES_type::GOLD, /*plus=*/true).Width(176)->plus;
    bar.addGemButton = BalanceCounter(purse, RES_type::CRYSTAL, /*plus=*/true).Width(168)->plus;

    auto freeGems = ui::IconButton(bar, "FreeGems", {.icon = "gem", .text = "Free", .look = theme::Neutral});
    freeGems.At(ui::TopRight, 26, kHeight);
    // In its own corner, clear of the camera button beside it.
    ui::Icon(freeGems, "Ad", "ad", 28).Pin(ui::TopRight, -16, -16);
    bar.freeGemButton = freeGems;
    return bar;
}
