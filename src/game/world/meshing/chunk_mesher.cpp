/*
 * Turns a snapshot of a chunk's voxels into a drawable mesh, a collider, occluders and lists of
 * cells that need separate treatment. GenerateMeshData sets the shared pointers styles_ and mesh_,
 * AddExposedCells finds the cells worth a look, and AddCell sends each to the method for its
 * shape. Cube faces, still liquid tops, upright colliders and occluders are first gathered as
 * quads in cubes_, liquidTops_, collider_ and occluders_, and reach the mesh only in Finish; other
 * shapes write to it directly. Sorting by facing and trimming the buffers must therefore come
 * last.
 */
#include "game/world/meshing/chunk_mesher.h"

#include <bit>
#include <string_view>

#include "game/world/meshing/voxel_materials.h"

namespace {

constexpr int kDaylightBits = 511;
constexpr int kTorchBits = 0xFFC00;
// How far a full cell of liquid lies below its rim.
constexpr float kLiquidDip = 0.125f;
// In local cells, both ends included: a square of 4 by 4 columns.
constexpr int kMiddleFrom = 6, kMiddleTo = 9;
// In faces of a cell: smaller rectangles seldom hide a whole thing.
constexpr float kSmallestOccluder = 2;

// In parts of a cell's width.
constexpr float kWallPostWidth = 0.5f, kWallArmWidth = 0.375f, kPaneWidth = 0.125f;
// In the order of a fence's models.
constexpr Vector3i kRailDirections[] = {Vector3i::Left, Vector3i::Back, Vector3i::Right, Vector3i::Forward};

constexpr const FaceVertices& VerticesOf(FaceDirection face) { return kFaceVertices[static_cast<int>(face)]; }

// From a cell to the two that lie before a face and beside a vertex, and to the one diagonally between those.
struct CornerStrides {
    int side1, side2, corner;
};

// Vertices lie at half a cell from the middle, so doubling them gives steps of one cell. For the
// top face and the vertex (0.5, 0.5, 0.5) the corner is (1, 1, 1) and the tangent (1, 0, 0), which
// makes the sides (1, 1, 0) and (0, 1, 1). A face along x takes its tangent from y, because x is
// its normal there.
constexpr auto kCornerStrides = [] {
    std::array<std::array<CornerStrides, 4>, kFaceCount> strides{};
    for (int face = 0; face < kFaceCount; ++face) {
        const Vector3i normal = kFaceNormals[face];
        for (int i = 0; i < 4; ++i) {
            const Vec3 vertex = kFaceVertices[face][i];
            const Vector3i corner(int(vertex.x * 2), int(vertex.y * 2), int(vertex.z * 2));
            const Vector3i tangent = normal.x == 0 ? Vector3i(corner.x, 0, 0) : Vector3i(0, corner.y, 0);
            strides[face][i] = {ChunkSnapshot::Stride(normal + tangent), ChunkSnapshot::Stride(corner - tangent),
                                ChunkSnapshot::Stride(corner)};
        }
    }
    return strides;
}();

// The face's unit vertices are stretched by the box's size and moved to its middle, so one table
// serves boxes of any size.
FaceVertices FaceOf(const Bounds& box, FaceDirection face) {
    FaceVertices corners = VerticesOf(face);
    const Vec3 middle = box.Center(), size = box.Size();
    for (Vec3& corner : corners) corner = middle + corner * size;
    return corners;
}

FaceLook EvenLook(int slot, int tile, float light) { return {slot, tile, {light, light, light, light}}; }

// Corners 0, 1, 3, 2 go round the face. The usual split shares the edge from 1 to 2, the other one
// that from 0 to 3; both keep the same winding, so the face is not turned over.
void AddTriangles(std::vector<uint32_t>& indices, uint32_t b, bool alongOtherDiagonal = false) {
    if (alongOtherDiagonal) {
        indices.insert(indices.end(), {b, b + 1, b + 3, b + 3, b + 2, b});
    } else {
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 3, b + 2, b + 1});
    }
}

// Reads the elements as raw bytes, so T must be plain data without padding or pointers; otherwise
// equal lists could give different hashes.
template <class T>
size_t HashOf(const std::vector<T>& list) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)});
}

