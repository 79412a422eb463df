#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/services/promotion/promo_game.h"

namespace {

void BuildPromoGame(Object& root) {
    auto& tile = root.Add<PromoGame>();
    tile.uiBt = ui::IconButton(ui::On(root), {}).Size(92, 96);
    tile.spDefault = Resources::Load<Sprite>("promo/placeholder");
    tile.uiImg = ui::Icon(root, "Picture", {}, 76).Pin(ui::Center, 0, 3);
    tile.uiImg->SetSprite(tile.spDefault);
    ui::Badge(root, "AdMark", "AD", theme::Blue);
}

const TemplateRegistration kPromoGame(PromoGame::kTemplate, BuildPromoGame);

}  // namespace
