/*
 * Checks the map's geometry twice over: on a small arena built by hand, where the expected points
 * can be worked out, and on the real arenas with physics queries. The first tests cover the grid
 * of eight points that bots steer by, the jitter round them and the handing out of spawns. The
 * rest instantiate one arena after another and probe it with spheres and rays against obstacles
 * and breakables. Each arena is destroyed before the next is made, as all of them would share the
 * same physics world.
 */
#include "game/brawler/match/game_map.h"
#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/match/arena_maps.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

constexpr float kGrid = 20;  // two thirds of a half-size of 30
// Half the width of a fighter grown to its full size, 4.8 times, and to what the few bots of the first levels allow.
constexpr float kFullGrownRadius = 2.2f;
constexpr float kEarlyGrownRadius = 1.2f;
// Used at the spawns, where fighters have not grown yet.
constexpr float kBodyRadius = 0.7f;

class GameMapTest : public GameTest {
protected:
    void SetUp() override {
        Random::Seed(3);
        const Template arena("Arena", [](Object& root) {
            auto& map = root.Add<GameMap>();
            Object& land = root.AddChild("Land");
            map.LandInitCharacter = land;
            // The land is 60 wide, a half-size of 30, which puts the grid at 30 * 2 / 3 = 20. The
            // offset of -0.5 brings its top to y 0.
            map.colliderLandMap = land.Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
            Object& spawns = root.AddChild("PosInit");
            map.TransfPosInit = spawns;
            // 21 spawns with x from -10 to 10, one apart, so that x alone tells them from each
            // other.
            for (int i = 0; i < 21; ++i) spawns.AddChild("Spawn", {i - 10.0f, 0, 3});
        });
        map = arena.Instantiate().Get<GameMap>();
        Step();
    }

    Ref<GameMap> map;
};

TEST_F(GameMapTest, TheGridLiesAtTwoThirdsOfTheLandInListOrder) {
    EXPECT_EQ(map->CornerMap, (Vec3{kGrid, 0, kGrid}));
    // Ordered by x and then by z, without the middle point. The order matters: getCorner settles
    // ties by it, and kRound below indexes into it.
    const std::vector<Vec3> expected{{-kGrid, 0, -kGrid}, {-kGrid, 0, 0},     {-kGrid, 0, kGrid}, {0, 0, -kGrid},
                                     {0, 0, kGrid},       {kGrid, 0, -kGrid}, {kGrid, 0, 0},      {kGrid, 0, kGrid}};
    EXPECT_EQ(map->listCornerPos, expected);
    EXPECT_FALSE(map->TransfPosInit->IsActiveSelf());
    // Half-way between two points, the one listed first wins; height plays no part.
    EXPECT_EQ(map->getCorner({-kGrid, 9, -kGrid / 2}), (Vec3{-kGrid, 0, -kGrid}));
}

TEST_F(GameMapTest, ComparesAndStepsBetweenGridCells) {
    // Off the grid on purpose, at (-19, -21): both points are taken to their nearest grid point
    // before they are compared, here to (-20, -20).
    const Vec3 nearCorner{-kGrid + 1, 0, -kGrid - 1};
    struct Case {
        Vec3 to;
        CORNER_DIRECT expected;
    };
    // A row shares z and a column shares x; the CENTER forms of these end at the middle of a side.
    // CROSS_CENTER joins opposite corners, as (20, 18) snaps to (20, 20), on a line through the
    // middle of the map.
    for (const auto& [to, expected] : std::vector<Case>{{{-kGrid, 0, -kGrid + 2}, CORNER_DIRECT::SAME},
                                                        {{kGrid - 1, 0, -kGrid}, CORNER_DIRECT::ROW},
                                                        {{1, 0, -kGrid}, CORNER_DIRECT::ROW_CENTER},
                                                        {{-kGrid, 0, kGrid}, CORNER_DIRECT::COLUMN},
                                                        {{-kGrid, 0, 1}, CORNER_DIRECT::COLUMN_CENTER},
                                                        {{kGrid, 0, kGrid - 2}, CORNER_DIRECT::CROSS_CENTER}}) {
        EXPECT_EQ(map->checkComparePos(nearCorner, to), expected) << to.x << "," << to.z;
    }
    // Between the middles of two neighbouring sides the way is a diagonal that misses the centre,
    // hence plain CROSS.
    EXPECT_EQ(map->checkComparePos({0, 0, -kGrid}, {-kGrid, 0, 0}), CORNER_DIRECT::CROSS);

    // From a corner the next ones are the corners at the far ends of its two sides, not the
    // middles between. From the middle of a side, as below, they are that side's two ends.
    EXPECT_EQ(map->getNextCorner({kGrid - 1, 0, kGrid}), (std::array{Vec3{-kGrid, 0, kGrid}, Vec3{kGrid, 0, -kGrid}}));
    EXPECT_EQ(map->getNextCorner({1, 0, kGrid}), (std::array{Vec3{-kGrid, 0, kGrid}, Vec3{kGrid, 0, kGrid}}));
}

