/*
 * Hangs items on the faces of blocks and keeps the record in the item's cell, the object under the
 * support's placeholder and the torch light in step. A new item gets its object first, and its
 * record is stored only if that worked. Every removal goes through Detach, which undoes record and
 * light before the object is destroyed. Stored records come back without objects, which are made
 * once the columns of both item and support are loaded. A light source without an itemDefinition
 * is no item, and is left alone here.
 */
#include "game/world/items/attached_items.h"

#include "engine/scene/object.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/items/world_item.h"

namespace {

// With these limits a block of opacity 14 can carry an item and one of 13 cannot. The item's own
// cell may have an opacity of 0 or 1, but not 2.
constexpr int kLeastOpacityOfSupport = 14;
constexpr int kMostOpacityRoundItem = 1;

// A block answers a long press with the item that its placeholder names, so another takes the place of one that goes.
void HandOverPlaceholder(Object& leaving) {
    const Ref<VoxelPlaceholder> placeholder = leaving.GetInParents<VoxelPlaceholder>();
    // If the placeholder names another item, that one stays.
    if (!placeholder || placeholder->modelInstance != &leaving) return;
    placeholder->modelInstance = nullptr;
    // The leaving object is still a child at this point, so it has to be skipped. Of several
    // others the last one is taken, and with none the name stays empty.
    for (Object* other : placeholder->object.ChildView()) {
        if (other != &leaving) placeholder->modelInstance = other;
    }
}

}  // namespace

void AttachedItems::InitItems() {
    for (const ItemRegistration::Maker& make : ItemRegistration::All()) {
        Guard("an item definition", [&] { AddItemDefinition(make()); });
    }
}

void AttachedItems::AddItemDefinition(ItemDefinition definition) {
    if (!definition.title.empty()) definitions_.emplace(definition.title, definition);
}

// Light source records keep this pointer. A std::map does not move its entries when others are
// added; a container that does would leave the records dangling.
const ItemDefinition* AttachedItems::Find(const std::string& title) const {
    const auto found = definitions_.find(title);
    return found == definitions_.end() ? nullptr : &found->second;
}

bool AttachedItems::CanCarry(const Voxel& support) {
    return support.hasContent && support.opaque >= kLeastOpacityOfSupport;
}

std::optional<FaceDirection> AttachedItems::FaceWithNormal(Vec3 normal) {
    for (FaceDirection face : kFaces) {
        // An exact comparison, so a normal that is slightly off, such as (0, 0.99, 0), matches no
        // face.
        if (Vec3(NormalOf(face)) == normal) return face;
    }
    return std::nullopt;
}

Ref<Object> AttachedItems::ItemAttachInt(VoxelCell support, Vec3 normal, const ItemDefinition* definition,
                                         bool refreshChunks) {
    if (!definition || !support || !CanCarry(support.voxel()) || !FaceWithNormal(normal)) return {};
    // From the centre of the support one step leads to the centre of the next cell: support (3, 5,
    // 2) with normal (0, 1, 0) gives (3.5, 6.5, 2.5), which lies in cell (3, 6, 2).
    const VoxelCell cell = env_.GetVoxelIndex(support.Position().Center() + normal);
    if (cell.voxel().opaque > kMostOpacityRoundItem || cell.chunk->FindLightSource(cell.voxelIndex)) return {};

    // Stays a local copy until MakeObject has filled in the object and the full hit, so a refused
    // item leaves no record in the chunk.
    LightSource record{.voxelIndex = cell.voxelIndex,
                       .hitInfo = {.normal = normal},
                       .itemDefinition = definition,
                       .lightIntensity = definition->lightIntensity};
    if (!MakeObject(record, support, cell, refreshChunks)) return {};
    cell.chunk->AddLightSource(record);
    // The support is stored too: it may be part of a tree, which would grow only after the item had come back.
    cell.chunk->modified = support.chunk->modified = true;
    if (cell.chunk->Column() != support.chunk->Column()) env_.SaveGameBinary(cell.chunk->Column());
    return record.attachedObject;
}

