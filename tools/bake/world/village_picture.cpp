/*
 * Draws a box of the world as a small picture. Builder turns each cell into textured faces
 * according to its block's render type, Finish hands them over as one model, and PictureOf has
 * that rendered and blends it over a sky. Faces that a neighbour covers are skipped, so adding a
 * cell also looks at the cells around it.
 */
#include "bake/world/village_picture.h"

#include "bake/models/portrait.h"
#include "bake/paint/effects.h"
#include "game/world/meshing/voxel_style.h"
#include "game/world/voxel/grid.h"
#include "game/world/voxel/voxel_definition.h"

namespace bake {
namespace {

constexpr float kWaterTop = 0.875f, kSlabTop = 0.5f, kPostHalf = 0.125f;
constexpr Color kSkyHigh{0.45f, 0.72f, 0.97f}, kSkyLow{0.86f, 0.95f, 1.0f};

// Null stands for air. Water, slabs and cutouts don't count, as something behind them can still be
// seen.
bool HidesNeighbours(const VoxelDefinition* block) {
    using enum RenderType;
    if (!block) return false;
    const RenderType type = block->renderType;
    return type == Opaque || type == Opaque6tex || type == OpaqueNoAO || type == OpaqueAnimated;
}

class Builder {
public:
    Builder(Site& site, const Bitmap& atlas) : site_(site) { model_.texture = atlas; }

    void Add(Int3 cell) {
        const VoxelDefinition* block = site_.BlockAt(cell);
        if (!block) return;
        using enum RenderType;
        switch (block->renderType) {
            case CutoutCross:
            case CrossPane: return AddCross(cell, *block);
            case Water:
            case Lava: return AddBox(cell, *block, {Vec3(0), {1, kWaterTop, 1}}, ModelData::kTranslucent);
            case BlockStep: return AddBox(cell, *block, {Vec3(0), {1, kSlabTop, 1}}, ModelData::kSolid);
            case Fence:
            case FenceGlass:
                return AddBox(
                    cell, *block,
                    {Vec3(0.5f - kPostHalf, 0, 0.5f - kPostHalf), Vec3(0.5f + kPostHalf, 1, 0.5f + kPostHalf)},
                    ModelData::kCutout);
            // These are left out of the picture, while any type not listed is drawn as a full
            // cube.
            case Custom:
            case CustomMesh:
            case Cloud:
            case Invisible: return;
            default:
                return AddBox(cell, *block, {Vec3(0), Vec3(1)},
                              block->renderType == Cutout || block->renderType == Transp6tex ? ModelData::kCutout
                                                                                             : ModelData::kSolid);
        }
    }

    // The mesh and the model are moved out, so a Builder is good for one picture.
    ModelData Finish() {
        model_.nodes.push_back({.name = "village", .mesh = std::move(mesh_)});
        return std::move(model_);
    }

private:
    // A box within the cell. Faces against a neighbour of the same kind, or against a full cube, are left out.
    void AddBox(Int3 cell, const VoxelDefinition& block, Bounds box, ModelData::Surface surface) {
        for (FaceDirection face : kFaces) {
            const Vec3 normal(NormalOf(face).x, NormalOf(face).y, NormalOf(face).z);
            const float reach = Dot(normal, normal.x + normal.y + normal.z > 0 ? box.max : box.min);
            // Only a face on the cell's own border can be covered by a neighbour. The border is at
            // 1 for positive directions and 0 for negative ones. The top of water at 0.875 is
            // therefore drawn even below a solid block, while its sides are compared with their
            // neighbours. The exact comparison works because full boxes use exactly 0 and 1.
            if (reach == std::max(Dot(normal, Vec3(1)), 0.0f)) {
                const VoxelDefinition* neighbour = site_.BlockAt(cell + Int3(normal));
                if (HidesNeighbours(neighbour) || neighbour == &block) continue;
            }
            // Up must not be parallel to the normal, or the cross product would be zero, so top
            // and bottom faces use the z axis instead.
            const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, -normal.y);
            const Vec3 right = Cross(normal, up);
            const Vec3 half = box.HalfSize();
            // The box's half size scales each direction, so the same code serves cubes, slabs and
            // posts. A face shows its whole tile, however small it is.
            AddFace(Vec3(cell) + box.Center() + normal * half, right * half, up * half, block.TileOf(face), surface);
        }
    }

    void AddCross(Int3 cell, const VoxelDefinition& block) {
        const Vec3 middle = Vec3(cell) + Vec3(0.5f);
        for (Vec3 across : {Vec3(0.5f, 0, 0.5f), Vec3(0.5f, 0, -0.5f)}) {
            // Each diagonal is added twice with its right side reversed, so that one of the two
            // faces the viewer from either side.
            for (float side : {1.0f, -1.0f}) {
                AddFace(middle, across * side, {0, 0.5f, 0}, block.TileOf(FaceDirection::Forward), ModelData::kCutout);
            }
        }
    }

    // The remainder is the tile's column and the quotient its row. With 32 tiles per row, tile 70
    // is in column 6 of row 2, and its corner is at 6/32, 2/32. The four corners go from bottom
    // left over the top to bottom right, and the surface selects the part of the mesh.
    void AddFace(Vec3 middle, Vec3 halfRight, Vec3 halfUp, int tile, ModelData::Surface surface) {
        constexpr float kTile = 1.0f / kAtlasTilesPerRow;
        // Tiles count from the bottom left, as the game cuts them.
        const Vec2 corner(tile % kAtlasTilesPerRow * kTile, tile / kAtlasTilesPerRow * kTile);
        mesh_.AddQuad({.corners = {middle - halfRight - halfUp, middle - halfRight + halfUp,
                                   middle + halfRight + halfUp, middle + halfRight - halfUp},
                       .uv = {corner, Vec2(kTile)},
                       .color = {255, 255, 255, 255},
                       .part = static_cast<size_t>(surface)});
    }

    Site& site_;
    ModelData model_;
    MeshData mesh_;
};

}  // namespace

Bitmap PictureOf(Site& site, Int3 low, Int3 high, const Bitmap& atlas, Int2 size) {
    Builder builder(site, atlas);
    ForEachCell(low, high, [&](Int3 cell) { builder.Add(cell); });
    // The village is asked for at nine tenths of the size, which leaves a margin of sky. For 200
    // by 100 that is 180 by 90, set in by 10 and 5.
    const Bitmap village = Portrait(builder.Finish(), {.size = size * 9 / 10, .yaw = 35, .pitch = 38});

    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        // Row 0 gets kSkyLow and the last row kSkyHigh. The division needs a height of at least 2.
        const Color32 sky = Color32::From(Lerp(kSkyLow, kSkyHigh, y / float(size.y - 1)));
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = sky;
    }
    const Int2 offset = (size - village.Size()) / 2;
    for (int y = 0; y < village.Height(); ++y) {
        for (int x = 0; x < village.Width(); ++x) {
            // The pixel still holds the sky when it is read, so the sky shows wherever the village
            // is transparent.
            Color32& pixel = picture.At(x + offset.x, y + offset.y);
            pixel = Color32::From(Over(pixel.ToColor(), village.At(x, y).ToColor()));
        }
    }
    return picture;
}

}  // namespace bake
