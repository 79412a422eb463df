/*
 * Switches a car to or from the player's control and keeps the tallies of a drive. SetUpCar sets
 * the wheels and the front holder and restarts the distance from the current position. Physics
 * steps then feed the quest and the city's crowd before WheelDrive runs.
 */
#include "game/creatures/city/player_car.h"

#include "engine/kits/traffic/traffic_car.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/city/npc_manager.h"
#include "game/village/quests/quest_events.h"

void PlayerCar::SetUpCar(bool isPlayer) {
    const auto traffic = object.Get<TrafficCar>();
    if (frontHolder) frontHolder->SetActive(!isPlayer && traffic && traffic->IsEnabled());
    for (const AxleInfo& axle : axleInfos) {
        axle.leftWheel->SetEnabled(isPlayer);
        axle.rightWheel->SetEnabled(isPlayer);
    }
    if (wheelTransform) wheelTransform->Move(kUp * (isPlayer ? wheelOffset : -wheelOffset));
    // Cleared so that later calls leave the wheels where they are.
    wheelOffset = 0;
    rb->SetVelocity({});
    lastPosition_ = object.Position();
}

void PlayerCar::DisableFrontHolder() { frontHolder->SetActive(false); }

// With doors 1.8 apart this gives 1.2, which is 0.3 beyond a door at 0.9 from the middle.
Vec3 PlayerCar::SizeCar() const {
    return object.Right() * Distance(leftDoor->Position(), rightDoor->Position()) / 1.5f;
}

Vec3 PlayerCar::HeadLeft() const { return headCar->Position() - SizeCar(); }
Vec3 PlayerCar::HeadRight() const { return headCar->Position() + SizeCar(); }
Vec3 PlayerCar::RearLeft() const { return rearCar->Position() - SizeCar(); }
Vec3 PlayerCar::RearRight() const { return rearCar->Position() + SizeCar(); }

void PlayerCar::EachPhysicsStep() {
    if (distance_ >= 1) {
        ReportQuestEvent(QuestEvent::MetreDriven);
        distance_ = 0;
    } else if (lastPosition_ != Vec3()) {
        // Zero stands for no position yet, so the first step does not count the way from the
        // world's origin.
        distance_ += Distance(lastPosition_, object.Position());
    }
    lastPosition_ = object.Position();

    deltaTime_ += Time::kPhysicsStep;
    if (deltaTime_ > 1) {
        if (NpcManager::Instance) NpcManager::Instance->LoadNpc(Vector3i::Floor(object.Position()));
        deltaTime_ = 0;
    }
    WheelDrive::EachPhysicsStep();
}
