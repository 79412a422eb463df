/*
 * Builds the popup and the template for its cells. BuildBag loads the tabs first, because it makes
 * one tab button for each of them, and then stores BuildCell's template in bagObject. The builders
 * only create widgets and keep references to them in UIBag and UIBagItem; they put no item into a
 * cell. The registration at the end ties BuildBag to the popup's path.
 */
#include "game/screens/bag/item_count_display.h"
#include "game/screens/bag/ui_bag.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/startup/pages/page_template.h"

namespace {

// Half a row more than four shows, which invites scrolling.
constexpr Vec2 kCellSize{92, 94};
// By UIBag::BagItemType.
constexpr const char* kTabIcons[] = {
    "tree", "bricks", "sprites/screens/palette", "sprites/screens/couch", "sprites/screens/tulip",
    "paw",  "egg",    "sprites/screens/letters"};

void BuildCell(Object& root) {
    auto& cell = root.Add<UIBagItem>();
    auto tile = ui::Cell(ui::On(root), {}, {.slot = true}).Size(kCellSize.x, kCellSize.y);
    tile->SetLook(theme::Slot);
    cell.selectBtn = tile;
    cell.container = ItemPicture(tile, 66).Pin(ui::Center, 0, 5);

    // The stock comes after the picture among the tile's children, and the lock is added after
    // both, so it lies over them when it is shown.
    tile->amount->object.MoveToLast();
    cell.count = tile->amount->object.Add<ItemCountDisplay>();
    cell.count->text = tile->amount;

    auto lock = ui::Picture(tile, "Lock", "rounded").Fill(2).Tint(theme::Dusk.WithAlpha(0.45f)).Hidden();
    ui::Icon(lock, "Padlock", "padlock", 30).At(ui::TopRight, 4, 5);
    auto price = ui::Picture(lock, "Price", "rounded_small").Along(ui::Bottom, 28, 6).Tint(theme::Blue);
    ui::Icon(price, "Ad", "ad", 24).At(ui::Left, 8);
    // The icon takes up 8 to 32 from the left, so the text begins at 34.
    cell.textAds = ui::Label(price, "Ads", theme::SmallOutlined).Fill({34, 0, 4, 0});
    cell.obLock = lock;
}

void BuildBag(Object& root) {
    auto& bag = AddPopup<UIBag>(root, {.cache = Cache::UntilRelease});
    bag.allBlockList = UIBag::PackagedTabs();
    bag.bagObject = Template("BagItem", BuildCell);

    // Between the banner and the toolbar.
    auto dialog = PopupDialog(bag, {.size = {1100, 520}});
    dialog.panel.Pin(ui::Center, 0, 12);

    auto tabs = ui::Column(dialog.panel, {.gap = 3}).Named("Tabs").At(ui::TopLeft, 24, 21).Width(196);
    for (size_t tab = 0; tab < bag.allBlockList.size(); ++tab) {
        const std::string& name = bag.allBlockList[tab].tabName;
        // Icons are matched by index, so the table may hold at most eight tabs. Eight of them take
        // 8 * 56 + 7 * 3 = 469 in height.
        bag.bagPage.push_back(ui::Tab(tabs, name, {.text = name, .icon = kTabIcons[tab]}).Size(196, 56));
        bag.bagPage.back()->object.Get<ui::LineLayout>()->SetSettings(
            {.gap = 12, .padding = {14, 2}, .align = ui::Left});
    }

    auto well = ui::Panel(dialog.panel, "Well", theme::Well).Fill({236, 30, 40, 21});
    bag.scrollRect = ui::List(well, "Items", {.cellSize = kCellSize, .gap = 8, .padding = 10});
    dialog.close.GetObject().MoveToLast();
}

const PopupRegistration<UIBag> kBag("Popup/UIBag", BuildBag);

}  // namespace
