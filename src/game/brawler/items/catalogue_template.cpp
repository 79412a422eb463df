/*
 * Turns constant tables of wares into the object tree that the item managers work from.
 * AddCatalogue calls one Add function for each manager. For the four kinds of ware, that function
 * makes a node, has AddRecord fill in what the kinds share, adds the kind's own textures and
 * templates, and pushes the record into the manager's list. The templates hold closures that build
 * a model when it is instantiated, so they capture their strings and references by value. The
 * order within a table matters: the managers number records by their place, and that number is
 * part of the key for the stored unlock.
 */
#include "game/brawler/items/catalogue_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"

namespace brawlix {

namespace {

// A win pays 100, so that every few wins buy an item outright.
struct Ware {
    std::string_view model;
    int price;
    int adsToUnlock;
};

// The job belongs to the ware and not to its array, since one array can mix jobs. A default weapon
// is unlocked when its record starts and is left out of the shop list.
struct WeaponWare {
    Ware ware;
    Type_Job job;
    bool isDefault = false;
};

// Each array holds the weapons of its job, with the job's default weapon first. The bomber's bombs sit with the
// gunners.
constexpr WeaponWare kCaptainWeapons[] = {{{"anchor", 0, 0}, Type_Job::Captain, true},
                                          {{"trident", 80, 3}, Type_Job::Captain}};
constexpr WeaponWare kSwordmanWeapons[] = {{{"sword", 0, 0}, Type_Job::Swordman, true},
                                           {{"flame_sword", 60, 2}, Type_Job::Swordman},
                                           {{"ice_sword", 90, 3}, Type_Job::Swordman}};
constexpr WeaponWare kAssasinWeapons[] = {{{"dagger", 0, 0}, Type_Job::Assasin, true},
                                          {{"kunai", 40, 2}, Type_Job::Assasin}};
constexpr WeaponWare kClawerWeapons[] = {{{"claw", 0, 0}, Type_Job::Clawer, true},
                                         {{"bear_claw", 50, 2}, Type_Job::Clawer}};
// The bomb counts as the third of this list, so its index is 2 although no other weapon has its
// job. Bomberman has no default here, so a draw for that job finds nothing until the bomb is
// unlocked.
constexpr WeaponWare kGunnerWeapons[] = {{{"blaster", 0, 0}, Type_Job::Gunner, true},
                                         {{"ray_gun", 70, 3}, Type_Job::Gunner},
                                         {{"bomb", 100, 3}, Type_Job::Bomberman}};
constexpr WeaponWare kHunterWeapons[] = {{{"bow", 0, 0}, Type_Job::Hunter, true},
                                         {{"crossbow", 100, 3}, Type_Job::Hunter}};

struct SkinWare {
    Ware ware;
    // Part of the skin's key and of the stored selection. The numbering does not restart for each
    // type: skin_ninja is sixth in the list, so it has index 5 and the key "skin_special_5".
    TYPE_SKIN type;
};

// The first is owned from the start.
constexpr SkinWare kSkins[] = {
    {{"skin_classic", 0, 0}, TYPE_SKIN::COMMON},  {{"skin_sunny", 30, 1}, TYPE_SKIN::COMMON},
    {{"skin_mint", 40, 2}, TYPE_SKIN::COMMON},    {{"skin_berry", 50, 2}, TYPE_SKIN::COMMON},
    {{"skin_forest", 60, 2}, TYPE_SKIN::COMMON},  {{"skin_ninja", 80, 3}, TYPE_SKIN::SPECIAL},
    {{"skin_robot", 100, 3}, TYPE_SKIN::SPECIAL}, {{"skin_knight", 100, 3}, TYPE_SKIN::SPECIAL},
};

constexpr Ware kPets[] = {{"chick", 60, 2}, {"puppy", 80, 3}, {"slime", 90, 3}, {"ghost", 100, 3}};

// No hat or pet has the price 0, so a player may own none and the selection may be empty. Adding a
// hat at the end keeps the stored keys of the others; "cap" stays "hat_0".
constexpr Ware kHats[] = {{"cap", 20, 1},  {"party", 30, 1},  {"bunny", 40, 2},  {"cowboy", 50, 2},
                          {"chef", 60, 2}, {"viking", 70, 3}, {"wizard", 80, 3}, {"top_hat", 100, 3}};

Ref<Model> ModelOf(std::string_view name) { return Model::Load(fmt::format("brawler/{}", name)); }

// The model as its root's one renderer.
Template ModelTemplate(std::string_view name) {
    // The model is loaded once, when the template is made, and the closure's reference keeps it
    // for the instances to come.
    return Template(std::string(name), [model = ModelOf(name)](Object& root) { model->BuildInto(root); });
}

// "flame_sword" reads "Flame sword"; a skin's name drops the word "skin".
std::string ShopNameOf(std::string_view model) {
    // 5 is the length of "skin_", so "skin_classic" becomes "classic" here and "Classic" below.
    if (model.starts_with("skin_")) model.remove_prefix(5);
    std::string name(model);
    std::replace(name.begin(), name.end(), '_', ' ');
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char. An empty name has no first letter to change.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Works for a record type that has the four fields set here. The record becomes a component on a
// new child named after the ware. It is not in the manager's list yet: the caller must push it, in
// table order.
template <class Item>
Item& AddRecord(Object& manager, const Ware& ware) {
    Item& item = manager.AddChild(std::string(ware.model)).Add<Item>();
    item.priceGold = ware.price;
    item.timesWatchAdsToUnlock = ware.adsToUnlock;
    item.iconShop = Resources::Load<Sprite>(fmt::format("brawler/items/{}", ware.model));
    item.shopName = ShopNameOf(ware.model);
    return item;
}

// Where a shot leaves a gun or a bow, in the model's units.
Vec3 MuzzleOf(std::string_view model) {
    // Sixteen of the units below make one unit of the result, so the bow's 2 becomes 0.125
    // forward.
    constexpr float kUnit = 1 / 16.0f;
    if (model == "blaster" || model == "ray_gun") return Vec3(0, 5.8f, 10.5f) * kUnit;
    if (model == "crossbow") return Vec3(0, 5.2f, 4.5f) * kUnit;
    if (model == "bow") return Vec3(0, 0, 2) * kUnit;
    // The remaining weapons get the zero vector. The Captain's weapons still pass it on to
    // AddWeaponEffect.
    return {};
}

Template WeaponTemplate(const WeaponWare& weapon) {
    const std::string path = fmt::format("brawler/{}", weapon.ware.model);
    // The clip goes by job, so the three swords share one sound. The name ends in the enumerator's
    // number, so reordering Type_Job would change which clip a weapon finds.
    const std::string sound = fmt::format("Sounds/Brawler/weapon_{}", static_cast<int>(weapon.job));
    const Type_Job job = weapon.job;
    const Vec3 muzzle = MuzzleOf(weapon.ware.model);
    // The path and the sound name are locals of this function, and the closure outlives it, so it
    // must hold copies.
    return Template(std::string(weapon.ware.model), [path, sound, job, muzzle](Object& root) {
        if (job == Type_Job::Bomberman) {
            BuildBomb(root, path);
        } else {
            Model::Load(path)->BuildInto(root);
        }
        // WeaponItem::Init reads these values back from the first model of the pool, so a template
        // without this component leaves the record without sound and rotations.
        auto& inform = root.Add<WeaponInform>();
        inform.soundWeapon = Resources::Find<AudioClip>(sound);
        inform.RotInHand = {90, 0, 0};
        inform.RotInBack = {0, 0, 45};
        if (job == Type_Job::Captain || job == Type_Job::Gunner || job == Type_Job::Hunter) {
            AddWeaponEffect(root, job, muzzle);
        }
    });
}

void AddWeapons(Object& root) {
    Object& node = root.AddChild("WeaponManager");
    auto& manager = node.Add<WeaponManager>();
    // Taking the array by reference keeps its length in the type, so one lambda can loop over
    // tables of different sizes.
    const auto add = [&](ItemList<WeaponItem>& list, const auto& wares) {
        for (const WeaponWare& ware : wares) {
            auto& weapon = AddRecord<WeaponItem>(node, ware.ware);
            weapon.IsUseDefault = ware.isDefault;
            weapon.typeWeapon = ware.job;
            weapon.templateWeapon = WeaponTemplate(ware);
            // The push order becomes the weapon's index in its own list, so the default weapon
            // gets 0.
            list.push_back(weapon);
        }
    };
    add(manager.arrWeaponCaptain, kCaptainWeapons);
    add(manager.arrWeaponSwordman, kSwordmanWeapons);
    add(manager.arrWeaponAssasin, kAssasinWeapons);
    add(manager.arrWeaponClawer, kClawerWeapons);
    add(manager.arrWeaponGunner, kGunnerWeapons);
    add(manager.arrWeaponHunter, kHunterWeapons);
}

// A whole figure that wears the skin: for bodies that wear a skin model rather than a texture.
Template SkinModelTemplate(std::string_view name, const Ref<Texture>& texture) {
    // The closure shares the texture that the record holds, so a figure built later wears the same
    // one.
    return Template(std::string(name), [texture](Object& root) {
        const FighterFigure figure = AddFighterFigure(root);
        figure.renderChar->SharedMaterial().texture = texture;
        auto& skin = root.Add<SkinCharacterCtrl>();
        // changeLayerRender walks this list and setDefaultIdle drives the animator, so both must
        // be set before the skin is handed out.
        skin.arrRenderSkin = {figure.renderChar};
        skin.animatorSkin = figure.mAnimCtrl->animatorChar;
    });
}

void AddSkins(Object& root) {
    Object& node = root.AddChild("SkinTextureManager");
    auto& manager = node.Add<SkinTextureManager>();
    for (const SkinWare& ware : kSkins) {
        auto& skin = AddRecord<SkinPlayer>(node, ware.ware);
        skin.typeSkin = ware.type;
        // The skin's own model is loaded just for its texture. This must come before the next
        // line, which passes the texture on to the template.
        skin.textureSkin = ModelOf(ware.ware.model)->GetTexture();
        skin.templateSkin = SkinModelTemplate(ware.ware.model, skin.textureSkin);
        manager.ArrSkins.push_back(skin);
    }
}

void AddHats(Object& root) {
    Object& node = root.AddChild("HatManager");
    auto& manager = node.Add<HatManager>();
    for (const Ware& ware : kHats) {
        auto& hat = AddRecord<ItemHat>(node, ware);
        hat.templateHat = ModelTemplate(ware.model);
        // The same model supplies both the shape, through the template, and the texture that
        // PrepareNewModel puts on the hat's material.
        hat.textureHat = ModelOf(ware.model)->GetTexture();
        manager.ArrHats.push_back(hat);
    }
}

void AddPets(Object& root) {
    Object& node = root.AddChild("PetManager");
    auto& manager = node.Add<PetManager>();
    for (const Ware& ware : kPets) {
        auto& pet = AddRecord<PetItem>(node, ware);
        // The path is formatted once, when the closure is made, and not for each pet that is
        // built.
        pet.templatePet =
            Template(std::string(ware.model),
                     [path = fmt::format("brawler/{}", ware.model)](Object& model) { BuildPet(model, path); });
        manager.ArrPets.push_back(pet);
    }
}

void AddKnockOuts(Object& root) {
    auto& manager = root.AddChild("SkinDieManager").Add<SkinDieManager>();
    // The enumerator's number is the index into the pools, so the jobs must run from 0 to
    // kJobCount - 1 without gaps.
    for (int job = 0; job < kJobCount; ++job) {
        manager.charDieByJob[job].templateCharDie = DeathModelTemplate(static_cast<Type_Job>(job));
    }
    // Bodies that wear a skin model use a single pool, whichever job dealt the blow.
    manager.deadBodies.templateCharDie = DeadBodyCtrl::GetTemplate();
}

}  // namespace

// Each call adds its own node under the root and reads nothing from the others. A new kind of item
// needs its own Add function and a call here.
void AddCatalogue(Object& root) {
    AddWeapons(root);
    AddSkins(root);
    AddHats(root);
    AddPets(root);
    AddKnockOuts(root);
}

}  // namespace brawlix
