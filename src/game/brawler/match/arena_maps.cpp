#include "game/brawler/match/arena_maps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/brawler/companions/crate_template.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/match/game_map.h"

namespace brawlix {
namespace {

// Bots steer by the points at two thirds of the half-size, every 45 degrees from +x. Obstacles stand half-way between
// those directions, so that the way between the points stays open for a fighter grown to its full size.
constexpr float kBetween = 22.5f;
constexpr float kFenceSegment = 4;
constexpr float kFenceHeight = 2.5f;
constexpr float kFenceClear = 0.7f;      // between the fence's line and the walls that hold fighters in
constexpr float kNearFenceRoom = 0.15f;  // between the camera's line over the near fence and a fighter against it
constexpr float kBoardsApart = 7.5f;     // more than a board is wide
constexpr float kBoardsOut = 2.5f;       // beyond the fence, clear of its posts
// A board's sign stands on posts two units tall. Sunk this deep, they stand low round the pitch like hoardings, their
// signs just over the ground, rather than high on stilts above the scenery.
constexpr float kBoardsSunk = 1.8f;
constexpr float kSpawnsInside = 3;   // of the fence, at least
constexpr float kOutOfSight = 12;    // degrees along its ring, for a spawn that an obstacle hides from the camera
constexpr float kGroundBeyond = 80;  // of the fence, at least
// In the menu the hero stands out against the floor: nothing within this much beyond him along the camera's view.
constexpr float kMenuClearBehind = 6;
constexpr float kSpawnTurn = 8;       // degrees along its ring, for each step of a crowded spawn's search
constexpr int kSpawnTurns = 4;        // each way
constexpr float kSpawnShift = 0.12f;  // of the half-size, in or out, for a spawn that no turn clears
constexpr float kBodyClear = 0.8f;
constexpr float kSpawnsApart = 2.3f;
constexpr int kSpawnMarkers = 21;  // twenty bots and the player
// The spots that a huddle of spawns is chosen from: this far apart, and so many of them from the middle to either side.
constexpr float kHuddleStep = 0.575f;
constexpr int kHuddleReach = 16;
constexpr float kHuddleWide = 1.5f;  // as far across the view as along it

struct Ring {
    std::array<std::string_view, 2> models;  // in turn
    int count = 8;                           // round the circle, from kBetween on
    float radius = 0.42f;                    // a share of the half-size
    float scale = 1.3f;                      // low enough that the camera sees over them
};

struct ArenaPlan {
    std::string_view name;
    float halfSize;
    std::string_view floor;  // the textures floor_NAME, floor_NAME_patch and floor_NAME_out
    std::string_view fence;
    std::vector<Ring> rings;
    std::string_view centre;                  // an obstacle in the middle, or none
    std::array<std::string_view, 2> scenery;  // big, for the far rows beyond the fence
    std::array<std::string_view, 2> props;    // small, for the near rows
    bool holes = false;
    bool crates = false;
    // The inner spawn, counted every 45 degrees from +x, that a tall obstacle in front of it hides from the camera.
    int hiddenSpawn = -1;
    // The fighters start close together, side by side across the camera's view, where each sees all the others once
    // the fight begins: for the first match, whose bots never move and must be found.
    bool huddle = false;
};

Vec3 OnCircle(float share, float degrees, float halfSize) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians) * share * halfSize, 0, std::sin(radians) * share * halfSize};
}

constexpr float kTileSpan = 3;  // of floor that one tile of its texture covers
constexpr float kBitsSpan = 9;  // of floor that one tile of the things strewn over it covers

// A floor's texture, repeated over a slab of this size.
Ref<Material> Tiled(std::string_view texture, Vec2 size, Pass pass = Pass::Opaque, float span = kTileSpan) {
    Ref<Material> material =
        Material::Create({.pass = pass, .texture = Resources::Load<Texture>(fmt::format("brawler/{}", texture))});
    material->textureScale = size / span;
    return material;
}

// The same small scatter each time a map is built, so that an arena always looks the same.
float Scatter(int a, int b, int c) {
    uint32_t hash =
        static_cast<uint32_t>(a * 73856093) ^ static_cast<uint32_t>(b * 19349663) ^ static_cast<uint32_t>(c * 83492791);
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    hash ^= hash >> 15;
    return static_cast<float>(hash % 1000) / 999.0f;
}

