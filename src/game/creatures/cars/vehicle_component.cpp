#include "game/creatures/cars/vehicle_component.h"

#include "engine/kits/template_pool.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/creatures/actors/creature.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/player/player.h"
#include "game/screens/sounds.h"

namespace {

constexpr float kExplosionSeconds = 1.5f;

}  // namespace

// The traffic may use a car again that the player has driven.
void VehicleComponent::AtEnable() {
    TrafficCar::AtEnable();
    object.SetLayerOfAll("Car");
    frontTrigger->object.SetLayer({});  // or a car would be on offer to whoever stands far ahead of it
    object.Get<PlayerCar>()->SetUpCar(false);
}

bool VehicleComponent::MayNudge(const Collider& collider) const {
    const Ref<Creature> creature = collider.object.GetInParents<Creature>();
    if (!creature || creature->object.Get<Player>()) return false;
    return !NpcManager::Instance || NpcManager::Instance->interactNpc.Get() != creature.Get();
}

void VehicleComponent::OnTakeDame() {
    if (--health > 0) return;
    health = MaxHealth;
    object.SetActive(false);
    Traffic::RemoveCar(*this);
    StopDriving();

    TemplatePool& pool = TemplatePool::Get(PoolId::Item);
    pool.Return(pool.Spawn(kExplosion, {.position = object.Position(), .rotation = Quat()}), kExplosionSeconds);
    Sounds::PlayOneShot("tnt_explosion");
}
