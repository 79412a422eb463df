// The brawler's match popups and shop on a canvas of the brawler's size, over a plain backdrop, with the catalogue
// behind them.
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/brawler/constant.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/screens/popups/match_popups.h"
#include "game/brawler/screens/popups/match_popups_template.h"
#include "game/brawler/screens/shop/popup_shop_template.h"

namespace {

void BuildPopups(Object& stage) {
    stage.AddChild("Camera", {0, 2, -10}).Add<Camera>().backdrop = Backdrop::Color;
    Template("Catalogue", brawlix::AddCatalogue).Instantiate({.parent = stage});

    Object& canvas = stage.AddChild("Canvas");
    ui::MakeCanvas(canvas, {.size = {brawlix::Constant::SIZE_WIDTH_UI, brawlix::Constant::SIZE_HEIGHT_UI}});
    // Beneath the popups, which cover it.
    auto buttons = ui::Column(canvas, {.gap = 8}).At(ui::TopLeft, 16, 16);
    const brawlix::MatchPopups popups = brawlix::AddMatchPopups(canvas);
    const Ref<Object> shop = brawlix::AddPopupShop(canvas, stage);
    for (const Ref<Object>& popup : {popups.popupLose, popups.popupWin, Ref<Object>(popups.popupGift->object), shop}) {
        ui::Button(buttons, "Open" + popup->name, {.text = popup->name, .look = theme::Plain}).OnClick(popup, [popup] {
            popup->SetActive(true);
        });
    }
    // As if the gift's ad had paid.
    const Ref<brawlix::PopupProgressGift> gift = popups.popupGift;
    ui::Button(buttons, "Reward", {.text = "Reward", .look = theme::Plain}).OnClick(gift, [gift] {
        gift->object.SetActive(true);
        gift->onRewardSuccess();
    });
}

const SceneRegistration kScene("BrawlerPopups", BuildPopups);

}  // namespace