Object& AddSlab(Object& parent, std::string name, Vec3 size, Vec3 position, const Ref<Material>& material) {
    Object& slab = parent.AddChild(std::move(name), position);
    slab.SetLocalScale(size);
    auto& renderer = slab.Add<MeshRenderer>(Ref<Mesh>(Primitives::Cube()), material);
    renderer.castsShadows = false;
    return slab;
}

// Scenery and fences: one renderer each, and no collider.
Object& AddProp(Object& parent, std::string_view model, Vec3 position, float yaw, float scale) {
    Object& prop = parent.AddChild(std::string(model), position);
    prop.SetLocalEuler({0, yaw, 0});
    prop.SetLocalScale(scale);
    Model::Load(fmt::format("brawler/{}", model))->AddMergedTo(prop);
    return prop;
}

// Its collider comes from the model's size, on a pivot in its middle. The box round it, in the arena's space, goes to
// `boxes`.
Object& AddObstacle(Object& parent, std::string_view model, Vec3 position, float yaw, float scale,
                    std::vector<Bounds>& boxes) {
    Object& obstacle = AddProp(parent, model, position, yaw, scale);
    obstacle.SetLayer(Constant::layerObstacleMid);
    const Bounds rest = Model::Load(fmt::format("brawler/{}", model))->RestBounds();
    obstacle.Add<BoxCollider>(rest.Size(), rest.Center());
    boxes.push_back(rest.Transformed(ComposeMatrix(position, FromEuler(0, yaw, 0), Vec3(scale))));
    return obstacle;
}

void AddLand(GameMap& map, Object& root, const ArenaPlan& plan) {
    Object& land = root.AddChild("Land");
    land.SetLayer(Constant::layerLand);
    map.LandInitCharacter = land;
    const float side = 2 * plan.halfSize;
    map.colliderLandMap = land.Add<BoxCollider>(Vec3{side, 1, side}, Vec3{0, -0.5f, 0});

    Object& look = root.AddChild("Ground");
    AddSlab(look, "Floor", {side, 0.2f, side}, {0, -0.1f, 0}, Tiled(fmt::format("floor_{}", plan.floor), {side, side}));
    // Far enough that a wide screen, looking past a corner from a grown fighter, sees ground up to its top edge.
    const float outside = std::max(side * 4, side + 2 * kGroundBeyond);
    AddSlab(look, "Outside", {outside, 0.2f, outside}, {0, -0.16f, 0},
            Tiled(fmt::format("floor_{}_out", plan.floor), {outside, outside}));
    // Big plots of another ground, which show the floor moving under a runner.
    for (int i = 0; i < 8; ++i) {
        const Vec3 at = OnCircle(0.55f, 45.0f * i + 10, plan.halfSize) * (i % 2 ? 1.2f : 0.6f);
        // Whole tiles, so that a plot ends where its pattern does.
        const float size = kTileSpan * std::round(plan.halfSize * (i % 3 == 0 ? 0.32f : 0.22f) / kTileSpan);
        const Vec2 plot{size, kTileSpan * std::round(size * 0.8f / kTileSpan)};
        AddSlab(look, fmt::format("Patch{}", i), {plot.x, 0.02f, plot.y}, at + Vec3{0, 0.005f, 0},
                Tiled(fmt::format("floor_{}_patch", plan.floor), plot));
    }
    // Pebbles, tufts and the like over the floor and its plots, so that no stretch of it is bare.
    AddSlab(look, "Bits", {side, 0.002f, side}, {0, 0.025f, 0},
            Tiled(fmt::format("floor_{}_bits", plan.floor), {side, side}, Pass::Cutout, kBitsSpan));
}

