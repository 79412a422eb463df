// The scene objects that stand in the cells of Custom voxels.
#pragma once

#include <span>

class VantrelEnvironment;
class VoxelChunk;

// Makes the instances that these cells lack, and brings the others' pictures up to date, and the light on the items
// that hang in the chunk.
void RenderModelsInVoxels(VantrelEnvironment& env, VoxelChunk& chunk, std::span<const int> voxelIndices);
