// Words for the arena brawler: a player who chases the nearest bot and swings at it, and what a script checks of the
// player's fighter.

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"

namespace drive {
namespace {

using namespace brawlix;

// Close enough for every job's swing to land.
constexpr float kSwingReach = 1.8f;

GameplayCtrl& Match() {
    if (!GameplayCtrl::Instance) Fail("the brawler is not running");
    return *GameplayCtrl::Instance;
}

Ref<BaseCharacter> NearestBot(const BaseCharacter& player) {
    Ref<BaseCharacter> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
        if (fighter == &player) continue;
        const float distance = glm::distance(fighter->object.Position(), player.object.Position());
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

int LivingBots() { return static_cast<int>(Match().getListBaseChar().size()) - (Match().GetPlayer() ? 1 : 0); }

// Runs at the nearest bot and swings once close, for so many seconds, until so many bots are knocked out, or until the
// fight is no longer on.
void Brawl(Session& session, Words& words) {
    const double until = Time::Now() + words.Seconds();
    const int stopAt = words.AtEnd() ? 0 : LivingBots() - words.Integer();
    while (Time::Now() < until && GameBase::IsPlaying() && LivingBots() > stopAt) {
        const Ref<MainCharacter> driver = Match().GetMainCharacter();
        const Ref<BaseCharacter> player = Match().GetPlayer();
        const Ref<BaseCharacter> bot = player ? NearestBot(*player) : nullptr;
        if (!driver || !bot) break;
        const Vec3 toBot = bot->object.Position() - player->object.Position();
        const float reach = kSwingReach * (player->object.LocalScale().x + bot->object.LocalScale().x) / 2;
        if (glm::length(Vec2{toBot.x, toBot.z}) > reach) {
            driver->touchMove(glm::degrees(std::atan2(toBot.z, toBot.x)));
        } else {
            driver->touchEnd();
            player->setAngle(-glm::degrees(std::atan2(toBot.z, toBot.x)));
            driver->Attack();
        }
        session.Step();
    }
    if (const Ref<MainCharacter> driver = Match().GetMainCharacter(); driver && GameBase::IsPlaying())
        driver->touchEnd();
}

const Vocabulary<Command> kCommands = {
    {"brawl SECONDS [KNOCKOUTS]", Brawl},
};

Check PlayerSize(Session&, Words& words) {
    if (!words.Accept("size")) words.Reject("size");
    const double wanted = words.Number();
    return [wanted] {
        const Ref<BaseCharacter> player = Match().GetPlayer();
        const float size = player ? player->object.LocalScale().x : 0;
        return Finding{std::abs(size - wanted) < 0.005, fmt::format("it is {:.3f}", size)};
    };
}

Check MatchState(Session&, Words& words) {
    const std::string wanted = words.Word();
    return [wanted] {
        static constexpr const char* kNames[] = {"first", "menu", "paused", "playing", "down", "over"};
        const int state = GameBase::Instance ? GameBase::Instance->getStateGame() + 1 : 0;
        return Finding{wanted == kNames[state], fmt::format("it is {}", kNames[state])};
    };
}

// Every fighter that is still up stands on the land, within the fence.
Check FightersInside(Session&, Words& words) {
    if (!words.Accept("inside")) words.Reject("inside");
    return [] {
        GameplayCtrl& match = Match();
        if (!match.mMapGame || !match.mMapGame->colliderLandMap) return Finding{false, "there is no arena"};
        const Bounds land = match.mMapGame->colliderLandMap->GetBounds();
        for (const Ref<BaseCharacter>& fighter : match.getListBaseChar()) {
            const Vec3 at = fighter->object.Position();
            if (at.x < land.min.x || at.x > land.max.x || at.z < land.min.z || at.z > land.max.z || at.y < -1) {
                return Finding{false,
                               fmt::format("{} is at {:.1f},{:.1f},{:.1f}", fighter->getName(), at.x, at.y, at.z)};
            }
        }
        return Finding{true, "all are inside"};
    };
}

const Vocabulary<Condition> kConditions = {
    {"fighters inside", FightersInside},
    {"fighter size N", PlayerSize},
    {"match first|menu|paused|playing|down|over", MatchState},
};

}  // namespace
}  // namespace drive
