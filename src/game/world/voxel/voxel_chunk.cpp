/*
 * Keeps a chunk's cells in step with the light sources and placeholders recorded under the same
 * voxel index, and links the chunk to its six neighbours. Clearing a cell also destroys the
 * objects in it, and PrepareForReuse combines unlinking and clearing to ready a pooled chunk for
 * another place. VoxelCell uses the links to step from a cell into the next chunk.
 */
#include "game/world/voxel/voxel_chunk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/world/environment/vantrel_environment.h"

void VoxelChunk::Link(FaceDirection side, VoxelChunk* neighbour) {
    const int face = static_cast<int>(side);
    // The former neighbour must forget this chunk first, or it would go on pointing here. Opposite
    // faces differ in the lowest bit: Top is 0 and Bottom is 1.
    if (neighbours_[face]) neighbours_[face]->neighbours_[face ^ 1] = nullptr;
    neighbours_[face] = neighbour;
    if (neighbour) neighbour->neighbours_[face ^ 1] = this;
}

// Sources and a placeholder already recorded for the cell stay; ClearVoxel is what removes them.
void VoxelChunk::SetVoxel(int voxelIndex, const VoxelDefinition& definition) {
    voxels[voxelIndex].Set(definition);
    if (definition.lightIntensity == 0) return;
    AddLightSource(voxelIndex, definition.lightIntensity);
    VantrelEnvironment::instance->SetTorchLightmap(*this, voxelIndex, definition.lightIntensity);
}

void VoxelChunk::ClearVoxel(int voxelIndex, uint8_t light) {
    RemoveLightSources(voxelIndex);
    RemovePlaceholder(voxelIndex);
    voxels[voxelIndex].Clear(light);
}

void VoxelChunk::ClearVoxels(uint8_t light) {
    while (!lightSources.empty()) RemoveLightSources(lightSources.back().voxelIndex);
    while (!placeholders.empty()) RemovePlaceholder(placeholders.begin()->first);
    Voxel::Clear(voxels, light);
    lightmapIsClear = true;
}

void VoxelChunk::ClearLightmap(uint8_t value) {
    // While the flag is set, the last cell's light stands for that of all cells, which saves
    // walking through 4096 of them.
    if (lightmapIsClear && voxels.back().light == value) return;
    for (Voxel& voxel : voxels) {
        voxel.light = value;
        voxel.torchLight = 0;
    }
    lightmapIsClear = needsLightmapRebuild = true;
}

// The position, coordinates and pool index are left alone, as are inqueue and cannotBeReused.
void VoxelChunk::PrepareForReuse(uint8_t light) {
    ++useCount;
    voxelSignature = -1;
    allowTrees = true;
    isPopulated = modified = isAboveSurface = needsLightmapRebuild = needsMeshRebuild = ignoreFrustum = false;
    renderState = ChunkRenderState::Pending;
    visibleDistanceStatus = ChunkVisibleDistanceStatus::Unknown;
    // Linking to null also clears the pointer that each neighbour holds to this chunk.
    for (FaceDirection side : kFaces) Link(side, nullptr);
    ClearVoxels(light);
    mr->mesh = nullptr;
    mr->SetEnabled(false);
    mc->SetEnabled(false);
    object.SetActive(true);
}

void VoxelChunk::AddLightSource(int voxelIndex, uint8_t intensity) {
    if (LightSource* source = FindLightSource(voxelIndex)) {
        source->lightIntensity = std::max(source->lightIntensity, intensity);
    } else {
        AddLightSource({.voxelIndex = voxelIndex, .lightIntensity = intensity});
    }
}

// Gives the first match, though a cell may have several sources, as the other AddLightSource does
// not check. The pointer goes stale once sources are added or removed.
LightSource* VoxelChunk::FindLightSource(int voxelIndex) {
    const auto found = std::find_if(lightSources.begin(), lightSources.end(),
                                    [&](const LightSource& source) { return source.voxelIndex == voxelIndex; });
    return found == lightSources.end() ? nullptr : &*found;
}

void VoxelChunk::RemoveLightSources(int voxelIndex) {
    std::erase_if(lightSources, [&](const LightSource& source) {
        if (source.voxelIndex != voxelIndex) return false;
        if (source.attachedObject) source.attachedObject->Destroy();
        return true;
    });
}

void VoxelChunk::RemovePlaceholder(int voxelIndex) {
    // The entry leaves the map before its object is destroyed, and the extracted node keeps the
    // reference alive until the end of the call. An index without a placeholder gives an empty
    // node.
    const auto removed = placeholders.extract(voxelIndex);
    if (removed && removed.mapped()) removed.mapped()->object.Destroy();
}

std::string VoxelChunk::ToString() const {
    return fmt::format("[VoxelChunk: x={}, y={}, z={}]", position.x, position.y, position.z);
}

VoxelCell VoxelCell::Beside(FaceDirection side) const {
    // The step may leave the range 0..15: going Right from x = 15 gives 16, and going Left from 0
    // gives -1.
    const Vector3i local = LocalCellOf(voxelIndex) + NormalOf(side);
    // A local cell outside the chunk shifts to a nonzero chunk offset, and IndexOfCell wraps it
    // round: 16 becomes 0 and -1 becomes 15 in the neighbour. With no neighbour in memory, the
    // result tests false. The starting cell must have a chunk.
    return {ChunkOfCell(local) == Vector3i::Zero ? chunk : chunk->Neighbour(side), IndexOfCell(local)};
}
