// A watch over the brawler's bots, which fails when one of them stands frozen or wedged.

#include <fmt/format.h>

#include <map>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/gameplay_ctrl.h"

namespace drive {
namespace {

using namespace brawlix;

// A bot always runs somewhere: it pauses for well under a second between goals, and a swing lasts less than one.
constexpr double kLongestStill = 6;
constexpr float kStillWithin = 0.5f;

bool Touches(const BaseCharacter& one, const BaseCharacter& other) {
    const Bounds a = one.object.Get<Collider>()->GetBounds(), b = other.object.Get<Collider>()->GetBounds();
    constexpr float kGap = 0.3f;
    return a.min.x - kGap < b.max.x && b.min.x - kGap < a.max.x && a.min.z - kGap < b.max.z && b.min.z - kGap < a.max.z;
}

// Plays on, and fails as soon as a living bot has kept within half a unit of one place for six seconds. A bot held up
// by the player's own body does not count, since a player who stands still is a wall that any player would move.
void WatchBots(Session& session, Words& words) {
    if (!words.Accept("bots")) words.Reject("bots");
    const double until = Time::Now() + words.Seconds();
    struct Still {
        Vec3 place;
        double since;
    };
    std::map<const BaseCharacter*, Still> watched;
    while (Time::Now() < until) {
        session.Step();
        const GameplayCtrl* match = GameplayCtrl::Instance.Get();
        if (!match || match->currTypeMap == TYPE_MAP::TUTORIAL || !GameBase::IsFightOn()) {
            watched.clear();
            continue;
        }
        const Ref<BaseCharacter> player = match->GetPlayer();
        for (const Ref<BaseCharacter>& fighter : match->getListBaseChar()) {
            if (fighter->IsMainPlayer) continue;
            const Vec3 at = fighter->object.Position();
            if (player && !player->IsDead() && Touches(*fighter, *player)) {
                watched.erase(fighter.Get());
                continue;
            }
            auto [entry, isNew] = watched.try_emplace(fighter.Get(), Still{at, Time::Now()});
            if (isNew || Distance(at, entry->second.place) > kStillWithin) {
                entry->second = {at, Time::Now()};
            } else if (Time::Now() - entry->second.since > kLongestStill) {
                const Ref<EnemyCharacter> bot = fighter->mBotAI;
                std::string touching;
                const Bounds body = fighter->object.Get<Collider>()->GetBounds();
                for (const Ref<Collider>& near : Physics::OverlapBox(body.Center(), body.HalfSize() + Vec3(0.2f), {},
                                                                     LayerMask::All(), Triggers::Skip)) {
                    if (&near->object == &fighter->object) continue;
                    touching += fmt::format(" {} ({})", near->object.name, near->object.GetLayer().Name());
                }
                const Vec3 goal = bot && !bot->Waypoints().empty() ? bot->Waypoints().front() : at;
                Fail(
                    "{} has stood at {:.1f},{:.1f} for {:.0f} s: {}, job {}, heading for {:.1f},{:.1f}, {} in reach, "
                    "bumped {}, touching{}",
                    fighter->getName(), at.x, at.z, kLongestStill,
                    fighter->currState == Char_State::Run ? "running" : "idle", static_cast<int>(fighter->Job()),
                    goal.x, goal.z, bot ? bot->mCountCharInRange : 0, bot ? bot->stateCollision : 0,
                    touching.empty() ? " nothing" : touching);
            }
        }
    }
}

const Vocabulary<Command> kCommands = {
    {"watch bots SECONDS", WatchBots},
};

}  // namespace
}  // namespace drive
