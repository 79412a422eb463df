/*
 * Fills in what sets animals apart from other wanderers: how far off they are culled, when they
 * call and what they report to the quests. Flying animals pick their targets in a way of their
 * own.
 */
#include "game/creatures/roaming/animal.h"

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/screens/sounds.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/quests/quest_events.h"

namespace {

constexpr float kStrollReach = 4;
constexpr int kWildCullDistance = 70;
constexpr int kCallPercent = 70;

bool FeelsLikeCalling() { return Random::Range(0, 100) < kCallPercent; }

}  // namespace

Animal::Animal() {
    fadeSeconds_ = 0.5f;
    // The search for ground pauses for a physics step at every 15th cell, so one of 30 cells
    // pauses twice.
    cellsPerRescueStep_ = 15;
    waitsAfterRescue_ = false;
}

bool Animal::ClickAction(Object& go, Vec3 hitPoint) {
    ReportQuestEvent(QuestEvent::AnimalTapped);
    return Wanderer::ClickAction(go, hitPoint);
}

void Animal::CheckDistance() {
    if (isfly) return;
    // An animal without Info, or with an obId below 1, counts as wild and gets the fixed distance.
    const bool isOwned = Info && Info->obId >= 1;
    visibleDistance = isOwned ? Player::Instance->animalCullDist : kWildCullDistance;
    Creature::CheckDistance();
}

Vec3 Animal::ChooseTarget() const { return FindTargetInView(*object.Get<Collider>(), kStrollReach); }

void Animal::OnGreeting() {
    if (FeelsLikeCalling()) SpeakInTurn();
}

void Animal::CallWhileIdle() {
    // The Plonko's switch silences only these idle calls; a greeting can still make it call.
    if (FeelsLikeCalling() && (!isPlonko || PlayerPrefsUtil::EnablePlonkoSound())) SpeakInTurn();
}

void Animal::OnKilled() {
    Sounds::PlayOneShot(Sound);
    ReportQuestEvent(isPlonko ? QuestEvent::PlonkoKilled : QuestEvent::AnimalKilled);
}

Vec3 FlyAnimal::FindTargetInView(const Collider& collider, float) const {
    // The distance passed in is ignored. Only walls shorten the way, as holes do not matter in the
    // air.
    const int reach = Random::Range(6, 10);
    const Ray way = RandomHeading(collider);
    return way.PointAt(ShortOfWall(way, reach));
}
