/*
 * Builds the shop popup: a row of tabs and a purse above five pages that share one area. BuildShop
 * loads the offers, adds the header and the pages, and stores them in the fields through which
 * UIShop switches and fills them. Each list page gets a grid and a card template, which its list
 * keeps for later. Pet and mount cards also receive references to their page's stage, so that one
 * preview serves all the cards of the page.
 */
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/screens/shop/outfits/ui_inventory.h"
#include "game/screens/shop/shop_pages.h"
#include "game/screens/shop/shop_parts.h"
#include "game/screens/shop/ui_shop.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/item_display.h"
#include "game/startup/pages/page_template.h"
#include "game/village/views/touch_to_rotate.h"

namespace {

using namespace shop_parts;

constexpr float kTabHeight = 56;
constexpr ui::Margins kButtonMargins{12, 10};
// The columns must fit the dialog's width of 1168. Five money cards take 5 * 208 + 4 * 12 = 1088
// and four package cards 1084. Three staged cards take 672, which with the 408 kept free for the
// stage makes 1080.
constexpr ui::GridSettings kMoneyGrid{.cellSize = {208, 214}, .columns = 5, .gap = 12};
constexpr ui::GridSettings kPackageGrid{.cellSize = {262, 440}, .columns = 4, .gap = 12};
constexpr ui::GridSettings kStagedGrid{.cellSize = {216, 200}, .columns = 3, .gap = 12};

// ---- Cards

template <class Card>
Card& AddCard(Object& root, float titleSize = 21) {
    auto& card = root.Add<Card>();
    ui::Panel(ui::On(root), {});
    card.titleText = ui::Label(root, "Title", theme::Body.Sized(titleSize)).Along(ui::Top, titleSize + 8, {8, 8});
    return card;
}

// A tap anywhere on it shows its ware on the stage.
template <class Card>
Card& AddPreviewedCard(Object& root) {
    Card& card = AddCard<Card>(root);
    // This button is on the card's own object, while the price button below is a child with a
    // button of its own.
    card.previewButton = root.Add<ui::ButtonWidget>();
    card.priceTag = PriceButton(root).Along(ui::Bottom, kButtonHeight, kButtonMargins);
    return card;
}

// Adds one reward line. Both lists grow together, so itemIcon[i] and amountText[i] belong to the
// same line; adding to one alone would pair icons with the wrong amounts.
void AddAmount(BuyItemButton& card, ui::Parent parent, float textSize) {
    auto line = ui::Row(parent, {.gap = 6}).Named("Reward");
    card.itemIcon.push_back(ui::Icon(line, "Icon", {}, textSize + 6));
    card.amountText.push_back(ui::Label(line, "Amount", theme::Outlined.Sized(textSize)));
}

void AddBonusBadge(BuyItemButton& card) {
    auto badge = ui::Icon(card, "FirstBuy", "sprites/shop/burst", 76).Pin(ui::TopRight, -32, -76).Turned(-10);
    ui::Label(badge, "First", theme::SmallOutlined.Sized(18), "1st").Pin(ui::Center, 0, 12);
    card.firstAmount = ui::Label(badge, "Amount", theme::SmallOutlined.Sized(18)).Pin(ui::Center, 0, -7);
    card.firstObject = badge;
}

void BuildMoneyCard(Object& root) {
    auto& card = AddCard<BuyItemButton>(root);
    ui::Icon(root, "Glow", "glow", 128).Pin(ui::Center, 0, 32).Tint(theme::Cream);
    card.previewIcon = ui::Icon(root, "Picture", {}, 92).Pin(ui::Center, 0, 32);
    // The price button reaches up to 10 + 56 = 66, so the line starts at 68. A money card has room
    // for this one reward only.
    AddAmount(card, ui::Column(root).Along(ui::Bottom, 32, {8, 68}), 24);
    AddBonusBadge(card);
    card.priceTag = PriceButton(root, /*withSalePrice=*/false).Along(ui::Bottom, kButtonHeight, kButtonMargins);
}

void BuildPackageCard(Object& root) {
    // Every package card gets this many lines, however many rewards its offer has. Their icons are
    // 28 + 6 = 34 high, so three with two gaps of 6 take 114 of the panel's 136. A fourth would
    // need 154.
    constexpr int kMostRewards = 3;
    auto& card = AddCard<BuyItemButton>(root, 27);
    ui::Icon(root, "Rays", "rays", 224).Pin(ui::Center, 0, 88).Tint(theme::Cream);
    card.previewIcon = ui::Icon(root, "Picture", {}, 168).Pin(ui::Center, 0, 88);
    // Starts at 88, above the price button, whose top is at 14 + 64 = 78.
    auto contents = ui::Column(ui::Panel(root, "Contents", theme::Well).Along(ui::Bottom, 136, {16, 88}), {.gap = 6});
    for (int line = 0; line < kMostRewards; ++line) AddAmount(card, contents, 28);
    AddBonusBadge(card);
    card.priceTag = PriceButton(root, /*withSalePrice=*/false).Along(ui::Bottom, 64, {16, 14});
}

BuyPetButton& BuildPetCard(Object& root) {
    auto& card = AddPreviewedCard<BuyPetButton>(root);
    card.previewIcon = ItemIcon(root, "Picture", {}, 96).Pin(ui::Center, 0, 16);
    return card;
}

BuyRiderButton& BuildRiderCard(Object& root) {
    auto& card = AddPreviewedCard<BuyRiderButton>(root);
    card.previewIcon = ui::Icon(root, "Picture", {}, 100).Pin(ui::Center, 0, 16);
    card.adsDescText = ui::Label(root, "AdsHint", theme::Small.Sized(18)).Along(ui::Bottom, 20, {6, 66});
    // Has the same edge, height and margins as the price button, so the two cover each other when
    // both are active.
    card.selectButton = ui::Button(root, "Select", {.text = "Select"}).Along(ui::Bottom, kButtonHeight, kButtonMargins);
    return card;
}

// ---- Pages

template <class List>
List& AddList(Object& page, const ui::GridSettings& grid, ui::Margins margins, Template card) {
    auto& list = page.Add<List>();
    // The cards belong in the grid's scrolled content, not directly on the page.
    list.content = ui::ScrollGrid(page, "Offers", grid).Fill(margins)->content->object;
    // The list keeps the template after the page's function has returned. A card builder must
    // therefore capture by value what it uses from there.
    list.uiItem = std::move(card);
    return list;
}

Ref<ui::Text> StageCaption(ui::Parent stage, std::string text = {}) {
    return ui::Label(stage, "Name", theme::Title, std::move(text)).Along(ui::Bottom, 48, 16);
}

ShopPet& AddPetPage(Object& page, const std::vector<UIShopData::PetShopData>& pets) {
    constexpr float kSpin = 24;
    auto stage = Stage(page);
    // The bottom margin of 72 keeps the animals above the caption, which ends at 16 + 48 = 64.
    const Ref<Object> preview = ui::Box(stage, "Pets").Fill({24, 72, 24, 32});
    // Each pet gets a view, in the order of the list, because PetShopData::idx counts the children
    // of this box. Skipping a pet or adding another child before them would make a card show the
    // wrong animal.
    for (const UIShopData::PetShopData& pet : pets) {
        auto view = ui::Model(preview, pet.Animal());
        view->spin = kSpin;
        // When the model isn't found, the view stays empty but still takes its place among the
        // children, so the later indices hold.
        if (const std::string path = "animals/" + pet.Animal(); Resources::Find<Model>(path)) view->Show(path);
        // The first pet starts on the stage, in agreement with the caption below.
        view->object.SetActive(pet.idx == 0);
    }
    const Ref<ui::Text> name = StageCaption(stage, pets.front().tile);
    return AddList<ShopPet>(page, kStagedGrid, kBesideStage, {"Pet", [=](Object& root) {
                                                                  BuyPetButton& card = BuildPetCard(root);
                                                                  card.preview = preview;
                                                                  card.namePreview = name;
                                                              }});
}

ShopRider& AddRiderPage(Object& page) {
    auto stage = Stage(page);
    const Mannequin rider = AddMannequin(stage, 72, -16);
    // Works on the turntable's target, which AddMannequin has already set.
    rider.turntable->SetAngles({0, 130, 0});
    const Ref<ui::Text> name = StageCaption(stage);
    // The copies of these references give every card the same figure and caption, so a new preview
    // replaces the last one.
    const auto buildCard = [=](Object& root) {
        BuyRiderButton& card = BuildRiderCard(root);
        card.playerEquip = rider.figure.equip;
        card.mountsPreview = rider.figure.mounts;
        card.previewNameText = name;
    };
    return AddList<ShopRider>(page, kStagedGrid, kBesideStage, {"Mount", buildCard});
}

void AddHeader(UIShop& shop, ui::Parent body) {
    // In the order of ShopPage, since UIShop finds a tab by its number: the third, "Outfits",
    // opens ShopPage::Skin. A page added to the enum needs its tab at the same place here.
    constexpr std::pair<const char*, const char*> kTabs[] = {{"Bundles", "gift"},
                                                             {"Money", "gem"},
                                                             {"Outfits", "shirt"},
                                                             {"Pets", "paw"},
                                                             {"Mounts", "sprites/screens/horse"}};
    // The 320 units left free on the right hold the purse: two counters of 148 and a gap of 12
    // make 308.
    auto tabs = ui::Row(body, {.gap = 6}).Named("Tabs").Along(ui::Top, kTabHeight, {0, 0, 320, 0});
    for (const auto& [name, icon] : kTabs) shop.shopPage.push_back(ui::Tab(tabs, name, {.text = name, .icon = icon}));

    auto purse = ui::Row(body, {.gap = 12}).Named("Purse").At(ui::TopRight);
    for (RES_type currency : {RES_type::GOLD, RES_type::CRYSTAL}) BalanceCounter(purse, currency).Width(148);
}

void BuildShop(Object& root) {
    auto& shop = AddPopup<UIShop>(root, {.cache = Cache::UntilRelease});
    // Must come before the pages, because AddPetPage builds one view for each pet in this data.
    shop.shopData = UIShopData::Load();
    auto dialog = PopupDialog(shop, {.title = "Shop", .size = {1168, 592}});
    dialog.panel.Pin(ui::Center, 0, -58);  // clear of the banner
    AddHeader(shop, dialog.body);

    const auto page = [&](const char* name) -> Object& {
        // All pages fill the same area, 56 + 12 = 68 units below the top of the body. They start
        // hidden, and UIShop::OnChangePage activates the one to show.
        return ui::Box(dialog.body, name).Fill({0, 0, 0, kTabHeight + 12}).Hidden();
    };
    shop.shopPackage = AddList<ShopPackage>(page("PackagePage"), kPackageGrid, {}, {"Package", BuildPackageCard});
    shop.shopMoney = AddList<ShopMoney>(page("MoneyPage"), kMoneyGrid, {}, {"Offer", BuildMoneyCard});
    shop.outfit = AddOutfitPage(page("OutfitPage"));
    shop.shopPet = AddPetPage(page("PetPage"), shop.shopData.petShopData);
    shop.shopRider = AddRiderPage(page("RiderPage"));
}

// Ties the popup's name to its builder; nothing else in the code here calls BuildShop.
const PopupRegistration<UIShop> kShop("Popup/UIShop", BuildShop);

}  // namespace