TEST_F(GameMapTest, JitterKeepsZerosAndStaysWithinATenth) {
    for (int draw = 0; draw < 50; ++draw) {
        // Each coordinate is scaled by up to a tenth: 20 lands between 18 and 22, and 0 stays 0.
        const Vec3 jittered = GameMap::getRandPosNearCorner({kGrid, 0, 0});
        EXPECT_EQ(jittered.z, 0);
        EXPECT_GE(jittered.x, kGrid * 0.9f);
        EXPECT_LE(jittered.x, kGrid * 1.1f);
        const Vec3 across = map->getRandPosInMap(1, {kGrid, 0, kGrid});
        EXPECT_LE(across.x, 0.01f);  // never on the player's side
        EXPECT_LE(across.z, 0.01f);
    }
    // With 2 as the first argument the answer is the middle of the map, wherever the player
    // stands.
    EXPECT_EQ(map->getRandPosInMap(2, {kGrid, 0, kGrid}), Vec3{});
}

TEST_F(GameMapTest, HandsOutEachSpawnOnceAndThenTheMiddle) {
    std::set<float> seen;
    // The set drops repeats, so 21 entries after 21 calls prove that no spawn came twice.
    for (int i = 0; i < 21; ++i) seen.insert(map->getRandomPosInit().x);
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(map->getRandomPosInit(), Vec3{});
}

// The real arenas, as the match uses them.
TEST_F(GameMapTest, EveryArenaHasItsMarkersAndGrowsFromTwelveToThirty) {
    std::vector<Template> arenas = ArenaMaps();
    ASSERT_EQ(arenas.size(), 10u);
    // The bonus arena takes index 10. Here `level` counts from 0, so the checks further down that
    // name 10 mean this one.
    arenas.push_back(BonusArena());
    float previous = 0;
    for (size_t level = 0; level < arenas.size(); ++level) {
        Object& made = arenas[level].Instantiate();
        Step();
        const GameMap& arena = *made.Get<GameMap>();
        SCOPED_TRACE(made.name);
        // A fighter grown to its full size fits on every point that bots steer by, and on the way round them.
        ASSERT_EQ(arena.listCornerPos.size(), 8u);
        // Indices into listCornerPos that walk the ring side by side: up the left side by 0, 1, 2,
        // then 4, 7, 6, 5, 3 and back to 0. List order itself would jump across the arena.
        constexpr int kRound[] = {0, 1, 2, 4, 7, 6, 5, 3, 0};
        for (int leg = 0; leg < 8; ++leg) {
            const Vec3 from = arena.listCornerPos[kRound[leg]], to = arena.listCornerPos[kRound[leg + 1]];
            // Eight probes a leg, 2.5 apart on a leg of 20. The end point is left out because the
            // next leg starts there, and 0.125 adds up without rounding error.
            for (float along = 0; along < 1; along += 0.125f) {
                const Vec3 point = from + (to - from) * along;
                EXPECT_TRUE(Physics::OverlapSphere(point + Vec3{0, 1.5f, 0},
                                                   level < 3 ? kEarlyGrownRadius : kFullGrownRadius,
                                                   {Constant::layerObstacleMid, Constant::layerBreakableObj})
                                .empty())
                    << point.x << "," << point.z;
            }
        }
        EXPECT_EQ(arena.TransfPosInit->ChildCount(), 21);
        for (const Ref<Object>& spawn : arena.TransfPosInit->Children()) {
            EXPECT_TRUE(Physics::OverlapSphere(spawn->Position() + Vec3{0, 1, 0}, kBodyRadius,
                                               {Constant::layerObstacleMid, Constant::layerBreakableObj})
                            .empty())
                << "spawn at " << spawn->Position().x << "," << spawn->Position().z;
        }
        EXPECT_GE(arena.allAdCanvasPos.size(), 3u);
        // Scenery rings the arena on every side, and none of it leans in over the fence.
        const float fence = arena.colliderLandMap->GetBounds().HalfSize().x;
        // Everything within the fence from y -1 to 10; scenery whose bounds reach into this box
        // fails.
        const Bounds inside{Vec3{-fence, -1, -fence}, Vec3{fence, 10, fence}};
        std::array<int, 4> bySide{};
        for (const Ref<Object>& prop : made.FindChild("Scenery")->Children()) {
            const Bounds bounds = prop->Get<Renderer>()->WorldBounds();
            EXPECT_FALSE(bounds.Intersects(inside))
                << prop->name << " at " << prop->Position().x << "," << prop->Position().z;
            const Vec3 at = prop->Position();
            // The larger coordinate decides the side: 0 is -z, 1 is +x, 2 is +z and 3 is -x. A
            // prop at (35, 10) counts for side 1.
            ++bySide[std::abs(at.x) > std::abs(at.z) ? (at.x > 0 ? 1 : 3) : (at.z > 0 ? 2 : 0)];
        }
        for (int count : bySide) EXPECT_GE(count, 5);
        EXPECT_EQ(arena.LandInitCharacter->LocalScale(), Vec3(1));
        const float halfSize = arena.colliderLandMap->GetBounds().HalfSize().x;
        // The bonus arena stays out of the growth rule, so `previous` ends as the size of the
        // tenth arena.
        if (level < 10) {
            EXPECT_GE(halfSize, previous);
            previous = halfSize;
        }
        // The first two arenas and the bonus one have nothing breakable; each of the others must
        // have something.
        EXPECT_EQ(arena.ListBreakObj.empty(), level < 2 || level == 10);
        if (arena.InitTeleportRandom) {
            EXPECT_GE(arena.TransfPosTeleFrom->ChildCount(), 2);
            EXPECT_GE(arena.TransfPosTeleTo->ChildCount(), 2);
        }
        // Destroyed at once, or its colliders would still answer the queries made in the next
        // arena.
        made.DestroyNow();
    }
    EXPECT_EQ(previous, 30);
}

