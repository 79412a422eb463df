// The player's floor in the sky, and creatures to put on it.
#pragma once

#include "engine/scene/scene.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/player/player_test.h"

class CreatureTest : public PlayerTest {
protected:
    // The middle of a cell's floor, counted from kHome.
    static Vec3 At(Vector3i cell) { return Vec3(kHome + cell) + Vec3(0.5f, 0, 0.5f); }
    static ActorManager& Actors() { return *ActorManager::Instance; }
    static SceneObjectManager& Pool() { return *SceneObjectManager::Instance(); }

    template <class T>
    T& Summon(std::string_view name, Vector3i cell) {
        Object& creature = *Pool().Obtain(name);
        creature.SetParent(Actors().object);
        creature.SetPosition(At(cell));
        Step(3);
        return *creature.Get<T>();
    }
};
