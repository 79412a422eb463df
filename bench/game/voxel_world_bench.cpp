// Meshing, generating, saving and drawing the default world.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "base/files.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/storage/paths.h"
#include "game/world/environment/bare_world.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/meshing/chunk_mesher.h"

namespace {

constexpr Vec3 kVillage{442, 0, 606};
constexpr Vec3 kWoods{442, 0, 770};
constexpr double kFrameSeconds = 1.0 / 60;

class World {
public:
    // The benchmark library may call a function several times to settle its iteration count, and
    // each call makes its own World, so the old one goes at once.
    ~World() { env.object.DestroyNow(); }

    VantrelEnvironment& env = Create();

    Vec3 Above(Vec3 place, float height) const { return WithY(place, env.GetTerrainHeight(place) + height); }

    Object& AddEye(Vec3 position) const {
        Object& eye = env.object.AddChild("Eye");
        eye.tag = Camera::kMainTag;
        eye.Add<Camera>();
        eye.SetPosition(position);
        env.BuildAround(position, env.visibleChunksDistance);
        return eye;
    }

private:
    static VantrelEnvironment& Create() {
        // One folder serves each World of the process and is kept until exit, so it outlasts the
        // worlds that save into it. The data path is set before the world is made.
        static const TemporaryFolder data;
        Paths::SetData(data.Path());
        return CreateBareWorld();
    }
};

// Reports how the iterations' times are spread.
class Laps {
public:
    explicit Laps(benchmark::State& state) : state_(state) {}
    // Runs as the benchmark function returns, while the state is still there to take the counters.
    // It needs at least one lap. Of an even number the median is the upper of the middle two, so
    // index 2 of 4.
    ~Laps() {
        std::ranges::sort(microseconds_);
        state_.counters["median_us"] = microseconds_[microseconds_.size() / 2];
        state_.counters["worst_us"] = microseconds_.back();
    }

    void Time(auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        // The clock is read before push_back runs, so a growing vector does not count towards the
        // lap.
        microseconds_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

private:
    benchmark::State& state_;
    std::vector<double> microseconds_;
};

// The chunks that hold the ground's top in hilly woods, each with its snapshot and collider.
void MeshSurfaceChunk(benchmark::State& state) {
    const World world;
    world.env.BuildAround(kWoods, 5);
    std::vector<const VoxelChunk*> chunks;
    Vector2i::RectLoop({-5, -5}, {6, 6}, [&](Vector2i offset) {
        chunks.push_back(world.env.GetChunk(world.Above(kWoods + Vec3(offset.x, 0, offset.y) * 16.0f, 0)));
    });

    RenderQueue& queue = world.env.Systems().renderQueue;
    // Snapshot, mesher and mesh are made once and used again, so the laps hold no cost of creating
    // them.
    const auto snapshot = std::make_unique<ChunkSnapshot>();
    ChunkMesher mesher;
    ChunkMesh mesh;
    Laps laps(state);
    size_t done = 0, triangles = 0;
    for (auto _ : state) {
        laps.Time([&] {
            snapshot->Take(queue.NeighbourhoodOf(*chunks[done++ % chunks.size()]));
            mesher.GenerateMeshData(*snapshot, *queue.Styles(), {}, mesh);
        });
        triangles += mesh.look.TriangleCount();
    }
    // Both are whole numbers, so the mean loses its fraction: 1000 triangles over 3 chunks give
    // 333.
    state.counters["triangles"] = triangles / done;
}
BENCHMARK(MeshSurfaceChunk)->Unit(benchmark::kMicrosecond);

// What a jump costs before the player can stand.
void BuildAfterJump(benchmark::State& state) {
    const World world;
    Vec3 place = kWoods;
    // `place` keeps its sum between iterations, so each jump lands 500 blocks beyond the last one.
    // The fixed 10 iterations end 5000 blocks from the woods.
    for (auto _ : state) world.env.BuildAround(place += Vec3(500, 0, 0), world.env.forceChunkDistance);
}
BENCHMARK(BuildAfterJump)->Unit(benchmark::kMillisecond)->Iterations(10);

void PlaceAndSave(benchmark::State& state) {
    const World world;
    world.env.BuildAround(kWoods, 1);
    const Vec3 place = world.Above(kWoods, 1);
    for (int count = 0; auto _ : state) {
        // Definitions 1 and 2 take turns, so each placement asks for another block than the one
        // before it.
        world.env.VoxelPlace(place, world.env.GetBlockDefinition(1 + count++ % 2));
        world.env.SaveGameBinary(Misc::GetSavePoint(place));
    }
}
BENCHMARK(PlaceAndSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Drawn frames of the landscape alone: turning on the spot, or flying over new ground at so many blocks a second.
void DrawFrame(benchmark::State& state, Vec3 place, float speed) {
    const World world;
    Object& eye = world.AddEye(world.Above(place, speed > 0 ? 20 : 4));
    Drawing::SetEnabled(true);
    for (int frame = 0; frame < 5; ++frame) Frame::Step(kFrameSeconds);
    Laps laps(state);
    size_t triangles = 0;
    for (float yaw = 0; auto _ : state) {
        // 1.5 degrees a frame make a full turn in 240 frames. Flying keeps the yaw at 0 and goes
        // 20 / 60, a third of a block, a frame: 160 blocks in 480 frames.
        eye.SetEuler({15, yaw += speed > 0 ? 0 : 1.5f, 0});
        eye.Move(kForward * float(speed * kFrameSeconds));
        laps.Time([] { Frame::Step(kFrameSeconds); });
        triangles += Drawing::LastStatistics().triangles;
    }
    state.counters["triangles"] = triangles / state.iterations();
    // The triangles are a mean over the frames, the draw calls those of the last frame.
    state.counters["draws"] = Drawing::LastStatistics().drawCalls;
}
BENCHMARK_CAPTURE(DrawFrame, village, kVillage, 0)->Unit(benchmark::kMillisecond)->Iterations(240)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, woods, kWoods, 0)->Unit(benchmark::kMillisecond)->Iterations(240)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, flying, kWoods, 20)->Unit(benchmark::kMillisecond)->Iterations(480)->UseRealTime();

}  // namespace
