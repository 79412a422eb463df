// A flat arena with fighters on it, and no match round them.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/fighter/main_character.h"
#include "support/engine_test.h"

namespace brawlix {

class FighterTest : public EngineTest {
protected:
    FighterTest() {
        Object& land = arena.AddChild("Land", {0, -0.5f, 0});
        land.SetLayer(Constant::layerLand);
        // Centred at y -0.5 and 1 high, the box has its top at -0.5 + 0.5 = 0, so a fighter
        // spawned at y 0 stands on the floor.
        land.Add<BoxCollider>(Vec3(80, 1, 80));
    }

    BaseCharacter& Spawn(Vec3 at) {
        Object& fighter = Template::Load(kFighterTemplate).Instantiate({.parent = arena, .position = at});
        return *fighter.Get<BaseCharacter>();
    }

    // Started, and past its spawn shield unless asked otherwise.
    MainCharacter& SpawnPlayer(Vec3 at = {}, bool waitOutShield = true) {
        auto& player = Spawn(at).object.Add<MainCharacter>();
        Step();
        player.StartPlay();
        if (waitOutShield) Play(3.4);
        return player;
    }

    // Takes no step and waits for no shield, unlike SpawnPlayer: a test that needs the bot to have
    // lived through a frame must step by itself.
    EnemyCharacter& SpawnBot(Vec3 at, TYPE_MAP map = TYPE_MAP::COMMON, bool stupid = false) {
        auto& bot = Spawn(at).object.Add<EnemyCharacter>();
        bot.InitBot(stupid, "Bot", map);
        return bot;
    }

    // Its initializer runs before the constructor's body, which already hangs the land under it.
    Object& arena = Object::CreateRoot("Arena");
};

}  // namespace brawlix
