/*
 * Builds the widget trees of the offer popups, the VIP popups and the HUD's promotion slot. Each
 * builder adds its component to the root, lays out the widgets and stores references to them in
 * the component's public fields. Click handlers, prices and countdowns are not set here: the
 * components add them later through those fields, so a field left unset here breaks them there.
 * The registrations at the end tie each popup type and its path to a builder.
 */
#include "game/screens/shop/offers/in_game_promo_manager.h"
#include "game/screens/shop/offers/offer_popups.h"
#include "game/screens/shop/offers/vip_popups.h"
#include "game/screens/shop/shop_parts.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/startup/pages/page_template.h"
#include "game/village/catalogue/mounts_data.h"

namespace {

// Cached, so that a popup that is hidden while the store's sheet is up is still there to grant what was paid for.
constexpr PopupOptions kSelling{.cache = Cache::UntilRelease};

// A picture on a sunlit strip, with a slogan beside it.
ui::Built<ui::Image> Poster(ui::Parent body, Ref<Sprite> picture, std::string slogan) {
    auto poster = ui::Panel(body, "Poster", {"sprites/shop/stage"}).Height(184).Stretch();
    ui::Icon(poster, "Rays", "rays", 176).Pin(ui::Left, 120).Tint(Color::Hex(0xFFFFFF, 0.6f));
    ui::Icon(poster, "Picture", {}, 152).Pin(ui::Left, 120)->SetSprite(std::move(picture));
    ui::Label(poster, "Slogan", theme::Title.Sized(32), std::move(slogan)).Fill({224, 40, 24, 12});
    return poster;
}

// Gives its label.
Ref<ui::Text> Timer(ui::Parent poster) {
    auto timer = ui::Picture(poster, "Timer", "pill").At(ui::BottomRight, 12, 10).Size(160, 40);
    ui::Icon(timer, "Clock", "clock", 48).Pin(ui::Left, 12, 2);
    // The label must stay a direct child of the pill. The popups hide the label's parent when
    // there is no time to show, and that has to take the clock picture away too.
    return ui::Label(timer, "Time", theme::Outlined.Sized(22)).Fill({32, 0, 8, 0});
}

void Contents(ui::Parent body, const std::vector<ItemInfo>& items, float size = 112) {
    auto row = GiftRow(body, "Contents", {.size = size});
    // The cells exist only after Initialized, so the loop that sets their pictures back to full
    // size has to come after it.
    row->Initialized(items);
    // A cell halves the picture of an outfit piece, which is too small to sell it.
    for (const Ref<UIGiftItem>& cell : row->allItems()) cell->iconImage->object.SetLocalScale(1.0f);
}

ui::Built<ui::ButtonWidget> MainButton(ui::Parent parent, const char* name) {
    // The name is both the object's name and the first caption. Where a popup uses the button's
    // label for its price, that price later replaces the caption; the claim buttons keep theirs.
    return ui::Button(parent, name, {.text = name}).Size(280, 72);
}

// ---- Single offers

template <class Pack>
Template::Builder PackOf(const char* skuId, const char* slogan) {
    // Gives back a builder that runs later, once for each root. It copies the two pointers and not
    // their text, so skuId and slogan must outlive it, as string literals do.
    return [=](Object& root) {
        // The packs differ only in type, so the rest of the builder works through the shared base
        // class.
        InappPopup& popup = AddPopup<Pack>(root, kSelling);
        // Comes first because the title, the poster and the contents below are read from the
        // package, and later the prices and the purchase are too.
        popup.package = UIShopData::Load().PromoPack(skuId);
        popup.isSale = true;
        auto dialog = PopupDialog(popup, {.title = popup.package.tile, .size = {680, 0}});
        popup.timeText = Timer(Poster(dialog.body, popup.package.previewIcon, slogan));
        Contents(dialog.body, popup.package.allItems);
        popup.buyButton = MainButton(dialog.body, "Buy");
        // The price is written on the buy button itself, so Initialized replaces the word "Buy"
        // with it.
        popup.txtPrice = popup.buyButton->label;
        // A child of the button, so the crossed-out price keeps its place beside the new one
        // wherever the dialog's layout puts the button.
        auto oldPrice = ui::Label(popup.buyButton, "OldPrice", theme::Body.Sized(26).Colored(theme::FadedInk));
        popup.txtOldPrice = shop_parts::CrossedOut(oldPrice.Pin(ui::Left, -64, 4));
    };
}

void BuildFirstOffer(Object& root) {
    auto& popup = AddPopup<UIFistInapp>(root, kSelling);
    // SetupUI asks for the price of this id and BuySpecial buys it, so it must be set before
    // either runs.
    popup.skuId = "first_offer";
    auto dialog = PopupDialog(popup, {.title = "Welcome offer", .size = {680, 0}});
    popup.timeLeft =
        Timer(Poster(dialog.body, theme::GetSprite("sprites/shop/gems_5"), "A heap of gems and three new friends!"));
    // The same list is shown after the purchase. It is made from kGems and kAnimals, which
    // BuySpecial also grants from, so a change to those constants reaches the offer, the grant and
    // the reward popup together.
    Contents(dialog.body, UIFistInapp::Contents());
    popup.buyButton = MainButton(dialog.body, "Buy");
    popup.lbBuy = popup.buyButton->label;
}

void BuildRemoveAds(Object& root) {
    auto& popup = AddPopup<UIRemoveAds>(root, kSelling);
    auto dialog = PopupDialog(popup, {.title = "Remove ads", .size = {680, 0}});
    Poster(dialog.body, theme::GetSprite("sprites/shop/no_ads"), "No banners and no breaks, for good!");
    auto extra = ui::Row(dialog.body);
    // Uses the constant that BuyClick adds to the player's gems, so the picture and the payment
    // agree.
    GiftCell(extra, "Gems", {.size = 96})->Initialized({RES_type::CRYSTAL, UIRemoveAds::kGems});
    ui::Label(extra, "Note", theme::Body.Aligned(ui::Left),
              "Comes with a present of gems.\nYou can still watch ads for rewards.");
    popup.buyButton = MainButton(dialog.body, "Buy");
    popup.price = popup.buyButton->label;
}

// ---- The VIP week

void VipMounts(ui::Parent parent) {
    auto stable = ui::Row(ui::Panel(parent, "Mounts", {"sprites/shop/stage"}).Height(152).Stretch(), {.gap = 12});
    for (int id : vip::kMounts) {
        // The result of the lookup is dereferenced at once, so each id in vip::kMounts has to
        // exist in the packaged mounts.
        const MountsData::MountsInfo& mount = *MountsData::Packaged().GetMountsInfo(id);
        ui::Icon(stable, mount.name, {}, 128)->SetSprite(mount.icon());
    }
}

void VipCurrencies(ui::Parent parent, float size = 112) {
    std::vector<ItemInfo> items;
    // RcvDailyReward pays from this same table, so the cells show what is paid: 1000 gold, 20 gems
    // and 1 spin ticket.
    for (const auto& [currency, amount] : vip::kDailyRewards) items.emplace_back(currency, amount);
    Contents(parent, items, size);
}

void BuildVipWeek(Object& root) {
    auto& popup = AddPopup<UIVipWeek>(root, kSelling);
    auto dialog = PopupDialog(popup, {.title = "VIP membership", .size = {1040, 0}});
    VipMounts(dialog.body);

    auto perks = ui::Row(dialog.body);
    ui::Icon(perks, "NoAds", "sprites/shop/no_ads", 80);
    // The number of mounts is written out by hand and matches the five ids in vip::kMounts. Change
    // both together, along with the subscription terms.
    ui::Label(perks, "Perks", theme::Heading.Sized(28), "No ads, 5 mounts, and every day:");
    VipCurrencies(perks, 96);

    popup.btBuy = MainButton(dialog.body, "Buy");
    popup.lbPrice = popup.btBuy->label;
    // Has no text yet; UIVipWeek::OnShowFinish fills in the terms.
    popup.lbdes = ui::Label(dialog.body, "Terms", theme::Hint.Sized(18)).Stretch();

    auto links = ui::Row(dialog.body);
    popup.btLink = ui::Button(links, "Privacy", {.text = "Privacy policy", .look = theme::Plain}).Height(56);
    popup.btRestore = ui::Button(links, "Restore", {.text = "Restore", .look = theme::Plain}).Height(56);
}

void BuildVipReward(Object& root) {
    // Not built with kSelling, as no purchase is waiting on this popup. What it owes is paid by
    // its Hide or AtQuit.
    auto& popup = AddPopup<UIPopupSubRcv>(root);
    // Made not closable, which leaves the claim button as the way out that the dialog offers.
    auto dialog = PopupDialog(popup, {.title = "VIP reward", .size = {800, 0}, .closable = false});

    auto first = ui::Column(dialog.body).Named("FirstDay").Stretch();
    ui::Label(first, "Greeting", theme::Heading.Sized(28), "Welcome to the club! All these are yours:");
    VipMounts(first);
    VipCurrencies(first);
    popup.btClaimMain = MainButton(first, "Claim");
    // Both views are built into one dialog, and Setup turns on the one that fits the day and turns
    // the other off.
    popup.MainRcv = first;

    auto daily = ui::Column(dialog.body).Named("Daily").Stretch();
    Poster(daily, theme::GetSprite("sprites/shop/crown"), "Good to see you again!\nHere is today's reward.");
    VipCurrencies(daily);
    popup.btClaimDaily = MainButton(daily, "Claim");
    // Hidden from the start, so the dialog does not hold both views before Setup has chosen.
    popup.DailyRcv = daily.Hidden();
}

void BuildPromoSlot(Object& root) {
    auto& slot = root.Add<InGamePromoManager>();
    ui::Root(root).Size(76, 78);
    // Both buttons start hidden and share the slot's small area. EachFrame shows the VIP button
    // only when no offer runs, so they are not up together.
    slot.vipWeekBtn = ui::IconButton(root, "Vip", {.icon = "crown", .text = "VIP", .look = theme::Special}).Hidden();
    slot.iapBtn = ui::IconButton(root, "Pack", {.icon = "money_bag", .text = "0:0", .look = theme::Special}).Hidden();
    // The countdown is written into the pack button's own label, in place of "0:0".
    slot.timeText = slot.iapBtn->label;
}

// These constants are there for what their construction does. A new pack needs a class of its own
// and an entry here.
const PopupRegistration<PromoPanel> kPromoPanel("Popup/PromoPanel",
                                                PackOf<PromoPanel>("promo_pack", "All that a master builder needs!"));
const PopupRegistration<CharacterPack> kCharacterPack("Popup/CharacterPack",
                                                      PackOf<CharacterPack>("character_pack", "Dress up as a wizard!"));
const PopupRegistration<AnimalPack> kAnimalPack("Popup/AnimalPack",
                                                PackOf<AnimalPack>("animal_pack", "Open a zoo of your own!"));
const PopupRegistration<EggPack> kEggPack("Popup/EggPack", PackOf<EggPack>("egg_pack", "Who will hatch from these?"));
// Sells the same product as PromoPanel; only the type, the path and the slogan differ.
const PopupRegistration<SpecialSellPanel> kSpecialSell("Popup/SpecialSellPanel",
                                                       PackOf<SpecialSellPanel>("promo_pack", "A special offer!"));
const PopupRegistration<UIFistInapp> kFirstOffer("Popup/UIFistInapp", BuildFirstOffer);
const PopupRegistration<UIRemoveAds> kRemoveAds("Popup/UIRemoveAds", BuildRemoveAds);
const PopupRegistration<UIVipWeek> kVipWeek("Popup/UIVipWeek", BuildVipWeek);
const PopupRegistration<UIPopupSubRcv> kVipReward("Popup/UIPopupSubRcv", BuildVipReward);

}  // namespace

InGamePromoManager& InGamePromoManager::AddTo(Object& parent) {
    // BuildPromoSlot adds the component to the template's root, which is where Get looks for it.
    return *parent.AddChild("Promo", Template("Promo", BuildPromoSlot)).Get<InGamePromoManager>();
}
