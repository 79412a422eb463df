// The arena's fighters: each job swinging over its reach, the knock-outs of each job, and a fighter grown to its full
// size.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"

namespace brawlix {
namespace {

// The index is the fighter's place in both scenes, so the length must match their loops of six.
constexpr Type_Job kSwingingJobs[] = {Type_Job::Assasin, Type_Job::Clawer, Type_Job::Swordman,
                                      Type_Job::Captain, Type_Job::Gunner, Type_Job::Hunter};

// Swings its job's clip over and over, with the reach showing.
class Showcase : public Component {
public:
    // The builders set this after Add, so AtStart has to run later than Add to see it.
    Type_Job job = Type_Job::None;

private:
    void AtStart() override {
        BaseCharacter& fighter = *object.Get<BaseCharacter>();
        fighter.InitChar();
        // The managers are looked up in the scene, so they must be there by the time this runs;
        // both builders put the Catalogue in before the fighters.
        const Ref<WeaponManager> weapons = Scene::FindComponent<WeaponManager>();
        for (const Ref<WeaponItem>& weapon : weapons->listAllWeaponGame) {
            // There is no break, so the last default weapon of the job wins. Without a match the
            // fighter keeps the weapon it had, which must not be null when it is dereferenced
            // below.
            if (weapon->typeWeapon == job && weapon->IsUseDefault) fighter.currWeaponItem = weapon;
        }
        fighter.mWeaponCtrl->setWeapon(*fighter.currWeaponItem);
        fighter.mRangeAttackCtrl->setRangeByWeapon(job);
        const Ref<SkinTextureManager> skins = Scene::FindComponent<SkinTextureManager>();
        // Skins sit one place further along than hats: job 2 takes skin 3 but hat 2.
        fighter.changeTexture(skins->ArrSkins[static_cast<int>(job) + 1]->textureSkin);
        fighter.setItemHat(Scene::FindComponent<HatManager>()->ArrHats[static_cast<int>(job)]);
        fighter.changeName(Constant::getNameJob(job));
        fighter.StartPlay();
        // The fighter is a component of the same object as this one, which is why the callback can
        // hold it by reference.
        Every("swing", 0.2f, 1.1f, [this, &fighter] { fighter.mAnimCtrl->PlayAnim(AttackAnimOf(job)); });
    }

    // Neighbours in reach would knock each other out.
    void EachFrame() override {
        BaseCharacter& fighter = *object.Get<BaseCharacter>();
        // Set again each frame, so that protection which ends elsewhere is back by the next one.
        fighter.IsProtecting = true;
        // Protection is wanted here without its shield, which would cover the fighter on show.
        fighter.shieldProtect->SetActive(false);
    }
};

void BuildBrawlerFighters(Object& stage) {
    Object& eye = stage.AddChild("Camera", {4, 17, -15});
    eye.SetEuler({50, 0, 0});
    eye.Add<Camera>().fieldOfView = 50;

    // The cube is 1 high and centred at -0.5, so its top is at y 0, where the fighters stand.
    Object& land = stage.AddChild("Land", {0, -0.5f, 0});
    land.SetLayer(Constant::layerLand);
    land.SetLocalScale(Vec3(60, 1, 60));
    land.Add<MeshRenderer>(Primitives::Cube(), Material::Create({.color = Color::Hex(0x8FD16A)}));
    land.Add<BoxCollider>();

    Template("Catalogue", AddCatalogue).Instantiate({.parent = stage});
    const Template fighter = Template::Load(kFighterTemplate);
    for (int place = 0; place < 6; ++place) {
        Object& one = fighter.Instantiate(
            {.parent = stage, .position = Vec3((place % 3 - 1) * 6.0f, 0, place < 3 ? 3.5f : -2.5f)});
        one.Add<Showcase>().job = kSwingingJobs[place];
        one.Get<BaseCharacter>()->setAngle(place < 3 ? -90 : 90);
    }
    for (int job = 0; job < kJobCount; ++job) {
        // One knocked-out body for each job, in a line in front of the fighters: job 0 is at x
        // -6.6 and job 3 at 0.
        Object& body = DeathModelTemplate(static_cast<Type_Job>(job)).Instantiate({.parent = stage});
        body.SetLocalPosition({(job - 3) * 2.2f, 0, -7});
    }
    // It gets no Showcase, so it neither swings nor takes on a job's weapon, skin and hat. It
    // stands off to the right, clear of the rows.
    Object& giant = fighter.Instantiate({.parent = stage, .position = Vec3(15, 0, 1)});
    giant.SetLocalScale(4.8f);
    giant.Get<BaseCharacter>()->setAngle(-90);
}

// The six armed jobs in a row, from close by.
void BuildBrawlerSwings(Object& stage) {
    Object& eye = stage.AddChild("Camera", {0, 5, -10});
    eye.SetEuler({24, 0, 0});
    auto& camera = eye.Add<Camera>();
    // Without perspective, the fighters at the ends of the row are seen from the same angle as
    // those in the middle.
    camera.orthographic = true;
    camera.orthographicSize = 3.4f;
    camera.backdrop = Backdrop::Color;

    Object& land = stage.AddChild("Land", {0, -0.5f, 0});
    land.SetLocalScale(Vec3(60, 1, 60));
    land.Add<MeshRenderer>(Primitives::Cube(), Material::Create({.color = Color::Hex(0x8FD16A)}));
    Template("Catalogue", AddCatalogue).Instantiate({.parent = stage});
    const Template fighter = Template::Load(kFighterTemplate);
    for (int place = 0; place < 6; ++place) {
        // Taking off 2.5 centres six places on 0, from x -5.5 to 5.5.
        Object& one = fighter.Instantiate({.parent = stage, .position = Vec3((place - 2.5f) * 2.2f, 0, 0)});
        one.Add<Showcase>().job = kSwingingJobs[place];
        // Neighbours are turned differently, so the row shows the swings from two sides.
        one.Get<BaseCharacter>()->setAngle(place % 2 ? 60 : 120);
    }
}

// These are constructed during static initialisation, which ties each name to its builder without
// any call from elsewhere in the code here.
const SceneRegistration kScene("BrawlerFighters", BuildBrawlerFighters);
const SceneRegistration kSwings("BrawlerSwings", BuildBrawlerSwings);

}  // namespace
}  // namespace brawlix