void AddFence(Object& root, const ArenaPlan& plan) {
    Object& fence = root.AddChild("Fence");
    const float h = plan.halfSize;
    const int perSide = static_cast<int>(std::ceil(2 * h / kFenceSegment));
    const float scale = 2 * h / (perSide * kFenceSegment);
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * side;
        for (int i = 0; i < perSide; ++i) {
            const float along = -h + (i + 0.5f) * kFenceSegment * scale;
            const Vec3 local = side % 2 == 0 ? Vec3{along, 0, side == 0 ? -h : h} : Vec3{side == 1 ? h : -h, 0, along};
            Object& segment = AddProp(fence, plan.fence, local, yaw, 1);
            segment.SetLocalScale(Vec3{scale, 1, 1});
        }
    }
    // The boundary that holds everything in: four walls, thick enough that nothing slips through in one step. They
    // stand a little inside the fence, so that a fighter pressed against them, whose head is nearly as wide as his
    // body, stops with all of himself clear of the thickest fence's rail. The fight's camera looks over the near
    // side's fence, so that wall stands as far in as the camera's line over the fence's top comes down to the floor:
    // a fighter against it shows whole, with no rail drawn across his legs.
    const Bounds segment = Model::Load(fmt::format("brawler/{}", plan.fence))->RestBounds();
    const float slope = -kCamFollowOffset.z / kCamFollowOffset.y;  // along the floor, for each unit down the view
    const float nearClear = std::max(kFenceClear, segment.max.z + segment.max.y * slope + kNearFenceRoom);
    Object& bound = root.AddChild("Bound");
    bound.SetLayer(Constant::layerObstacleBound);
    constexpr float kThick = 4;
    const float reach = 2 * h + 2 * kThick;
    for (int side = 0; side < 4; ++side) {
        Object& wall = bound.AddChild(fmt::format("Wall{}", side));
        wall.SetLayer(Constant::layerObstacleBound);
        const float out = h - (side == 0 ? nearClear : kFenceClear) + kThick / 2;
        const Vec3 at = side == 0   ? Vec3{0, 0, -out}
                        : side == 1 ? Vec3{out, 0, 0}
                        : side == 2 ? Vec3{0, 0, out}
                                    : Vec3{-out, 0, 0};
        const Vec3 size = side % 2 == 0 ? Vec3{reach, 2 * kFenceHeight, kThick} : Vec3{kThick, 2 * kFenceHeight, reach};
        wall.Add<BoxCollider>(size, at + Vec3{0, kFenceHeight, 0});
    }
}

std::vector<Bounds> AddObstacles(GameMap& map, Object& root, const ArenaPlan& plan) {
    Object& inside = root.AddChild("Obstacles");
    std::vector<Bounds> boxes;
    for (const Ring& ring : plan.rings) {
        const float step = 360.0f / ring.count;
        for (int i = 0; i < ring.count; ++i) {
            const float degrees = kBetween + step * i;
            AddObstacle(inside, ring.models[i % 2], OnCircle(ring.radius, degrees, plan.halfSize), degrees * 1.7f,
                        ring.scale, boxes);
        }
    }
    if (!plan.centre.empty()) AddObstacle(inside, plan.centre, {}, 0, 2.2f, boxes);
    map.isObstacleCenter = !plan.centre.empty();
    return boxes;
}

// Rows of scenery on every side, beyond the boards: small things close to the fence and big ones further out, so that
// the camera sees a landscape wherever the fight goes, also on a wide screen. The near side, where the camera stands,
// has only the small row, low enough to stay under its view of the fight; it never sees further out there.
void AddScenery(Object& root, const ArenaPlan& plan) {
    struct Row {
        float out, apart, scale;
        bool big;
    };
    static constexpr Row kRows[] = {{5, 6, 1.1f, false}, {11, 8, 1.0f, true}, {19, 10, 1.4f, true}};
    Object& beyond = root.AddChild("Scenery");
    const float h = plan.halfSize;
    for (int side = 0; side < 4; ++side) {
        for (int row = 0; row < std::ssize(kRows); ++row) {
            const Row& rule = kRows[row];
            if (side == 0 && rule.big) continue;
            const float reach = h + rule.out;
            const int count = static_cast<int>(std::ceil(2 * reach / rule.apart));
            for (int i = 0; i < count; ++i) {
                const float along = -reach + (i + 0.5f) * 2 * reach / count + (Scatter(side, row, i) - 0.5f) * 2;
                const float out = h + rule.out + (Scatter(i, side, row) - 0.5f) * 3;
                // Side 0 lies along -z, then round through +x, +z and -x.
                const Vec3 at = side == 0   ? Vec3{along, -0.1f, -out}
                                : side == 1 ? Vec3{out, -0.1f, along}
                                : side == 2 ? Vec3{along, -0.1f, out}
                                            : Vec3{-out, -0.1f, along};
                const auto& models = rule.big ? plan.scenery : plan.props;
                const float scale = rule.scale * (0.8f + 0.5f * Scatter(row, i, side));
                AddProp(beyond, models[(i + side + row) % 2], at, 360 * Scatter(side, i, row), scale);
            }
        }
    }
}