bool AttachedItems::MakeObject(LightSource& record, VoxelCell support, VoxelCell cell, bool refreshChunks) {
    const ItemDefinition& definition = *record.itemDefinition;
    if (!definition.sceneTemplate) return false;
    VoxelPlaceholder& placeholder = *env_.GetVoxelPlaceholder(*support.chunk, support.voxelIndex, true);
    const VoxelHitInfo hit{support.voxelIndex, support.chunk, support.Position().Center(), record.hitInfo.normal};
    Object& instance =
        definition.sceneTemplate.Instantiate({.parent = placeholder.object, .name = "DynamicVoxelInstance"});
    const Ref<Vantrel::Item> item = instance.Get<Vantrel::Item>();
    // The item itself judges the face, so it has to exist before it can be asked.
    if (!item || !item->CheckItemAttachInt(hit, *cell.chunk, cell.voxelIndex)) {
        instance.DestroyNow();
        return false;
    }

    // Only now, so that a refusal leaves the placeholder naming the item it named before.
    placeholder.modelTemplate = definition.sceneTemplate;
    placeholder.modelInstance = record.attachedObject = instance;
    record.hitInfo = hit;
    // The item must know its world and its cell before its own ItemAttachInt runs.
    item->env = env_;
    item->placehloder = placeholder.object;
    item->itemChunk = cell.chunk;
    item->itemVoxelIndex = cell.voxelIndex;
    item->ItemAttachInt(hit, &definition, *cell.chunk, cell.voxelIndex, refreshChunks);
    item->OnTextureChange(definition.texture);
    return true;
}

Ref<Object> AttachedItems::Detach(VoxelCell cell) {
    LightSource* record = cell.chunk->FindLightSource(cell.voxelIndex);
    if (!record) return {};
    // Taken out before the record goes, as `record` points into the chunk's light sources and is
    // not valid after the removal.
    const Ref<Object> object = std::exchange(record->attachedObject, nullptr);
    cell.chunk->RemoveLightSources(cell.voxelIndex);
    env_.ClearTorchLightmap(*cell.chunk, cell.voxelIndex);
    env_.RegisterChunkChanges(*cell.chunk);
    if (object) HandOverPlaceholder(*object);
    return object;
}

void AttachedItems::Remove(VoxelCell cell) {
    if (const Ref<Object> object = Detach(cell)) object->Destroy();
}

void AttachedItems::RemoveAllOn(VoxelCell support) {
    for (FaceDirection side : kFaces) {
        const VoxelCell cell = support.Beside(side);
        const LightSource* record = cell ? cell.chunk->FindLightSource(cell.voxelIndex) : nullptr;
        // The normal tells which block an item hangs on. A torch above this cell goes if its
        // normal points up, but stays if it is fixed to a wall beside it.
        if (!record || !record->itemDefinition || record->hitInfo.normal != Vec3(NormalOf(side))) continue;
        Remove(cell);
        env_.SaveGameBinary(cell.chunk->Column());
    }
}

void AttachedItems::AtColumnLoaded(Vector2i column) {
    // A normal runs along an axis, so an item and its support are at most one column apart, and
    // never diagonally. The new column may hold the missing support of an item next door, hence
    // the four neighbours.
    for (Vector2i offset : {Vector2i::Zero, Vector2i::Left, Vector2i::Right, Vector2i::Down, Vector2i::Up}) {
        const ChunkColumn* loaded = env_.Systems().chunks.FindColumn(column + offset);
        if (!loaded) continue;
        for (const auto& [row, chunk] : loaded->rows) RestoreObjects(*chunk);
    }
}

void AttachedItems::RestoreObjects(VoxelChunk& chunk) {
    // Over a copy, as an item's own code runs in between.
    for (LightSource record : std::vector(chunk.lightSources)) {
        // Items that already have an object are passed over, so a chunk can be gone through again
        // with each neighbour that loads.
        if (!record.itemDefinition || record.attachedObject) continue;
        const VoxelCell cell{&chunk, record.voxelIndex};
        const Vector3i supportPosition = cell.Position() - Vector3i(record.hitInfo.normal);
        // The record is kept, and gets another try when the column of the support arrives.
        if (!env_.Systems().chunks.IsLoaded(ColumnOfCell(supportPosition))) continue;

        const VoxelCell support = env_.GetVoxelIndex(supportPosition, false);
        const bool isBack = support && CanCarry(support.voxel()) && MakeObject(record, support, cell, true);
        // With the support's column in memory the answer is final: if the block is gone, cannot
        // carry or is refused, the record is dropped. Otherwise the completed copy is written back
        // to a record looked up anew, as the item's code may have changed the list.
        if (!isBack) {
            Detach(cell);
        } else if (LightSource* stored = chunk.FindLightSource(cell.voxelIndex)) {
            *stored = record;
        }
    }
}
