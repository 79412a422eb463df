#include "game/creatures/city/npc_manager.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/player/player.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// The rings at the start.
constexpr int MinRange = 4;
constexpr int MaxRange = 16;  // the width of each
constexpr int kRingCount = 8;
constexpr int kFirstCrowd = 10;
constexpr int kTriesOnRing = 52;
constexpr int kRoofHeight = 30;  // ground this high is no street, but a roof or a tree top

// Refills, as seen from the camera.
constexpr int HozRange = 18;
constexpr int MinVertical = 35;
constexpr int MaxVertical = 65;
constexpr float kRefillEvery = 5;  // blocks moved
constexpr int kMostInRefill = 6;
constexpr int kTriesAhead = 12;

// What the people's name tags show: the picture of their clothes, or the Plonko's.
constexpr const char* kClothesAtlas = "sprites/outfits";
constexpr const char* kPlonkoPicture = "sprites/items/Plonko";

bool IsInCity(Vector3i cell) { return BlockWorld::Instance->HasInCityPoint(cell); }

bool IsStreet(Vector3i top) { return top.y < kRoofHeight; }

bool IsWithin(Vector3i a, Vector3i b, int distance) {
    return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z)) <= distance;
}

Vector3i TopOf(int x, int z) { return {x, BlockWorld::Instance->GetVoxelTop(x, z), z}; }

}  // namespace

std::string NpcManager::TemplateName(int number) { return number == 0 ? "human" : fmt::format("human ({})", number); }

void NpcManager::Initialized() {
    // A tag shows as its person comes near, often mid-flight: its picture is decoded ahead, while the world loads.
    for (const auto& [name, sprite] : Resources::Load<Atlas>(kClothesAtlas)->All()) sprite->texture->Prepare();
    Resources::Load<Sprite>(kPlonkoPicture)->texture->Prepare();
    const Vector3i centre = Player::Instance->lastPos;
    if (!IsInCity(centre)) return;
    for (int slot = 0; slot < kFirstCrowd; ++slot) {
        const int inner = MinRange * (1 + slot % kRingCount + slot / kRingCount);
        for (int attempt = 0; attempt < kTriesOnRing; ++attempt) {
            const Vector2i offset(ActorManager::DrawOnRing(rnd_, inner, MaxRange));
            const Vector3i top = TopOf(centre.x + offset.x, centre.z + offset.y);
            if (!IsStreet(top)) continue;
            CreateNpc(top, slot);
            break;
        }
    }
}

void NpcManager::LoadNpc(Vector3i centre) {
    if (Vector2i::Distance({centre.x, centre.z}, {lastCull_.x, lastCull_.z}) < kRefillEvery) return;
    if (!IsInCity(centre)) return;
    const Ref<Object>& anchor = VantrelEnvironment::instance->distanceAnchor;
    const Vector3i viewer = anchor ? Vector3i(anchor->Position()) : centre;
    for (int slot = 0, made = 0; slot < std::ssize(npcs) && made < kMostInRefill; ++slot) {
        if (const Ref<Object> person = Occupant(slot); person && person->IsActiveSelf()) {
            if (!IsWithin(centre, Vector3i(person->Position()), cullDist)) person->SetActive(false);
            continue;
        }
        for (int attempt = 0; attempt < kTriesAhead; ++attempt) {
            const Vector3i place = GenNpcPosition();
            // Up on a roof, one would walk on the spot until taken back. Beyond a person's own cull distance from the
            // viewer, one would be taken back at once.
            if (!IsWithin(centre, place, cullDist) || !IsWithin(viewer, place, AINpc::kCullDistance) ||
                !IsStreet(place))
                continue;
            CreateNpc(place, slot);
            ++made;
            break;
        }
    }
    lastCull_ = centre;
}

Vector3i NpcManager::GenNpcPosition() {
    const Object& camera = PersonCamera::Instance->mainCamera->object;
    const float aside = rnd_.Range(-HozRange, HozRange);
    const float ahead = rnd_.Range(MinVertical, MaxVertical);
    const Vector3i column(camera.Position() + camera.Right() * aside + camera.Forward() * ahead);
    return TopOf(column.x, column.z);
}

void NpcManager::CreateNpc(Vector3i pos, int index) {
    if (!IsInCity(pos)) return;
    Ref<Object> person = Occupant(index);
    if (person && person->IsActiveSelf()) return;
    if (!person) person = ObtainStranger(pos);
    if (!person) return;

    npcs[index] = person;
    person->SetParent(object);  // also takes one that was culled out of the pool again
    person->SetActive(true);
    person->Get<AINpc>()->Init();
    // Inside the top block: its feelers lift it out, once the ground there is solid.
    person->SetPosition(Vec3(pos) + Vec3(0.5f, 0.1f, 0.5f));
}

Ref<Object> NpcManager::Occupant(int index) {
    Ref<Object>& person = npcs.at(index);
    if (person && !person->IsWithin(object) && !person->GetInParents<SceneObjectItem>()) person = nullptr;
    return person;
}

Ref<Object> NpcManager::ObtainStranger(Vector3i pos) {
    const int roll = Random::Range(0, 100);
    if (roll < 50) {
        ActorManager::Instance->ForceCreateAnimal({pos.x, pos.z});
        return nullptr;
    }
    const Ref<Object> person =
        SceneObjectManager::Instance()->Obtain(TemplateName(roll < 75 ? 0 : Random::Range(1, 10)));
    std::ranges::replace(npcs, person, Ref<Object>());  // it may have been culled from another slot
    return person;
}
