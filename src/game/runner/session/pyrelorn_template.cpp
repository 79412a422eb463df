// The runner's root: the framework, its sounds and overlay, the run, the screens, and the GameManager that holds
// them together.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/gacha/bramm_gacha.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_template.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/runner_screens_template.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/session/session_run_host.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {

namespace {

// The platform, and the invoker that times its steps, outlive the runner: a step that is due still runs after the
// player has left, and a later visit finds both ready.
void AddPlatform() {
    if (ZentavoPlatform::Instance) return;
    Object& platform = Object::CreateRoot("ZentavoPlatform");
    platform.Add<CallbackInvoker>();
    platform.Add<ZentavoPlatform>();
}

void BuildPyrelorn(Object& root) {
    AddPlatform();
    root.Add<FileManager>();
    SoundsManager& sounds = AddSounds(root);
    ZentavoCanvas& overlay = AddOverlay(root);
    BuildUpdatePopup(*overlay.UpdatePopup);

    GamePlayScript& run = AddRun(root.AddChild("Run"), std::make_shared<SessionRunHost>(), SoundsManager::Effects());
    // The music sounds thin on the menus and opens up while the hero runs (the run moves the cut-off).
    auto& musicHighPass = sounds.Music->object.Add<HighPassFilter>();
    musicHighPass.cutoffHertz = GamePlayScript::kMusicCutOffOffTrack;
    run.MusicHighPass = musicHighPass;
    RunnerScreens screens = AddRunnerScreens(root);
    screens.gameView.GamePlay = run;
    screens.gameView.ResumeSound = AddEffect(screens.gameView.object, "ResumeSound", "Sounds/Runner/Continue");
    MenuTransitionsController& menus = screens.menus;
    menus.Gameplay = run;
    menus.Music = sounds.Music;
    menus.ScreenTransitionSound = AddEffect(menus.object, "Swoosh", "Sounds/Runner/swoosh");
    OptionsScreenManager& options = BuildOptionsScreen(*screens.optionsBody);
    menus.OptionsScreen = options;
    menus.CoinShopScreen = BuildCoinShop(*screens.coinShopBody);
    const CharacterSelectParts select = BuildCharacterSelect(*screens.selectCatBody, root);
    select.selector.GameplayRoot = &run.object;
    menus.SelectCatScreen = select.menu.object;
    const GachaParts gacha = BuildGacha(*screens.gachaBody, root);
    gacha.gacha.GameSceneObject = &run.object;
    gacha.gacha.Gameplay = run;
    gacha.page.SetActive(true);
    menus.GachaPanel = gacha.gacha;

    auto& manager = root.Add<GameManager>();
    manager.CoinSpendSound = AddEffect(root, "CoinSpend", "Sounds/Runner/coin_spend");
    manager.CurrencyDisplay = screens.coins;
    manager.CurrencyPop = screens.coinsPop;
    manager.OptionsScreen = options;
    manager.CharacterSelectionMenu = select.menu;
    manager.Gacha = gacha.gacha;
    manager.HomeMenu = screens.home;
    manager.GameView = screens.gameView;
    manager.ScoreCard = screens.scoreCard;
    manager.RewardPopup_ = screens.reward;
    manager.menuController = menus;
    manager.LeaderboardDefList = {{.Id = "Main", .AndroidId = "leaderboard", .AppleId = "leaderboard"}};
}

const TemplateRegistration kPyrelorn("GameSource/Pyrelorn", BuildPyrelorn);

}  // namespace

}  // namespace runner
