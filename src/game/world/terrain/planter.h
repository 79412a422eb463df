// Grows the trees and plants that reach out of the chunk in which they are rooted. They are asked for while a chunk is
// painted, and placed later. Nothing grows into a chunk that the player has edited.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "game/world/terrain/biome.h"

class VantrelEnvironment;
class VoxelChunk;
class WorkBudget;

class Planter {
public:
    explicit Planter(VantrelEnvironment& env) : env_(env) {}

    bool GrowsVegetation() const;
    void RequestTreeCreation(const VoxelChunk& chunk, Vector3i root, const TreeModel& tree);
    void RequestVegetationCreation(const VoxelChunk& chunk, Vector3i cell, const BlockName& plant);

    // The oldest requests, within the environment's limits for a frame.
    void CheckRequests(const WorkBudget& budget);
    void CheckTreeRequests(const WorkBudget& budget);
    void CheckVegetationRequests(const WorkBudget& budget);
    // All those made so far.
    void FinishRequests();

    // A tree loads no column, or one wood would bring in the next without end. Instead, a column that comes into memory
    // gets its share of the trees round it.
    void AtColumnLoaded(Vector2i column);
    void AtColumnDropped(Vector2i column) { grown_.erase(column); }

    void CreateTree(Vector3i root, const TreeModel& tree);
    void CreateVegetation(Vector3i cell, const BlockName& plant);

private:
    struct Request {
        const VoxelChunk* chunk;  // the one that asked: once it is reused, the request is void
        unsigned useCount;
        Vector3i cell;
        const TreeModel* tree = nullptr;
        const BlockName* plant = nullptr;
    };

    struct GrownTree {
        Vector3i root;
        const TreeModel* model;
    };

    void GrowTree(const GrownTree& tree, std::optional<Vector2i> onlyIn);
    void CarryOut(std::deque<Request>& requests, size_t most, const WorkBudget& budget);
    // False when the cell is taken.
    bool GrowInto(Vector3i position, const VoxelDefinition& definition);

    VantrelEnvironment& env_;
    std::deque<Request> treeRequests_;
    std::deque<Request> vegetationRequests_;
    std::unordered_map<Vector2i, std::vector<GrownTree>> grown_;  // by the column of the root
};