// Whether a fighter who starts here is crowded by an obstacle: standing in it, hidden behind it from the camera in the
// menu or in the fight, or, in the menu, with it standing close beyond him, where its top rises behind his head and
// into the level's title.
bool Crowded(Vec3 at, const std::vector<Bounds>& obstacles) {
    for (const Bounds& box : obstacles) {
        const Vec3 body = at + Vec3{0, 1, 0};
        if (glm::distance(box.ClosestPoint(body), body) < kBodyClear) return true;
        for (const Vec3& camera : {kCamFirstOffset, kCamFollowOffset}) {
            for (const float across : {-0.6f, 0.0f, 0.6f}) {
                for (const float height : {1.0f, 1.8f, 2.4f}) {
                    const Vec3 from = at + camera, to = at + Vec3{across, height, 0};
                    const float reach = glm::length(to - from);
                    const std::optional<float> hit = box.Hit({from, (to - from) / reach});
                    if (!hit) continue;
                    if (*hit < reach) return true;
                    if (camera == kCamFirstOffset && *hit < reach + kMenuClearBehind) return true;
                }
            }
        }
    }
    return false;
}

// Spawns close together round the middle, further across the camera's view as along it, on the spots nearest
// the middle that no obstacle crowds.
void AddHuddle(Object& spawns, const std::vector<Bounds>& obstacles) {
    std::vector<Vec3> spots;
    for (int x = -kHuddleReach; x <= kHuddleReach; ++x) {
        for (int z = -kHuddleReach / 2; z <= kHuddleReach / 2; ++z) {
            spots.push_back(Vec3(static_cast<float>(x), 0, static_cast<float>(z)) * kHuddleStep);
        }
    }
    const auto spread = [](Vec3 at) { return at.x * at.x / (kHuddleWide * kHuddleWide) + at.z * at.z; };
    std::ranges::stable_sort(spots, {}, spread);
    for (const Vec3& at : spots) {
        if (spawns.ChildCount() == kSpawnMarkers) return;
        const bool apart = std::ranges::all_of(spawns.Children(), [at](const Ref<Object>& other) {
            return glm::distance(other->LocalPosition(), at) >= kSpawnsApart;
        });
        if (apart && !Crowded(at, obstacles)) spawns.AddChild(fmt::format("Spawn{}", spawns.ChildCount()), at);
    }
}

void AddSpawns(GameMap& map, Object& root, const ArenaPlan& plan, const std::vector<Bounds>& obstacles) {
    Object& spawns = root.AddChild("PosInit");
    map.TransfPosInit = spawns;
    const auto mark = [&](Vec3 at) { spawns.AddChild(fmt::format("Spawn{}", spawns.ChildCount()), at); };
    // The outer ring keeps clear of the fence, so that nobody starts with the camera looking over it.
    const float outer = std::min(0.88f, 1 - kSpawnsInside / plan.halfSize);
    // A point of a ring, or, when an obstacle crowds it, the nearest one a little along the ring, or further in or out,
    // that none does and that keeps apart from the spawns before it.
    const auto markOnRing = [&](float share, float degrees) {
        for (const float shift : {0.0f, -kSpawnShift, kSpawnShift}) {
            if (share + shift > outer) continue;
            for (int turn = 0; turn <= 2 * kSpawnTurns; ++turn) {
                const float side = turn % 2 == 1 ? 1.0f : -1.0f;
                const float turned = degrees + side * kSpawnTurn * static_cast<float>((turn + 1) / 2);
                const Vec3 at = OnCircle(share + shift, turned, plan.halfSize);
                const bool apart = std::ranges::all_of(spawns.Children(), [at](const Ref<Object>& other) {
                    return glm::distance(other->LocalPosition(), at) > kSpawnsApart;
                });
                if (apart && !Crowded(at, obstacles)) return mark(at);
            }
        }
        mark(OnCircle(share, degrees, plan.halfSize));
    };
    if (plan.huddle) return AddHuddle(spawns, obstacles);
    for (int i = 0; i < 12; ++i) markOnRing(outer, 15.0f + 30 * i);
    for (int i = 0; i < 8; ++i) markOnRing(0.55f, 45.0f * i + (i == plan.hiddenSpawn ? kOutOfSight : 0));
    mark(plan.centre.empty() ? Vec3{0, 0, -0.2f * plan.halfSize} : OnCircle(0.25f, 270, plan.halfSize));
}

