/*
 * Builds triangle lists and works out their bounds and normals. AddQuad and Append first bring the
 * optional lists up to the length of the positions, so that one index fits all four lists, and
 * then add vertices at the end. AddBox goes through AddQuad, once for each side.
 */
#include "engine/render/mesh_data.h"

namespace {

// Brings the optional lists up to the length of the positions, with the values that missing ones read as.
void FillOut(MeshData& data) {
    data.normals.resize(data.positions.size(), kUp);
    data.colors.resize(data.positions.size());
    data.uvs.resize(data.positions.size());
}

// As long as twice the triangle's area, so that in a sum large triangles weigh more than small
// ones.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a); }

// Unlike Normalized, this copes with the tiny cross products of small triangles.
Vec3 DirectionOf(Vec3 areaNormal) { return areaNormal == Vec3(0) ? kUp : glm::normalize(areaNormal); }

}  // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    for (Indices& part : parts) part.clear();
}

MeshData::Indices& MeshData::Part(size_t index) {
    // Growing may move the lists, so a reference from an earlier call does not hold after this.
    if (index >= parts.size()) parts.resize(index + 1);
    return parts[index];
}

size_t MeshData::TriangleCount() const {
    size_t count = 0;
    for (const Indices& part : parts) count += part.size() / 3;
    return count;
}

Bounds MeshData::ComputeBounds() const {
    if (positions.empty()) return {};
    Bounds bounds{positions[0], positions[0]};
    for (Vec3 position : positions) bounds.Include(position);
    return bounds;
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const Indices& part : parts) {
        // Written as a sum, since size() - 2 would wrap round on an empty part. Indices left over
        // after the last whole triangle are skipped.
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            Vec3 normal = AreaNormal(positions.at(part[i]), positions.at(part[i + 1]), positions.at(part[i + 2]));
            for (size_t corner = 0; corner < 3; ++corner) normals[part[i + corner]] += normal;
        }
    }
    for (Vec3& normal : normals) normal = DirectionOf(normal);
}

void MeshData::AddQuad(const Quad& quad) {
    FillOut(*this);
    Indices& indices = Part(quad.part);
    // Reads the number of positions before the corners join them: with 8 there already, the quad
    // becomes 8, 9, 10 and 8, 10, 11.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(positions.size() + corner);

    Vec2 low = quad.uv.min;
    Vec2 high = quad.uv.Max();
    positions.insert(positions.end(), std::begin(quad.corners), std::end(quad.corners));
    normals.insert(normals.end(), 4, DirectionOf(AreaNormal(quad.corners[0], quad.corners[1], quad.corners[2])));
    colors.insert(colors.end(), 4, quad.color);
    uvs.insert(uvs.end(), {{low.x, low.y, 0, 0}, {low.x, high.y, 0, 0}, {high.x, high.y, 0, 0}, {high.x, low.y, 0, 0}});
}

void MeshData::AddBox(const Bounds& box, Color32 color, Rect uv) {
    for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // On the top and bottom, kUp lies along the normal, and their cross product would be zero.
        Vec3 up = normal.y == 0 ? kUp : kForward;
        Vec3 right = Cross(normal, up);
        auto corner = [&](float x, float y) { return box.Center() + (normal + right * x + up * y) * box.HalfSize(); };
        AddQuad({.corners = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, .uv = uv, .color = color});
    }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    FillOut(*this);
    auto first = static_cast<uint32_t>(positions.size());
    // Keeps normals at right angles to their surface under uneven scaling: with a scale of (2, 1,
    // 1), (1, 1, 0) turns to (0.5, 1, 0) before it is brought to length 1.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vec3 position : other.positions) positions.push_back(TransformPoint(transform, position));
    for (Vec3 normal : other.normals) normals.push_back(DirectionOf(normalMatrix * normal));
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    // Fills the gap for lists that `other` leaves empty.
    FillOut(*this);

    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t part = 0; part < other.parts.size(); ++part) {
        const Indices& from = other.parts[part];
        Indices& to = Part(part);
        for (size_t i = 0; i + 2 < from.size(); i += 3) {
            to.insert(to.end(), {first + from[i], first + from[i + 1], first + from[i + 2]});
            // A mirroring transform reverses the way the corners run. Swapping the last two, 0 1 2
            // to 0 2 1, turns the front outward again.
            if (mirrored) std::swap(to.back(), to[to.size() - 2]);
        }
    }
}
