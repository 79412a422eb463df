/*
 * Carries an actor's pose between its object and its record. Each physics step writes the object's
 * pose into Info, and Init goes the other way, so Init needs an Info that is already set.
 */
#include "game/creatures/actors/actor.h"

#include "base/record.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "game/world/environment/vantrel_environment.h"

void Actor::ActorInfo::MapFields(FieldMapper& field) {
    field("Type", Type);
    field("Id", Id);
    field("Position", Position);
    field("Rotation", Rotation);
    field("CamRotation", CamRotation);
    field("obId", obId);
}

void Actor::UpdatePosition() {
    if (!Info) Info = std::make_shared<ActorInfo>();
    Info->Position = object.Position();
    Info->Rotation = object.Rotation();
}

void Actor::Init() {
    object.SetPosition(Info->Position);
    object.SetRotation(Info->Rotation);
}

void Actor::EachPhysicsStep() {
    UpdatePosition();
    const Ref<VantrelEnvironment>& world = VantrelEnvironment::instance;
    // The chunk is looked up at height 0. A missing world, one not yet initialized and a missing
    // chunk all count as not rendered, and switch gravity off.
    const VoxelChunk* chunk = world && world->initialized ? world->GetChunk(WithY(object.Position(), 0)) : nullptr;
    if (const auto body = object.Get<PhysicsBody>()) body->SetGravity(chunk && chunk->isRendered());
}
