#include "game/world/meshing/chunk_renderer.h"

#include <cmath>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "game/world/meshing/voxel_materials.h"

namespace {

// Further away, grass and flowers are a few pixels each.
constexpr float kPlantDistance = 56;
// As FogRamp in voxel_light.glsl measures it: mostly across, as the world ends sideways.
constexpr float kFogShareOfHeight = 0.3f;

float FogDistance(Vec3 fromEye) {
    return Length(Vec3(fromEye.x, 0, fromEye.z)) + kFogShareOfHeight * std::abs(fromEye.y);
}

}  // namespace

void ChunkRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    float distance = 0;
    if (list.camera && !list.camera->orthographic) {
        const Vec3 eye = list.camera->object.Position();
        // Across and up the box's nearest point is the nearest by either measure.
        const Vec3 fromEye = WorldBounds().ClosestPoint(eye) - eye;
        distance = Length(fromEye);
        if (list.camera->showsFog && Atmosphere::fog.on && FogDistance(fromEye) >= Atmosphere::fog.end) return;
    }
    for (int slot = 0; slot < mesh->PartCount(); ++slot) {
        if (mesh->Data().parts[slot].empty()) continue;
        if (slot == VoxelMaterials::kCutoutCross && distance > kPlantDistance) continue;
        list.Add(
            {.mesh = mesh.Get(), .part = slot, .material = &SharedMaterial(slot), .transform = object.WorldMatrix()});
    }
}