// The mesh moves into the scene whole, where the collider lives as long as the chunk and the look until it is drawn:
// what the buffers grew by beyond that is given back here, on the worker.
void FitToSize(ChunkMesh& mesh) {
    MeshData& look = mesh.look;
    look.positions.shrink_to_fit();
    look.normals.shrink_to_fit();
    look.colors.shrink_to_fit();
    look.uvs.shrink_to_fit();
    mesh.occluders.shrink_to_fit();
    for (MeshData::Indices& part : look.parts) part.shrink_to_fit();
    mesh.colliderVertices.shrink_to_fit();
    mesh.colliderIndices.shrink_to_fit();
}

}  // namespace

float ChunkMesher::ComputeVertexLight(int voxelLight, int side1, int side2, int corner) {
    // When both sides are dark, the corner behind them cannot light the vertex, and only the cell
    // before the face counts. The sum is still divided by four below, so a light of 15 becomes
    // 3.75.
    const int sum = side1 == 0 && side2 == 0 ? voxelLight : voxelLight + side1 + side2 + corner;
    // Two lights share one number: daylight in the low bits, torchlight from bit 10 up. Four
    // lights of 8192 + 15 sum to 32828; the daylight part gives 60 / 4 = 15, the shifted part 8207
    // is masked to 8192, and the result is 8207 again. The mask drops what the shift pushes below
    // bit 10, so torchlight is rounded down while daylight keeps its quarters. The four daylights
    // together must stay within 511.
    return 0.25f * (sum & kDaylightBits) + (sum >> 2 & kTorchBits);
}

void ChunkMesher::GenerateMeshData(const ChunkSnapshot& snapshot, const VoxelStyles& styles, Options options,
                                   ChunkMesh& mesh) {
    // The helpers reach these through the members, so the arguments have to outlive this call but
    // are not needed after it.
    styles_ = &styles;
    options_ = options;
    mesh_ = &mesh;
    mesh.look.Clear();
    // Faces are written by slot number without a check, so each slot needs its list before the
    // first cell is added.
    mesh.look.parts.resize(VoxelMaterials::kSlotCount);
    mesh.colliderVertices.clear();
    mesh.colliderIndices.clear();
    mesh.occluders.clear();
    mesh.mivs.clear();
    mesh.middleWaterTops.clear();
    AddExposedCells(snapshot);
    // Until this has run, the merged faces are missing from the look, and the sorting below would
    // leave them out.
    Finish();
    mesh.facings.assign(mesh.look.parts.size(), std::nullopt);
    for (size_t slot = 0; slot < mesh.look.parts.size(); ++slot) {
        // A slot whose back faces show cannot have triangles left out by direction, so it keeps no
        // facing ranges.
        if (VoxelMaterials::HidesBackFaces(static_cast<VoxelMaterials::Slot>(slot))) {
            mesh.facings[slot] = SortByFacing(mesh.look.positions, mesh.look.parts[slot]);
        }
    }
    FitToSize(mesh);
}

