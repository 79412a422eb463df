// The working parts of a VantrelEnvironment. They reach each other through it.
#pragma once

#include <mutex>
#include <thread>
#include <unordered_map>

#include "game/world/environment/chunk_store.h"
#include "game/world/environment/chunk_streamer.h"
#include "game/world/environment/day_cycle.h"
#include "game/world/environment/debris.h"
#include "game/world/environment/torch_light.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/environment/work_budget.h"
#include "game/world/items/attached_items.h"
#include "game/world/liquid/water_flow.h"
#include "game/world/meshing/render_queue.h"
#include "game/world/saving/world_files.h"
#include "game/world/terrain/terrain.h"

// Each part gets only a reference to the environment. Members are built in the order they are
// declared and destroyed in reverse, so a part's constructor must not use one that is declared
// further down: it does not exist yet.
struct VoxelSystems {
    explicit VoxelSystems(VantrelEnvironment& env)
        : terrain(env),
          chunks(env),
          streamer(env),
          light(env),
          renderQueue(env),
          water(env),
          items(env),
          files(env),
          debris(env),
          day(env) {}

    Terrain terrain;
    ChunkStore chunks;
    ChunkStreamer streamer;
    TorchLight light;
    RenderQueue renderQueue;
    WaterFlow water;
    AttachedItems items;
    WorldFiles files;
    Debris debris;
    DayCycle day;

    Ref<Object> worldRoot;
    std::unordered_map<std::string, Ref<VoxelDefinition>> definitionsByName;
    std::unordered_map<int, Ref<VoxelDefinition>> placedBlocksById;

    // The thread that builds this object counts as the main one, so it has to be built there.
    const std::thread::id mainThread = std::this_thread::get_id();
    // Hold this for any access to `actions`, as a vector does not bear being read and written by
    // several threads at once.
    std::mutex actionsMutex;
    std::vector<Action> actions;  // from other threads
};
