// One kind of block: its three voxel definitions, its model and its sounds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/world/voxel/voxel_definition.h"

// The shape class of a kind that is drawn with a model.
enum class PlaneType { None, Stair = 2, Carpet, Fence, Door, Bed, Trapdoor, Other, Character };

struct BlockTemplate {
    // Where the faces' tiles start in the atlas, as x and y: forward, back, top, bottom, left, right.
    std::array<float, 12> uv{};
    // Of the main tile, as shares of the atlas.
    float width = 0;
    float height = 0;

    // All empty in a slot that no kind fills.
    Ref<VoxelDefinition> definition;         // as part of a building
    Ref<VoxelDefinition> buildDefinition;    // the see-through marker on a building site
    Ref<VoxelDefinition> visibleDefinition;  // as the player places it

    PlaneType type = PlaneType::None;
    bool autoRotate = false;  // it is placed facing the camera
    // For kinds with a model: names in BlockDef::Sprites, and indices into NativeMesh::AllModels.
    std::string texture;
    std::string previewTexture;
    std::vector<int16_t> models;

    // Either may be empty.
    std::string WalkSound;
    std::string PutSound;

    BlockTemplate() = default;
    // A turned copy, or with `offset` the upper half of a slab, whose id is `addId` higher.
    BlockTemplate(const BlockTemplate& block, int addId, int rotation, int offset);

    std::array<Ref<VoxelDefinition>, 3> Definitions() const { return {definition, buildDefinition, visibleDefinition}; }
    // At half volume, and as stone when it has no sound of its own.
    void PlayPutSound() const;
};