// Most cells are air or buried. With a bit for each cell, whole rows of those are passed over at once.
void ChunkMesher::AddExposedCells(const ChunkSnapshot& snapshot) {
    constexpr int kSize = ChunkSnapshot::CHUNK_SIZE_PLUS_2;
    // The snapshot has a rim of one cell on every side, taken from the neighbours. The own cells
    // are therefore bits 1 to CHUNK_SIZE; a size of 16 would give 0x1FFFE. The rim only helps to
    // judge them and yields no faces itself.
    constexpr uint32_t kOwnCells = ((1 << CHUNK_SIZE) - 1) << 1;
    std::array<uint32_t, kSize * kSize> filled, solid;
    for (size_t row = 0; row < solid.size(); ++row) {
        uint32_t filledBits = 0, solidBits = 0;
#pragma unroll
        for (int x = 0; x < kSize; ++x) {
            const Voxel& voxel = snapshot.cells[row * kSize + x];
            filledBits |= voxel.hasContent << x;
            solidBits |= voxel.isSolid() << x;
        }
        filled[row] = filledBits;
        solid[row] = solidBits;
    }

    for (int y = 0; y < CHUNK_SIZE; ++y) {
        for (int z = 0; z < CHUNK_SIZE; ++z) {
            const int row = (y + 1) * kSize + z + 1;
            // A bit stays set when all six neighbours are solid: the shifts bring in the cells at
            // x - 1 and x + 1, the rows one apart those along z, and the rows kSize apart those
            // along y. The cell's own content does not matter, as nothing of it could be seen.
            const uint32_t buried = solid[row] << 1 & solid[row] >> 1 & solid[row - 1] & solid[row + 1] &
                                    solid[row - kSize] & solid[row + kSize];
            // Each round clears the lowest set bit, so the loop runs once per exposed cell. Bits 2
            // and 5 give the local x of 1 and 4, one being taken off for the rim.
            for (uint32_t exposed = filled[row] & ~buried & kOwnCells; exposed != 0; exposed &= exposed - 1) {
                const Vector3i local(std::countr_zero(exposed) - 1, y, z);
                const Voxel& voxel = snapshot.cells[ChunkSnapshot::IndexOf(local)];
                AddCell({&voxel, local, StyleOf(voxel)});
            }
        }
    }
}

void ChunkMesher::AddCell(const Cell& cell) {
    const VoxelStyle& style = cell.style;
    // Comes before the cell's own shape, so a slab or a plant that stands in water gets both. For
    // a pure liquid this is all there is, and the switch below adds nothing.
    if (LevelOf(*cell.voxel) > 0) AddLiquid(cell);
    switch (style.renderType) {
        using enum RenderType;
        case Opaque:
        // The voxel's flags shift the tile, so one type can show several tiles. Cutout and the
        // plain kinds below pass 0 and ignore the flags.
        case Opaque6tex: return AddCube(cell, cell.voxel->GetFlags(), options_.allowAO, true);
        case OpaqueAnimated: return AddCube(cell, cell.voxel->GetFlags(), true, true);
        case Cutout: return AddCube(cell, 0, options_.allowAO, style.generateColliders);
        case OpaqueNoAO: return AddCube(cell, 0, false, style.generateColliders);
        case Cloud: return AddCube(cell, 0, false, false);
        case Transp6tex: return AddBox(cell, {Vec3(-0.5f), Vec3(0.5f)}, style.generateColliders);
        case BlockStep: return AddBox(cell, style.box, true);
        case CutoutCross: return AddCross(cell);
        // Only the index is noted; a model of this kind is not part of the chunk's mesh.
        case Custom: return mesh_->mivs.push_back(IndexOfCell(cell.local));
        case CustomMesh: return AddModel(cell, 0, style.generateColliders);
        case Fence: return AddFence(cell);
        case FenceBlock: return AddWall(cell, kWallPostWidth, kWallArmWidth);
        case FenceGlass:
        case CrossPane: return AddWall(cell, kPaneWidth, kPaneWidth);
        // Nothing is drawn, yet the cell still stops things.
        case Invisible: return AddUprightCollider(cell);
        case Water:
        case Lava: return;
    }
}

void ChunkMesher::Finish() {
    cubes_.FlushTriangles([this](FaceDirection face, const Bounds& box, const FaceLook& look) {
        AddFace(FaceOf(box, face), NormalOf(face), look);
    });
    // The box is taken by value because its top is lowered here. The quads were gathered at the
    // full height of the cell, and only still surfaces are among them, so one dip fits all.
    liquidTops_.FlushTriangles([this](FaceDirection face, Bounds box, const FaceLook& look) {
        box.max.y -= kLiquidDip;
        AddFace(FaceOf(box, face), kUp, look);
    });
    collider_.FlushTriangles(
        [this](FaceDirection face, const Bounds& box, const FaceLook&) { AddColliderFace(FaceOf(box, face)); });
    occluders_.FlushTriangles([this](FaceDirection face, const Bounds& box, const FaceLook&) {
        // A face's corners go as two triangles share them; an occluder's go round it.
        const FaceVertices corners = FaceOf(box, face);
        if (Length(corners[1] - corners[0]) * Length(corners[2] - corners[0]) < kSmallestOccluder) return;
        mesh_->occluders.push_back({{corners[0], corners[1], corners[3], corners[2]}, NormalOf(face)});
    });
    // The shift leaves the top bit clear, so the value also fits a signed integer of the same
    // width.
    mesh_->colliderSignature = HashOf(mesh_->colliderVertices) >> 1;
}

