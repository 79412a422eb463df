// The geometry of the block world: cells in cubic chunks, and chunks in columns.
#pragma once

#include <cmath>

#include "game/world/voxel/vector3i.h"

inline constexpr int CHUNK_SIZE = 16;
inline constexpr int CHUNK_HALF_SIZE = 8;
inline constexpr int CHUNK_SIZE_MINUS_ONE = 15;
inline constexpr int ONE_Y_ROW = 256;
inline constexpr int ONE_Z_ROW = 16;
inline constexpr int CHUNK_VOXEL_COUNT = 4096;
inline constexpr int FULL_OPAQUE = 15;
inline constexpr int FULL_LIGHT = 15;

struct VoxelConfig {
    static constexpr int ChunkX = 16;
    static constexpr int ChunkY = 128;  // the height within which the game builds and searches
    static constexpr int ChunkZ = 16;
};

constexpr Vector3i ChunkOfCell(Vector3i cell) { return {cell.x >> 4, cell.y >> 4, cell.z >> 4}; }
constexpr Vector2i ColumnOfCell(Vector3i cell) { return {cell.x >> 4, cell.z >> 4}; }
// Within its chunk. It takes world and chunk-local coordinates alike.
constexpr int IndexOfCell(Vector3i cell) {
    return (cell.y & 15) * ONE_Y_ROW + (cell.z & 15) * ONE_Z_ROW + (cell.x & 15);
}
constexpr Vector3i LocalCellOf(int voxelIndex) { return {voxelIndex & 15, voxelIndex >> 8, (voxelIndex >> 4) & 15}; }

enum class FaceDirection { Top, Bottom, Left, Right, Forward, Back };
inline constexpr int kFaceCount = 6;
// By FaceDirection; a face's opposite is its number ^ 1.
inline constexpr Vector3i kFaceNormals[kFaceCount] = {Vector3i::Up,    Vector3i::Down,    Vector3i::Left,
                                                      Vector3i::Right, Vector3i::Forward, Vector3i::Back};

inline constexpr FaceDirection kFaces[kFaceCount] = {FaceDirection::Top,   FaceDirection::Bottom,  FaceDirection::Left,
                                                     FaceDirection::Right, FaceDirection::Forward, FaceDirection::Back};
constexpr Vector3i NormalOf(FaceDirection face) { return kFaceNormals[static_cast<int>(face)]; }

// How far an honest world reaches: a player walks, flies and builds well within it. A position beyond it, in another
// player's files, is not believed; within it, cells and their neighbours stay far from the ends of int.
struct WorldReach {
    static constexpr float kFarthest = 1 << 20;  // blocks along x and z, either way from the origin
    // The saved rows of chunks reach 256. What flies is above them, and what falls through them below.
    static constexpr float kLowest = -256, kHighest = 512;

    // False for what is not finite.
    static bool Holds(Vec3 position) {
        return std::abs(position.x) <= kFarthest && std::abs(position.z) <= kFarthest && position.y >= kLowest &&
               position.y <= kHighest;
    }
};

struct Misc {
    // The column of chunks, and so the save file, that holds a position.
    static constexpr Vector2i GetSavePoint(int ix, int iz) { return ColumnOfCell({ix, 0, iz}); }
    static Vector2i GetSavePoint(Vec3 position) { return ColumnOfCell(Vector3i::Floor(position)); }
    // Quarter turns about the vertical axis; none for a value outside 1..3.
    static Quat GetRotation(int r) { return r >= 1 && r <= 3 ? FromEuler(0, 90.0f * r, 0) : Quat(); }
};
