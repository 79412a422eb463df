// What physics costs in a world of the game's size: 600 chunks, 2000 props and 40 creatures that never stand still.

#include <benchmark/benchmark.h>

#include "base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr int kChunksAcross = 10;
constexpr int kChunkLayers = 6;
constexpr int kChunkSize = 16;
constexpr int kProps = 2000;
constexpr int kCreatures = 40;
constexpr float kWorldSize = kChunksAcross * kChunkSize;

// 768 triangles, which is a rugged chunk's worth.
MeshData Terrain() {
    MeshData mesh;
    for (int x = 0; x < kChunkSize; x += 2) {
        // Steps of 2 make 8 by 8 boxes of 12 triangles each, with their top at y = 0.
        for (int z = 0; z < kChunkSize; z += 2) mesh.AddBox({Vec3(x, -1, z), Vec3(x + 2, 0, z + 2)});
    }
    return mesh;
}

class Circler : public Component {
    void EachFrame() override {
        object.Rotate({0, 1, 0});
        PhysicsBody& body = *object.Get<PhysicsBody>();
        // AddCreature adds the body that this needs. The body keeps its own vertical speed, so
        // that gravity still acts on it.
        body.SetVelocity(WithY(object.Forward() * 2.0f, body.Velocity().y));
    }
    void EachPhysicsStep() override {
        // From 1 above the creature's position the ray reaches 0.25 below it.
        benchmark::DoNotOptimize(Physics::Raycast({object.Position() + kUp, -kUp}, 1.25f));
    }
};

void AddCreature(Object& creature) {
    const Vec3 size(0.8f, 1.8f, 0.8f);
    creature.Add<BoxCollider>(size, kUp * 0.9f);
    auto& body = creature.Add<PhysicsBody>();
    body.SetConstraints(Freeze::Rotation);
    body.interpolate = true;
    creature.Add<Circler>();
    // Three triggers of 0.65 by 1.65 by 0.65: one in the body, one 0.5 ahead, and one 0.5 ahead
    // and 1 higher.
    for (Vec3 center : {Vec3(0, 0.9f, 0), Vec3(0, 0.9f, 0.5f), Vec3(0, 1.9f, 0.5f)}) {
        creature.AddChild("Checker").Add<BoxCollider>(size - 0.15f, center).SetTrigger(true);
    }
}

void BuildWorld() {
    Object& world = Object::CreateRoot("World");
    const MeshData terrain = Terrain();
    for (int i = 0; i < kChunksAcross * kChunksAcross * kChunkLayers; ++i) {
        // Counts along x, then z, then down: i = 357 gives cell (7, -3, 5), placed at (112, -48,
        // 80).
        const Int3 cell(i % kChunksAcross, -i / (kChunksAcross * kChunksAcross), i / kChunksAcross % kChunksAcross);
        world.AddChild("Chunk", cell * kChunkSize)
            .Add<MeshCollider>()
            .SetTriangles(terrain.positions, terrain.parts[0]);
    }
    // A fixed seed, so that each run places the props and creatures alike.
    RandomGenerator random(1);
    const auto somewhere = [&](float y) {
        // The braces make x draw before z; in parentheses their order would be open. Both stay 9
        // inside the edges, between 9 and 151 of 160.
        return Vec3{random.Range(9.0f, kWorldSize - 9), y, random.Range(9.0f, kWorldSize - 9)};
    };
    for (int i = 0; i < kProps; ++i) world.AddChild("Prop", somewhere(0.6f)).Add<BoxCollider>().SetTrigger(i % 4 == 0);
    for (int i = 0; i < kCreatures; ++i) AddCreature(world.AddChild("Creature", somewhere(1.5f)));
}

void FrameWithOneStep(benchmark::State& state) {
    BuildWorld();
    // A frame as long as the physics step, so that one step falls to each frame.
    for (auto _ : state) Frame::Step(Time::kPhysicsStep);
    Frame::ShutDown();
}
BENCHMARK(FrameWithOneStep)->Unit(benchmark::kMillisecond);

// The argument says whether a ray then needs the new triangles.
void SwapAChunk(benchmark::State& state) {
    BuildWorld();
    const MeshData terrain = Terrain();
    auto& chunk = Object::CreateRoot("Chunk").Add<MeshCollider>();
    for (auto _ : state) {
        chunk.SetTriangles(terrain.positions, terrain.parts[0]);
        // The mesh's own y runs from -1 to 0. With argument 1 the ray goes from y = 1 down to -1
        // and meets it; with 0 it goes up to 3, away from it.
        benchmark::DoNotOptimize(Physics::Raycast({{1, 1, 1}, state.range(0) ? -kUp : kUp}, 2));
    }
    Frame::ShutDown();
}
BENCHMARK(SwapAChunk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