// ---- Solid shapes

void ChunkMesher::AddCube(const Cell& cell, int tileOffset, bool isShaded, bool collides) {
    for (FaceDirection face : kFaces) {
        const Voxel& neighbour = cell.Beside(NormalOf(face));
        // Only a solid neighbour hides the face. Behind glass or leaves that are not solid it is
        // still drawn.
        if (neighbour.isSolid()) continue;
        FaceLook look{cell.style.slot, cell.style.tiles[static_cast<int>(face)] + tileOffset};
        if (isShaded) {
            look.lights = CornerLights(cell, face);
        } else {
            // Without shading the whole face takes the light of the cell before it.
            look.lights.fill(LightOf(neighbour));
        }
        cubes_.AddQuad(face, cell.local, look);
        // Only the opaque slot can hide what lies behind it. Occluders and colliders get an empty
        // look, since tile and light mean nothing to them.
        if (look.slot == VoxelMaterials::kOpaque) occluders_.AddQuad(face, cell.local, {});
        if (collides && options_.enableColliders) collider_.AddQuad(face, cell.local, {});
    }
}

std::array<float, 4> ChunkMesher::CornerLights(const Cell& cell, FaceDirection face) const {
    const int before = LightOf(cell.Beside(NormalOf(face)));
    // The voxel pointer leads into the snapshot's array, so a stride reaches a neighbour directly.
    // At the chunk's edge this lands in the rim.
    const auto light = [&](int stride) { return LightOf(cell.voxel[stride]); };
    std::array<float, 4> lights;
    for (int i = 0; const CornerStrides& strides : kCornerStrides[static_cast<int>(face)]) {
        lights[i++] = ComputeVertexLight(before, light(strides.side1), light(strides.side2), light(strides.corner));
    }
    return lights;
}

// A face on the cell's boundary is hidden by a solid neighbour, and by a like one whose own box reaches up to it.
void ChunkMesher::AddBox(const Cell& cell, const Bounds& box, bool collides) {
    // The limit lies a little under 0.5 to allow for rounding.
    const auto reaches = [&](Vec3 way) { return std::max(Dot(box.min, way), Dot(box.max, way)) > 0.49f; };
    const Bounds placed{box.min + cell.Middle(), box.max + cell.Middle()};
    for (FaceDirection face : kFaces) {
        const Vec3 normal = NormalOf(face);
        const Voxel& neighbour = cell.Beside(NormalOf(face));
        // Two slabs from -0.5 to 0 side by side hide the faces between them. Stacked, the upper
        // one's bottom is drawn, because the lower one's top does not reach the boundary.
        const bool continues = neighbour.typeIndex == cell.voxel->typeIndex && reaches(-normal);
        if (reaches(normal) && (neighbour.isSolid() || continues)) continue;

        const FaceVertices corners = FaceOf(placed, face);
        // The brighter of the two cells counts. A solid neighbour gives 0, so a face that lies
        // inside the cell is then lit by its own cell.
        const int light = std::max(LightOf(*cell.voxel), neighbour.isSolid() ? 0 : LightOf(neighbour));
        const FaceLook look = EvenLook(cell.style.slot, cell.style.tiles[static_cast<int>(face)], light);
        // With an alpha of 0 the box is unseen but can still collide.
        if (cell.style.alpha > 0) AddFace(corners, normal, look, cell.style.alpha);
        if (collides) AddColliderFace(corners);
    }
}

