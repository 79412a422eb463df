/*
 * Runs a pooled, physics-driven actor through each step: the pose is recorded, the speed is
 * capped, a creature too far from the anchor goes back to the pool, and the ground flag is
 * renewed. Recording comes first, while the body is still in the world and Info is still held.
 */
#include "game/creatures/actors/creature.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/world/environment/vantrel_environment.h"

void Creature::AtCreation() { m_RigidBody = object.Get<PhysicsBody>(); }

void Creature::EachPhysicsStep() {
    Actor::EachPhysicsStep();
    m_RigidBody->SetVelocity(ClampLength(m_RigidBody->Velocity(), MaxSpeed));
    CheckDistance();
    Ground = CheckGround();
}

bool Creature::CheckGround() {
    const Ref<VantrelEnvironment>& world = VantrelEnvironment::instance;
    return world && world->initialized && StandsOn([&](Vector3i cell) {
               return IsFirm(world->GetVoxel(cell)) || Physics::Raycast({cell, kUp}, kPropReach, {"CustomGround"});
           });
}

bool Creature::IsFirm(const Voxel& voxel) {
    return voxel.hasContent && voxel.type().ignoresRayCast && !voxel.type().triggerCollapse;
}

bool Creature::StandsOn(const std::function<bool(Vector3i cell)>& carries) const {
    constexpr float kTolerance = 0.1f;
    constexpr float kOverhang = 0.2f;  // so much of the body can be over a ledge and not stand on it

    const Bounds bounds = object.Get<Collider>()->GetBounds();
    // Feet at 20.05 round to level 20 and the cells at y 19 are asked; feet at 20.3 are 0.3 off
    // and count as in the air.
    const int level = RoundToInt(bounds.min.y);
    if (std::abs(bounds.min.y - level) > kTolerance) return false;

    // A body from x 4.9 to 5.6 shrinks to 5.1 to 5.4, so only column 5 is asked and the sliver
    // over column 4 carries nothing.
    const Vector3i first = Vector3i::Floor(bounds.min + kOverhang);
    const Vector3i last = Vector3i::Floor(bounds.max - kOverhang);
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
            if (carries({x, level - 1, z})) return true;
        }
    }
    return false;
}

void Creature::CheckDistance() {
    const Ref<VantrelEnvironment>& world = VantrelEnvironment::instance;
    if (!world || !world->distanceAnchor) return;
    const Vector3i away = Vector3i(world->distanceAnchor->Position()) - Vector3i(object.Position());
    if (std::abs(away.x) <= visibleDistance && std::abs(away.z) <= visibleDistance) return;
    SceneObjectManager::Instance()->Release(object);
    // The manager's list may still share this record. Letting go of it keeps the parked pose from
    // being written there.
    Info = nullptr;
}
