/*
 * Draws a sprite as one textured quad. Collect keeps the quad between calls, rebuilds it when the
 * sprite's shape has changed, and passes it to the draw list with its transform, material and
 * tint.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

void SpriteRenderer::AtCreation() {
    if (sprite && sprite->texture) sprite->texture->Prepare();
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
    // With 200 x 100 pixels, 100 to a unit and a centred pivot, the size is 2 x 1 and the corner
    // (-1, -0.5).
    return {-size * sprite->pivot, size};
}

Bounds SpriteRenderer::WorldBounds() const {
    Rect rect = LocalRect();
    if (!facesCamera) return Bounds{{rect.min, 0}, {rect.Max(), 0}}.Transformed(object.WorldMatrix());
    // Its turn depends on the camera, so the bounds use the distance of the farthest corner from
    // the pivot, whatever the rotation.
    Vec2 farthest = glm::max(glm::abs(rect.min), glm::abs(rect.Max())) * Vec2(object.WorldScale());
    return Bounds::Around(object.Position(), Vec3(2 * Length(farthest)));
}

void SpriteRenderer::Collect(DrawList& list) {
    if (!sprite || !sprite->texture) return;
    // The sprite's fields are public and may change at any time, so they are compared here.
    if (LocalRect() != quadRect_ || sprite->Uv() != quadUv_) {
        quadRect_ = LocalRect();
        quadUv_ = sprite->Uv();
        Vec2 low = quadRect_.min;
        Vec2 high = quadRect_.Max();
        MeshData& data = quad_.Edit();
        data.Clear();
        data.AddQuad({.corners = {{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}}, .uv = quadUv_});
    }
    Mat4 transform = facesCamera && list.camera
                         ? ComposeMatrix(object.Position(), list.camera->object.Rotation(), object.WorldScale())
                         : object.WorldMatrix();
    list.Add({.mesh = &quad_,
              .material = material ? material.Get() : &Material::ForSprites(),
              .transform = transform,
              .texture = sprite->texture.Get(),
              .tint = color});
}
