/*
 * Tests the coin shop without a real store, by calling the buttons' own methods and handing them
 * the outcome of a purchase. The fixture builds the shop and shows it for a frame, after which
 * each button is found by its offer id. The tests then follow an offer from its label to the saved
 * coins, and measure whether names and prices fit their boxes.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerPurchaseTest : public GameTest {
protected:
    Object& root = Object::CreateRoot("Shop");
    Object& shop = BuildCoinShop(root);

    RunnerPurchaseTest() {
        ui::MakeCanvas(root, {.size = ui::Canvas::kPortrait});
        shop.SetActive(true);
        Step();
    }
    // Buttons are named after their offers in the shop's tree. The result is dereferenced
    // unchecked, so the id must be one the shop contains.
    PurchaseButton& Button(std::string_view offerId) { return *shop.FindDescendant(offerId)->Get<PurchaseButton>(); }
};

TEST_F(RunnerPurchaseTest, APackShowsItsCoinsAndAnUnknownOneIsNotForSale) {
    EXPECT_EQ(Button("runner_coins_chest").CoinAmount->GetText(), "1500");
    PurchaseButton& unknown = Button("runner_coins_pouch");
    unknown.OfferID = "nothing";
    // A new OfferID has no effect on the labels until InitValues looks the offer up again.
    unknown.InitValues();
    EXPECT_EQ(unknown.PriceTag->GetText(), "N/A");
    EXPECT_EQ(unknown.CoinAmount->GetText(), "");
    // No expectation follows: with no offer behind the button, the click only has to return.
    unknown.Onclicked();
}

TEST_F(RunnerPurchaseTest, OnlyABoughtPackGrantsItsCoinsAndClosesTheShop) {
    PurchaseButton& vault = Button("runner_coins_vault");
    const Offer* offer = OfferManager::GetOfferById("runner_coins_vault");
    // A failed purchase gets the same offer as the successful one below, so the flag alone must
    // hold back the coins and keep the shop open.
    vault.OnPurchaseComplete(false, offer);
    EXPECT_EQ(ZentavoSaveManager::GameSaveContainer().CurrencyAmount, 0);
    EXPECT_TRUE(shop.IsActive());
    vault.OnPurchaseComplete(true, offer);
    EXPECT_EQ(ZentavoSaveManager::GameSaveContainer().CurrencyAmount, 4000);
    EXPECT_FLOAT_EQ(ZentavoSaveManager::GameSaveContainer().PlayerValue, 5.99f);
    EXPECT_FALSE(shop.IsActive());
}

TEST_F(RunnerPurchaseTest, EachPackNameKeepsToOneLineInsideItsBox) {
    LocalizationManager::Instance().LoadLocalizationFile(*Resources::Text("localization_en"));
    for (const char* pack : {"runner_coins_pouch", "runner_coins_chest", "runner_coins_vault"}) {
        SCOPED_TRACE(pack);
        Object& label = *shop.FindDescendant(pack)->FindDescendant("Name");
        // The name is translated and laid out by hand, so that the measurements below are of the
        // final text and not of a placeholder.
        label.Get<TextLocalizer>()->LocalizeText();
        ui::Text& name = *label.Get<ui::Text>();
        ASSERT_THAT(name.GetText(), testing::HasSubstr("coins"));
        ui::UpdateLayouts();
        const Rect drawn = name.TextRect();
        EXPECT_LE(drawn.size.x, ui::Element::Of(name.object).Width() + 0.5f);
        // A second line would take the height past one and a half times the font size.
        EXPECT_LT(drawn.size.y, 1.5f * name.FittedFontSize());
        EXPECT_GE(name.FittedFontSize(), 18);
    }
}

TEST_F(RunnerPurchaseTest, ALongPriceIsShrunkOnceToItsWidth) {
    ui::Text& price = *Button("runner_coins_pouch").PriceTag;
    price.SetText("EUR 1.234.567,89 incl. tax");
    FitPrice(price);
    const float scale = price.object.LocalScale().x;
    EXPECT_LT(scale, 1);
    price.SetText("EUR 123.456.789.012.345,89 incl. tax");
    FitPrice(price);
    // The second price is longer still, yet the scale stays: a price that has been shrunk already
    // is not shrunk again, so repeated calls do not make it ever smaller.
    EXPECT_EQ(price.object.LocalScale().x, scale);
}

}  // namespace
}  // namespace runner