// A fighter starts where the camera sees its middle and its head, in the menu as once the fight begins. The player of
// level 3 starts in the middle of its arena.
TEST_F(GameMapTest, NoStartHidesTheFighterFromTheCamera) {
    Object& fighter = Template::Load(kFighterTemplate).Instantiate();
    const BaseCharacter& marks = *fighter.Get<BaseCharacter>();
    // Local positions serve as offsets from a start, and are copied because the fighter is
    // destroyed on the next line.
    const std::array<Vec3, 2> cameras{marks.posCamFirst->LocalPosition(), marks.posCamFollow->LocalPosition()};
    fighter.DestroyNow();
    std::vector<Template> arenas = ArenaMaps();
    arenas.push_back(BonusArena());
    // Counts from 1, unlike the loop in the test above, so that level 3 is arenas[2].
    for (size_t level = 1; level <= arenas.size(); ++level) {
        Object& made = arenas[level - 1].Instantiate();
        Step();
        std::vector<Vec3> starts;
        for (const Ref<Object>& spawn : made.Get<GameMap>()->TransfPosInit->Children()) {
            starts.push_back(spawn->Position());
        }
        if (level == 3) starts.push_back({});
        for (const Vec3& start : starts) {
            for (const Vec3& camera : cameras) {
                for (const float height : {1.0f, 1.8f}) {
                    const Vec3 from = start + camera, to = start + Vec3{0, height, 0};
                    // The ray ends at the fighter, so what stands behind him does not count.
                    const auto hit = Physics::Raycast({from, glm::normalize(to - from)}, glm::length(to - from),
                                                      {Constant::layerObstacleMid, Constant::layerBreakableObj});
                    EXPECT_FALSE(hit) << made.name << " at " << start.x << "," << start.z << ", seen from " << camera.y
                                      << " up, " << height << " up the fighter is behind "
                                      << hit->collider->object.name;
                }
            }
        }
        made.DestroyNow();
    }
}

// In the menu the hero stands clear against the floor: seen from the menu's camera, no obstacle stands close behind
// his head or just above it, where the level's title sits. Starts that move out of their way keep apart.
TEST_F(GameMapTest, InTheMenuNothingStandsRightBehindTheHero) {
    constexpr float kBehind = 6;    // along the line of sight, beyond the hero
    constexpr float kApart = 2.2f;  // two bodies, and a little room
    Object& fighter = Template::Load(kFighterTemplate).Instantiate();
    const Vec3 camera = fighter.Get<BaseCharacter>()->posCamFirst->LocalPosition();
    fighter.DestroyNow();
    std::vector<Template> arenas = ArenaMaps();
    arenas.push_back(BonusArena());
    for (const Template& arena : arenas) {
        Object& made = arena.Instantiate();
        Step();
        const std::vector<Ref<Object>> spawns = made.Get<GameMap>()->TransfPosInit->Children();
        for (const Ref<Object>& spawn : spawns) {
            const Vec3 start = spawn->Position();
            for (const Ref<Object>& other : spawns) {
                if (other != spawn)
                    EXPECT_GT(glm::distance(other->Position(), start), kApart)
                        << made.name << " at " << start.x << "," << start.z;
            }
            // Six rays a start: left of him, through him and right of him, each at head height and
            // above it.
            for (const float across : {-0.6f, 0.0f, 0.6f}) {
                for (const float height : {1.6f, 2.4f}) {
                    const Vec3 from = start + camera, to = start + Vec3{across, height, 0};
                    const float reach = glm::length(to - from);
                    // Reaches 6 beyond the hero to find what stands behind him.
                    const auto hit = Physics::Raycast({from, glm::normalize(to - from)}, reach + kBehind,
                                                      {Constant::layerObstacleMid, Constant::layerBreakableObj});
                    // A hit closer than the hero passes here; what stands in front of him is the
                    // matter of the test above.
                    EXPECT_FALSE(hit && hit->distance > reach)
                        << made.name << " at " << start.x << "," << start.z << ": " << hit->collider->object.name
                        << " stands behind the hero";
                }
            }
        }
        made.DestroyNow();
    }
}

}  // namespace
}  // namespace brawlix
