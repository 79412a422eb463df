#include "game/world/meshing/chunk_renderer.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "game/world/meshing/voxel_materials.h"

namespace {

// Further away, grass and flowers are a few pixels each.
constexpr float kPlantDistance = 56;

}  // namespace

void ChunkRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    float distance = 0;
    if (list.camera && !list.camera->orthographic) {
        const Vec3 eye = list.camera->object.Position();
        distance = Distance(WorldBounds().ClosestPoint(eye), eye);
        if (list.camera->showsFog && Atmosphere::fog.on && distance >= Atmosphere::fog.end) return;
    }
    for (int slot = 0; slot < mesh->PartCount(); ++slot) {
        if (mesh->Data().parts[slot].empty()) continue;
        if (slot == VoxelMaterials::kCutoutCross && distance > kPlantDistance) continue;
        list.Add(
            {.mesh = mesh.Get(), .part = slot, .material = &SharedMaterial(slot), .transform = object.WorldMatrix()});
    }
}
