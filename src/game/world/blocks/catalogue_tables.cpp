// Reads the tables of plants and of their models.

#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/packaged_table.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/items/door.h"
#include "game/world/props/prop_parts.h"

namespace {

// These words serve two columns: a model's type and a plant's state. Using one vocabulary for both
// is what lets TemplateManager match plants to models by PlaneType.
constexpr std::pair<std::string_view, PlaneType> kPlaneTypes[] = {
    {"None", PlaneType::None},         {"Stair", PlaneType::Stair}, {"Carpet", PlaneType::Carpet},
    {"Fence", PlaneType::Fence},       {"Door", PlaneType::Door},   {"Bed", PlaneType::Bed},
    {"Trapdoor", PlaneType::Trapdoor}, {"Other", PlaneType::Other}, {"Character", PlaneType::Character},
};

// Mesh fills a model's meshData, while the others fill its sceneTemplate. Those after Template
// have no template to load and are put together by BuildProp.
enum class Kind { Mesh, Template, Prop, Decor, Lamp, Door, Trapdoor };

constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"mesh", Kind::Mesh}, {"template", Kind::Template}, {"prop", Kind::Prop},         {"decor", Kind::Decor},
    {"lamp", Kind::Lamp}, {"door", Kind::Door},         {"trapdoor", Kind::Trapdoor},
};

// The special rows come first, and the order matters. NativeMesh::Init numbers models by position,
// and BlockBuilder finds a fence's rails by adding 1 to 4 to the post's number, so moving rows can
// change what is drawn.
std::vector<TableRow> SpecialAndOtherRows(std::string_view name) {
    std::vector<TableRow> rows = PackagedTable(Concat("blocks/special_", name, ".csv"));
    for (TableRow& row : PackagedTable(Concat("blocks/", name, ".csv"))) rows.push_back(std::move(row));
    return rows;
}

// Block meshing adds the cell's centre to these vertices, so the shift by kFloor is applied once
// here, to the raw copy.
RawMeshData MeshRoundCellCentre(std::string_view model) {
    RawMeshData mesh(*Model::Load(model)->MergedMesh());
    for (Vec3& vertex : mesh.vertices) vertex += prop_parts::kFloor;
    return mesh;
}

// The box is fitted to the model just added, and is a trigger for decor alone. Doors and trapdoors
// differ only in the way they open; of the rest, only a lamp gives light.
void BuildProp(Object& root, Kind kind, std::string_view model) {
    prop_parts::AddBox(root, prop_parts::AddModel(root, model)).SetTrigger(kind == Kind::Decor);
    if (kind == Kind::Door || kind == Kind::Trapdoor) {
        root.Add<Door>().verticalOpen = kind == Kind::Trapdoor;
    } else {
        root.Add<Vantrel::Item>().lightIntensity = kind == Kind::Lamp ? FULL_LIGHT : 0;
    }
}

}  // namespace

std::vector<NativeMesh::MeshInfo> NativeMesh::LoadPackaged() {
    std::vector<MeshInfo> models;
    for (const TableRow& row : SpecialAndOtherRows("models")) {
        MeshInfo& model = models.emplace_back();
        model.Name = row.Text("name");
        model.type = row.Choice("type", kPlaneTypes);
        const std::string source = row.Text("source");
        switch (const Kind kind = row.Choice("kind", kKinds)) {
            case Kind::Mesh: model.meshData = MeshRoundCellCentre(source); break;
            case Kind::Template: model.sceneTemplate = Template::Load(source); break;
            default:
                // The lambda runs when the template is instantiated, after this row is gone, so it
                // holds the kind and source by value.
                model.sceneTemplate = {model.Name, [kind, source](Object& root) { BuildProp(root, kind, source); }};
        }
    }
    return models;
}

std::vector<TemplateManager::Plant> TemplateManager::LoadPackaged() {
    std::vector<Plant> plants;
    for (const TableRow& row : SpecialAndOtherRows("plants")) {
        // The cast to 16 bits relies on ids staying within the block table, whose last id is 1645.
        plants.push_back({.Id = static_cast<int16_t>(row.Int("id")),
                          .Name = row.Text("name"),
                          .Texture = row.Text("texture"),
                          .PreviewTexture = row.Text("preview"),
                          .AutoRotate = row.Flag("autoRotate"),
                          .State = row.Choice("state", kPlaneTypes)});
    }
    return plants;
}