void AddHoleMarks(GameMap& map, Object& root, const ArenaPlan& plan) {
    if (!plan.holes) return;
    map.InitTeleportRandom = true;
    Object& from = root.AddChild("TeleFrom");
    Object& to = root.AddChild("TeleTo");
    map.TransfPosTeleFrom = from;
    map.TransfPosTeleTo = to;
    for (int i = 0; i < 2; ++i) {
        from.AddChild(fmt::format("From{}", i), OnCircle(0.76f, 67.5f + 180 * i, plan.halfSize));
        to.AddChild(fmt::format("To{}", i), OnCircle(0.76f, 157.5f + 180 * i, plan.halfSize));
    }
}

Object& AddCrate(Object& parent, Vec3 at) {
    return Template::Load(kCrateTemplate).Instantiate({.parent = parent, .position = at});
}

// The box round each crate, in the arena's space, goes to `boxes`.
void AddCrates(GameMap& map, Object& root, const ArenaPlan& plan, std::vector<Bounds>& boxes) {
    if (!plan.crates) return;
    Object& crates = root.AddChild("Crates");
    const auto add = [&](Vec3 at) {
        Object& crate = AddCrate(crates, at);
        map.ListBreakObj.push_back(crate);
        const Ref<BoxCollider> box = crate.Get<BoxCollider>();
        if (box) boxes.push_back(Bounds::Around(at + box->Center(), box->Size()));
    };
    for (int i = 0; i < 4; ++i) {
        // Round the middle, clear of the way between the points that bots steer by.
        add(OnCircle(0.25f, kBetween + 90 * i, plan.halfSize));
        add(OnCircle(0.36f, 45.0f + 90 * i, plan.halfSize));
    }
}

// Boards stand in a row just beyond the far fence, like hoardings round a pitch, where the camera, which looks along
// +z, sees their faces. Beside the side fences it would see them edge on, as they turn to the player. They bring their
// own posts, which stand in the ground.
void AddBoardPoints(GameMap& map, Object& root, const ArenaPlan& plan) {
    Object& boards = root.AddChild("AdBoards");
    const float h = plan.halfSize;
    // Far enough apart that neighbours, each turning on its own post, never meet.
    const float apart = std::max(h * 0.45f, kBoardsApart);
    const Vec3 middle{0, -kBoardsSunk, h + kBoardsOut};
    for (const int step : {-1, 0, 1, -2, 2}) {
        map.allAdCanvasPos.push_back(boards.AddChild("Board", middle + Vec3{apart * step, 0, 0}));
    }
}

void BuildArena(Object& root, const ArenaPlan& plan) {
    auto& map = root.Add<GameMap>();
    AddLand(map, root, plan);
    AddFence(root, plan);
    std::vector<Bounds> obstacles = AddObstacles(map, root, plan);
    AddCrates(map, root, plan, obstacles);
    AddScenery(root, plan);
    AddSpawns(map, root, plan, obstacles);
    AddHoleMarks(map, root, plan);
    AddBoardPoints(map, root, plan);
}

