// The catalogue of the models that blocks are drawn with.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/world/blocks/block_template.h"
#include "game/world/blueprints/raw_mesh_data.h"

class NativeMesh : public Component {
public:
    struct MeshInfo {
        int16_t Id = 0;  // its index in AllModels
        PlaneType type = PlaneType::Other;
        std::string Name;
        // One of the two: triangles round the cell's centre, to be meshed into chunks, or an object of its own.
        RawMeshData meshData;
        Template sceneTemplate;
    };

    static inline Ref<NativeMesh> Instance;
    // Lasts for the process.
    static inline std::vector<MeshInfo> AllModels;

    std::vector<MeshInfo> Models;

    // What the packaged tables list.
    static std::vector<MeshInfo> LoadPackaged();

    // Does nothing once the block table is initialized.
    void Init();
    void AddCustomModel() {}

    // Appends a model's coordinates as (u, v, alpha, light), moved into the named tile if the atlas has it.
    static void GetModelUvs(std::string_view texture, std::vector<Vec4>& uvs, int meshId, float light, float alpha);
    // The same for any coordinates, of which u and v count. With `lightOnly` they stay where they are.
    static std::vector<Vec4> GetModelUvs(std::string_view texture, std::span<const Vec4> uvs, float light, float alpha,
                                         bool lightOnly = false);
    // By the tile's place in the atlas.
    static std::vector<Vec4> GetModelUvs(int texture, std::span<const Vec4> uvs, float light, float alpha);

private:
    void AtCreation() override { Instance = this; }
};
