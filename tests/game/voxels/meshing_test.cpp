/*
 * Builds chunk meshes from placed blocks and checks their quads, colliders, occluders, light and
 * winding, then what the renderer leaves out for a given eye. MeshAt copies a chunk with its
 * neighbours and meshes it on the spot, so a case can edit a block and see the result without
 * waiting for a frame. The renderer's own meshes do need frames, so the cases that collect draw
 * calls step first. The Facings cases need no world: they sort bare triangles by facing and
 * compare the runs chosen for an eye with a check of each triangle.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/meshing/chunk_mesher.h"
#include "game/world/meshing/chunk_renderer.h"
#include "game/world/meshing/facings.h"
#include "game/world/meshing/meshing_thread.h"
#include "game/world/meshing/voxel_materials.h"
#include "voxel_world_test.h"

namespace {

class Meshing : public VoxelWorldTest {
protected:
    // In a chunk of nothing but air.
    static constexpr Vector3i kAloft{8, 72, 8};

    // Makes the chunk if there is none yet. The snapshot takes in the neighbours as well, because
    // faces and corner light at the border depend on the cells beyond it.
    ChunkMesh MeshAt(Vector3i cell, ChunkMesher::Options options = {}) {
        RenderQueue& queue = env->Systems().renderQueue;
        const auto snapshot = std::make_unique<ChunkSnapshot>();
        snapshot->Take(queue.NeighbourhoodOf(*env->GetChunk(cell, true)));
        ChunkMesh mesh;
        ChunkMesher().GenerateMeshData(*snapshot, *queue.Styles(), options, mesh);
        return mesh;
    }

    static size_t Quads(const ChunkMesh& mesh) { return mesh.look.TriangleCount() / 2; }
    static size_t ColliderQuads(const ChunkMesh& mesh) { return mesh.colliderIndices.size() / 6; }

    // Gathers the distinct light values of upward faces at one point, measured from the chunk's
    // middle. Faces that meet there have vertices of their own, so a set with one value means that
    // they agree.
    static std::set<float> LightsAt(const ChunkMesh& mesh, Vec3 fromMiddle) {
        std::set<float> lights;
        for (size_t i = 0; i < mesh.look.positions.size(); ++i) {
            if (mesh.look.positions[i] == fromMiddle && mesh.look.normals[i] == kUp) lights.insert(mesh.look.uvs[i].w);
        }
        return lights;
    }
};

TEST_F(Meshing, MergesWhatLooksAlikeAndHidesWhatIsBuried) {
    Step();
    // The whole flat top of the ground merges into one quad, while the chunk below, with solid
    // cells on every side, gives none.
    EXPECT_EQ(Quads(MeshAt(kSpot)), 1);
    EXPECT_EQ(Quads(MeshAt({8, 8, 8})), 0);

    Place(kAloft, kNote);
    const VoxelCell second = Place(kAloft + Vector3i::Right, kNote);
    // Two equal blocks side by side form one box of six quads.
    EXPECT_EQ(Quads(MeshAt(kAloft)), 6);
    second.voxel().SetFlags(1);
    // Once the flags differ, the blocks no longer merge but still hide the faces between them:
    // five quads each. The collider ignores looks and stays one box.
    EXPECT_EQ(Quads(MeshAt(kAloft)), 10);
    EXPECT_EQ(ColliderQuads(MeshAt(kAloft)), 6);
}

// A wall of blocks that look unlike each other hides what lies behind it as one face; what is cut out hides nothing.
TEST_F(Meshing, OpaqueFacesJoinIntoOccludersWhateverTheyLookLike) {
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            const VoxelCell cell = Place(kAloft + Vector3i(x, y, 0), kNote);
            // A chequered pattern, in which no two blocks that share a face look alike, so the
            // visible quads cannot merge into whole sides.
            if ((x + y) % 2 == 1) cell.voxel().SetFlags(1);
        }
    }
    const ChunkMesh wall = MeshAt(kAloft);
    EXPECT_GT(Quads(wall), 6);
    ASSERT_EQ(wall.occluders.size(), 6);  // every side whole, none smaller than two faces of a cell
    float broadest = 0;
    for (const Occluder& occluder : wall.occluders) {
        // In order round the quad, each corner turning the same way about its front.
        for (int i = 0; i < 4; ++i) {
            const Vec3 a = occluder.corners[i], b = occluder.corners[(i + 1) % 4], c = occluder.corners[(i + 2) % 4];
            // Each turn from one edge to the next must follow the normal. A corner out of order
            // would flip the sign at some step.
            EXPECT_GT(Dot(Cross(b - a, c - b), occluder.normal), 0);
        }
        const auto& [a, b, c, d] = occluder.corners;
        broadest = std::max(broadest, Length(b - a) * Length(d - a));
    }
    // The broad side is 4 wide and 3 high, and one occluder covers all of it.
    EXPECT_EQ(broadest, 12);

    for (int x = 0; x < 4; ++x) Place(kAloft + Vector3i(x, 0, 3), kPoppy);
    EXPECT_EQ(MeshAt(kAloft).occluders.size(), 6);
}

TEST_F(Meshing, CornersDarkenByWhatStandsRoundThem) {
    Step();
    Place(kSpot, kStone);
    Place(kSpot + Vector3i(1, 0, 1), kStone);
    const ChunkMesh mesh = MeshAt(kSpot);
    // Four cells above the ground meet at this corner and one is stone, so it gets 15 * 3 / 4 =
    // 11.25.
    EXPECT_EQ(LightsAt(mesh, {0, 4, 0}), std::set{11.25f});
    // Here two stones touch corner to corner. A ground face between them has both sides blocked,
    // so the open cell across counts as dark too and 15 / 4 = 3.75 is left.
    EXPECT_EQ(LightsAt(mesh, {1, 4, 1}), std::set{3.75f});
    EXPECT_EQ(LightsAt(MeshAt(kSpot, {.allowAO = false}), {0, 4, 0}), std::set{15.0f});
    // The values hold two amounts, one of them in multiples of 4096. Each averages by itself: 45 /
    // 4 = 11.25, and 8 / 4 = 2.
    EXPECT_EQ(ChunkMesher::ComputeVertexLight(15 + 8 * 4096, 15, 15, 0), 11.25f + 2 * 4096);
}

TEST_F(Meshing, EveryRenderTypeGivesOutwardFacesInItsSlot) {
    using enum RenderType;
    const struct {
        RenderType type;
        int slot;
        size_t quads, colliderQuads;
    } cases[] = {{Opaque, 0, 6, 6},      {Opaque6tex, 0, 6, 6}, {OpaqueNoAO, 0, 6, 6}, {OpaqueAnimated, 6, 6, 6},
                 {Cutout, 2, 6, 6},      {Cloud, 5, 6, 0},      {Transp6tex, 4, 6, 6}, {BlockStep, 0, 6, 6},
                 {CutoutCross, 1, 2, 0}, {Water, 3, 5, 0},      {Lava, 9, 5, 0},       {FenceBlock, 0, 6, 5},
                 {FenceGlass, 4, 6, 5},  {CrossPane, 2, 6, 5},  {Invisible, 0, 0, 0},  {Custom, 0, 0, 0}};
    // The block hangs alone in the air, so no neighbour hides a face and the counts are those of
    // the shape itself.
    for (const auto& [type, slot, quads, colliderQuads] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<VoxelDefinition> definition = MakeAsset<VoxelDefinition>();
        definition->renderType = type;
        definition->height = 15;
        definition->generateColliders = true;
        env->AddVoxelDefinition(definition);
        // The last case's block is cleared first, so each kind is set into an empty cell.
        env->VoxelDestroy(kAloft);
        env->VoxelSingleSet(kAloft, *definition);

        const ChunkMesh mesh = MeshAt(kAloft);
        const MeshData::Indices& indices = mesh.look.parts[slot];
        EXPECT_EQ(indices.size(), quads * 6);
        EXPECT_EQ(ColliderQuads(mesh), colliderQuads);
        // Of these kinds, Custom alone gives no triangles of its own but an entry in mivs.
        EXPECT_EQ(mesh.mivs.size(), type == Custom);
        for (size_t i = 0; i < indices.size() && type != CutoutCross; i += 3) {
            const auto corner = [&](int n) { return mesh.look.positions[indices[i + n]]; };
            // The winding must agree with the stored normal, or a face would be culled from the
            // side that it is meant to show.
            EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.look.normals[indices[i]]), 0);
        }
    }
}

TEST_F(Meshing, AFenceGrowsRailsToItsNeighboursAndAModelTurns) {
    // Each piece is one triangle, told apart by the height of its first corner.
    constexpr int kId = 1600;
    // The index must be taken before the loop appends the five pieces, so that it names the first
    // of them.
    BlockDef::Templates[kId].models = {static_cast<int16_t>(NativeMesh::AllModels.size())};
    for (int piece = 0; piece < 5; ++piece) {
        RawMeshData& model = NativeMesh::AllModels.emplace_back().meshData;
        model.vertices = {{0, piece, 0.5f}, {}, {}};
        model.uvs.resize(3);
        model.allIndices = {{0, 1, 2}};
    }
    const auto firstCorners = [&](RenderType type, int rotation) {
        const Ref<VoxelDefinition> definition = MakeAsset<VoxelDefinition>();
        definition->DefId = kId;
        definition->renderType = type;
        definition->rotation = rotation;
        env->AddVoxelDefinition(definition);
        env->VoxelSingleSet(kAloft, *definition);
        const MeshData look = MeshAt(kAloft).look;
        const MeshData::Indices& indices = look.parts[definition->materialBufferIndex];
        std::vector<Vector3i> corners;
        // A triangle's first corner tells which piece it is. Adding 0.1 before rounding down keeps
        // a coordinate such as 0.9999 from landing one cell too low.
        for (size_t i = 0; i < indices.size(); i += 3)
            corners.push_back(Vector3i::Floor(look.positions[indices[i]] + 0.1f));
        return corners;
    };
    Place(kAloft + Vector3i::Right, kStone);
    // With a neighbour on the right alone, the fence consists of piece 0 and one rail, piece 3,
    // told by the heights 0 and 3.
    EXPECT_EQ(firstCorners(RenderType::Fence, 0), (std::vector<Vector3i>{{0, 0, 1}, {0, 3, 1}}));
    // The turn carries the corner from half a cell along z to half a cell along x, so the 1 moves
    // from the last coordinate to the first.
    EXPECT_EQ(firstCorners(RenderType::CustomMesh, 1), (std::vector<Vector3i>{{1, 0, 0}}));
}

TEST_F(Meshing, AStillSeaIsOneQuadAndReportsItsMiddle) {
    // Must be set before the first step, which generates the world from it.
    Generator().steps = {{.param = 0.2f}};
    int reports = 0;
    VantrelEnvironment::waterSurfaceMeshed.Add(env, [&](VoxelChunk& chunk, int, int y, int) {
        EXPECT_EQ(y, 9);
        // Other columns are meshed in the same step and report too, so the count is kept to the
        // one at zero.
        reports += chunk.Column() == Vector2i::Zero;
    });
    Step();
    EXPECT_EQ(MeshAt(kSpot).look.parts[VoxelMaterials::kWater].size(), 6);
    EXPECT_EQ(reports, 16);
}

TEST_F(Meshing, AFullRingRefusesJobsAndAStoppedOneKeepsThem) {
    MeshingThread thread(2);
    thread.Start();
    for (unsigned number : {1, 2}) {
        // The ring has two slots, and a finished job keeps its slot until it is released. So no
        // slot is free after two submissions, however far the thread has got by then.
        MeshJobData* job = thread.FreeJob();
        // Used here as a tag, to see that the jobs come out in the order in which they went in.
        job->useCount = number;
        job->snapshot = std::make_unique<ChunkSnapshot>();
        job->styles = env->Systems().renderQueue.Styles();
        thread.Submit();
    }
    EXPECT_FALSE(thread.FreeJob());
    thread.Stop();
    // The thread has ended, so any job that it had not reached is finished by this call before the
    // results are read.
    thread.FinishJobs();
    for (unsigned number : {1, 2}) {
        EXPECT_EQ(thread.FinishedJob()->useCount, number);
        // The oldest finished job stays at the front until it is released; without this the second
        // pass would see the first job again.
        thread.Release();
    }
    EXPECT_FALSE(thread.FinishedJob());
}

TEST_F(Meshing, TheGroundFarBelowShowsInTheOpenAirButNotUnderWater) {
    Step();
    // The eye is 109 above the ground's surface, further than the fog's end at 96 set below, and
    // the ground must be drawn even so.
    Camera& camera = env->object.AddChild("Eye", Vec3(8, 27 + 110, 8)).Add<Camera>();
    const auto drawsGround = [&] {
        DrawList list{.camera = &camera};
        env->GetChunk(kSpot)->mr->Collect(list);
        return !list.calls.empty();
    };
    // The fog is shared by the whole process, so the old one is kept and put back for the tests
    // that follow.
    const Fog before = Atmosphere::fog;
    Atmosphere::fog = {.on = true, .start = 60, .end = 96};
    Step();
    EXPECT_TRUE(drawsGround());
    // A density stands for thick fog, as under water, and through that the ground at this distance
    // is left out.
    Atmosphere::fog.density = 0.2f;
    Step();
    EXPECT_FALSE(drawsGround());
    Atmosphere::fog = before;
}

// Of a part sorted by facing, what the sight draws, and how many of its triangles show their fronts to the eye where
// the frustum, if any, may reach them. Each of those must be drawn.
struct Drawn {
    size_t triangles = 0;
    size_t fronts = 0;
};

// Marks the triangles that the chosen runs cover, then goes through all of them and demands a mark
// on each one that the eye could see. Runs may include triangles that face away, so the drawn
// count can exceed the fronts.
Drawn DrawnFor(const MeshData& data, const MeshData::Indices& sorted, const FacingOrder& order, const Sight& sight) {
    std::vector<bool> drawn(order.starts.back());
    Drawn result;
    for (const TriangleRun& run : RunsSeenFrom(order, sight)) {
        for (int t = run.first; t < run.first + run.count; ++t) drawn[t] = true, ++result.triangles;
    }
    for (size_t t = 0; t < drawn.size(); ++t) {
        const Vec3 a = data.positions[sorted[t * 3]], b = data.positions[sorted[t * 3 + 1]],
                   c = data.positions[sorted[t * 3 + 2]];
        // Zero or less means that the eye is behind the triangle or in its plane, where it shows
        // no front.
        if (Dot(sight.eye - a, Cross(b - a, c - a)) <= 0) continue;
        // The triangle's bounding box stands in for the triangle. It can touch the frustum where
        // the triangle does not, so this asks for slightly more than is strictly visible.
        if (sight.frustum && !sight.frustum->Intersects({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) {
            continue;
        }
        ++result.fronts;
        EXPECT_TRUE(drawn[t]) << "triangle " << t;
    }
    return result;
}

// Whatever the eye, every triangle that shows it its front is drawn; those that face away are left out where they are
// many, outside the mesh's box and inside it alike.
TEST(Facings, EveryFrontTowardsTheEyeIsDrawnAndManyBacksAreNot) {
    MeshData data;
    // A grid of 4 by 4 by 4 boxes with a gap between them: box 21 has its corner at -4, -4, -4.
    for (int i = 0; i < 64; ++i) {
        const Vec3 corner(i % 4 * 4 - 8, i / 4 % 4 * 4 - 8, i / 16 * 4 - 8);
        data.AddBox({corner, corner + Vec3(1, 2, 3)});
    }
    // Slanted, as a roof.
    data.positions.insert(data.positions.end(), {{0, 0, 0}, {1, 1, 0}, {1, 1, 1}});
    const auto slanted = static_cast<uint32_t>(data.positions.size() - 3);
    data.Part().insert(data.Part().end(), {slanted, slanted + 1, slanted + 2});
    // Sorting rearranges this copy in place; the part in data keeps its old order, so the next
    // check can show that no triangle was lost or doubled.
    MeshData::Indices sorted = data.Part();
    const FacingOrder order = SortByFacing(data.positions, sorted);
    ASSERT_EQ(order.starts.back() * 3, sorted.size());
    EXPECT_TRUE(std::ranges::is_permutation(sorted, data.Part()));
    // With no eye to choose for, everything comes as one run and so as a single draw.
    EXPECT_EQ(AllRuns(order), (std::vector<TriangleRun>{{0, int(order.starts.back())}}));

    const Bounds box = data.ComputeBounds();
    struct Eye {
        Vec3 place;
        bool seesFewerThanThreeFifths;
    };
    const Eye eyes[] = {
        {{0, 0, 0}, true},    {{30, 0, 0}, false},    {{-30, 5, 0}, false}, {{0, 40, 0}, false},
        {{30, 30, 30}, true}, {{-30, -30, 30}, true}, {box.max, true},      {{-3.5f, 1, 2.99f}, true},
        {{-4, -6, -3}, true}, {{5, 0.5f, -8}, true},
    };
    for (const auto& [eye, seesFew] : eyes) {
        SCOPED_TRACE(testing::PrintToString(eye));
        const Drawn drawn = DrawnFor(data, sorted, order, {.eye = eye});
        // There are 64 * 12 + 1 = 769 triangles, so fewer than 461 may be drawn. Eyes straight out
        // from one side are excused from this bound.
        if (seesFew) EXPECT_LT(drawn.triangles, order.starts.back() * 3 / 5);
        EXPECT_GE(drawn.triangles, drawn.fronts);
    }
}

// Looking along each way from the middle of a grid of boxes, with a narrow view: of the faces that show their fronts,
// every one that the frustum may reach is drawn, and many of those beside or behind the view are not.
TEST(Facings, PlanesOfFacesOutsideTheViewAreLeftOut) {
    MeshData data;
    for (int i = 0; i < 512; ++i) {
        const Vec3 corner(i % 8 * 4 - 16, i / 8 % 8 * 4 - 16, i / 64 * 4 - 16);
        data.AddBox({corner, corner + Vec3(1, 2, 3)});
    }
    MeshData::Indices sorted = data.Part();
    const FacingOrder order = SortByFacing(data.positions, sorted);
    const Bounds box = data.ComputeBounds();
    const Vec3 eye(0.5f, 0.5f, 0.5f);
    for (const Vec3& ahead : {kForward, -kForward, kRight, -kRight, kUp, Normalized(Vec3(1, -1, 2))}) {
        SCOPED_TRACE(testing::PrintToString(ahead));
        // A view straight up needs another up vector, since one parallel to the view would leave
        // the matrix undefined.
        const Mat4 view = glm::lookAtLH(eye, eye + ahead, std::abs(ahead.y) > 0.9f ? kForward : kUp);
        const Frustum frustum(glm::perspectiveLH_NO(0.6f, 1.5f, 0.3f, 40.0f) * view);
        const Drawn drawn = DrawnFor(data, sorted, order, {.eye = eye, .frustum = frustum, .box = box});
        // Makes sure that the view holds something to draw; an empty one would meet the limit
        // below without testing anything.
        EXPECT_GT(drawn.fronts, 0u);
        // The 512 boxes have 6144 triangles, so fewer than 2048 may be drawn.
        EXPECT_LT(drawn.triangles, order.starts.back() / 3);
    }
}

TEST_F(Meshing, AChunkLeavesOutWhatFacesAwayFromTheEyeButNotFromTheSun) {
    Step();
    // In a chunk of air above the ground's.
    const Vector3i middle = kSpot + Vector3i(0, 8, 0);
    // Seven by seven stones, two cells apart, so that none touches another and all six sides of
    // each are meshed.
    for (int x = 0; x < 7; ++x) {
        for (int z = 0; z < 7; ++z) Place(middle + Vector3i(x * 2 - 6, 0, z * 2 - 6), kStone);
    }
    Step(3);
    ASSERT_TRUE(env->GetChunk(middle)->mr->mesh);
    Camera& camera = env->object.AddChild("Eye", middle.Center() + Vec3(0, 5, 0)).Add<Camera>();
    const auto triangles = [&](bool forShadows) {
        DrawList list{.camera = &camera, .castsShadows = forShadows};
        env->GetChunk(middle)->mr->Collect(list);
        int count = 0;
        for (const DrawCall& call : list.calls) {
            // A negative count stands for the whole part, so its size comes from the indices,
            // three to a triangle.
            count += call.triangleCount < 0 ? int(call.mesh->Data().parts[call.part].size() / 3) : call.triangleCount;
        }
        return count;
    };
    // For shadows all 588 triangles are drawn, because a face turned from the eye can still be
    // turned to the sun.
    EXPECT_EQ(triangles(true), 49 * 12);
    // Not the blocks' undersides, nor many of the sides that look away from the eye's column. The tops are seen, and
    // of the seven columns across either way, the sides of the six beside the eye's that look towards it.
    const int seen = triangles(false);
    // Leaving out the undersides takes away 49 * 2 and gives exactly 490, so to come in below that
    // some sides must go as well.
    EXPECT_LT(seen, 49 * 10);
    // The least that must be drawn is 98 triangles for the tops and 168 for the sides that face
    // the eye, 266 together.
    EXPECT_GE(seen, 49 * 2 + 2 * 6 * 7 * 2);
}

}  // namespace
