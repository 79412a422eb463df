/*
 * Builds the runner's screens on one canvas and hands back references to their parts.
 * AddRunnerScreens adds the menus' controller first, because the home and score card builders take
 * it, then the pages, then the reward popup, which is given the in-run view and the score card.
 * AddAnimator gives the controller its state machine: one layer chooses the page, another opens
 * and closes the coin shop.
 */
#include "game/runner/screens/runner_screens_template.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/game_view_template.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/home_screen_template.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/reward_popup_template.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/screens/score_card_template.h"
#include "game/runner/screens/screen_parts.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

constexpr int kCanvasOrder = 5;

// A page that another part of the runner fills; `Body` is what its clip moves.
Ref<Object> MenuPage(Object& canvas, std::string name) {
    // "Gacha" gives a GachaPage that holds a GachaBody. The body is what comes back, so that
    // whatever is built into it moves with the clip.
    Object& page = Page(canvas, name + "Page");
    return ui::Box(page, name + "Body").Fill();
}

void AddAnimator(MenuTransitionsController& menus) {
    auto& animator = menus.object.Add<Animator>(kClips);
    animator.unscaledTime = true;
    animator.keepsValues = true;
    AnimatorLayer& pages = animator.AddLayer();
    pages.States({"Blank", "HomeScreen", "GameScreen", "ScoreCardScreen", "OptionsScreen", "SelectCatScreen",
                  "CatGatchaScreen", "GachaReRoll"});
    const std::pair<const char*, const char*> kChanges[] = {
        {"GoToHome", "HomeScreen"},       {"GoToGame", "GameScreen"},           {"GoToScoreCard", "ScoreCardScreen"},
        {"GoToOptions", "OptionsScreen"}, {"GoToSelectCat", "SelectCatScreen"}, {"GoToCatGatcha", "CatGatchaScreen"},
        {"GachaReRoll", "GachaReRoll"},
    };
    // Each trigger works from whatever state the layer is in, with no blend between the two clips.
    // No trigger leads back to Blank.
    for (const auto& [trigger, state] : kChanges) pages.FromAny().To(state).On(trigger).Fade(0);
    pages.From("GachaReRoll").To("CatGatchaScreen").AtEnd().Fade(0);

    // The shop has a layer of its own, so that it opens and closes without changing the state of
    // the page under it.
    AnimatorLayer& shop = animator.AddLayer();
    shop.States({"NoCoinShop", "CoinShop", "CoinShopClose"});
    shop.FromAny().To("CoinShop").On("GoToCoinShop").Fade(0);
    // Closing passes through CoinShopClose, whose clip plays to its end before the layer rests in
    // NoCoinShop.
    shop.From("CoinShop").To("CoinShopClose").On("CloseCoinShop").Fade(0);
    shop.From("CoinShopClose").To("NoCoinShop").AtEnd().Fade(0);
    menus.AnimController = animator;
}

}  // namespace

RunnerScreens AddRunnerScreens(Object& parent) {
    Object& canvas = parent.AddChild("RunnerScreens");
    ui::MakeCanvas(canvas, {.order = kCanvasOrder, .size = ui::Canvas::kPortrait, .least = kLeastCanvas});
    auto& menus = canvas.Add<MenuTransitionsController>();
    // The controller moves it between the menus' place, under the coins and right of the title, and the run's.
    const Vec2 onMenus = MenuTransitionsController::kAdAudioOnMenus;
    menus.adAudio = ui::Box(canvas, "AdAudio").At(ui::TopRight, onMenus.x, onMenus.y).Size(96, 96);

    Ref<ui::Text> coins;
    Ref<PoppingTextScript> coinsPop;
    HomeMenuController& home = AddHome(canvas, menus, coins, coinsPop);
    GameViewScript& gameView = AddGame(canvas);
    ScoreCardScript& scoreCard = AddScoreCard(canvas, menus);
    const Ref<Object> selectCat = MenuPage(canvas, "SelectCat");
    const Ref<Object> gacha = MenuPage(canvas, "Gacha");
    const Ref<Object> options = MenuPage(canvas, "Options");

    Object& shopPage = Page(canvas, "CoinShopPage");
    const Ref<Object> shop = ui::Box(shopPage, "CoinShopBody").Fill();
    ui::TouchArea(shopPage, "ShopBlocker").Fill().Hidden();

    RewardPopup& reward = AddRewardPopup(canvas);
    reward.GameViewController = gameView;
    reward.ScoreCardController = scoreCard;
    ui::TouchArea(canvas, "TransitionBlocker").Fill().Hidden();

    menus.GameView = gameView;
    menus.ScoreCardMenu = scoreCard;
    AddAnimator(menus);
    // The last four share one type, so the compiler would not notice a swap: they must follow the
    // order of the struct's fields, which is not the order they were built in.
    return {menus, home, gameView, scoreCard, reward, coins, coinsPop, options, selectCat, gacha, shop};
}

}  // namespace runner
