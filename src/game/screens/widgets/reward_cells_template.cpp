/*
 * Builds the objects behind a reward cell and a row of them. Both use one builder: a single cell
 * is built at once on a new box, while a row gives its list a template that runs the builder for
 * each cell the list instantiates.
 */
#include "engine/ui/ui.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/reward_cells.h"

namespace {

UIGiftItem& BuildGiftCell(Object& root, const GiftCellOptions& options) {
    const float size = options.size;
    auto& cell = root.Add<UIGiftItem>();
    ui::Root(root).Size(size);
    // Without a background imageBg stays unset, and Initialized then never reads icBG.
    if (options.background) {
        cell.icBG = {theme::GetSprite("sprites/screens/gift_gold"), theme::GetSprite("sprites/screens/gift_gem"),
                     theme::GetSprite("sprites/screens/gift_other")};
        cell.imageBg = ui::Picture(root, "Background", "sprites/screens/gift_other").Fill();
    }
    cell.iconImage = ui::Icon(root, "Icon", {}, size * 0.6f).Pin(ui::Center, 0, size * 0.09f);
    cell.iconImageOther = ItemIcon(root, "Picture", {}, size * 0.7f).Pin(ui::Center, 0, size * 0.08f).Hidden();
    // A cell of 112 gets text of about 25.8; below a size of about 78 the minimum of 18 takes
    // over.
    const float textSize = std::max(18.0f, size * 0.23f);
    // Taller than the letters, so that they can grow back to a readable size on a small screen.
    cell.amountText = ui::Label(root, "Amount", theme::SmallOutlined.Sized(textSize))
                          .Along(ui::Bottom, textSize + 10, {2, size / 28 - 2});
    return cell;
}

}  // namespace

ui::Built<UIGiftItem> GiftCell(ui::Parent parent, std::string name, const GiftCellOptions& options) {
    return ui::Built(BuildGiftCell(ui::Box(parent, std::move(name)), options));
}

ui::Built<UIListItem> GiftRow(ui::Parent parent, std::string name, const GiftCellOptions& options, float gap) {
    auto& list = ui::Row(parent, {.gap = gap}).Named(std::move(name)).GetObject().Add<UIListItem>();
    // The options are captured by value because the template runs after GiftRow has returned, when
    // a defaulted argument no longer exists.
    list.uiItem = Template("Gift", [options](Object& root) { BuildGiftCell(root, options); });
    return ui::Built(list);
}
