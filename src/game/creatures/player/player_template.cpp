#include "game/creatures/player/player_template.h"

#include "engine/animation/two_bone_aim.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/driving/chase_camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/first_person_eye.h"
#include "game/creatures/camera/lens_clearance.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/figure/figure_template.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/streets/streets_template.h"
#include "game/creatures/weapons/bullet.h"
#include "game/creatures/weapons/gun.h"
#include "game/world/weather/water_reflection.h"
#include "game/world/world_layers.h"

namespace {

// Above the feet. With a higher pivot, a landing can miss the block underfoot.
constexpr float kPivotHeight = 0.85f;
constexpr float kEyeHeight = 1.6f;
constexpr Vec3 kBodySize{0.6f, 1.75f, 0.6f};

void SetUpLayers() {
    // The feelers of creatures look for things to walk round.
    Physics::SetLayerMeetsOnly("Checker", LayerMask::AllBut({"Checker", "Player", "BreakableObject", "Pavement",
                                                             "Pedestrian", world_layer::kCoin}));
    Physics::SetLayerMeetsOnly("Bullet",
                               LayerMask::AllBut({"Bullet", "Checker", "Player", "Pavement", world_layer::kCoin}));
}

std::optional<float> GroundBelow(Vec3 point) {
    const auto hit = Physics::Raycast({point + kUp * 0.5f, -kUp}, 6, {world_layer::kGround, world_layer::kCustomGround},
                                      Triggers::Skip);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

void AddBody(Object& root) {
    root.Add<BoxCollider>(kBodySize, kUp * (kBodySize.y / 2 - kPivotHeight)).friction = 0;
    auto& body = root.Add<PhysicsBody>();
    body.mass = 10;
    body.interpolate = true;
    body.SetConstraints(Freeze::Rotation | Freeze::PositionY);
}

void Tune(PlayerController& controller) {
    controller.movementSettings = {
        .forwardSpeed = 5.6f, .backwardSpeed = 5, .strafeSpeed = 5.3f, .runMultiplier = 1.7f, .jumpSpeed = 5.7f};
    controller.advancedSettings = {.airControl = true, .airControlParam = 0.85f, .flyControlParam = 2.2f};
    controller.autoJumpSpeed = 5.5f;
    controller.radiusCheckCar = 3.5f;  // from anywhere on the pavement to a car in the nearer lane
    controller.fogColor = Color::Hex(0x2C7FC4);
}

Gun& AddGun(Object& weapon) {
    auto& gun = weapon.Add<Gun>();
    gun.bull = Template::Load(Bullet::kTemplate);
    gun.spawnPoint = weapon.AddChild("Muzzle", {0, -0.7f, 0.2f});
    return gun;
}

// While firing, the body turns some 27 degrees to the right of the view, so the arm aims that far to the left, less a
// little for the shots to meet the middle of the screen. The camera slides the target along its z, which points down.
void AddAiming(Object& figure, PersonCamera& camera) {
    constexpr float kReach = 4;
    auto& aim = figure.Add<TwoBoneAim>();
    aim.upper = figure.FindDescendant("ArmR");
    aim.tip = figure.FindDescendant("HandR");
    aim.weight = 0;

    Object& rig = figure.AddChild("AimRig", figure.ToLocal(aim.upper->Position()));
    rig.SetLocalEuler({90, -23.5f, 0});
    aim.target = rig.AddChild("Aim", kUp * kReach);
    camera.ikTarget = aim;
    camera.yMinFire = -0.79f * kReach;
    camera.yMaxFire = 1.4f * kReach;
}

PersonCamera& AddCamera(Object& root) {
    constexpr Vec3 kHead = kUp * (kEyeHeight - kPivotHeight);
    Object& followPoint = root.AddChild("FollowPoint", kHead);
    Object& eye = followPoint.AddChild("Main Camera");
    eye.tag = Camera::kMainTag;
    auto& lens = eye.Add<Camera>();
    lens.fieldOfView = 65;
    lens.nearPlane = 0.12f;  // its corners stay within the body, and so out of walls

    auto& camera = eye.Add<PersonCamera>();
    camera.mainCamera = lens;
    camera.target = followPoint;
    camera.fadeScene = WaterReflection::AddTo(lens);
    // The drag is measured in pixels: these make one of them about a fifth of a degree.
    camera.xSpeed = 11;
    camera.ySpeed = 9;
    camera.smoothSensitivity = 22;

    auto& socket = followPoint.Add<FirstPersonEye>();
    socket.camera = camera;
    socket.middle = kHead;
    eye.Add<LensClearance>();

    auto& chase = eye.Add<ChaseCamera>();
    chase.walls = {"Ground"};
    chase.keepsClearOf = {kStreetFurnitureLayer};
    chase.SetEnabled(false);
    return camera;
}

}  // namespace

Player& AddPlayer(Object& world) {
    SetUpLayers();
    BlobShadow::groundBelow = GroundBelow;
    Object& root = world.AddChild("Player");
    root.tag = "Player";
    root.SetLayer("Player");
    AddBody(root);

    Object& display = root.AddChild("Display", -PlayerMounts::kOnFoot - kUp * kPivotHeight);
    display.SetLayer("Player");
    display.AddChild("Shadow", PlayerMounts::kOnFoot).Add<BlobShadow>();
    const PlayerFigure figure = AddPlayerFigure(display);
    figure.mounts->isInGame = true;
    figure.anim->gun = AddGun(figure.equip->weapon->object);

    auto& player = root.Add<Player>();
    player.playerEquip = figure.equip;
    player.playerRider = figure.mounts;

    auto& controller = root.Add<PlayerController>();
    Tune(controller);
    controller.playerMounts = figure.mounts;
    controller.playerAnim = figure.anim;
    controller.crGun = figure.anim->gun;
    controller.personDisplay = display.Add<PersonDisplay>();
    controller.WalkSoundSource = root.Add<AudioSource>();
    ParticleSettings hearts = ParticlePresets::Hearts();
    hearts.playsOnEnable = false;
    controller.breedingParticle = display.AddChild("Hearts", {0, 0.7f, 0.9f}).Add<ParticleSystem>(hearts);

    PersonCamera& camera = AddCamera(root);
    camera.SelfBody = display;
    AddAiming(figure.anim->object, camera);
    return player;
}
