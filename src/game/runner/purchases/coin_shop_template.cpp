// The coin shop's looks: the player's coins, then a card for each pack, the largest marked as the best value.

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {
namespace {

struct Pack {
    const char* offerId;
    const char* nameKey;
    int coins;  // of the picture
    bool best;
};

constexpr Pack kPacks[] = {
    {"runner_coins_pouch", "coin_pack_small", 1, false},
    {"runner_coins_chest", "coin_pack_medium", 2, false},
    {"runner_coins_vault", "coin_pack_large", 3, true},
};

constexpr float kNameWidth = 180;  // the card's row less the coins, the price and the gaps
constexpr float kNameSmallestScale = 0.66f;

void PackCard(ui::Parent column, const Pack& pack) {
    auto card =
        ui::Panel(column, pack.offerId, pack.best ? theme::SelectedTile : theme::Tile).Size(540, pack.best ? 176 : 150);
    auto& button = card->object.Add<PurchaseButton>();
    button.OfferID = pack.offerId;
    auto row = ui::Row(ui::Box(card, "Row").Fill({24, 12, 24, pack.best ? 38.f : 12.f}), {.gap = 16});
    auto pile = ui::Box(row, "Pile").Size(110, 110);
    if (pack.coins == 3) ui::Icon(pile, "Bag", "money_bag", 100).Pin(ui::Center, 0, 6);
    for (int coin = 0; coin < std::min(pack.coins, 2); ++coin) {
        const float x = pack.coins == 1 ? 0 : (coin == 0 ? -24 : 24);
        ui::Icon(pile, fmt::format("Coin{}", coin), "coin", pack.coins == 3 ? 48 : 72)
            .Pin(ui::Center, x, pack.coins == 3 ? -34 : coin * 10.f);
    }
    auto words = ui::Column(row, {.gap = 4, .align = ui::Left});
    words.Grow();
    // One line, in whatever room the coins and the price leave; a long name shrinks rather than breaks.
    auto name = KeyLabel(words, "Name", theme::Heading.Sized(28).Aligned(ui::Left), pack.nameKey).Width(kNameWidth);
    name->SetWraps(false);
    name->SetSmallestScale(kNameSmallestScale);
    auto amount = ui::Row(words, {.gap = 6});
    ui::Icon(amount, "Coin", "coin", 40);
    button.CoinAmount = ui::Label(amount, "Amount", theme::Heading.Sized(38), "");
    auto buy = ui::Button(row, "Buy", {.text = " "}).Size(170, 84);
    // The price has a width of its own, into which a long one is shrunk.
    button.PriceTag = ui::Built<ui::Text>(*buy->label).Width(146);
    buy.OnClick(&button, &PurchaseButton::Onclicked);
    if (pack.best) {
        auto badge = ui::Panel(card, "Best", {"ribbon"}).Size(200, 48).Pin(ui::Top, 0, -6).Turned(-3);
        KeyLabel(badge, "Text", theme::SmallOutlined.Sized(22), "coinshop_best");
    }
}

}  // namespace

Object& BuildCoinShop(Object& parent) {
    Object& root = parent.AddChild("CoinShop");
    root.SetActive(false);
    ui::Shade(ui::On(root));
    auto& shop = root.Add<CoinShop>();
    auto dialog = KeyDialog(ui::Box(root, "Content").Fill(), {.title = "coinshop_title"});
    dialog.close.OnClick(&shop, &CoinShop::Close);
    auto balance = ui::Row(ui::On(ui::Panel(dialog.body, "Balance", theme::Well)), {.gap = 10, .padding = {24, 8}});
    balance.Size(260, 72);
    ui::Icon(balance, "Coin", "coin", 48);
    shop.Coins = ui::Label(balance, "Coins", theme::Heading.Sized(36), "0");
    auto column = ui::Column(dialog.body, {.gap = 16});
    for (const Pack& pack : kPacks) PackCard(column, pack);
    return root;
}

}  // namespace runner
