/*
 * Builds a flat ribbon along the points, turned towards the camera that is collecting, so it is
 * rebuilt for each camera.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

Bounds LineRenderer::WorldBounds() const {
    Vec3 first = points.empty() ? object.Position() : points.front();
    Bounds bounds{first, first};
    // Pads by the full larger width, though the ribbon reaches only half a width to either side.
    for (Vec3 point : points) bounds.Include(Bounds::Around(point, Vec3(std::max(startWidth, endWidth))));
    return bounds;
}

void LineRenderer::Collect(DrawList& list) {
    if (points.size() < 2 || !list.camera) return;
    const Object& eye = list.camera->object;
    MeshData& data = ribbon_.Edit();
    data.Clear();
    uint32_t last = points.size() - 1;
    for (uint32_t i = 0; i <= last; ++i) {
        float share = static_cast<float>(i) / last;
        // Inner points take the direction between both neighbours, so that bends are shared
        // evenly; the ends have just one neighbour.
        Vec3 along = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        Vec3 sight = list.camera->orthographic ? eye.Forward() : points[i] - eye.Position();
        Vec3 across = Normalized(Cross(sight, along)) * Lerp(startWidth, endWidth, share) / 2.0f;
        data.positions.insert(data.positions.end(), {points[i] - across, points[i] + across});
        data.colors.insert(data.colors.end(), 2, Color32::From(Lerp(startColor, endColor, share)));
        data.uvs.insert(data.uvs.end(), {{share, 0, 0, 0}, {share, 1, 0, 0}});
        // Each point adds two vertices: point 1 owns 2 and 3, and its stretch joins them to 4 and
        // 5.
        uint32_t at = 2 * i;
        if (i < last) data.Part().insert(data.Part().end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
    list.Add({.mesh = &ribbon_, .material = material ? material.Get() : &Material::ForSprites()});
}
