// The file of one column of chunks: the Base64 of a JSON object that lists runs of equal voxels. A visited village's
// files come from strangers, so nothing in one is trusted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

class VoxelChunk;

struct VoxelObject {
    int definition = 0;  // "vd", into the file's names
    int voxelIndex = 0;  // "vi"
    int length = 0;      // "r"
    int flags = 0;       // "f"
};

struct LightObject {
    Vec3 normal;         // zero for a glowing block
    int voxelIndex = 0;  // "vi", of the item's own cell
    int item = 0;        // "id", into the file's titles
};

struct ChunkObject {
    Vec3 center;
    std::vector<LightObject> lights;  // "l"
    std::vector<VoxelObject> runs;    // "v"
};

struct SaveColumnObject {
    std::vector<std::string> definitionNames;  // "sd"
    std::vector<std::string> itemTitles;       // "si"
    std::vector<ChunkObject> chunks;           // "c"

    // Appends a chunk of the running world.
    void WriteChunk2DataV3(const VoxelChunk& chunk);

    std::string Encode() const;
    // Throws FormatError, also for runs that do not fit their chunk. The other values are the reader's to check.
    static SaveColumnObject Decode(std::string_view text);
};
