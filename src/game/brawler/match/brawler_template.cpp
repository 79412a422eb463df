// The brawler's root: the catalogue first, then the match, its camera, its sounds and its screens.

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/brawler/companions/crown_rank_top.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/match/arena_maps.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/match/pooling_object.h"
#include "game/brawler/screens/screens_template.h"
#include "game/brawler/sound_manager.h"

namespace brawlix {
namespace {

constexpr float kHoleTriggerSize = 1.6f;

void BuildTeleportHole(Object& root) {
    Model::Load("brawler/hole")->BuildInto(root);
    // From below the floor to above a fighter's feet, so that it encloses the ground that fighters stand on.
    root.Add<BoxCollider>(Vec3{kHoleTriggerSize, 1, kHoleTriggerSize}).SetTrigger(true);
    root.Add<TeleportHole>();
}

void BuildVictoryEffect(Object& root) {
    ParticleSettings confetti = ParticlePresets::Confetti();
    root.Add<ParticleSystem>(confetti);
    Object& sparkles = root.AddChild("Sparkles", {0, 1, 0});
    sparkles.Add<ParticleSystem>(ParticlePresets::Sparkles(Color::Hex(0xFFD84A)));
}

const Template kTeleportHole("TeleHole", BuildTeleportHole);
const Template kVictoryEffect("FxWin", BuildVictoryEffect);

// The view of a fight: from behind and above the player, looking down along +z.
void AddCamera(Object& root) {
    Object& rig = root.AddChild("CameraRig", {0, 20, -18});
    rig.SetLocalEuler({48, 0, 0});
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.object.tag = Camera::kMainTag;
    camera.fieldOfView = 42;
    camera.farPlane = 400;
    rig.Add<CameraCtrl>().cameraMain = camera;
}

void BuildBrawlerRoot(Object& root) {
    root.AddChild("Pool").Add<PoolingObject>();
    AddCatalogue(root);

    auto& base = root.AddChild("GameBase").Add<GameBase>();
    base.listTemplateMap = ArenaMaps();
    base.TemplateMapBonus1 = BonusArena();

    AddCamera(root);
    BrawlixSoundManager::AddTo(root.AddChild("Sounds"));
    const BrawlerScreens screens = AddScreens(root);

    Object& match = root.AddChild("Gameplay");
    auto& flow = match.Add<GameMnger>();
    flow.popupLose = screens.popupLose;
    flow.popupWin = screens.popupWin;
    auto& gameplay = match.Add<GameplayCtrl>();
    gameplay.templateCharacter = Template::Load(kFighterTemplate);
    // TODO: the coin and rune templates, once the pick-ups have landed.
    Object& crown = match.AddChild("Crown");
    Model::Load("brawler/crown")->BuildInto(crown);
    gameplay.CrownRank = crown.Add<CrownRankTop>();
    crown.SetActive(false);
    gameplay.templateTeleHole = kTeleportHole;
    gameplay.templateFxWin = kVictoryEffect;
    gameplay.joystick = screens.joystick;
}

const TemplateRegistration kBrawlerRoot("GameSource/GameBrawlix_V1", BuildBrawlerRoot);

}  // namespace
}  // namespace brawlix
