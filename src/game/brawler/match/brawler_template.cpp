// The brawler's root: the catalogue first, then the match, its camera, its sounds and its screens.

#include <fmt/format.h>

#include <array>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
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
#include "game/brawler/pickups/pickups_template.h"
#include "game/brawler/screens/screens_template.h"
#include "game/brawler/sound_manager.h"

namespace brawlix {
namespace {

// Side of the hole's square trigger, which reaches half of this, 0.8, to each side of its middle.
constexpr float kHoleTriggerSize = 1.6f;

void BuildTeleportHole(Object& root) {
    Model::Load("brawler/hole")->BuildInto(root);
    // From below the floor to above a fighter's feet, so that it encloses the ground that fighters stand on.
    root.Add<BoxCollider>(Vec3{kHoleTriggerSize, 1, kHoleTriggerSize}).SetTrigger(true);
    root.Add<TeleportHole>();
}

// Confetti bursts from the root itself and gold sparkles from a child one unit higher, so that one
// instance brings both.
void BuildVictoryEffect(Object& root) {
    ParticleSettings confetti = ParticlePresets::Confetti();
    root.Add<ParticleSystem>(confetti);
    Object& sparkles = root.AddChild("Sparkles", {0, 1, 0});
    sparkles.Add<ParticleSystem>(ParticlePresets::Sparkles(Color::Hex(0xFFD84A)));
}

const Template kTeleportHole("TeleHole", BuildTeleportHole);
const Template kVictoryEffect("FxWin", BuildVictoryEffect);

// Two banks of cloud far beyond the arenas' far side, towards which the menu's and the victory's views look.
std::array<Ref<MeshRenderer>, 2> AddSky(Object& root) {
    Object& sky = root.AddChild("Sky");
    std::array<Ref<MeshRenderer>, 2> banks;
    for (int bank = 0; bank < 2; ++bank) {
        // Bank 0 hangs at (-60, 30, 130) and bank 1 at (70, 44, 130). The largest arena's far
        // fence is at z = 30, which leaves 100 units between them.
        Object& clouds = sky.AddChild(fmt::format("Clouds{}", bank), {bank ? 70.0f : -60.0f, 30.0f + bank * 14, 130});
        clouds.SetLocalScale(Vec3{90, 14, 30});
        // Made inside the loop, so each bank has a material of its own and recolouring one leaves
        // the other as it was.
        const Ref<Material> white = Material::Create({.shader = "unlit", .pass = Pass::Transparent, .color = kWhite});
        banks[bank] = clouds.Add<MeshRenderer>(Ref<Mesh>(Primitives::Sphere()), white);
        banks[bank]->castsShadows = false;
    }
    return banks;
}

// The view of a fight: from behind and above the player, looking down along +z.
void AddCamera(Object& root) {
    // The tilt fits the position: 20 up and 18 back gives a slope of atan(20 / 18), about 48
    // degrees, so the view's middle meets the floor at the arena's centre. Change one and the
    // other has to follow.
    Object& rig = root.AddChild("CameraRig", {0, 20, -18});
    rig.SetLocalEuler({48, 0, 0});
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.object.tag = Camera::kMainTag;
    // Has to reach past the clouds at z = 130 and the corners of the widest outer ground, 120 out
    // on each axis.
    camera.farPlane = 400;
    auto& ctrl = rig.Add<CameraCtrl>();
    ctrl.cameraMain = camera;
    ctrl.fieldOfView = 54;
    // Taken from the controller, so that the lens and the controller start from the same angle.
    camera.fieldOfView = ctrl.fieldOfView;
}

// The order matters: the camera rig and the screens have to exist before the lines that join them,
// and the match comes last because it takes its popups, joystick and sky from what was built
// before it.
void BuildBrawlerRoot(Object& root) {
    root.AddChild("Pool").Add<PoolingObject>();
    AddCatalogue(root);

    auto& base = root.AddChild("GameBase").Add<GameBase>();
    base.listTemplateMap = ArenaMaps();
    base.TemplateMapBonus1 = BonusArena();

    AddCamera(root);
    const std::array<Ref<MeshRenderer>, 2> sky = AddSky(root);
    BrawlixSoundManager::AddTo(root.AddChild("Sounds"));
    const BrawlerScreens screens = AddScreens(root);
    // Found by name, so this must match the name that AddCamera gives the rig.
    auto& rig = *root.FindChild("CameraRig")->Get<CameraCtrl>();
    rig.menuPieces = screens.menuPieces;
    rig.topPieces = screens.topPieces;

    Object& match = root.AddChild("Gameplay");
    auto& flow = match.Add<GameMnger>();
    flow.popupLose = screens.popupLose;
    flow.popupWin = screens.popupWin;
    auto& gameplay = match.Add<GameplayCtrl>();
    gameplay.templateCharacter = Template::Load(kFighterTemplate);
    gameplay.templateCoin = CoinTemplate();
    gameplay.templateItemPower = RuneTemplate();
    Object& crown = match.AddChild("Crown");
    Model::Load("brawler/crown")->BuildInto(crown);
    gameplay.CrownRank = crown.Add<CrownRankTop>();
    // Hidden only once its component is added and handed to the gameplay, which can reach it
    // through that reference.
    crown.SetActive(false);
    gameplay.templateTeleHole = kTeleportHole;
    gameplay.templateFxWin = kVictoryEffect;
    gameplay.joystick = screens.joystick;
    // In the order that AddSky fills them: the lower left bank first, then the higher right one.
    gameplay.skyMeshRender = sky[0];
    gameplay.skyMeshRender2 = sky[1];
}

const TemplateRegistration kBrawlerRoot("GameSource/GameBrawlix_V1", BuildBrawlerRoot);

}  // namespace
}  // namespace brawlix