void ChunkMesher::AddCross(const Cell& cell) {
    constexpr float kFootShade = 5;
    const int tile = cell.style.tiles[static_cast<int>(FaceDirection::Back)];
    const float top = LightOf(*cell.voxel);
    // Plants are darker at the foot, which gives them some depth. The lights below alternate
    // because vertices 0 and 2 are the lower ones.
    const float foot = top - (cell.voxel->opaque == 0 ? kFootShade : 0);
    for (FaceVertices corners : {faceVerticesCross1, faceVerticesCross2}) {
        for (Vec3& corner : corners) corner += cell.Middle();
        AddFace(corners, kUp, {cell.style.slot, tile, {foot, top, foot, top}}, cell.style.alpha);
        // A hair inside the tile, so that its neighbours in the atlas never show.
        constexpr float kNear = kAtlasTileSize * 0.01f, kFar = kAtlasTileSize - kNear;
        // Points at the first of the four entries that AddFace has just appended. It must be used
        // before anything else is appended, since growth may move the buffer.
        Vec4* uv = &mesh_->look.uvs.back() - 3;
        for (Vec2 inTile : {Vec2(kNear, kNear), Vec2(kNear, kFar), Vec2(kFar, kNear), Vec2(kFar, kFar)}) {
            *uv++ += Vec4(inTile, 0, 0);
        }
    }
}

void ChunkMesher::AddFence(const Cell& cell) {
    AddModel(cell, 0, false);
    // Model 0 is the post and 1 to 4 are the rails. The count goes up for missing rails too, or a
    // later rail would get the wrong model.
    for (size_t piece = 1; Vector3i direction : kRailDirections) {
        if (cell.Beside(direction).hasContent) AddModel(cell, piece, false);
        ++piece;
    }
    // The collider fills the cell's whole width, whatever rails there are.
    if (cell.style.generateColliders) AddUprightCollider(cell);
}

// A post, with an arm to each neighbour.
void ChunkMesher::AddWall(const Cell& cell, float postWidth, float armWidth) {
    AddBox(cell, Bounds::Around({}, {postWidth, 1, postWidth}), false);
    // An arm fills the gap between the post and the cell's boundary. A post of 0.5 leaves 0.25 on
    // each side, and the arm's middle lies at 0.375, so it spans 0.25 to 0.5.
    const float length = (1 - postWidth) / 2;
    for (Vector3i direction : kRailDirections) {
        if (!cell.Beside(direction).hasContent) continue;
        const Vec3 size = direction.x != 0 ? Vec3(length, 1, armWidth) : Vec3(armWidth, 1, length);
        AddBox(cell, Bounds::Around(Vec3(direction) * (0.5f - length / 2), size), false);
    }
    AddUprightCollider(cell);
}

void ChunkMesher::AddModel(const Cell& cell, size_t piece, bool collides) {
    // A style with fewer models simply has no such piece.
    if (piece >= cell.style.models.size()) return;
    const MeshData& model = cell.style.models[piece];
    const auto append = [&](std::vector<Vec3>& positions, std::vector<uint32_t>& indices) {
        // The indices go first, while the size still tells where the model's vertices will start:
        // after 24 positions, the model's index 0 becomes 24.
        for (uint32_t index : model.parts.front()) indices.push_back(positions.size() + index);
        for (Vec3 position : model.positions) positions.push_back(cell.Middle() + position);
    };
    MeshData& look = mesh_->look;
    append(look.positions, look.parts[cell.style.slot]);
    look.normals.insert(look.normals.end(), model.normals.begin(), model.normals.end());
    // The fourth component carries the light, one value for the whole model. Normals and uvs must
    // match the positions in number, as they share the indices.
    for (Vec4 uv : model.uvs) look.uvs.emplace_back(Vec3(uv), LightOf(*cell.voxel));
    if (collides && options_.enableColliders) append(mesh_->colliderVertices, mesh_->colliderIndices);
}

void ChunkMesher::AddUprightCollider(const Cell& cell) {
    // The faces are added without a look at the neighbours, and the bottom is left out.
    for (FaceDirection face : kFaces) {
        if (options_.enableColliders && face != FaceDirection::Bottom) collider_.AddQuad(face, cell.local, {});
    }
}

// ---- Liquids

