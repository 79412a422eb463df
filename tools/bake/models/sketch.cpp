/*
 * Finishes a sketch into a model with one texture, and holds the operations that edit the tree
 * before that. Finish packs the pictures first, which fills a map from each picture to its share
 * of the texture; AddNodes then walks the tree, and AddFace moves the uvs of each face into that
 * share. Pictures are told apart by address, so faces that point to one bitmap share one region.
 */
#include "bake/models/sketch.h"

#include <algorithm>
#include <map>

#include "bake/paint/packing.h"
#include "base/text.h"

namespace bake {
namespace {

const Mat4 kReflection = ComposeMatrix({}, {}, {-1, 1, 1});

using Regions = std::map<const Bitmap*, Rect>;  // as shares of the texture

void CollectPictures(const Sketch& node, std::vector<const Bitmap*>& pictures) {
    for (const Face& face : node.faces) {
        if (std::ranges::count(pictures, face.picture.get()) == 0) pictures.push_back(face.picture.get());
    }
    for (const Sketch& child : node.children) CollectPictures(child, pictures);
}

Bitmap PackPictures(const Sketch& root, Regions& regions, bool isSkin) {
    std::vector<const Bitmap*> sources;
    CollectPictures(root, sources);
    if (sources.size() == 1) {
        regions[sources[0]] = {{0, 0}, {1, 1}};
        return *sources[0];
    }
    std::vector<Bitmap> pictures;
    for (const Bitmap* source : sources) pictures.push_back(*source);
    Packing packing = Pack(pictures, !isSkin);
    const Vec2 page = packing.page.Size();
    for (size_t index = 0; index < sources.size(); ++index) {
        // Pixels become shares: a 16 by 8 picture at (32, 8) on a page of 64 by 32 gets the corner
        // (0.5, 0.25) and the size (0.25, 0.25).
        regions[sources[index]] = {Vec2(packing.corners[index]) / page, Vec2(pictures[index].Size()) / page};
    }
    return std::move(packing.page);
}

void AddFace(MeshData& mesh, const Face& face, const Rect& region, float unit) {
    const uint32_t first = mesh.positions.size();
    for (uint32_t corner = 0; corner < face.corners.size(); ++corner) {
        mesh.positions.push_back(face.corners[corner] * unit);
        mesh.normals.push_back(face.Normal());
        mesh.uvs.emplace_back(region.min + face.uvs[corner] * region.size, 0, 0);
        MeshData::Indices& indices = mesh.Part(face.surface);
        // A fan from the first corner, which needs a convex face: four corners give the triangles
        // 0 1 2 and 0 2 3.
        if (corner >= 2) indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void AddNodes(ModelData& model, const Sketch& sketch, int parent, const Regions& regions, float unit) {
    ModelData::Node node{sketch.name, parent, sketch.position * unit, sketch.rotation, sketch.scale, sketch.active};
    for (const Face& face : sketch.faces) AddFace(node.mesh, face, regions.at(face.picture.get()), unit);
    // The node goes in before its children, which refer to it by this index.
    const int index = model.nodes.size();
    model.nodes.push_back(std::move(node));
    for (const Sketch& child : sketch.children) AddNodes(model, child, index, regions, unit);
}

}  // namespace

Vec3 Face::Normal() const {
    Vec3 area;
    for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return Normalized(area);
}

Face Face::Transformed(const Mat4& matrix) const {
    Face face = *this;
    for (Vec3& corner : face.corners) corner = TransformPoint(matrix, corner);
    // A reflection turns clockwise into anticlockwise. Corners and uvs are reversed together, to
    // stay paired.
    if (glm::determinant(matrix) < 0) {
        std::ranges::reverse(face.corners);
        std::ranges::reverse(face.uvs);
    }
    return face;
}

Sketch* Sketch::Find(std::string_view wanted) {
    for (Sketch& child : children) {
        // Nodes below are searched first, so one that shares this node's name is found before it.
        if (Sketch* found = child.Find(wanted)) return found;
    }
    return name == wanted ? this : nullptr;
}

bool Sketch::Remove(std::string_view unwanted) {
    // Removes all direct children of that name. Only when there are none does it look deeper,
    // stopping at the first branch that had one.
    return std::erase_if(children, [&](const Sketch& child) { return child.name == unwanted; }) > 0 ||
           std::ranges::any_of(children, [&](Sketch& child) { return child.Remove(unwanted); });
}

Sketch Sketch::Reflected() const {
    // A node at x = 3 turned 20 degrees about z goes to -3 and is turned by -20; a turn about x
    // stays. The scale is kept, since the faces themselves are reflected.
    Sketch twin{TwinName(name), position * Vec3(-1, 1, 1), Quat(rotation.w, rotation.x, -rotation.y, -rotation.z),
                scale, active};
    for (const Face& face : faces) twin.faces.push_back(face.Transformed(kReflection));
    for (const Bounds& box : boxes) twin.boxes.push_back(box.Transformed(kReflection));
    for (const Sketch& child : children) twin.children.push_back(child.Reflected());
    return twin;
}

std::string TwinName(std::string name) {
    if (Contains(name, "Left")) return ReplaceAll(name, "Left", "Right");
    if (Contains(name, "Right")) return ReplaceAll(name, "Right", "Left");
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

ModelData Finish(const Sketch& root, float metresPerUnit, bool isSkin) {
    Regions regions;
    ModelData model{.texture = PackPictures(root, regions, isSkin)};
    AddNodes(model, root, -1, regions, metresPerUnit);
    return model;
}

}  // namespace bake
