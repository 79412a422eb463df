/*
 * Assembles the creature side of the world: one pool that holds both animals and people, the
 * manager that draws on it, the manager that holds the names for people, and the streets. The pool
 * and the list of animal names are filled in the same loop, so each name in the list can be
 * obtained from the pool.
 */
#include "game/creatures/actors/creatures_template.h"

#include "engine/scene/object.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/roaming/roamer_template.h"
#include "game/creatures/streets/streets_template.h"

namespace {

constexpr int kWildSpecies = 17;

constexpr const char* kNames[] = {"Ada",  "Basil", "Cleo",   "Dexter", "Effie", "Felix", "Greta", "Hugo",
                                  "Ines", "Jonah", "Kiki",   "Lars",   "Mabel", "Nico",  "Olive", "Pablo",
                                  "Quin", "Rosa",  "Sunil",  "Tilly",  "Umar",  "Vera",  "Wren",  "Xia",
                                  "Yuki", "Zane",  "Marlow", "Poppy",  "Rufus", "Nell",  "Otis",  "Amara"};

}  // namespace

void AddCreatures(Object& world) {
    // Copies are made when first needed, which keeps loading short.
    auto& pool = world.AddChild("SceneObjects").Add<SceneObjectManager>();
    auto& actors = world.AddChild("Actors").Add<ActorManager>();
    // The first 17 animal templates live wild; later ones only come as owned animals.
    actors.animalLength = kWildSpecies;
    for (const Template& animal : AnimalTemplates()) {
        pool.AddItem(animal.Name(), animal, 0);
        // The position in this list is what saved records keep as Type, so the order of
        // AnimalTemplates matters to existing worlds.
        actors.Animals.push_back(animal.Name());
    }
    for (const Template& person : PeopleTemplates()) pool.AddItem(person.Name(), person, 0);

    world.AddChild("Npcs").Add<NpcManager>().allName.assign(std::begin(kNames), std::end(kNames));
    BuildStreets(world.AddChild("Streets"), StreetPlan::Packaged());
}
