/*
 * Pins down the arithmetic that the voxel world rests on: how positions become cells, chunks and
 * indices, what a voxel keeps when its kind is set, and in which order loops and rays visit cells.
 * The cases work on plain values and need no world.
 */
#include <gtest/gtest.h>

#include "game/world/voxel/grid.h"
#include "game/world/voxel/voxel.h"
#include "game/world/voxel/voxel_raycast.h"

namespace {

using Cells = std::vector<Vector3i>;

// Collects the cells that a ray visits. The callback returns false to keep the ray going, and
// checks that each face points back to the cell before, or is zero for the first cell.
Cells Walk(Vec3 origin, Vec3 direction, float radius) {
    Cells cells;
    VoxelRaycast::Raycast({origin, direction}, radius, [&](Vector3i cell, Vector3i face) {
        EXPECT_EQ(face, cells.empty() ? Vector3i::Zero : cells.back() - cell);
        cells.push_back(cell);
        return false;
    });
    return cells;
}

TEST(Grid, NegativePositionsRoundDownButConversionsTruncate) {
    EXPECT_EQ(Vector3i(Vec3(-1.5f, 2.7f, 0.2f)), Vector3i(-1, 2, 0));
    EXPECT_EQ(ChunkOfCell(Vector3i::Floor(Vec3(-0.5f))), Vector3i(-1, -1, -1));
    EXPECT_EQ(Misc::GetSavePoint(-1, 16), Vector2i(-1, 1));
    // Within its chunk the cell is x 12, y 12, z 14, and the index is y * 256 + z * 16 + x = 3072
    // + 224 + 12.
    EXPECT_EQ(IndexOfCell({444, 28, 606}), 3308);
    EXPECT_EQ(Vector3i(4, 5, 6) / 0, Vector3i::Zero);
}

// The low half of the flags holds a rotation or a liquid's level, which saves keep: a kind keeps it or sets its own.
TEST(Voxel, ItsKindDecidesWhatOfTheFlagsStays) {
    using enum RenderType;
    struct Case {
        RenderType type;
        int opacity, flags;
    };
    // Of 0x53 the low half is 3, which the kinds that keep a rotation must return without the 5
    // above it.
    constexpr int kBefore = 0x53, kLevel = 7, kOwnOpacity = 9;
    for (const auto& [type, opacity, flags] :
         {Case{Opaque, 15, 0}, Case{OpaqueAnimated, 15, 0}, Case{Cutout, 14, 3}, Case{Water, 2, kLevel},
          Case{Lava, 2, kLevel}, Case{Transp6tex, 2, 0}, Case{BlockStep, 3, 3}, Case{Fence, kOwnOpacity, 3}}) {
        VoxelDefinition kind;
        kind.renderType = type;
        kind.height = kLevel;
        kind.opaque = kOwnOpacity;
        Voxel voxel{._flags = kBefore};
        voxel.Set(kind);
        EXPECT_EQ(std::tuple(int(voxel.opaque), int(voxel.GetFlags())), std::tuple(opacity, flags)) << int(type);
        Voxel tinted{._flags = kBefore};
        tinted.Set(kind, Color{});
        // Set with a tint, these two kinds take the definition's own opacity of 9 instead of the 3
        // and 2 expected above.
        const bool isOrdinary = type == BlockStep || type == Lava;
        EXPECT_EQ(int(tinted.opaque), isOrdinary ? kOwnOpacity : opacity) << int(type);
    }

    Voxel turned{.hasContent = 1, ._flags = 0x23};
    EXPECT_EQ(turned.WaterLevelAs(Opaque), 0) << "a turned block holds no water";
    EXPECT_EQ(turned.WaterLevelAs(Custom), 0);
    EXPECT_EQ(turned.WaterLevelAs(Cutout), 3);
    turned.SetWaterLevel(5);
    EXPECT_EQ(turned.GetFlags(), 0x25);
    Voxel other = turned;
    other.SetFlags(0);
    EXPECT_EQ(other, turned) << "the flags take no part";
}

TEST(Grid, CubeLoopRunsZInnermost) {
    Cells cells;
    Vector3i::CubeLoop({}, {2, 1, 2}, [&](Vector3i cell) { cells.push_back(cell); });
    EXPECT_EQ(cells, (Cells{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}));
    // A missing action is refused even though the range is empty and would never call it.
    EXPECT_THROW(Vector3i::CubeLoop({}, {}, nullptr), std::invalid_argument);
}

TEST(VoxelRaycast, WalksTheCellsWithinTheRadius) {
    // From 0.5 a radius of 2.4 reaches 2.9, just short of the cell at 3.
    EXPECT_EQ(Walk(Vec3(0.5f), kRight, 2.4f), (Cells{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(Walk({2, 0.5f, 0.5f}, -kRight, 0.5f), (Cells{{2, 0, 0}, {1, 0, 0}}));
    // Ties go to the later axis.
    EXPECT_EQ(Walk(Vec3(0.5f), Normalized(Vec3(1, 0, 1)), 1), (Cells{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    // From whole coordinates, the ray does not slip sideways.
    EXPECT_EQ(Walk({3, 5, 7}, -kUp, 1.5f), (Cells{{3, 5, 7}, {3, 4, 7}, {3, 3, 7}}));
}

}  // namespace
