/*
 * Turns packaged model data into meshes and materials, and hands the same ones to the objects and
 * renderers that show the model. LookOf pairs a mesh with its materials, for single nodes in the
 * constructor and for the whole rest pose when it is first asked for. BuildInto rebuilds the tree
 * of nodes as objects.
 */
#include "engine/render/model.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

Model::Model(ModelData data)
    : data_(std::move(data)),
      bounds_(data_.Merged().ComputeBounds()),
      texture_(Texture::Create(std::move(data_.texture), {.pixelated = true})) {
    // In the order of ModelData::Surface, as LookOf picks by part number. Must be filled before
    // looks_, which takes from it.
    materials_ = {
        Material::Create({.texture = texture_}),
        Material::Create({.pass = Pass::Cutout, .texture = texture_}),
        Material::Create({.pass = Pass::Transparent, .texture = texture_}),
        Material::Create({.shader = "unlit", .pass = Pass::Cutout, .texture = texture_}),
    };
    for (const ModelData::Node& node : data_.nodes) looks_.push_back(LookOf(node.mesh));
}

Ref<Model> Model::Load(std::string_view path) { return Resources::Load<Model>(path); }

Ref<Model> Model::ReadPackaged(const std::string& path) {
    std::optional<std::string> bytes = Resources::Bytes(path + ".model");
    return bytes ? MakeAsset<Model>(ModelData::Decode(*bytes)) : Ref<Model>();
}

void Model::BuildInto(Object& root) const {
    std::vector<Object*> objects{&root};
    // The given object stands in for the first node, and keeps its own place, scale and active
    // state.
    looks_[0].ShowOn(root);
    for (size_t index = 1; index < data_.nodes.size(); ++index) {
        const ModelData::Node& node = data_.nodes[index];
        // Parents come before their children, so the parent's object is there already, under the
        // same index as its node.
        Object& object = objects[node.parent]->AddChild(node.name, node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.SetLayer(root.GetLayer());
        object.SetActive(node.active);
        looks_[index].ShowOn(object);
        objects.push_back(&object);
    }
}

Object& Model::AddTo(Object& parent, std::string childName) const {
    Object& root = parent.AddChild(childName.empty() ? data_.nodes[0].name : std::move(childName));
    root.SetLayer(parent.GetLayer());
    BuildInto(root);
    return root;
}

void Model::AddMergedTo(Object& object) { MergedLook().ShowOn(object); }

void Model::ShowMergedOn(MeshRenderer& renderer) {
    renderer.mesh = MergedLook().mesh;
    renderer.materials = MergedLook().materials;
}

void Model::ShowNodeOn(MeshRenderer& renderer, std::string_view node) const {
    renderer.mesh = nullptr;
    for (size_t index = 0; index < looks_.size(); ++index) {
        if (data_.nodes[index].name != node) continue;
        renderer.mesh = looks_[index].mesh;
        renderer.materials = looks_[index].materials;
    }
}

const Model::Look& Model::MergedLook() {
    if (!merged_.mesh) merged_ = LookOf(data_.Merged());
    return merged_;
}

Ref<Mesh> Model::MergedMesh() const {
    MeshData merged = data_.Merged();
    MeshData::Indices all;
    // The parts index the same vertices, so their lists can be joined unchanged.
    for (const MeshData::Indices& part : merged.parts) all.insert(all.end(), part.begin(), part.end());
    merged.parts = {std::move(all)};
    Ref<Mesh> mesh = Mesh::Create(std::move(merged));
    mesh->name = data_.nodes[0].name;
    return mesh;
}

Model::Look Model::LookOf(MeshData mesh) const {
    Look look;
    for (size_t surface = 0; surface < mesh.parts.size(); ++surface) {
        if (!mesh.parts[surface].empty()) look.materials.push_back(materials_.at(surface));
    }
    // Comes after the materials are picked, since it shifts the part numbers: with parts 0 and 2
    // filled, materials 0 and 2 go with parts 0 and 1.
    std::erase(mesh.parts, MeshData::Indices());
    if (!mesh.parts.empty()) look.mesh = Mesh::Create(std::move(mesh));
    return look;
}

void Model::Look::ShowOn(Object& object) const {
    // front() is there whenever the mesh is, as LookOf makes one only if a part is left.
    if (mesh) object.Add<MeshRenderer>(mesh, materials.front()).materials = materials;
}
