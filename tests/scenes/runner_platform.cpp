// The runner's own screens without a run behind them: its options, shop, runners, lucky draw and update popup, each
// opened by a button, in portrait.

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/gacha/bramm_gacha.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"
#include "scenes/runner_starter.h"

namespace runner {
namespace {

// The menu of the scene shows while none of the screens does.
class ScreenMenu : public Component {
public:
    Ref<Object> menu;
    // Filled by `open` while the scene is built. The update popup is not among them, so the menu
    // stays active behind it.
    std::vector<Ref<Object>> screens;

private:
    // Asks the screens anew each frame, so a screen can close itself in any way without telling
    // the menu. Only a screen's own switch counts, not whether its parents are active.
    void EachFrame() override {
        menu->SetActive(
            std::ranges::none_of(screens, [](const Ref<Object>& screen) { return screen->IsActiveSelf(); }));
    }
};

void BuildRunnerPlatform(Object& scene) {
    Display::SetOrientation(Orientation::Portrait);
    Object& store = scene.AddChild("Store");
    // The right side of an assignment is evaluated first, so HandleSub is already on the store
    // when InappHelper is added and receives it.
    store.Add<InappHelper>()._handleSub = store.Add<HandleSub>();
    Object& stage = scene.AddChild("Runner");
    stage.Add<CallbackInvoker>();
    stage.Add<FileManager>();
    stage.Add<ZentavoPlatform>();
    AddSounds(stage);
    ZentavoCanvas& overlay = AddOverlay(stage);
    // Fills the UpdatePopup object that the overlay holds, so it has to follow AddOverlay.
    BuildUpdatePopup(*overlay.UpdatePopup);

    Object& screens = stage.AddChild("Screens");
    ui::MakeCanvas(screens, {.size = ui::Canvas::kPortrait});
    Object& home = scene.AddChild("Home");
    home.AddChild("Camera", {0, 4, -12}).Add<Camera>().backdrop = Backdrop::Sky;
    auto menu = ui::Column(ui::Box(screens, "Menu").Fill(), {.gap = 24});
    // Sits on the stage and not on the menu, so it does not depend on the object that it switches
    // off.
    auto& switcher = stage.Add<ScreenMenu>();
    switcher.menu = menu;
    // Registers a screen with the switcher and adds its button in one step; a screen opened
    // without it would leave the menu showing on top of or behind it. The click keeps a reference
    // to the screen, which the scene owns.
    const auto open = [&](std::string name, std::string key, Object& screen) {
        switcher.screens.push_back(&screen);
        KeyButton(menu, std::move(name), {.text = std::move(key)}).OnClick(&screen, [&screen] {
            screen.SetActive(true);
        });
    };
    open("Options", "options_title", BuildOptionsScreen(screens).object);
    open("CoinShop", "coinshop_title", BuildCoinShop(screens));
    open("Runners", "select_title", BuildCharacterSelect(screens, scene).menu.object);
    open("Gacha", "gacha_title", BuildGacha(screens, scene).page);
    for (const bool forced : {false, true}) {
        // `forced` is copied into the handler because the loop variable is gone by the time of a
        // click, while the overlay lives on in the scene.
        KeyButton(menu, forced ? "ForcedUpdate" : "Update", {.text = "update_title"})
            .OnClick(&overlay, [&overlay, forced] {
                // The packaged configuration names no address.
                LocalRegistryManager::GetLocalRegistry().Config.UpdateUrl = "https://ridgeleap.example/update";
                overlay.DisplayGameNeedUpdate(forced);
            });
    }
    // Starter translates the texts found beneath the stage once the platform is ready. The screens
    // hang under the stage for that reason too; texts placed elsewhere in the scene are not
    // reached.
    stage.Add<Starter>();
}

const SceneRegistration kScene("RunnerPlatform", BuildRunnerPlatform);

}  // namespace
}  // namespace runner
