// Keeps people round the player in the city: on rings at the start, and from then on ahead of the camera.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/scene/component.h"
#include "game/world/voxel/vector3i.h"

class AINpc;

class NpcManager : public Component {
public:
    static constexpr int cullDist = 65;  // along each axis

    static inline Ref<NpcManager> Instance;
    // Whether taps start conversations. The tutorial switches it off.
    static inline bool interactEnable = true;

    std::vector<std::string> allName;  // set by the template
    Ref<AINpc> interactNpc;            // in conversation with the player
    std::array<Ref<Object>, 20> npcs;

    static bool IsTalking() { return Instance && Instance->interactNpc; }
    // "human" for 0, and "human (1)" to "human (9)".
    static std::string TemplateName(int number);

    // Once the player stands in the world.
    void Initialized();
    // Fills some free slots, and takes back those who are far from `centre`.
    void LoadNpc(Vector3i centre);
    // Half the time, an empty slot yields a stray animal and stays empty.
    void CreateNpc(Vector3i pos, int index);
    Vector3i GenNpcPosition();
    void SetRandomSeed(int seed) { rnd_ = RandomGenerator(seed); }

private:
    void AtCreation() override { Instance = this; }
    // The slot's character, after forgetting one that the pool has since given to somebody else.
    Ref<Object> Occupant(int index);
    Ref<Object> ObtainStranger(Vector3i pos);

    Vector3i lastCull_;
    RandomGenerator rnd_;
};