const std::vector<ArenaPlan>& Plans() {
    static const std::vector<ArenaPlan> plans{
        {.name = "Meadow",
         .halfSize = 12,
         .floor = "meadow",
         .fence = "fence_wood",
         .rings = {{.models = {"haystack", "tree"}, .count = 4, .radius = 0.4f, .scale = 1.1f}},
         .scenery = {"hill", "tree"},
         .props = {"tree", "haystack"},
         .huddle = true},
        {.name = "Beach",
         .halfSize = 14,
         .floor = "beach",
         .fence = "fence_rope",
         .rings = {{.models = {"palm", "rock"}, .count = 4}},
         .scenery = {"wave", "dune"},
         .props = {"palm", "rock"},
         .hiddenSpawn = 1},  // by the crown of the palm at 22.5 degrees
        {.name = "Farm",
         .halfSize = 16,
         .floor = "farm",
         .fence = "fence_wood",
         .rings = {{.models = {"barrel", "haystack"}, .radius = 0.45f}},
         .scenery = {"tent", "hill"},
         .props = {"haystack", "barrel"},
         .crates = true},
        {.name = "Canyon",
         .halfSize = 22,
         .floor = "canyon",
         .fence = "fence_stone",
         .rings = {{.models = {"cactus", "rock"}}},
         .centre = "rock",
         .scenery = {"dune", "temple"},
         .props = {"cactus", "rock"},
         .holes = true,
         .crates = true},
        {.name = "Snowfield",
         .halfSize = 24,
         .floor = "snow",
         .fence = "fence_ice",
         .rings = {{.models = {"ice_block", "boulder_snow"}},
                   {.models = {"tree", "ice_block"}, .count = 4, .radius = 0.97f}},
         .scenery = {"snow_hill", "tree"},
         .props = {"tree", "boulder_snow"},
         .crates = true},
        {.name = "Volcano",
         .halfSize = 26,
         .floor = "volcano",
         .fence = "fence_lava",
         .rings = {{.models = {"lava_rock", "crystal"}}},
         .centre = "lava_rock",
         .scenery = {"volcano", "lava_rock"},
         .props = {"lava_rock", "crystal"},
         .holes = true,
         .crates = true},
        {.name = "Courtyard",
         .halfSize = 27,
         .floor = "courtyard",
         .fence = "fence_stone",
         .rings = {{.models = {"statue", "barrel"}}, {.models = {"pillar", "pillar"}, .count = 4, .radius = 0.97f}},
         .scenery = {"castle_tower", "tree"},
         .props = {"tree", "statue"},
         .crates = true},
        {.name = "Candyland",
         .halfSize = 28,
         .floor = "candy",
         .fence = "fence_candy",
         .rings = {{.models = {"gumdrop", "candy_cane"}},
                   {.models = {"candy_cane", "gumdrop"}, .count = 4, .radius = 0.97f}},
         .centre = "gumdrop",
         .scenery = {"candy_hill", "gumdrop"},
         .props = {"candy_cane", "gumdrop"},
         .holes = true,
         .crates = true},
        {.name = "Ruins",
         .halfSize = 29,
         .floor = "ruins",
         .fence = "fence_stone",
         .rings = {{.models = {"pillar_broken", "pillar"}},
                   {.models = {"statue", "rock"}, .count = 4, .radius = 0.97f}},
         .centre = "statue",
         .scenery = {"temple", "tree"},
         .props = {"pillar_broken", "tree"},
         .crates = true},
        {.name = "Moon",
         .halfSize = 30,
         .floor = "moon",
         .fence = "fence_moon",
         .rings = {{.models = {"moon_rock", "crystal"}},
                   {.models = {"crystal", "moon_rock"}, .count = 4, .radius = 0.97f}},
         .centre = "crystal",
         .scenery = {"crater", "moon_rock"},
         .props = {"moon_rock", "crystal"},
         .holes = true,
         .crates = true},
    };
    return plans;
}

const ArenaPlan kVault{.name = "Vault",
                       .halfSize = 20,
                       .floor = "vault",
                       .fence = "fence_gold",
                       .rings = {{.models = {"gold_pile", "barrel"}, .count = 4}},
                       .scenery = {"vault_coins", "gold_pile"},
                       .props = {"gold_pile", "barrel"}};

Template ArenaTemplate(const ArenaPlan& plan) {
    return Template(fmt::format("Arena{}", plan.name), [&plan](Object& root) { BuildArena(root, plan); });
}

}  // namespace

std::vector<Template> ArenaMaps() {
    std::vector<Template> maps;
    for (const ArenaPlan& plan : Plans()) maps.push_back(ArenaTemplate(plan));
    return maps;
}

Template BonusArena() { return ArenaTemplate(kVault); }

}  // namespace brawlix
