// For the templates of the shop's pages.
#pragma once

#include "engine/ui/ui.h"
#include "game/creatures/figure/figure_template.h"
#include "game/screens/shop/checkout.h"

class TouchToRotate;
class UIInventory;

namespace shop_parts {

inline constexpr float kStageWidth = 392;
inline constexpr float kButtonHeight = 56;
// Of what stands to the right of a stage.
inline constexpr ui::Margins kBesideStage{kStageWidth + 16, 0, 0, 0};

// A button named "Buy".
ui::Built<PriceTag> PriceButton(ui::Parent parent, bool withSalePrice = true);

// Gives a label the look of a price that no longer holds.
ui::Built<ui::Text> CrossedOut(ui::Built<ui::Text> label);

// The sunlit panel on the left of a page, on which its wares are shown off.
ui::Built<ui::Image> Stage(ui::Parent page);

struct Mannequin {
    PlayerFigure figure;
    Ref<TouchToRotate> turntable;
};
// The player's figure on a stage, for a finger to turn. `scale` is in units of the canvas to a block, and `height` is
// that of the figure's waist over the stage's middle.
Mannequin AddMannequin(ui::Parent stage, float scale, float height);

UIInventory& AddOutfitPage(Object& page);

}  // namespace shop_parts
