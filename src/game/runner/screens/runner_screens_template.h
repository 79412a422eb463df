// The runner's screens on their portrait canvas: home, the in-run view, the score card, the reward popup and the
// credits, with empty pages for the menus of characters, the gacha, the options and the coin shop.
#pragma once

#include "base/ref.h"
#include "engine/ui/fwd.h"

class Object;

namespace runner {

class GameViewScript;
class HomeMenuController;
class MenuTransitionsController;
class PoppingTextScript;
class RewardPopup;
class ScoreCardScript;

struct RunnerScreens {
    MenuTransitionsController& menus;
    HomeMenuController& home;
    GameViewScript& gameView;
    ScoreCardScript& scoreCard;
    RewardPopup& reward;
    Ref<ui::Text> coins;
    Ref<PoppingTextScript> coinsPop;  // on the coin counter
    // Build into these; the clips slide them in.
    Ref<Object> optionsBody, selectCatBody, gachaBody, coinShopBody;
};

RunnerScreens AddRunnerScreens(Object& parent);

}  // namespace runner
