// A packaged box model: a tree of named nodes, each with a mesh of its own for clips to move. All instances share the
// meshes and materials. A model stands on y = 0 and faces +z.
//
//     Object& figure = Model::Load("models/pig")->AddTo(root);
//     Ref<Object> head = figure.FindDescendant("Head");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/model_data.h"
#include "engine/scene/asset.h"

class Material;
class Mesh;
class MeshRenderer;
class Object;
class Texture;

class Model : public Asset {
public:
    explicit Model(ModelData data);

    // By the folder of its source and its name. Throws when nothing is packaged there.
    static Ref<Model> Load(std::string_view path);
    static Ref<Model> ReadPackaged(const std::string& path);

    // Makes the model's top nodes children of `root`, on its layer. Boxes outside any node are drawn by `root` itself.
    void BuildInto(Object& root) const;
    // The same, into a new child, which has the model's name unless one is given.
    Object& AddTo(Object& parent, std::string childName = {}) const;
    // Gives the object one renderer with the whole rest pose: cheaper, for what is never animated.
    void AddMergedTo(Object& object);
    // These give a renderer the mesh and materials of the whole rest pose, or of one node without its children. A node
    // that the model lacks shows nothing.
    void ShowMergedOn(MeshRenderer& renderer);
    void ShowNodeOn(MeshRenderer& renderer, std::string_view node) const;

    // The rest pose as one mesh with one part, for colliders and for meshing into chunks.
    Ref<Mesh> MergedMesh() const;
    const Bounds& RestBounds() const { return bounds_; }
    const Ref<Texture>& GetTexture() const { return texture_; }

private:
    // A mesh without empty parts, and the material for each part that is left.
    struct Look {
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;

        void ShowOn(Object& object) const;
    };

    Look LookOf(MeshData mesh) const;
    const Look& MergedLook();

    ModelData data_;
    Bounds bounds_;
    Ref<Texture> texture_;
    std::vector<Ref<Material>> materials_;  // by ModelData::Surface
    std::vector<Look> looks_;               // by node
    Look merged_;
};
