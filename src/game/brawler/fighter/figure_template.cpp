/*
 * Builds the bodies and props of the fight: the animated figure with its weapon holders, the
 * knocked-out models, bombs, weapon effects and pets. AddFighterFigure makes the living figure and
 * returns the parts that its owner must keep. DeathModelTemplate and DeadBodyCtrl::GetTemplate
 * describe two kinds of fallen body, and DressDeathModel gives the first kind its skin. The code
 * leans on names: limbs, clips and states are looked up by strings that must match the models and
 * the clip folders.
 */
#include "game/brawler/fighter/figure_template.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/fighter/weapon_bomb.h"
#include "game/brawler/screens/animation_event.h"

namespace brawlix {
namespace {

constexpr const char* kFighterModel = "brawler/fighter";
constexpr const char* kFighterClips = "Clips/Brawler/Fighter";
constexpr const char* kKnockoutClips = "Clips/Brawler/Knockout";
constexpr float kFigureScale = 1.2f;
constexpr float kBombDrag = 0.5f;  // the model is 27 units, 1.7 tall
// In the order of Type_Job, whose value is the index in DeathModelTemplate, so there must be an
// entry for each value below kJobCount. The same names serve as swing states of a fighter and as
// the fall clips of its victims.
constexpr const char* kSwings[] = {"ASSASSIN", "CLAWER", "SWORDMAN", "CAPTAIN", "GUNNER", "HUNTER", "BOMBER"};
// The falls of a body that wears a skin model: the model is a fighter's figure, and falls with its own animator.
constexpr const char* kSkinFalls[] = {"Die_By_Hunter", "Die_By_Claw", "Die_By_Captain"};

Object& AddModel(Object& parent, std::string name) {
    Object& figure = parent.AddChild(std::move(name));
    figure.SetLayer(parent.GetLayer());
    figure.SetLocalScale(kFigureScale);
    Model::Load(kFighterModel)->BuildInto(figure);
    return figure;
}

// One material for all the limbs of this figure alone, so that its texture is the figure's skin.
Ref<MeshRenderer> ShareOneMaterial(Object& figure) {
    std::vector<Ref<MeshRenderer>> renderers = figure.GetAllInChildren<MeshRenderer>(Inactive::Include);
    if (renderers.empty()) return {};
    // The copy keeps a flash or a new skin on this figure from showing on others that use the
    // loaded material. Inactive limbs are included above, so that none keeps the old one.
    const Ref<Material> own = renderers.front()->SharedMaterial().Copy();
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(own);
    const Ref<Object> body = figure.FindDescendant("Body");
    const Ref<MeshRenderer> torso = body ? body->Get<MeshRenderer>() : nullptr;
    // Any of the renderers would do to reach the shared material; the torso's is preferred, and
    // the first stands in if there is no Body.
    return torso ? torso : renderers.front();
}

// The gaits on one layer, and the swings over them on a second, so that stopping or jumping mid-swing never cuts the
// swing short of the events that end it.
Animator& AddFighterAnimator(Object& figure) {
    auto& animator = figure.Add<Animator>(kFighterClips);
    AnimatorLayer& gaits = animator.AddLayer();
    gaits.States({"Idle", "Victory", "Start_Jump", "Landing"});
    // "Run" is both this state and the flag that the transitions test. SpeedMultiplier scales the
    // playback of this state alone.
    gaits.State("Run").SpeedFrom("SpeedMultiplier");
    gaits.From("Idle").To("Run").When("Run").Fade(0.08f);
    gaits.From("Run").To("Idle").Unless("Run").Fade(0.12f);
    // Only at its end, which tells the fighter that it has landed.
    gaits.From("Landing").To("Run").When("Run").AtEnd();
    // Catches the landings that end while the Run flag is off.
    gaits.From("Landing").To("Idle").AtEnd();
    for (const char* fall : kSkinFalls) {
        // The falls live in another folder than the animator's own clips, so they are added one by
        // one. DeadBodyCtrl plays them by these names on a skin model's animator.
        animator.AddClip(Resources::Find<AnimationClip>(fmt::format("{}/{}", kKnockoutClips, fall)));
        gaits.State(fall);
    }

    AnimatorLayer& swings = animator.AddLayer();
    // The empty state leaves the body to the gaits whenever no swing plays.
    swings.EmptyState("NoSwing");
    for (const char* swing : kSwings) {
        swings.State(swing);
        swings.From(swing).To("NoSwing").AtEnd().Fade(0.08f);
    }
    return animator;
}

Object& AddMark(Object& parent, std::string name, Vec3 position) {
    Object& mark = parent.AddChild(std::move(name), position);
    mark.SetLayer(parent.GetLayer());
    return mark;
}

// Each fall's clip calls event 0 where the body hits the ground, which throws up a puff of dust where its hips land.
void AddLandingDust(Object& root, Object& figure) {
    ParticleSettings dust = ParticlePresets::Dust();
    // The puff waits for the clip's event and does not go off when the body appears.
    dust.playsOnEnable = false;
    const Ref<ParticleSystem> puff = root.AddChild("Dust").Add<ParticleSystem>(dust);
    // The function goes first in listEvent because the clips call event 0. The hips are looked up
    // when it fires, so the dust rises where the fall has carried them, at the height of the root.
    // Without hips there is no dust.
    figure.Add<AnimationEvent>().listEvent = {[puff, ground = Ref<Object>(root), body = Ref<Object>(figure)] {
        const Ref<Object> hips = body ? body->FindDescendant("Hips") : nullptr;
        if (!puff || !hips) return;
        const Vec3 at = hips->Position();
        puff->object.SetPosition({at.x, ground->Position().y, at.z});
        puff->Play();
    }};
}

}  // namespace

FighterFigure AddFighterFigure(Object& parent) {
    Object& figure = AddModel(parent, "Figure");
    FighterFigure parts;
    parts.renderChar = ShareOneMaterial(figure);

    AnimationCharacter& anim = figure.Add<AnimationCharacter>();
    anim.animatorChar = AddFighterAnimator(figure);
    parts.mAnimCtrl = anim;

    // The model must have these four limbs, as the results are used without a check.
    Object& handR = *figure.FindDescendant("HandR");
    Object& handL = *figure.FindDescendant("HandL");
    Object& body = *figure.FindDescendant("Body");
    Object& head = *figure.FindDescendant("Head");
    auto& weapon = figure.Add<CharacterWeapon>();
    // The holders undo the figure's scale, so that weapons keep the size that their models were made in.
    auto holder = [&](Object& limb, const char* name, Vec3 position) -> Ref<Object> {
        Object& mount = AddMark(limb, name, position);
        // The figure's 1.2 times 1 / 1.2 gives 1 again. A new kFigureScale therefore changes the
        // body and not the weapons.
        mount.SetLocalScale(1 / kFigureScale);
        return mount;
    };
    // Up and behind the torso, as the model faces +z. Being in the limb's space, the offset does
    // grow with the figure.
    const Vec3 back(0, 5.0f / 16, -3.4f / 16);
    weapon.handCaptain = holder(handR, "HandCaptain", {});
    weapon.handSword = holder(handR, "HandSword", {});
    weapon.handGunner = holder(handR, "HandGunner", {});
    weapon.handHunter = holder(handL, "HandHunter", {});
    weapon.handAssasin = holder(handR, "HandAssasin", {});
    weapon.handLeftClawer = holder(handL, "HandLeftClawer", {});
    weapon.handRightClawer = holder(handR, "HandRightClawer", {});
    weapon.handBomb = holder(handR, "HandBomb", {});
    weapon.backCaptain = holder(body, "BackCaptain", back);
    weapon.backSword = holder(body, "BackSword", back);
    weapon.backGunner = holder(body, "BackGunner", back);
    weapon.backHunter = holder(body, "BackHunter", back);
    weapon.backAssasin = holder(body, "BackAssasin", back);
    parts.mWeaponCtrl = weapon;
    // Hats are drawn in the space of the head, and scale with it.
    parts.transfHat = AddMark(head, "Hat", {});
    return parts;
}

Template DeathModelTemplate(Type_Job killer) {
    const int job = static_cast<int>(killer);
    // A killer outside the range of jobs gets the Captain's fall, which also keeps the index
    // inside kSwings.
    const std::string swing = job >= 0 && job < kJobCount ? kSwings[job] : "CAPTAIN";
    // The builder keeps copies of swing and killer, since it may run long after this function has
    // returned. A Gunner's template is named KnockoutGUNNER.
    return {"Knockout" + swing, [swing, killer](Object& root) {
                Object& figure = AddModel(root, "Figure");
                // Comes before the stars are added under the head, or they too would be given the
                // skin's material.
                ShareOneMaterial(figure);
                figure.Add<AnimationPlayer>(kKnockoutClips, swing);
                AddLandingDust(root, figure);
                Object& head = *figure.FindDescendant("Head");
                Object& stars = Model::Load("brawler/stars")->AddTo(head, "Stars");
                stars.SetLocalPosition({0, 14.0f / 16, 0});
                stars.SetLocalScale(1 / kFigureScale);
                stars.Add<AnimationPlayer>(kKnockoutClips, "Stars");
                if (killer == Type_Job::Bomberman) {
                    ParticleSettings smoke = ParticlePresets::Smoke();
                    smoke.loops = false;
                    smoke.duration = 1.2f;
                    root.AddChild("Smoke", {0, 0.6f, 0}).Add<ParticleSystem>(smoke);
                }
            }};
}

Template DeadBodyCtrl::GetTemplate() {
    return {"DeadBody", [](Object& root) {
                auto& body = root.Add<DeadBodyCtrl>();
                // This figure has no model of its own, just the animator: the visible body is the
                // skin model that initDeadBody brings.
                Object& figure = root.AddChild("Figure");
                auto& animator = figure.Add<Animator>(kKnockoutClips);
                AnimatorLayer& falls = animator.AddLayer();
                for (const char* fall : kSkinFalls) falls.State(fall);
                body.animatorBody = animator;
                AddLandingDust(root, figure);
                auto stars = [&](const char* name) {
                    Object& over = Model::Load("brawler/stars")->AddTo(root, name);
                    over.SetLocalPosition({0, 0.6f, 0});
                    over.Add<AnimationPlayer>(kKnockoutClips, "Stars");
                    // Both sets of stars start hidden, and initDeadBody shows the one that goes
                    // with the killer.
                    over.SetActive(false);
                    return Ref<Object>(over);
                };
                body.goBloodHunter = stars("StarsHunter");
                body.goBloodClaw = stars("StarsClaw");
            }};
}

void DressDeathModel(Object& model, const Ref<Texture>& skin) {
    const Ref<Object> figure = model.FindChild("Figure");
    // One renderer is enough, as ShareOneMaterial gave all the limbs the same material. The search
    // starts at Figure, the name that AddModel was given. With no skin the texture stays as it is.
    const Ref<MeshRenderer> renderer = figure ? figure->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    if (renderer && skin) renderer->SharedMaterial().texture = skin;
}

void BuildBomb(Object& root, std::string_view model) {
    const Ref<Model> source = Model::Load(model);
    Object& look = root.AddChild("Look");
    source->AddMergedTo(look);
    const Bounds rest = source->RestBounds();
    // Moves the middle of the model onto the root, where the sphere is centred and about which the
    // bomb flies.
    look.SetLocalPosition(-rest.Center());
    // Half the wider horizontal side, with the height left out: a model of 0.6 by 1 by 0.4 gets a
    // radius of 0.3. As a trigger it reports what it touches and does not bounce off.
    root.Add<SphereCollider>(std::max(rest.Size().x, rest.Size().z) / 2).SetTrigger(true);
    auto& body = root.Add<PhysicsBody>();
    body.SetConstraints(Freeze::Rotation);
    body.interpolate = true;
    // The air holds a bomb back: the ones thrown to the sides come down some 12 units off, inside most arenas, rather
    // than 21 units off, over the fence.
    body.drag = kBombDrag;
    auto& sound = root.Add<AudioSource>("Sounds/Brawler/bomb_blast");
    sound.inWorld = true;
    auto& bomb = root.Add<WeaponBomb>();
    bomb.mSound = sound;
    bomb.mPhysicBody = body;
    // The collision part passes its hits to the bomb through this link.
    root.Add<BombCollision>().mBomb = bomb;
}

void AddWeaponEffect(Object& weapon, Type_Job job, Vec3 muzzle) {
    ParticleSettings settings;
    Vec3 place = muzzle;
    switch (job) {
        case Type_Job::Captain:
            settings = ParticlePresets::Shockwave(Color::Hex(0xFFE9A8));
            // A Captain's shockwave starts from the weapon's origin, so the muzzle is not used.
            place = {};
            break;
        case Type_Job::Gunner: settings = ParticlePresets::Hit(Color::Hex(0xFFD04A)); break;
        case Type_Job::Hunter: settings = ParticlePresets::Trail(Color::Hex(0xC8F7FF)); break;
        // Other jobs get no Effect child, so CharacterWeapon finds nothing to play for them.
        default: return;
    }
    // CharacterWeapon counts on both settings. It starts the effect by enabling the object, and
    // its routine waits for the effect to stop playing, which a looping one would not do.
    settings.loops = false;
    settings.playsOnEnable = true;
    Object& effect = weapon.AddChild("Effect", place);
    effect.Add<ParticleSystem>(settings);
    effect.SetActive(false);
}

void BuildPet(Object& root, std::string_view model) {
    // The pivot floats at the height of a fighter's pet mark, inside the collider, which clears the ground.
    const Ref<Model> source = Model::Load(model);
    Object& look = source->AddTo(root, "Look");
    look.SetLocalEuler({0, 180, 0});
    // Lowers the model by the height at which the pivot floats, so that its feet meet the ground.
    look.SetLocalPosition(-kUp * kPetHover);
    // The radius is 0.05 less than the pivot's height, and that is the gap left above the ground.
    root.Add<SphereCollider>(kPetHover - 0.05f);
    auto& body = root.Add<PhysicsBody>();
    body.SetGravity(false);
    body.interpolate = true;
    // Follows the adding of Look, so that the model's objects get the layer as well.
    root.SetLayerOfAll(Constant::layerPet);
    // Fighters and other pets would stop it at every step.
    Physics::SetLayersMeet(Constant::layerPet, Constant::layerPlayer, false);
    Physics::SetLayersMeet(Constant::layerPet, Constant::layerPet, false);
    auto& animator = look.Add<Animator>("Clips/Brawler/Pet");
    AnimatorLayer& layer = animator.AddLayer();
    layer.States({"Idle", "Walk"});
    root.Add<PetController>().mAnimPet = animator;
}

}  // namespace brawlix
