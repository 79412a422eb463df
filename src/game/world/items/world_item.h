// The scene object of a block: either the model in a Custom voxel's cell (a door, an egg), or something attached to the
// face of a solid cell (a torch, a ladder).
#pragma once

#include "engine/scene/component.h"
#include "game/world/voxel/voxel_chunk.h"

class VantrelEnvironment;

namespace Vantrel {

class Item : public Component {
public:
    uint8_t lightIntensity = 0;
    bool isTorch = false;
    bool customSize = false;
    Vec3 offset{1};
    Vec3 size{1};

    // Set by the environment before ItemAttachInt. The cell is the item's own, never that of its support.
    Ref<VantrelEnvironment> env;
    Ref<VoxelChunk> itemChunk;
    int itemVoxelIndex = 0;
    Ref<Object> placehloder;

    // An attached item starts at the middle of its support, whose face `hitInfo` is; `chunk` and `voxelIndex` are its
    // own cell. A model has no definition and no normal.
    virtual void ItemAttachInt(const VoxelHitInfo& /*hitInfo*/, const ItemDefinition* /*definition*/,
                               VoxelChunk& /*chunk*/, int /*voxelIndex*/, bool /*refreshChunks*/) {}
    // A cell beside it has changed.
    virtual void RefreshItem() {}
    virtual bool CheckItemAttachInt(const VoxelHitInfo& /*hitInfo*/, VoxelChunk& /*chunk*/, int /*voxelIndex*/) {
        return true;
    }
    // Once, for a model that has just been put into its cell.
    virtual void Initialized() {}
    virtual void OnTextureChange(int /*texture*/) {}
    // Gives its block back to the stock and takes it out of the world, unless the city forbids that.
    virtual void PickItem();
    // True when the tap was of use.
    virtual bool OnClickItem() { return false; }
    virtual bool GetCenter(Vec3& o) const;

protected:
    // An override calls this too.
    void AtStart() override;

    // False, after a notice at the pointer, in a part of the city that is not the player's.
    bool MayBePicked() const;
    // Takes away an attached item's record and light, or a model's voxel; then saves the column and destroys the
    // object.
    void RemoveFromWorld();

private:
    void AddItem() const;
};

}  // namespace Vantrel

// Is picked without a refund, in the city too.
class GiftBlock : public Vantrel::Item {
public:
    void PickItem() override { RemoveFromWorld(); }
};

// The flag on the save point, which cannot be picked.
class FlagsVoxel : public Vantrel::Item {
public:
    void PickItem() override {}
};
