// A wave search over the ground of the running world, by which a liquid finds the nearest way down.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "game/world/voxel/voxel.h"

namespace Kelvor::Pathfinding {

// Who is searching: a column of Height layers, each Width by Width cells, that can climb StepUp.
struct PathfindingSettings {
    Vector3i Start;
    int Height = 1;
    int Width = 1;
    int StepUp = 0;
};

struct PathPoint {
    bool Checked = false;
    Vector3i Coord;
    int Weight = -1;  // steps from the start
    float Penalty = 0;
};

// A point for each column within the borders.
class PathGrid {
public:
    explicit PathGrid(const Bounds& borders);

    // Null outside.
    PathPoint* At(Vector3i position);
    std::vector<PathPoint>& Points() { return points_; }

private:
    Vector2i corner_;
    Vector2i size_;
    std::vector<PathPoint> points_;
};

class LeePathfinder {
public:
    struct Rules {
        std::optional<Vector3i> target;  // the waves end there
        int safeHeight = 0;              // each block of a fall beyond this counts as a penalty
        float maxPenalty = 0;
        bool waterIsObstacle = false;
    };

    // The cells beside the start that lie on a shortest way to lower ground.
    static std::vector<Vector3i> GetWaterDirections(PathfindingSettings settings, const Bounds& borders);
    static PathGrid Expansion(const PathfindingSettings& settings, const Rules& rules, const Bounds& borders);

    // Where the searcher comes to stand after stepping to a position.
    static std::optional<Vector3i> IsPassable(Vector3i position, const PathfindingSettings& settings,
                                              bool waterIsObstacle);
    static bool IsObstacle(const Voxel& voxel);
    // The cell in which a fall ends. Without ground, that is the world's lowest.
    static Vector3i GetGround(Vector3i position);
    // -1 when it would exceed the limit.
    static float GetPenalty(int currentY, int newY, float currentPenalty, int safeHeight, float maxPenalty);
    static void FixWidth(PathfindingSettings& settings) { settings.Width |= 1; }

private:
    static bool ProcessPoint(const PathPoint& from, Vector3i position, PathPoint& point,
                             const PathfindingSettings& settings, const Rules& rules);
    static std::vector<Vector3i> BacktraceWater(PathGrid& points, int startY);
};

}  // namespace Kelvor::Pathfinding
