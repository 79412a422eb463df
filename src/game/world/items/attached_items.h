// The items that hang on blocks. An item's record is a light source of its own cell, and is saved with that chunk; its
// object hangs under the placeholder of its support, one step against the normal, which may lie in another column.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/world/items/item_definition.h"
#include "game/world/voxel/voxel_chunk.h"

class VantrelEnvironment;

class AttachedItems {
public:
    explicit AttachedItems(VantrelEnvironment& env) : env_(env) {}

    void InitItems();
    // The first with a title wins.
    void AddItemDefinition(ItemDefinition definition);
    const ItemDefinition* Find(const std::string& title) const;

    static bool CanCarry(const Voxel& support);
    // None for anything but a unit vector along an axis.
    static std::optional<FaceDirection> FaceWithNormal(Vec3 normal);

    // Empty when the item cannot go there.
    Ref<Object> ItemAttachInt(VoxelCell support, Vec3 normal, const ItemDefinition* definition, bool refreshChunks);
    // Takes away the record and the light of what is in a cell, and returns its object.
    Ref<Object> Detach(VoxelCell cell);
    // The same, and destroys the object.
    void Remove(VoxelCell cell);
    // What hangs on a cell that is no longer solid. Their columns are saved.
    void RemoveAllOn(VoxelCell support);

    // Makes the objects of the stored items whose two cells are now both in memory.
    void AtColumnLoaded(Vector2i column);

private:
    void RestoreObjects(VoxelChunk& chunk);
    // Completes the record, unless the item refuses the face.
    bool MakeObject(LightSource& record, VoxelCell support, VoxelCell cell, bool refreshChunks);

    VantrelEnvironment& env_;
    std::map<std::string, ItemDefinition> definitions_;
};
