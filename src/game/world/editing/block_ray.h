// Rays through the grid of blocks, with the game's rules about which blocks stop them.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/layer.h"
#include "game/world/voxel/vector3i.h"

// A definition with `ignoresRayCast` set is one that rays stop at; doors have it clear. Plants and the markers of
// building sites are triggers.
struct BlockRay {
    // The first block, save flags aside. The switches let the ray through doors and through triggers.
    static bool Raycast(const Ray& ray, Vector3i& block, float distance, bool ignoreRayCast = false,
                        bool ignoreTrigger = false);
    // The first empty cell. With `ignoreTrigger`, doors and triggers count as empty.
    static bool RaycastEmpty(const Ray& ray, Vector3i& block, float distance, bool ignoreRayCast = false,
                             bool ignoreTrigger = false);
    // Every block that can be tapped, nearest first; with `ignoreWater`, liquids too.
    static void RaycastAll(std::vector<Vector3i>& list, const Ray& ray, float distance, bool ignoreWater = false);
    // Every block that hides what lies behind it.
    static std::vector<Vector3i> RaycastAll(const Ray& ray, float distance, bool ignoreTrigger = false);
    // Whether the first collider on the way is solid, and low enough to step onto.
    static bool PhysicRaycast(const Ray& ray, float distance, LayerMask layerMark);
};
