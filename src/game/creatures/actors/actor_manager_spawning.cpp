// Wild animals and villagers.
#include "engine/scene/object.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/ground_search.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/player/player.h"
#include "game/creatures/roaming/animal.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr int MinRange = 4;   // of the villagers' first ring, and from each to the next
constexpr int MaxRange = 20;  // the width of a ring
constexpr int kAnimalRings[] = {8, 12, 16};
constexpr int kCrowded = 10;
constexpr int kScatter = 16;
constexpr const char* kVillager = "cunmin";

bool IsInCity(Vec3 point) { return BlockWorld::Instance->HasInCityPoint(point); }
// The city is asked about a column at height 0.
bool IsInCity(Vector2i column) { return IsInCity(Vec3(column.x, 0, column.y)); }

// A negative top means that the column has no ground, and becomes an empty result.
std::optional<Vector3i> TopOf(Vector2i column) {
    const int y = BlockWorld::Instance->GetVoxelTop(column.x, column.y);
    return y < 0 ? std::nullopt : std::optional(Vector3i(column.x, y, column.y));
}

}  // namespace

// Drawing a distance of 10 and an angle of 90 degrees gives an offset of about (0, 10). The caller
// passes the generator, and each call takes two numbers from it, distance first.
Vec2 ActorManager::DrawOnRing(RandomGenerator& chance, int inner, int width) {
    const float distance = chance.Range(inner, inner + width);
    const float angle = chance.Range(0, 360) * kDegreesToRadians;
    return Vec2(std::cos(angle), std::sin(angle)) * distance;
}

void ActorManager::Initialized() {
    const Player& player = *Player::Instance;
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        // The rings overlap: slot 0 lies 4 to 24 from the player, slot 1 lies 8 to 28, and slot 9
        // lies 40 to 60.
        npcPos[slot] = Vec2(player.lastPos.x, player.lastPos.z) + DrawOnRing(rnd_, MinRange * (slot + 1), MaxRange);
        npcs[slot] = nullptr;
    }
    // Owned animals come in before the wild ones, because they count towards the crowd that makes
    // CreateAnimals hold back.
    LoadAnimal(player.lastPos, player.animalCullDist);
    LoadNpc(player.lastPos, player.animalCullDist);
    CreateAnimals(player.lastPos);
    Start(UpdateActor());
}

std::optional<Vector3i> ActorManager::FindGroundNear(Vector2i column) {
    // The scatter only adds to x and z, so the search starts on one side of the column. The loop
    // ends because each step goes down, sidesteps a tree or finds ground, and falling below 0 also
    // ends it.
    GroundSearch search(column + Vector2i{rnd_.Range(0, kScatter), rnd_.Range(0, kScatter)});
    while (!search.IsOver()) search.Step(column.x > column.y);
    return search.IsFound() ? std::optional(search.cell) : std::nullopt;
}

// ---- Wild animals

void ActorManager::CreateAnimals(Vec3 pos) {
    // The test works by name because the pool names each copy after its item. Only children called
    // kVillager are left out of the count.
    const auto counts = [](const Object* child) { return child->name != kVillager; };
    // With exactly 10 counted the method still goes on and may add three, making 13; from 11 on it
    // adds none.
    if (IsInCity(pos) || std::ranges::count_if(object.ChildView(), counts) > kCrowded) return;
    const Vector3i centre = Vector3i::Floor(pos);
    for (int inner : kAnimalRings) {
        const Vector2i column = Vector2i(centre.x, centre.z) + Vector2i(DrawOnRing(rnd_, inner, MaxRange));
        // A ring can reach past the chunks that exist, and a column without one is passed over.
        if (VantrelEnvironment::instance->GetChunk(Vec3(column.x, 0, column.y))) CreateAnimal(column);
    }
}

// Half come from the seeded generator, so that a first world is partly the same for everybody.
const std::string& ActorManager::DrawSpecies() {
    // Wild species are the first animalLength entries of Animals, so the upper bound keeps the
    // others from being drawn.
    return Animals.at(Random::Range(0, 100) < 50 ? rnd_.Range(0, animalLength) : Random::Range(0, animalLength));
}

void ActorManager::CreateAnimal(Vector2i position) {
    if (IsInCity(position)) return;
    // The species is drawn before the ground is looked for. Both can take numbers from rnd_, so
    // swapping them would change what a given seed produces.
    const std::string& species = DrawSpecies();
    if (const auto ground = FindGroundNear(position)) PlaceWild(species, *ground);
}

void ActorManager::ForceCreateAnimal(Vector2i position) {
    const std::string& species = DrawSpecies();
    // The top of this very column is used, without scatter or a search past trees.
    if (const auto ground = TopOf(position)) PlaceWild(species, *ground);
}

void ActorManager::PlaceWild(std::string_view species, Vector3i ground) {
    const Ref<Object> copy = Obtain(species);
    if (!copy) return;
    const int altitude = copy->Get<FlyAnimal>() ? Random::Range(4, 8) : 0;
    // On a top block at y 20 a walker is put at 21.1, just over the block's upper face at 21, and
    // a flyer with altitude 4 at 25.1. The copy is not added to Infos, so the record that
    // UpdatePosition makes for it is never saved.
    copy->SetPosition(Vec3(ground) + Vec3(0.5f, 1.1f + altitude, 0.5f));
}

// ---- Villagers

void ActorManager::LoadNpc(Vec3 currentCamPos, float distance) {
    if (IsInCity(currentCamPos)) return;
    // At level 3 slots 0 to 3 are open; from level 9 on all ten are.
    for (int slot = 0; slot < std::min(Player::Level() + 1, kVillagerSlots); ++slot) {
        const Vector2i column(npcPos[slot]);
        // The second coordinate of a column is the world's z, hence the comparison of y with z.
        if (std::abs(column.x - currentCamPos.x) <= distance && std::abs(column.y - currentCamPos.z) <= distance) {
            CreateNpc(column, slot);
        }
    }
}

void ActorManager::CreateNpc(Vector2i position, int index, bool isForce) {
    if (IsInCity(position)) return;
    // One who was culled belongs to the pool again.
    if (const Ref<Object> villager = npcs.at(index); villager && villager->IsWithin(object)) {
        villager->SetActive(true);
        // Without isForce, or when the column has no top, he stays where he is.
        if (const auto ground = isForce ? TopOf(position) : std::nullopt) PlaceVillager(*villager, index, *ground);
        return;
    }
    const auto ground = FindGroundNear(position);
    if (!ground) return;
    const bool isLocal = Random::Range(0, 100) < 50;
    if (const Ref<Object> villager = Obtain(isLocal ? kVillager : NpcManager::TemplateName(Random::Range(1, 10)))) {
        PlaceVillager(*villager, index, *ground);
    }
}

// Inside the top block: the villager's feelers lift it out, once the ground there is solid.
void ActorManager::PlaceVillager(Object& villager, int index, Vector3i ground) {
    villager.SetPosition(Vec3(ground) + Vec3(0.5f, 0.1f, 0.5f));
    // Clearing the old slot must come before the assignment below, or it would empty the new slot
    // as well.
    std::ranges::replace(npcs, Ref<Object>(villager), Ref<Object>());  // it may have been culled from another slot
    npcs[index] = villager;
    // The slot remembers where he was really put, so the next LoadNpc measures from there and not
    // from the column first drawn.
    npcPos[index] = Vec2(ground.x, ground.z);
}
