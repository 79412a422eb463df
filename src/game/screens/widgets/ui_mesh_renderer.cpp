#include "game/screens/widgets/ui_mesh_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "game/screens/widgets/scale_in_ipad.h"

namespace {

// How far the model lies in front of its parent.
constexpr float kStandOff = 100;

// For models that do not look centred, or right way round, by their bounds alone.
struct Correction {
    std::vector<std::string_view> meshes;
    float scale = 1;
    Vec2 shift{0, 0};  // of the point that is brought to the middle
    std::optional<float> centerX;
    bool mirrorsDepth = false;
};

const Correction kCorrections[] = {
    {.meshes = {"Sleeping_Bag_Mesh"}, .scale = 0.95f, .shift = {0.75f, 0}},
    {.meshes = {"Day_Bed_Mesh"}, .centerX = 0.1f},
    {.meshes = {"Mexican_Table_Large_Mesh"}, .shift = {0.5f, 0}},
    {.meshes = {"Restaurant_Table_3_Mesh", "HotTub_Mesh"}, .shift = {0.6f, 0}},
    {.meshes = {"Ladder_Mesh"}, .shift = {-0.45f, 0}},
    {.meshes = {"Baking_Table_Mesh"}, .scale = 1.25f, .shift = {-0.6f, 0}},
    {.meshes = {"pCube52"}, .scale = 0.7f},
    {.meshes = {"pCube32", "pCube34", "pCube37", "pCube38", "pCube42", "pCube44", "pCube46", "pCube49", "pCube50",
                "model_Mat_Borders"},
     .scale = 1.25f,
     .shift = {0, 0.005f}},
    {.meshes = {"CRT_TV_Mesh", "Cat_Clock_Mesh", "Dryer_Mesh", "Polaroid_1000_Mesh", "Laptop_Mesh",
                "Cassette_Player_Mesh", "Retro_Computer_Mesh", "Washer_Mesh"},
     .mirrorsDepth = true},
};

Correction CorrectionFor(std::string_view meshName) {
    for (const Correction& correction : kCorrections) {
        if (std::ranges::count(correction.meshes, meshName) > 0) return correction;
    }
    return {};
}

// The furthest that a vertex lies from the centre, sideways or up and down.
float ReachOf(const Mesh& mesh) {
    float reach = 0.0001f;
    for (const Vec3& vertex : mesh.Data().positions) {
        const Vec3 away = glm::abs(vertex - mesh.GetBounds().Center());
        reach = std::max({reach, away.x, away.y});
    }
    return reach;
}

}  // namespace

void UIMeshRenderer::AtEnable() { meshRenderer->SetEnabled(true); }

void UIMeshRenderer::AtDisable() { meshRenderer->SetEnabled(false); }

void UIMeshRenderer::SetMesh(Ref<Mesh> mesh, std::vector<Ref<Material>> materials) {
    for (Ref<Material>& material : materials) material = material->Copy();
    meshRenderer->materials = std::move(materials);
    meshRenderer->mesh = mesh;
    if (mesh) Fit(*mesh);
}

void UIMeshRenderer::Fit(const Mesh& mesh) {
    const Vec3 size = mesh.GetBounds().Size();
    Vec3 center = mesh.GetBounds().Center();
    float factor = scale * std::min(element.Width(), element.Height()) / 2 / ReachOf(mesh);
    float extraShift = 0;
    if (size.z > 1.5f && size.z / size.y > 1.5f) {
        // A deep model, which takes more room once it is turned.
        factor *= size.z == size.x ? 0.95f : size.z < 2 ? 0.8f : 0.7f;
        extraShift = factor * (size.z * 0.25f - 0.05f);
    } else if (center.z > 0.4f && size.z < 1) {
        center.x = 0.4f;
    } else if (center.z < -0.2f && size.z < 0.7f) {
        center.x = -0.15f;
    }

    const Correction correction = CorrectionFor(mesh.name);
    factor *= correction.scale;
    center += Vec3(correction.shift, 0);
    center.x = correction.centerX.value_or(center.x);

    Object& model = meshRenderer->object;
    model.SetLocalScale({factor, factor, correction.mirrorsDepth ? -factor : factor});
    model.SetLocalPosition(Vec3(extraShift, 0, -kStandOff) - center * factor);
}

ui::Built<UIMeshRenderer> MeshPicture(ui::Parent parent, std::string name, float size) {
    Object& frame = ui::Model(parent, std::move(name)).Pin(ui::Center).Size(size);
    auto& picture = frame.Add<UIMeshRenderer>(frame.AddChild("Model").Add<MeshRenderer>());
    // On a tablet-shaped screen the model leaves a little more room round it in its cell.
    frame.Add<ScaleInIpad>();
    picture.meshRenderer->isInInterface = true;
    return ui::Built(picture);
}
