// Words for the brawler's pick-ups: a player who bursts the nearest crate, gathers what it left and steps into a
// hole, and what a script checks of the coins, the runes and the skin.

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/main_screen_ctrl.h"

namespace drive {
namespace {

using namespace brawlix;

constexpr float kSwingReach = 1.6f;
constexpr float kArrived = 0.4f;
// Coins land this far from what dropped them, and a little more.
constexpr float kCoinRing = 3.5f;

// The crate that was burst last, and the number of the match's coins before it burst.
struct Burst {
    Vec3 at;
    size_t coinsBefore = 0;
};
Burst lastBurst;

GameplayCtrl& Match() {
    if (!GameplayCtrl::Instance || !GameplayCtrl::Instance->mMapGame) Fail("no brawler match is running");
    return *GameplayCtrl::Instance;
}

float Flat(Vec3 offset) { return glm::length(Vec2{offset.x, offset.z}); }

// Runs the player towards the point, and true once within `reach` of it.
bool RunTo(Vec3 target, float reach) {
    const Ref<MainCharacter> driver = Match().GetMainCharacter();
    const Ref<BaseCharacter> player = Match().GetPlayer();
    if (!driver || !player) Fail("the player is not in the fight");
    const Vec3 way = target - player->object.Position();
    if (Flat(way) <= reach) {
        driver->touchEnd();
        return true;
    }
    driver->touchMove(glm::degrees(std::atan2(way.z, way.x)));
    return false;
}

template <class Pick>
Ref<Object> Nearest(const std::vector<Ref<Object>>& candidates, Pick usable) {
    const Ref<BaseCharacter> player = Match().GetPlayer();
    Ref<Object> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate || !candidate->IsActive() || !usable(*candidate)) continue;
        const float distance = Flat(candidate->Position() - player->object.Position());
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// Bursts the nearest crate.
void Smash(Session& session, Words& words) {
    const double until = Time::Now() + words.Seconds();
    const auto whole = [](Object& crate) {
        const Ref<BreakableObj> breakable = crate.GetInChildren<BreakableObj>();
        return breakable && !breakable->IsBroken();
    };
    const Ref<Object> crate = Nearest(Match().mMapGame->ListBreakObj, whole);
    if (!crate) Fail("no crate is left");
    lastBurst = {crate->Position(), Match().listCoin.size()};
    while (whole(*crate)) {
        if (Time::Now() > until) Fail("the crate still stands");
        if (RunTo(crate->Position(), kSwingReach)) {
            const Vec3 way = crate->Position() - Match().GetPlayer()->object.Position();
            Match().GetPlayer()->setAngle(-glm::degrees(std::atan2(way.z, way.x)));
            Match().GetMainCharacter()->Attack();
        }
        session.Step();
    }
    Match().GetMainCharacter()->touchEnd();
}

// The coins that the last crate left.
std::vector<Ref<ItemCoin>> CrateCoins() {
    std::vector<Ref<ItemCoin>> coins;
    const auto& all = Match().listCoin;
    for (size_t index = lastBurst.coinsBefore; index < all.size(); ++index) {
        if (all[index] && Flat(all[index]->object.Position() - lastBurst.at) < kCoinRing) coins.push_back(all[index]);
    }
    return coins;
}

std::vector<Ref<Object>> LyingAbout() {
    std::vector<Ref<Object>> items;
    for (const Ref<ItemCoin>& coin : CrateCoins()) {
        if (!coin->isBeEat) items.push_back(coin->object);
    }
    for (const Ref<ItemPower>& rune : Match().listItemRune) {
        if (rune && !rune->isBeEat) items.push_back(rune->object);
    }
    return items;
}

// Walks over the last crate's coins, and every rune that lies about.
void Gather(Session& session, Words& words) {
    const double until = Time::Now() + words.Seconds();
    while (const Ref<Object> item = Nearest(LyingAbout(), [](Object&) { return true; })) {
        if (Time::Now() > until) Fail("{} things still lie about", LyingAbout().size());
        RunTo(item->Position(), 0.1f);
        session.Step();
    }
    Match().GetMainCharacter()->touchEnd();
}

// Runs to the nearest hole, and waits to come out of the partner of the hole that it jumps into.
void StepIntoHole(Session& session, Words& words) {
    const double until = Time::Now() + words.Seconds();
    std::vector<Ref<Object>> holes;
    for (const Ref<TeleportHole>& hole : Match().mMapGame->listTeleHoleInMap) {
        if (hole && hole->NextHole) holes.push_back(hole->object);
    }
    const auto any = [](Object&) { return true; };
    const Ref<Object> target = Nearest(holes, any);
    if (!target) Fail("this map has no holes");
    const auto player = [] { return Match().GetPlayer(); };
    while (!player()->IsJumping) {
        if (Time::Now() > until) Fail("the player jumped into no hole");
        RunTo(target->Position(), 0);
        session.Step();
    }
    Match().GetMainCharacter()->touchEnd();
    const Ref<Object> entered = Nearest(holes, any);
    const Ref<Object> partner = entered->Get<TeleportHole>()->NextHole->object;
    while (player()->IsJumping) {
        if (Time::Now() > until) Fail("the player is still in the air");
        session.Step();
    }
    const Vec3 at = player()->object.Position(), to = partner->Position();
    if (Flat(to - at) > kArrived * 4) {
        Fail("the player came down at {:.1f},{:.1f}, not at the partner at {:.1f},{:.1f}", at.x, at.z, to.x, to.z);
    }
}

const Vocabulary<Command> kCommands = {
    {"smash SECONDS", Smash},
    {"gather SECONDS", Gather},
    {"hole SECONDS", StepIntoHole},
};

// The last crate's coins, taken or not, number from LOW to HIGH.
Check CoinsDropped(Session&, Words& words) {
    if (!words.Accept("dropped")) words.Reject("dropped");
    const int low = words.Integer(), high = words.Integer();
    return [low, high] {
        const int count = static_cast<int>(CrateCoins().size());
        return Finding{count >= low && count <= high, fmt::format("there are {}", count)};
    };
}

// The rune whose effect the player has: speed, shield or none. With `timed`, also its timer on the HUD.
Check PlayerRune(Session&, Words& words) {
    const std::string wanted = words.Word();
    const bool timed = words.Accept("timed");
    return [wanted, timed] {
        const Ref<BaseCharacter> player = Match().GetPlayer();
        if (!player) return Finding{false, "the player is not in the fight"};
        const bool fast = player->SpeedMove > Constant::SpeedCharOrigin;
        const std::string has = fast ? "speed" : player->IsProtecting ? "shield" : "none";
        const bool matches = has == wanted || (wanted == "any" && has != "none");
        if (!matches || !timed || has == "none") return Finding{matches, fmt::format("it is {}", has)};
        const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance();
        const Ref<Object> timer = !screens || !screens->LayoutPlay ? nullptr
                                  : fast                           ? screens->LayoutPlay->bgItemSpeed
                                                                   : screens->LayoutPlay->bgItemShield;
        const bool shows = timer && timer->IsActive();
        return Finding{shows, fmt::format("it is {}, {}", has, shows ? "with its timer" : "without a timer")};
    };
}

// The player's body wears the texture of the catalogue's skin at this place.
Check PlayerSkin(Session&, Words& words) {
    if (!words.Accept("skin")) words.Reject("skin");
    const int wanted = words.Integer();
    return [wanted] {
        const Ref<BaseCharacter> player = Match().GetPlayer();
        const Ref<SkinTextureManager> skins = SkinTextureManager::Instance();
        if (!player || !skins) return Finding{false, "there is no player or no catalogue"};
        const Ref<Texture> worn = player->renderChar->SharedMaterial().texture;
        for (int place = 0; place < std::ssize(skins->ArrSkins); ++place) {
            if (skins->ArrSkins[place]->textureSkin == worn) {
                return Finding{place == wanted, fmt::format("it is skin {}", place)};
            }
        }
        return Finding{false, "it is no skin of the catalogue"};
    };
}

const Vocabulary<Condition> kConditions = {
    {"coins dropped LOW HIGH", CoinsDropped},
    {"rune speed|shield|any|none [timed]", PlayerRune},
    {"wearing skin N", PlayerSkin},
};

}  // namespace
}  // namespace drive
