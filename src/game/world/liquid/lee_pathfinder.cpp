/*
 * Spreads waves of steps over a grid with one point per column, where each reached point keeps the
 * height at which the searcher stands, its number of steps and the penalty gathered so far.
 * GetWaterDirections lets Expansion fill the grid within the borders and hands it to
 * BacktraceWater, which picks the nearest lower points and walks back from them to the start's
 * neighbours. Expansion asks ProcessPoint about each step, and that relies on IsPassable,
 * GetGround and GetPenalty.
 */
#include "game/world/liquid/lee_pathfinder.h"

#include <algorithm>
#include <climits>

#include "game/world/environment/vantrel_environment.h"
#include "game/world/terrain/world_definition.h"

namespace Kelvor::Pathfinding {
namespace {

constexpr bool kMakeChunk = true;  // a path may lead into a chunk that is not in memory yet
constexpr Vector3i kSteps[] = {Vector3i::Right, Vector3i::Left, Vector3i::Forward, Vector3i::Back};

// An odd width puts the position in the middle: at width 3 and x = 10 the corner is at 9.
// IsObstacle lets cells with water pass, so waterIsObstacle has to bring those back here.
bool IsBlocked(Vector3i position, const PathfindingSettings& settings, bool waterIsObstacle) {
    const Vector3i corner = position - Vector3i(settings.Width / 2, 0, settings.Width / 2);
    bool isBlocked = false;
    Vector3i::CubeLoop(corner, corner + Vector3i(settings.Width, settings.Height, settings.Width), [&](Vector3i cell) {
        const Voxel voxel = VantrelEnvironment::VoxelAt(cell, kMakeChunk);
        isBlocked |= LeePathfinder::IsObstacle(voxel) || (waterIsObstacle && voxel.hasWater());
    });
    return isBlocked;
}

}  // namespace

// Borders from 5 to 15 on both axes give 11 columns along x and 10 along z. size_.y holds the
// extent along z.
PathGrid::PathGrid(const Bounds& borders) : corner_(FloorToInt(borders.min.x), FloorToInt(borders.min.z)) {
    // The border at +x is inside, the one at +z is not.
    size_ = Vector2i(FloorToInt(borders.max.x) + 1, FloorToInt(borders.max.z)) - corner_;
    points_.resize(size_.x * size_.y);
}

PathPoint* PathGrid::At(Vector3i position) {
    // The height plays no part, so a step that climbs or falls still finds the one point of its
    // column.
    const auto [x, z] = Vector2i(position.x, position.z) - corner_;
    return x >= 0 && z >= 0 && x < size_.x && z < size_.y ? &points_[x * size_.y + z] : nullptr;
}

std::vector<Vector3i> LeePathfinder::GetWaterDirections(PathfindingSettings settings, const Bounds& borders) {
    FixWidth(settings);
    PathGrid points = Expansion(settings, {.safeHeight = -1, .waterIsObstacle = true}, borders);
    return BacktraceWater(points, settings.Start.y);
}

PathGrid LeePathfinder::Expansion(const PathfindingSettings& settings, const Rules& rules, const Bounds& borders) {
    PathGrid points(borders);
    PathPoint* start = points.At(settings.Start);
    if (!start) return points;
    *start = {.Checked = true, .Coord = settings.Start, .Weight = 0};

    const PathPoint* target = rules.target ? points.At(*rules.target) : nullptr;
    for (std::vector<const PathPoint*> wave{start}; !wave.empty() && !(target && target->Checked);) {
        // The exchange leaves wave empty for the next ring while this one is walked. The pointers
        // stay valid because the grid's vector is not resized after its construction.
        for (const PathPoint* from : std::exchange(wave, {})) {
            for (Vector3i step : kSteps) {
                PathPoint* point = points.At(from->Coord + step);
                if (point && ProcessPoint(*from, from->Coord + step, *point, settings, rules)) wave.push_back(point);
            }
        }
    }
    return points;
}

bool LeePathfinder::ProcessPoint(const PathPoint& from, Vector3i position, PathPoint& point,
                                 const PathfindingSettings& settings, const Rules& rules) {
    // A point is marked only on success, so a column refused from one side can still be entered
    // from another, where the height or the penalty differs.
    if (point.Checked) return false;
    const std::optional<Vector3i> landing = IsPassable(position, settings, rules.waterIsObstacle);
    if (!landing) return false;
    // Water may fall any depth at no cost. Under the rules of GetWaterDirections (safeHeight -1,
    // maxPenalty 0) even a level step would otherwise add 1 and be refused.
    const bool mindsFalling = rules.target || !rules.waterIsObstacle;
    const float penalty =
        mindsFalling ? GetPenalty(from.Coord.y, landing->y, from.Penalty, rules.safeHeight, rules.maxPenalty) : 0;
    if (penalty < 0) return false;
    point = {true, *landing, from.Weight + 1, penalty};
    return true;
}

std::optional<Vector3i> LeePathfinder::IsPassable(Vector3i position, const PathfindingSettings& settings,
                                                  bool waterIsObstacle) {
    for (int raised = 0; raised <= settings.StepUp; ++raised) {
        const Vector3i tried = position + Vector3i::Up * raised;
        // Water blocks only the unraised try. The free cell need not have ground under it, so the
        // searcher drops from there.
        if (!IsBlocked(tried, settings, waterIsObstacle && raised == 0)) return GetGround(tried);
    }
    return std::nullopt;
}

bool LeePathfinder::IsObstacle(const Voxel& voxel) {
    return voxel.hasContent && voxel.type().renderType != RenderType::CutoutCross && !voxel.hasWater() &&
           voxel.type().alpha != 0;
}

Vector3i LeePathfinder::GetGround(Vector3i position) {
    const float bottom = VantrelEnvironment::instance->world->terrainGenerator->minHeight;
    // Water is no obstacle, so a fall goes on through it to the bed.
    while (position.y > bottom && !IsObstacle(VantrelEnvironment::VoxelAt(position + Vector3i::Down, kMakeChunk)))
        --position.y;
    return position;
}

float LeePathfinder::GetPenalty(int currentY, int newY, float currentPenalty, int safeHeight, float maxPenalty) {
    // With a safeHeight of 3, a fall from 10 to 5 adds 2 to what the path has gathered already.
    const float penalty = currentPenalty + std::max(0, currentY - newY - safeHeight);
    return penalty >= 0 && penalty <= maxPenalty ? penalty : -1;
}

std::vector<Vector3i> LeePathfinder::BacktraceWater(PathGrid& points, int startY) {
    int weight = INT_MAX;
    std::vector<Vector3i> front;
    for (const PathPoint& point : points.Points()) {
        // The start has weight 0 and an unreached point -1, so both drop out here. Points of equal
        // weight gather in front; a lighter one clears it first.
        if (point.Weight <= 0 || point.Coord.y >= startY || point.Weight > weight) continue;
        if (std::exchange(weight, point.Weight) != point.Weight) front.clear();
        front.push_back(point.Coord);
    }
    // From a drop at weight 3, front moves to the points of weight 2 and then 1, which lie beside
    // the start. Without lower ground front is empty, and so is the result.
    for (; !front.empty() && weight > 1; --weight) {
        for (Vector3i position : std::exchange(front, {})) {
            for (Vector3i step : kSteps) {
                const PathPoint* before = points.At(position + step);
                if (!before || before->Weight != weight - 1) continue;
                if (std::ranges::find(front, before->Coord) == front.end()) front.push_back(before->Coord);
            }
        }
    }
    return front;
}

}  // namespace Kelvor::Pathfinding
