/*
 * Runs the two popups that hand out blocks for currency or for a watched ad. A paid click goes
 * through PayFor and delivers only if that succeeds, while a free click delivers from the callback
 * of the ad. Both ways end in one method that fills the backpack and hides the popup. SetItem has
 * to come first, since the item tells what to fill.
 */
#include "game/screens/bag/block_offers.h"

#include "base/clock.h"
#include "base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/items/item_kinds.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/screens/screen_actions.h"
#include "game/services/fir_helper.h"
#include "game/startup/pages/canvas_order.h"
#include "game/startup/settings/game_res.h"
#include "game/village/stock/backpack.h"

namespace {

constexpr const char* kAdPlacement = "block_buy";
// With so many in stock, no more are sold.
constexpr int kFullStock = 150;

// A player who is short is sent to the shop.
bool PayFor(const Item& item, RES_type currency, int price) {
    // This comes before the payment, so a player with 150 or more of a block is not charged and
    // not sent to the shop.
    if (dynamic_cast<const BlockItem*>(&item) && item.Count() >= kFullStock) return false;
    // The result of AddRes decides whether the caller delivers.
    if (GameRes::getRes(currency) >= price) return GameRes::AddRes(currency, -price);
    OpenMoneyPage(/*overlay=*/true);
    return false;
}

}  // namespace

void UIBuyBlock::SetupUI() {
    BasePopup::SetupUI();
    buyBtn->clicked.Add(this, &UIBuyBlock::OnClickBuy);
    buyX5Btn->clicked.Add(this, &UIBuyBlock::OnClickBuyX5);
    freeBtn->clicked.Add(this, &UIBuyBlock::OnClickFree);
}

void UIBuyBlock::SetItem(std::shared_ptr<Item> item) {
    item_ = std::move(item);
    picture->SetCurrent(item_);
}

void UIBuyBlock::OnClickFree() {
    WatchAdFor(this, kAdPlacement, [this] { Deliver(kFew, /*isPaid=*/false); });
}

void UIBuyBlock::Buy(const Offer& offer) {
    if (item_ && PayFor(*item_, RES_type::CRYSTAL, offer.gems)) Deliver(offer, /*isPaid=*/true);
}

void UIBuyBlock::Deliver(const Offer& offer, bool isPaid) {
    Backpack& stock = Backpack::Instance();
    // Both calls get the same count, so the free offer also gives 5 blocks; only the paid one is
    // passed on as paid.
    isPaid ? stock.FillPaidFor(item_->Info.MetaInfo, offer.count) : stock.Fill(item_->Info.MetaInfo, offer.count);
    FIRhelper::logEvent(offer.event);
    Hide();
}

void UIRefillBlock::SetupUI() {
    buyButton->clicked.Add(this, &UIRefillBlock::Fill);
    adsFreeButton->clicked.Add(this, &UIRefillBlock::FillAds);
    BasePopup::SetupUI();
}

// One above the raised toolbar, set whenever the popup is enabled.
void UIRefillBlock::AtEnable() { PopupManager::Instance().SetSortingOrder(canvas_order::kRaisedToolbar + 1); }

void UIRefillBlock::SetItem(std::shared_ptr<Item> item) {
    // A rejected item leaves the former one and its picture in place.
    if (!dynamic_cast<const BlockItem*>(item.get())) return;
    item_ = std::move(item);
    picture->SetCurrent(item_);
}

void UIRefillBlock::EachFrame() {
    if (!item_) return;
    // The rest is worked out anew from the stored fill time in each frame, so no counter has to be
    // kept. With 125 seconds left the label reads 2m 5s.
    const int64_t seconds = Backpack::Instance().GetBlockFillTime(item_->Info.MetaInfo) - Clock::UnixSeconds();
    rest->SetText(seconds > 0 ? Format("Wait:  <color=#00ff00>{0}m {1}s</color>", seconds / 60 % 60, seconds % 60)
                              : "block has been restored");
}

void UIRefillBlock::Fill() {
    // The price charged is the number on the label, so that text must stay a plain integer.
    if (item_ && PayFor(*item_, RES_type::GOLD, ParseInt(cost->GetText()))) Restore(/*isPaid=*/true);
}

void UIRefillBlock::FillAds() {
    if (item_) WatchAdFor(this, kAdPlacement, [this] { Restore(/*isPaid=*/false); });
}

// The free refill still comes at its usual time.
void UIRefillBlock::Restore(bool isPaid) {
    Backpack& stock = Backpack::Instance();
    isPaid ? stock.FillPaidFor(item_->Info.MetaInfo) : stock.Fill(item_->Info.MetaInfo);
    Hide();
}