void ChunkMesher::AddLiquid(const Cell& cell) {
    const bool isLiquid = RenderTypeExtensions::isLiquid(cell.style.renderType);
    // A block that merely stands in water is drawn with the look of water, not its own.
    const VoxelStyle& liquid = isLiquid ? cell.style : styles_->byIndex[styles_->waterIndex];
    const FaceLook look =
        EvenLook(liquid.slot, liquid.tiles[static_cast<int>(FaceDirection::Back)], LightOf(*cell.voxel));
    const auto isNearMiddle = [](int local) { return local >= kMiddleFrom && local <= kMiddleTo; };

    for (FaceDirection face : kFaces) {
        const Voxel& neighbour = cell.Beside(NormalOf(face));
        // No faces are made between two cells of liquid, nor at the bottom.
        if (face == FaceDirection::Bottom || LevelOf(neighbour) > 0) continue;
        // The surface lies below the rim, so it shows even under a block.
        const bool isTop = face == FaceDirection::Top;
        if (!isTop && (neighbour.isSolid() || StyleOf(neighbour).alpha < 1)) continue;

        FaceVertices corners = VerticesOf(face);
        bool isStill = isTop;
        for (Vec3& corner : corners) {
            // Only the upper corners move; the lower ones of a side face stay on the cell's floor.
            if (corner.y > 0) {
                const float height = LiquidHeightAt(cell, corner);
                // The comparison is exact on purpose: a full level gives 0.875 * 15 / 15, which
                // floating point holds without error. One lower corner makes the surface sloping.
                isStill &= height == 1 - kLiquidDip;
                corner.y = height - 0.5f;
            }
            corner += cell.Middle();
        }
        // Sloping tops and all sides are written at once, since a merged rectangle can only be
        // flat. Still tops are lowered by the same dip in Finish, so the two kinds meet at one
        // height.
        isStill ? liquidTops_.AddQuad(face, cell.local, look) : AddFace(corners, NormalOf(face), look);
        if (isTop && !neighbour.hasContent && isNearMiddle(cell.local.x) && isNearMiddle(cell.local.z)) {
            mesh_->middleWaterTops.push_back(cell.local);
        }
    }
}

// The four cells that share a corner agree on its height, so the surface has no gaps.
float ChunkMesher::LiquidHeightAt(const Cell& cell, Vec3 corner) const {
    const Vector3i alongX(corner.x > 0 ? 1 : -1, 0, 0), alongZ(0, 0, corner.z > 0 ? 1 : -1);
    int highest = 0;
    for (Vector3i offset : {Vector3i::Zero, alongX, alongZ, alongX + alongZ}) {
        const int level = LevelOf(cell.Beside(offset));
        // Liquid above any of the four lifts the corner to the rim, which joins a fall to the
        // surface it lands on.
        if (level > 0 && LevelOf(cell.Beside(offset + Vector3i::Up)) > 0) return 1;
        highest = std::max(highest, level);
    }
    // The highest level wins: 15 beside 13 gives 0.875, and 11 alone about 0.64.
    return (1 - kLiquidDip) * highest / Voxel::kFullLevel;
}

// ---- Writing

void ChunkMesher::AddFace(const FaceVertices& corners, Vec3 normal, const FaceLook& look, float alpha) {
    MeshData& data = mesh_->look;
    // With lights of 10, 10, 10 and 2 the sums are 12 and 20, so the split runs from corner 1 to 2
    // and the dark corner 3 affects one triangle only.
    const auto& lights = look.lights;
    // Split along the brighter diagonal, a dark corner stays a corner.
    AddTriangles(data.parts[look.slot], data.positions.size(), lights[0] + lights[3] > lights[1] + lights[2]);
    const Vec2 origin = TileOrigin(look.tile);
    for (size_t i = 0; i < corners.size(); ++i) {
        data.positions.push_back(corners[i]);
        data.normals.push_back(normal);
        // All four corners get the same tile origin; alpha and light travel in the remaining two
        // components.
        data.uvs.emplace_back(origin, alpha, lights[i]);
    }
}

void ChunkMesher::AddColliderFace(const FaceVertices& corners) {
    if (!options_.enableColliders) return;
    // As in AddFace, the indices come before the vertices, because they are counted from the size
    // before the insertion.
    AddTriangles(mesh_->colliderIndices, mesh_->colliderVertices.size());
    mesh_->colliderVertices.insert(mesh_->colliderVertices.end(), corners.begin(), corners.end());
}
