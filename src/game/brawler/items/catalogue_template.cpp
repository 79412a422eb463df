#include "game/brawler/items/catalogue_template.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/brawler/items/hat_manager.h"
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

struct WeaponWare {
    Ware ware;
    Type_Job job;
    bool isDefault = false;
};

// Each array holds the weapons of its job, with the job's default weapon first. The bomber's bag sits with the gunners.
constexpr WeaponWare kCaptainWeapons[] = {{{"anchor", 0, 0}, Type_Job::Captain, true},
                                          {{"trident", 80, 3}, Type_Job::Captain}};
constexpr WeaponWare kSwordmanWeapons[] = {{{"sword", 0, 0}, Type_Job::Swordman, true},
                                           {{"flame_sword", 60, 2}, Type_Job::Swordman},
                                           {{"ice_sword", 90, 3}, Type_Job::Swordman}};
constexpr WeaponWare kAssasinWeapons[] = {{{"dagger", 0, 0}, Type_Job::Assasin, true},
                                          {{"kunai", 40, 2}, Type_Job::Assasin}};
constexpr WeaponWare kClawerWeapons[] = {{{"claw", 0, 0}, Type_Job::Clawer, true},
                                         {{"bear_claw", 50, 2}, Type_Job::Clawer}};
constexpr WeaponWare kGunnerWeapons[] = {{{"blaster", 0, 0}, Type_Job::Gunner, true},
                                         {{"ray_gun", 70, 3}, Type_Job::Gunner},
                                         {{"bomb", 100, 3}, Type_Job::Bomberman}};
constexpr WeaponWare kHunterWeapons[] = {{{"bow", 0, 0}, Type_Job::Hunter, true},
                                         {{"crossbow", 100, 3}, Type_Job::Hunter}};

struct SkinWare {
    Ware ware;
    TYPE_SKIN type;
};

// The first is owned from the start.
constexpr SkinWare kSkins[] = {
    {{"skin_classic", 0, 0}, TYPE_SKIN::COMMON},  {{"skin_sunny", 30, 1}, TYPE_SKIN::COMMON},
    {{"skin_mint", 40, 2}, TYPE_SKIN::COMMON},    {{"skin_berry", 50, 2}, TYPE_SKIN::COMMON},
    {{"skin_forest", 60, 2}, TYPE_SKIN::COMMON},  {{"skin_ninja", 80, 3}, TYPE_SKIN::SPECIAL},
    {{"skin_robot", 100, 3}, TYPE_SKIN::SPECIAL}, {{"skin_knight", 100, 3}, TYPE_SKIN::SPECIAL},
};

constexpr Ware kHats[] = {{"cap", 20, 1},  {"party", 30, 1},  {"bunny", 40, 2},  {"cowboy", 50, 2},
                          {"chef", 60, 2}, {"viking", 70, 3}, {"wizard", 80, 3}, {"top_hat", 100, 3}};

Ref<Model> ModelOf(std::string_view name) { return Model::Load(fmt::format("brawler/{}", name)); }

// The model as its root's one renderer.
Template ModelTemplate(std::string_view name) {
    return Template(std::string(name), [model = ModelOf(name)](Object& root) { model->BuildInto(root); });
}

template <class Item>
Item& AddRecord(Object& manager, const Ware& ware) {
    Item& item = manager.AddChild(std::string(ware.model)).Add<Item>();
    item.priceGold = ware.price;
    item.timesWatchAdsToUnlock = ware.adsToUnlock;
    item.iconShop = Resources::Load<Sprite>(fmt::format("brawler/items/{}", ware.model));
    return item;
}

Template WeaponTemplate(const WeaponWare& weapon) {
    const Ref<Model> model = ModelOf(weapon.ware.model);
    const std::string sound = fmt::format("Sounds/Brawler/weapon_{}", static_cast<int>(weapon.job));
    return Template(std::string(weapon.ware.model), [model, sound](Object& root) {
        model->BuildInto(root);
        auto& inform = root.Add<WeaponInform>();
        inform.soundWeapon = Resources::Find<AudioClip>(sound);
        inform.RotInHand = {90, 0, 0};
        inform.RotInBack = {0, 0, 45};
        // TODO(brawler-fighters): AddWeaponEffect for the Captain's, Gunner's and Hunter's weapons, once it is on main.
    });
}

void AddWeapons(Object& root) {
    Object& node = root.AddChild("WeaponManager");
    auto& manager = node.Add<WeaponManager>();
    const auto add = [&](ItemList<WeaponItem>& list, const auto& wares) {
        for (const WeaponWare& ware : wares) {
            auto& weapon = AddRecord<WeaponItem>(node, ware.ware);
            weapon.IsUseDefault = ware.isDefault;
            weapon.typeWeapon = ware.job;
            weapon.templateWeapon = WeaponTemplate(ware);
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

void AddSkins(Object& root) {
    Object& node = root.AddChild("SkinTextureManager");
    auto& manager = node.Add<SkinTextureManager>();
    for (const SkinWare& ware : kSkins) {
        auto& skin = AddRecord<SkinPlayer>(node, ware.ware);
        skin.typeSkin = ware.type;
        skin.textureSkin = ModelOf(ware.ware.model)->GetTexture();
        manager.ArrSkins.push_back(skin);
    }
}

void AddHats(Object& root) {
    Object& node = root.AddChild("HatManager");
    auto& manager = node.Add<HatManager>();
    for (const Ware& ware : kHats) {
        auto& hat = AddRecord<ItemHat>(node, ware);
        hat.templateHat = ModelTemplate(ware.model);
        hat.textureHat = ModelOf(ware.model)->GetTexture();
        manager.ArrHats.push_back(hat);
    }
}

}  // namespace

void AddCatalogue(Object& root) {
    AddWeapons(root);
    AddSkins(root);
    AddHats(root);
    // TODO(brawler-fighters): the PetManager with its four pets (chick, puppy, slime, ghost, from BuildPet), and the
    // SkinDieManager's death models (DeathModelTemplate), once the pet and the figures are on main.
}

}  // namespace brawlix
