// Words for the arena brawler: a player who chases the nearest bot and swings at it, and what a script checks of the
// player's fighter.

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/input/input_feed.h"
#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"

namespace drive {
namespace {

using namespace brawlix;

constexpr float kBodyRadius = 0.4f;
// Of the size of the job's shape on the ground, in the world, which a swing reaches: most of its half, to be sure.
constexpr float kShareOfReach = 0.3f;

GameplayCtrl& Match() {
    if (!GameplayCtrl::Instance) Fail("the brawler is not running");
    return *GameplayCtrl::Instance;
}

// The nearest bot that is no bigger than the player, or else the nearest of all. Shielded ones are left alone.
Ref<BaseCharacter> NearestBot(const BaseCharacter& player) {
    Ref<BaseCharacter> nearest, nearestSmaller;
    float best = std::numeric_limits<float>::max(), bestSmaller = best;
    for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
        if (fighter == &player || fighter->IsProtecting) continue;
        const float distance = glm::distance(fighter->object.Position(), player.object.Position());
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
        if (fighter->object.LocalScale().x <= player.object.LocalScale().x * 1.05f && distance < bestSmaller) {
            bestSmaller = distance;
            nearestSmaller = fighter;
        }
    }
    return nearestSmaller ? nearestSmaller : nearest;
}

// How far the player keeps from a shielded bot that it cannot knock out.
constexpr float kKeepAway = 6;

Ref<BaseCharacter> NearestShielded(const BaseCharacter& player) {
    Ref<BaseCharacter> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
        const float distance = glm::distance(fighter->object.Position(), player.object.Position());
        if (fighter != &player && fighter->IsProtecting && distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

float Reach(const BaseCharacter& fighter) {
    const float range = fighter.mRangeAttackCtrl ? fighter.mRangeAttackCtrl->getRange() : 2;
    return kShareOfReach * range;
}

// Whether a swing now would knock out a bot, whichever it is.
bool CoversABot(const BaseCharacter& player) {
    if (!player.mRangeAttackCtrl) return false;
    for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
        if (fighter != &player && !fighter->IsProtecting && player.mRangeAttackCtrl->Covers(*fighter)) return true;
    }
    return false;
}

int LivingBots() { return static_cast<int>(Match().getListBaseChar().size()) - (Match().GetPlayer() ? 1 : 0); }

// The arrow keys and Space in place of the stick and the button: the key of the nearer of the four directions is held.
class KeyHand {
public:
    ~KeyHand() { Release(); }

    void Run(float degrees) {
        const float turned = std::fmod(degrees + 405, 360);  // 0 is right, and each quarter begins 45 degrees early
        static constexpr Key kQuarters[] = {Key::Right, Key::Up, Key::Left, Key::Down};
        Hold(kQuarters[static_cast<int>(turned / 90) % 4]);
    }
    void Stop() { Release(); }
    void Swing() {
        Release();
        InputFeed::KeyDown(Key::Space);
        swinging_ = true;
    }
    // Space is struck for one frame only.
    void AfterStep() {
        if (std::exchange(swinging_, false)) InputFeed::KeyUp(Key::Space);
    }

private:
    void Hold(Key key) {
        if (held_ == key) return;
        Release();
        InputFeed::KeyDown(key);
        held_ = key;
    }
    void Release() {
        if (held_) InputFeed::KeyUp(*held_);
        held_.reset();
    }

    std::optional<Key> held_;
    bool swinging_ = false;
};

// Runs at the nearest bot and swings once close, for so many seconds, until so many bots are knocked out, or until the
// fight is no longer on. Held up by an obstacle, it goes round it for a moment. With `keys`, it plays by the keyboard.
void Brawl(Session& session, Words& words) {
    constexpr double kStuckSeconds = 0.4;
    constexpr double kDetourSeconds = 0.5;
    constexpr float kStuckDistance = 0.3f;
    const double until = Time::Now() + words.Seconds();
    const int stopAt = words.AtEnd() || words.Peek() == "keys" ? 0 : LivingBots() - words.Integer();
    std::optional<KeyHand> keys;
    if (words.Accept("keys")) keys.emplace();
    Vec3 lastPlace;
    double lastMoved = Time::Now(), detourUntil = 0;
    while (Time::Now() < until && GameBase::IsPlaying() && LivingBots() > stopAt) {
        const Ref<MainCharacter> driver = Match().GetMainCharacter();
        const Ref<BaseCharacter> player = Match().GetPlayer();
        const Ref<BaseCharacter> bot = player ? NearestBot(*player) : nullptr;
        if (!driver || !player) break;
        if (!bot) {
            // Every bot is shielded: keep out of their reach until one comes out.
            const Ref<BaseCharacter> shielded = NearestShielded(*player);
            if (shielded && glm::distance(shielded->object.Position(), player->object.Position()) < kKeepAway) {
                const Vec3 away = player->object.Position() - shielded->object.Position();
                const float degrees = glm::degrees(std::atan2(away.z, away.x));
                keys ? keys->Run(degrees) : driver->touchMove(degrees);
            } else {
                keys ? keys->Stop() : driver->touchEnd();
            }
            session.Step();
            if (keys) keys->AfterStep();
            continue;
        }
        const Vec3 toBot = bot->object.Position() - player->object.Position();
        const float towards = glm::degrees(std::atan2(toBot.z, toBot.x));
        const float reach = Reach(*player) + kBodyRadius * bot->object.LocalScale().x;
        if (glm::distance(player->object.Position(), lastPlace) > kStuckDistance) {
            lastPlace = player->object.Position();
            lastMoved = Time::Now();
        } else if (Time::Now() - lastMoved > kStuckSeconds && Time::Now() > detourUntil) {
            detourUntil = Time::Now() + kDetourSeconds;
        }
        const auto run = [&](float degrees) { keys ? keys->Run(degrees) : driver->touchMove(degrees); };
        const bool covers = CoversABot(*player);
        if (covers && keys) {
            keys->Swing();
        } else if (covers) {
            driver->touchEnd();
            driver->Attack();
        } else if (Time::Now() < detourUntil) {
            run(towards + 90);
        } else if (glm::length(Vec2{toBot.x, toBot.z}) > reach) {
            run(towards);
        } else if (keys) {
            keys->Swing();
            lastMoved = Time::Now();
        } else {
            driver->touchEnd();
            player->setAngle(-towards);
            driver->Attack();
            lastMoved = Time::Now();
        }
        session.Step();
        if (keys) keys->AfterStep();
    }
    if (keys) keys->Stop();
    if (const Ref<MainCharacter> driver = Match().GetMainCharacter(); driver && GameBase::IsPlaying())
        driver->touchEnd();
}

const Vocabulary<Command> kCommands = {
    {"brawl SECONDS [KNOCKOUTS] [keys]", Brawl},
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
