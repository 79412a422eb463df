// The scene in which the game is played: the application manager, which moves between the main menu and the modes.

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/screens/sounds.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/modes/real_loading.h"
#include "game/startup/pages/canvas_order.h"

namespace {

void BuildMainScene(Object& stage) {
    auto& manager = stage.AddChild("ApplicationManager").Add<ApplicationManager>();
    manager.voxelTexture = Resources::Load<Texture>("blocks/atlas");
    manager.realLoading = stage.AddChild("RealLoading", Template::Load("Screen/RealLoading")).Get<RealLoading>();

    auto transitions = ui::MakeCanvas(stage.AddChild("Transitions"), {.order = canvas_order::kTransitions});
    // TODO: make these two instances of the FireTransition and TeleportTransition templates once they exist
    manager.fireTransition = ui::Box(transitions, "FireTransition").Hidden();
    manager.teleportTransition = ui::Box(transitions, "TeleportTransition").Hidden();

    Sounds::AddTo(stage.AddChild("Sounds"));
    // TODO: add ItemManager and FakeLoading once they exist
}

const SceneRegistration kScene("Main", BuildMainScene, 1);

}  // namespace
