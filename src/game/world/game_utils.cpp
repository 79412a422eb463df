/*
 * Turns points into cells and back, and searches a box of cells breadth first.
 */
#include "game/world/game_utils.h"

#include <unordered_set>

Vector3i GameUtils::ToWorldPosition(Vec3 position) { return Vector3i::Floor(position); }

// Rounds where ToWorldPosition floors: 2.7 becomes 3 here and 2 there.
Vector3i GameUtils::ObjectToWorld(Vec3 position) {
    return {RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z)};
}

Vec3 GameUtils::ToBlockCenter(Vector3i cell) { return cell.Center(); }

// `center` is visited even when it lies outside the box, as only its neighbours are tested.
void GameUtils::Broadcast(Chunks& listChangeChunk, Chunks& listNeighbours, Vector3i center, const Bounds& b,
                          const Visitor& action) {
    static constexpr Vector3i kDirections[] = {Vector3i::Up,      Vector3i::Down, Vector3i::Back,
                                               Vector3i::Forward, Vector3i::Left, Vector3i::Right};
    std::unordered_set<Vector3i> visited;
    std::vector<Vector3i> next{center};
    for (int depth = 0; !next.empty(); ++depth) {
        // Takes the whole layer out, so that what is pushed meanwhile forms the next one.
        for (const Vector3i cell : std::exchange(next, {})) {
            // Two cells of one layer can both have pushed the same neighbour.
            if (!visited.insert(cell).second) continue;
            for (const Vector3i direction : kDirections) {
                const Vector3i neighbour = cell + direction;
                if (!visited.contains(neighbour) && b.Contains(neighbour)) next.push_back(neighbour);
            }
            action(cell, depth, next.empty(), listChangeChunk, listNeighbours);
        }
    }
}
