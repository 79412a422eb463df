// The scene in which the game is played: the application manager, which moves between the main menu and the modes.

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/screens/loading/fake_loading.h"
#include "game/screens/loading/transitions.h"
#include "game/screens/sounds.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/modes/real_loading.h"
#include "game/startup/pages/canvas_order.h"
#include "game/village/quests/krv_achievement.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/rewards/item_manager.h"

namespace {

void BuildMainScene(Object& stage) {
    // Added before anything else, and handed its texture, loading screen and transitions through
    // fields afterwards. None of them is set by this function yet while Add runs.
    auto& manager = stage.AddChild("ApplicationManager").Add<ApplicationManager>();
    manager.voxelTexture = Resources::Load<Texture>("blocks/atlas");
    // Get finds a component that the template must already hold, where the manager above is put on
    // a bare object with Add.
    manager.realLoading = stage.AddChild("RealLoading", Template::Load("Screen/RealLoading")).Get<RealLoading>();

    // Both transitions hang under this one canvas, so a single order places the two of them among
    // the other canvases.
    auto transitions = ui::MakeCanvas(stage.AddChild("Transitions"), {.order = canvas_order::kTransitions});
    manager.fireTransition = Instantiate(FireTransition::kTemplate, {.parent = transitions});
    manager.teleportTransition = Instantiate(TeleportTransition::kTemplate, {.parent = transitions});

    Sounds::AddTo(stage.AddChild("Sounds"));
    stage.AddChild("ItemManager").Add<ItemManager>();
    stage.AddChild("QuestManager", Template::Load(QuestManager::kTemplate));
    stage.AddChild("KRVAchievement", Template::Load(KRVAchievement::kTemplate));
    stage.AddChild("FakeLoading", Template::Load(FakeLoading::kTemplate));
}

// Constructed during static initialisation, so nothing has to call the builder by name. The
// start-up scene registers with 0, the number RunApp falls back on when no scene is named; this
// one takes 1.
const SceneRegistration kScene("Main", BuildMainScene, 1);

}  // namespace
