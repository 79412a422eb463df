/*
 * Gives a villager its share of the wandering: short strolls, a turn and a word for the player who
 * greets it, reports to the quests, and switching itself off once the player is far away.
 */
#include "game/creatures/roaming/ai_person.h"

#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/village/quests/quest_events.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kStrollReach = 4;

}  // namespace

// Out of sight between two physics steps, it waits where it stands.
void AiPerson::Think() {
    Wanderer::Think();
    const Vec3 viewer = VantrelEnvironment::instance->distanceAnchor->Position();
    const Vector3i away = Vector3i(viewer) - Vector3i(object.Position());
    // The larger of the two offsets counts, so the limit is a square and height plays no part.
    // Roamer::EachFrame asks IsActive() after this, and so starts no rescue for a person just
    // switched off.
    if (std::max(std::abs(away.x), std::abs(away.z)) > Player::Instance->animalCullDist) object.SetActive(false);
}

Vec3 AiPerson::ChooseTarget() const { return PickBlockInView(kStrollReach); }

void AiPerson::OnGreeting() {
    object.SetRotation(LookRotation(WithY(WayToPlayer(), 0)));
    Speak();
    ReportQuestEvent(QuestEvent::PersonGreeted);
}

void AiPerson::OnKilled() { ReportQuestEvent(QuestEvent::PersonKilled); }
