/*
 * Turns a constant table of species into templates, one for each row and in the same order. Each
 * template keeps only a function tied to its row, and BuildAnimal does the work on the object
 * which that function is handed. AddRoamerBody comes first there, for the physical parts and the
 * voice; the changes for flyers, the model and its animation follow.
 */
#include "game/creatures/roaming/roamer_template.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/creatures/roaming/animal.h"
#include "game/creatures/roaming/animation_controller.h"
#include "game/world/editing/interact_able.h"

namespace {

// The clips are a set that several species share, and the set also decides whether an animal
// flies. The speed replaces the walking default of 1.4.
struct Species {
    std::string_view name;  // also that of its model in animals/
    const char* voice;
    const char* clips;
    Vec3 size;
    float speed;
};

constexpr std::string_view kPlonko = "Plonko";
constexpr std::string_view kFlyerClips = "Flyer";

// Saves know a species by its place here: add at the end only.
constexpr Species kSpecies[] = {
    {"xiong", "bear", "Heavy", {0.95f, 1.3f, 1.6f}, 1.1f},
    {"mao", "cat", "Nimble", {0.6f, 0.7f, 0.8f}, 1.4f},
    {"niu", "cow", "Heavy", {0.9f, 1.35f, 1.6f}, 1},
    {"ji", "chicken", "Bird", {0.6f, 0.8f, 0.6f}, 1},
    {"lu", "deer", "Trotter", {0.65f, 1.5f, 1.2f}, 1.7f},
    {"yazi", "duck", "Bird", {0.6f, 0.75f, 0.65f}, 0.8f},
    {"changjinglu", "giraffe", "Heavy", {0.8f, 2.9f, 1.3f}, 1.4f},
    {"tuzi", "hare", "Hopper", {0.6f, 0.7f, 0.7f}, 1.8f},
    {"hema", "hippo", "Heavy", {1.15f, 1.2f, 1.9f}, 0.9f},
    {"ma", "horse", "Trotter", {0.75f, 1.7f, 1.7f}, 1.9f},
    {"shizi", "lion", "Trotter", {0.85f, 1.25f, 1.5f}, 1.4f},
    {"zhu", "pig", "Nimble", {0.75f, 0.8f, 1.1f}, 1.1f},
    {"xiniu", "rhino", "Heavy", {1.05f, 1.3f, 1.9f}, 1},
    {"yang", "sheep", "Trotter", {0.85f, 1, 1.15f}, 1},
    {"lang", "wolf", "Nimble", {0.6f, 1, 1.25f}, 1.8f},
    {"baozi", "leopard", "Trotter", {0.6f, 0.95f, 1.4f}, 1.8f},
    {kPlonko, "plonko", "Hopper", {0.8f, 0.9f, 0.8f}, 1.3f},
    {"hellDragon", "great_dragon", "Flyer", {1.3f, 1.6f, 2.3f}, 2.2f},
    {"fireDragon", "dragon", "Flyer", {1, 1.3f, 1.8f}, 2.4f},
    {"giffin", "griffin", "Flyer", {0.9f, 1.4f, 1.7f}, 2.6f},
    {"gorila", "gorilla", "Ape", {1.2f, 1.55f, 1}, 1.2f},
    {"monkey", "monkey", "Ape", {0.6f, 1, 0.6f}, 1.6f},
};

void BuildAnimal(Object& root, const Species& species) {
    // kFlyerClips is a string_view, so this compares the letters; two bare pointers would compare
    // addresses.
    const bool flies = species.clips == kFlyerClips;
    Animal& animal = flies ? root.Add<FlyAnimal>() : root.Add<Animal>();
    animal.isfly = flies;
    animal.isPlonko = species.name == kPlonko;
    animal.Walk.Speed = species.speed;
    animal.greetings = {"Greet"};
    AddRoamerBody(animal, species.size, species.voice);
    if (flies) {
        // AddRoamerBody has just added this body, so the order matters. Without gravity and with
        // its height frozen, physics neither drops nor lifts a flyer.
        root.Get<PhysicsBody>()->SetGravity(false);
        root.Get<PhysicsBody>()->SetConstraints(Freeze::Rotation | Freeze::PositionY);
        animal.Walk.RotSpeed = animal.Idle.RotSpeed = 3;
    }

    Object& figure = Model::Load(fmt::format("animals/{}", species.name))->AddTo(root, "Model");
    figure.Add<AnimationPlayer>(fmt::format("Clips/Animals/{}", species.clips), "Idle");
    animal.anim = root.Add<AnimationController>();
}

}  // namespace

std::vector<Template> AnimalTemplates() {
    std::vector<Template> templates;
    for (const Species& species : kSpecies) {
        // The captured reference is to a row of kSpecies, which lives as long as the program, so
        // the template may outlast this loop.
        templates.emplace_back(std::string(species.name), [&species](Object& root) { BuildAnimal(root, species); });
    }
    return templates;
}

void AddRoamerBody(Roamer& roamer, Vec3 size, std::string_view voice) {
    Object& root = roamer.object;
    // The centre lies half the height above the pivot, which puts the pivot at the feet: a giraffe
    // 2.9 high has its centre at 1.45 and reaches from 0 to 2.9. Zero friction helps the box slide
    // along a wall instead of sticking to it.
    root.Add<BoxCollider>(size, kUp * (size.y / 2)).friction = 0;
    auto& body = root.Add<PhysicsBody>();
    body.SetConstraints(Freeze::Rotation);
    body.interpolate = true;

    root.AddChild("Shadow").Add<BlobShadow>().radius = (size.x + size.z) * 0.36f;
    root.Add<InteractAble>();
    root.Add<AudioSource>().inWorld = true;
    roamer.Sound = Resources::Load<AudioClip>(fmt::format("Sounds/Voices/{}", voice));
}
