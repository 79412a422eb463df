/*
 * Builds the shop popup in its closed state: the widgets under the canvas, and apart from them a
 * small stage under the world whose camera draws into a picture that one of the widgets shows.
 * AddPopupShop creates that picture first, since both the camera and the photo widget need it, and
 * fills the fields of PopupShop along the way. The lists get no entries here: the popup receives a
 * template that builds one entry at a time through BuildBuyBox.
 */
#include "game/brawler/screens/shop/popup_shop_template.h"

#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/screens/popups/match_calls.h"
#include "game/brawler/screens/shop/demo_character.h"
#include "game/brawler/screens/shop/popup_shop.h"

namespace brawlix {

namespace {

// Far below the arena, where no camera of the match looks.
constexpr Vec3 kStage{0, -500, 0};
// Decides the shape of the preview as well as its sharpness, because the panel's height is derived
// from this 5:7 ratio.
constexpr Int2 kPreviewPixels{400, 560};
// In canvas units, not pixels. The panel's height follows as (256 - 2 * 8) * 560 / 400 + 2 * 8 =
// 352. The float factor has to come first: 560 / 400 by itself would be an integer division and
// give 1.
constexpr float kPreviewWidth = 256;
constexpr float kPreviewInset = 8;
// Below the header with the way back, the title and the purse.
constexpr float kHeaderRoom = 96;
// Serves both as the size of an entry and as the cell size of the grids, so the two agree.
constexpr Vec2 kEntrySize{184, 236};
// The banner at the bottom keeps its height in pixels, which is most units where the canvas is scaled least (4:3).
constexpr float kBannerRoom = 88;
// The shelf's panel has a rim of 4 and, below it, a shadow of 8: the lists scroll inside them, not over them.
constexpr ui::Margins kInsideShelf{4, 12, 4, 4};

// Fills the fields that BuyBox expects from its template. The parent list and the record stay
// unset, as InitBuyBox receives them; the texts "0" and "0/1" only hold the place until then.
void BuildBuyBox(Object& root) {
    ui::Root(root).Size(kEntrySize.x, kEntrySize.y);
    auto& box = root.Add<BuyBox>();
    // The back gets the same tint as colorUnSelect below, so a new entry starts out looking
    // unselected.
    box.colorUnSelect = theme::Sand;
    box.colorSelected = theme::Gold;
    box.bgBox = ui::Panel(root, "Back", theme::Rounded).Tint(theme::Sand);
    box.btnBuyBox = ui::Button(root, "Pick", {.look = theme::Bare}).Fill();
    box.txtName = ui::Label(root, "Name", theme::Body.Sized(20)).Along(ui::Top, 28, {8, 6, 8, 0});
    box.iconProduct = ui::Icon(root, "Icon", {}, 72).Pin(ui::Top, 0, -68);

    // This column and the Select box further down stand on the same spot at the bottom and are
    // both left active here, so whoever sets up the entry has to show only one of them.
    auto buy = ui::Column(root, {.gap = 6}).Named("Buy").At(ui::Bottom, 0, 8);
    auto& panelBuy = buy.GetObject().Add<ParentBtnBuy>();
    panelBuy.btnBuy = ui::Button(buy, "Price", {.text = "0", .icon = "coin"}).Size(168, 56);
    // The price is the button's own caption, not a separate text; the ad counter works the same
    // way.
    panelBuy.txtPrice = panelBuy.btnBuy->label;
    panelBuy.btnWatchAds = ui::Button(buy, "Ads", {.text = "0/1", .icon = "ad", .look = theme::Neutral}).Size(168, 56);
    panelBuy.txtTimeWatchAds = panelBuy.btnWatchAds->label;
    box.panelBuy = panelBuy;

    auto select = ui::Box(root, "Select").Size(168, 56).At(ui::Bottom, 0, 8);
    auto& panelSelect = select.GetObject().Add<ParentBtnSelect>();
    panelSelect.btnSelect = ui::Button(select, "Use", {.text = "Use", .look = theme::Confirm}).Fill();
    panelSelect.btnSelected =
        ui::Button(select, "InUse", {.text = "In use", .icon = "check", .look = theme::Plain}).Fill();
    // This one is a mark and not a control, so it is disabled and stays out of the click list
    // below.
    panelSelect.btnSelected->SetEnabled(false);
    // BuyBox::isItemSelected reads through this reference without a check, so it must be set in
    // the template.
    box.panelSelect = panelSelect;
    match::ClickInHandlers({box.btnBuyBox, panelBuy.btnBuy, panelBuy.btnWatchAds, panelSelect.btnSelect});
}

const Template kBuyBox("BuyBoxBrawlix", BuildBuyBox);

// Adds one scrolling list with its view component. All the lists fill the same area of the shelf,
// so each starts inactive and only one is meant to be active at a time.
template <class View>
Ref<View> AddTab(ui::Parent parent, std::string name) {
    auto scroll = ui::ScrollGrid(parent, std::move(name),
                                 {.cellSize = kEntrySize, .columns = 0, .gap = 12, .padding = ui::Margins(8)})
                      .Fill(kInsideShelf);
    auto& view = scroll.GetObject().Add<View>();
    // The grid sits on the scroll's content object, not on the object that carries the view.
    view.parentBtnBox = scroll->content->object.Get<ui::GridLayout>();
    scroll.GetObject().SetActive(false);
    return view;
}

// The figure that wears what the player looks at, turned a little towards the camera.
DemoCharacter& AddPreviewStage(Object& world, const Ref<RenderTarget>& picture, Ref<Camera>& camera) {
    // The stage hangs under the world and not under the popup, so closing the popup does not
    // deactivate it.
    Object& stage = world.AddChild("ShopPreview", kStage);
    stage.SetLayer(Constant::layerPreview);

    Object& eye = stage.AddChild("Camera", {-0.3f, 1.75f, -6.2f});
    eye.SetEuler({5, 0, 0});
    eye.SetLayer(Constant::layerPreview);
    camera = eye.Add<Camera>();
    // The camera sees nothing but the preview's layer and draws into the picture instead of onto
    // the screen.
    camera->layers = {Layer(Constant::layerPreview)};
    camera->target = picture;
    camera->backdrop = Backdrop::Color;
    camera->backgroundColor = Color::Hex(0xBFE6FA);
    camera->fieldOfView = 40;
    camera->showsFog = false;
    // Has to be switched separately from the popup, whose active state does not reach this object.
    camera->SetEnabled(false);

    Object& figure = stage.AddChild("Figure");
    // The camera stands on the -z side, so for a figure that faces +z a turn of 180 would look
    // straight at it; 160 stays 20 degrees short of that.
    figure.SetEuler({0, 160, 0});
    auto& preview = figure.Add<DemoCharacter>();
    figure.SetLayer(Constant::layerPreview);
    const FighterFigure body = AddFighterFigure(figure);
    preview.renderChar = body.renderChar;
    preview.mAnimCtrl = body.mAnimCtrl;
    preview.mWeaponCtrl = body.mWeaponCtrl;
    preview.transfHat = body.transfHat;
    // The skin's place is a child of the figure and turns with it, while the pet's place belongs
    // to the stage and keeps its own position and angle.
    preview.transfSkin = figure.AddChild("Skin");
    preview.transfPet = stage.AddChild("PetPlace", {-0.75f, 0, -0.7f});
    preview.transfPet->SetEuler({0, 20, 0});  // a pet faces -z: towards the camera
    return preview;
}

}  // namespace

Object& AddPopupShop(Object& canvas, Object& world) {
    Object& root = canvas.AddChild("PopupShop");
    ui::Root(root).Fill();
    auto& shop = root.Add<PopupShop>();
    shop.templateBuyBox = kBuyBox;
    ui::Wash(root, "Backdrop", Color::Hex(0x8FD3F7), Color::Hex(0xFFF1CF));

    auto header = ui::Box(root, "Header").Along(ui::Top, 84);
    shop.btnBack = ui::IconButton(header, "Back", {.icon = "back", .look = theme::Danger}).At(ui::Left, 20, 0);
    auto ribbon = ui::Panel(header, "Ribbon", theme::Ribbon).Pin(ui::Center).Size(320, 70);
    ui::Label(ribbon, "Title", theme::Title, "SHOP").Fill({0, theme::Ribbon.lip, 0, 2});
    auto gold = ui::Counter(header, "Gold", {.icon = "coin"}).At(ui::Right, 24, 0);
    shop.txtGold = gold->label;

    const Ref<RenderTarget> picture = RenderTarget::Create(kPreviewPixels);
    // The panel hugs the picture, so that a taller screen leaves no empty bands above and below the figure.
    auto stage = ui::Panel(root, "Preview", theme::Well)
                     .At(ui::TopLeft, 20, kHeaderRoom)
                     .Size(kPreviewWidth, (kPreviewWidth - 2 * kPreviewInset) * kPreviewPixels.y / kPreviewPixels.x +
                                              2 * kPreviewInset);
    // The inset leaves 240 by 336 units, exactly the 5:7 of the picture, so keeping the aspect
    // adds no bands.
    auto photo = ui::Photo(stage, "Picture").Fill(kPreviewInset);
    photo->SetTexture(picture);
    photo->SetPreserveAspect(true);
    shop.previewPlayer = AddPreviewStage(world, picture, shop.previewCamera);

    // The left margin of 292 is the preview's offset of 20, its width of 256 and a gap of 16; it
    // has to follow when kPreviewWidth changes.
    auto side = ui::Box(root, "Lists").Fill(ui::Margins(292, kBannerRoom, 20, kHeaderRoom));
    auto tabs = ui::Row(side, {.gap = 8}).Along(ui::Top, 64);
    shop.btnSelectShopSkin = ui::Tab(tabs, "Skins", {.text = "Skins"});
    shop.btnSelectShopWeapon = ui::Tab(tabs, "Weapons", {.text = "Weapons"});
    shop.btnSelectShopHat = ui::Tab(tabs, "Hats", {.text = "Hats"});
    shop.btnSelectShopPet = ui::Tab(tabs, "Pets", {.text = "Pets"});
    match::ClickInHandlers(
        {shop.btnBack, shop.btnSelectShopSkin, shop.btnSelectShopWeapon, shop.btnSelectShopHat, shop.btnSelectShopPet});

    // The 72 at the top are the tab row's 64 and a gap of 8.
    auto lists = ui::Panel(side, "Shelf", theme::Paper).Fill(ui::Margins(0, 0, 0, 72));
    shop.svSkin = AddTab<ScrollViewSkin>(lists, "SkinList");
    shop.svWeapon = AddTab<ScrollViewWeapon>(lists, "WeaponList");
    shop.svHat = AddTab<ScrollViewHat>(lists, "HatList");
    shop.svPet = AddTab<ScrollViewPet>(lists, "PetList");

    // Comes last, when all the fields are filled, so that the popup is complete before anything
    // activates it.
    root.SetActive(false);
    return root;
}

}  // namespace brawlix
