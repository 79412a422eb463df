/*
 * Builds the objects behind WaterReflection under a camera: a second camera and two sheets in
 * front of the view, one for the ripple and one for the black. Each sheet gets a material of its
 * own, so a fade of one leaves the other alone.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/world/weather/water_reflection.h"

namespace {

constexpr int kAfterTheWorld = 1000;

// A sheet that fills the view of the camera above it.
MeshRenderer& AddSheet(Object& parent, std::string name, std::string_view shader, Color color, int order) {
    // At distance 1, a 60 degree view reaches only about 0.58 up and down, so 4 leaves ample room
    // for wide screens.
    constexpr float kHalf = 4;
    MeshData sheet;
    sheet.AddQuad({.corners = {{-kHalf, -kHalf, 1}, {-kHalf, kHalf, 1}, {kHalf, kHalf, 1}, {kHalf, -kHalf, 1}}});
    const Ref<Material> material =
        Material::Create({.shader = shader, .pass = Pass::Transparent, .color = color, .depthTest = false});
    material->order = order;
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(Mesh::Create(std::move(sheet)), material);
    renderer.castsShadows = false;
    return renderer;
}

}  // namespace

WaterReflection& WaterReflection::AddTo(Camera& camera) {
    Object& root = camera.object.AddChild("FadeScene");
    // Inactive before the component is added, so that AtEnable cannot run until the camera and the
    // sheets are assigned.
    root.SetActive(false);
    auto& effects = root.Add<WaterReflection>();
    effects.refractionCamera = root.AddChild("RefractionCamera").Add<Camera>();
    effects.waterRenderer = AddSheet(root, "Water", "ripple", kWhite, kAfterTheWorld);
    // One step later in the order than the water, so the black covers the ripple.
    effects.blackPanel = AddSheet(root, "BlackPanel", "interface", Color{0, 0, 0, 0}, kAfterTheWorld + 1);
    // Comes last because it has to reach the children made above.
    root.SetLayerOfAll("ScreenEffect");
    return effects;
}
