// The runner's own screens without a run behind them: its options, shop, runners and lucky draw, each opened by a
// button, in portrait.

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/purchases/purchase_button.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {
namespace {

// Texts come once the framework is ready.
class Starter : public Component {
    void AtStart() override {
        ZentavoPlatform::Instance->InitPlatform(Bind(this, [this](const std::any&) {
            for (const Ref<TextLocalizer>& text : object.GetAllInChildren<TextLocalizer>()) text->LocalizeText();
        }));
    }
};

void BuildRunnerPlatform(Object& scene) {
    Display::SetOrientation(Orientation::Portrait);
    Object& store = scene.AddChild("Store");
    store.Add<InappHelper>()._handleSub = store.Add<HandleSub>();
    Object& stage = scene.AddChild("Runner");
    scene.AddChild("Camera", {0, 4, -12}).Add<Camera>().backdrop = Backdrop::Color;
    stage.Add<CallbackInvoker>();
    stage.Add<FileManager>();
    stage.Add<ZentavoPlatform>();
    AddSounds(stage);
    AddOverlay(stage);

    Object& screens = stage.AddChild("Screens");
    ui::MakeCanvas(screens, {.size = ui::Canvas::kPortrait});
    ui::Wash(screens, "Sky", Color::Hex(0x7EC8F0), Color::Hex(0xD8F0FF));
    auto menu = ui::Column(ui::Box(screens, "Menu").Fill(), {.gap = 24});
    OptionsScreenManager& options = BuildOptionsScreen(screens);
    KeyButton(menu, "Options", {.text = "options_title"}).OnClick(&options, [&options] {
        options.object.SetActive(true);
    });
    Object& shop = BuildCoinShop(screens);
    KeyButton(menu, "CoinShop", {.text = "coinshop_title"}).OnClick(&options, [&shop] { shop.SetActive(true); });
    stage.Add<Starter>();
}

const SceneRegistration kScene("RunnerPlatform", BuildRunnerPlatform);

}  // namespace
}  // namespace runner
