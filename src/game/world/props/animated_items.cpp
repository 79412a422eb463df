/*
 * Plays numbered frames on a block's object. One routine, started afresh at each enabling,
 * announces a frame, has the subclass draw it and waits. The drawing rebuilds a cube, rewrites a
 * model's texture coordinates or swaps a material's texture.
 */
#include "game/world/props/animated_items.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/meshing/face_tables.h"

void FrameAnimatedItem::AtEnable() {
    StopRoutines();
    Start(PlayAnimation());
}

Routine FrameAnimatedItem::PlayAnimation() {
    do {
        for (int number = 0; number < frameCount; ++number) {
            Call(callEvent, number);
            ShowFrame(number);
            co_await Seconds(frame);
        }
        // With 5 frames the event hears 0 to 4 as they come, and 5 once the last has had its time.
        Call(callEvent, frameCount);
    } while (isLoop && frameCount > 0);
    // A loop gets here only when it has no frames; without that test it would spin without ever
    // waiting.
    ShowEnd();
}

void AnimationBlock::ShowFrame(int number) {
    constexpr float kTileWidth = 1 / 32.0f;
    const VoxelDefinition& type = *BlockDef::Get(refDefId).visibleDefinition;
    RawMeshData cube(1);
    for (int face = 0; face < kFaceCount; ++face) {
        // Frame 3 starts 3/32 further right in the texture than frame 0.
        BlockBuilder::AddFaceWithAO(cube, kFaceVertices[face], {}, type.TileOf(FaceDirection(face)), Vec4(FULL_LIGHT),
                                    RenderType::Opaque, {{number * kTileWidth, 0}, {1, 1}});
    }
    cube.ToMesh(*object.GetInChildren<MeshRenderer>()->mesh);
}

void AnimationBlock::ShowEnd() {
    if (const auto renderer = object.GetInChildren<MeshRenderer>()) renderer->mesh->Edit().Clear();
}

void AnimationItem::ShowFrame(int number) {
    for (const Ref<MeshRenderer>& part : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Kept before the first change, because the next line overwrites the coordinates that
        // later frames start from.
        if (uvs_.empty()) uvs_ = part->mesh->Data().uvs;
        part->mesh->Edit().uvs = NativeMesh::GetModelUvs(texture + number, uvs_, FULL_LIGHT, 1);
    }
}

void Campfire::ShowFrame(int number) { fireMat->texture = fireText.at(number); }

void Campfire::PickItem() {
    if (MayBePicked()) RemoveFromWorld();
}
