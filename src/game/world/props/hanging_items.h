// What hangs on the face of a block: torches, and the ladders and vines that the player climbs.
#pragma once

#include "game/world/items/world_item.h"

// Its first child is the stick, upright round the middle of the cell.
class Torch : public Vantrel::Item {
public:
    static constexpr uint8_t kStraight = 1;

    uint8_t r = 0;  // on a wall it leans, unless this is kStraight

    void ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk, int voxelIndex,
                       bool refreshChunks) override;
};

// Stays at the middle of its support, and turns its +z, where its picture hangs, to the face. Walls only.
class Climbable : public Vantrel::Item {
public:
    bool CheckItemAttachInt(const VoxelHitInfo& hitInfo, VoxelChunk& chunk, int voxelIndex) override;
    void ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk, int voxelIndex,
                       bool refreshChunks) override;
    void OnTextureChange(int texture) override;
    // Gives nothing back.
    void PickItem() override;
};

class Ladder : public Climbable {};

// Its first child is a top piece, which creeps along the underside of a block that juts out above it.
class Vine : public Climbable {
public:
    void ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk, int voxelIndex,
                       bool refreshChunks) override;
    void RefreshItem() override;

private:
    void AtStart() override;
};
