// The scene objects that stand in the cells of Custom voxels.
#pragma once

#include <span>

class VantrelEnvironment;
class VoxelChunk;

// Makes the instances that these cells lack, and brings the others' pictures up to date.
void RenderModelsInVoxels(VantrelEnvironment& env, VoxelChunk& chunk, std::span<const int> voxelIndices);
