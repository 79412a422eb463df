#include "engine/render/pipeline/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/gl/surface.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/visibility.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace {

constexpr int kLowResolution = 768;
constexpr int kHighResolution = 1280;
// Of the circle that gets shadows, as shares of the shadow distance.
constexpr float kRadius = 0.75f;
constexpr float kCenterAhead = 0.6f;
// How far towards the sun, and away from it, things take part.
constexpr float kReachAlongSun = 150;
// In units of the world. Only back faces are drawn, so that a lit face cannot shade itself and this can be small.
constexpr float kBias = 0.015f;

gl::Surface& MapOfSize(int side) {
    // Never destroyed: the driver may be gone by the time statics are.
    static auto& map = *new std::optional<gl::Surface>;
    if (!map || map->Size().x != side) map.emplace(Int2(side), gl::Surface::Content::DepthOnly);
    return *map;
}

Mat4 SunViewProjection(const Camera& camera, int side) {
    float distance = Atmosphere::shadows.distance;
    // An orthographic camera sees as much from any distance, so the circle has to hold its whole view.
    float radius =
        camera.orthographic ? 2 * camera.orthographicSize * std::max(camera.Aspect(), 1.0f) : distance * kRadius;
    float ahead = camera.orthographic ? distance : distance * kCenterAhead;

    Mat4 view = glm::mat4_cast(Inverse(LookRotation(Atmosphere::sun.direction)));
    Vec3 center = TransformPoint(view, camera.object.Position() + camera.object.Forward() * ahead);
    // Moving by whole texels keeps the edges of shadows from crawling.
    float texel = 2 * radius / side;
    center = glm::round(center / texel) * texel;
    return glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                           center.z - kReachAlongSun, center.z + kReachAlongSun) *
           view;
}

DrawList CollectCasters(const Camera& camera, const Mat4& viewProjection) {
    DrawList list{.camera = &camera, .castsShadows = true};
    for (const Visibility::Sighting& sighting : Visibility::Find(Frustum(viewProjection), camera.layers)) {
        if (sighting.renderer->castsShadows) Guard("collecting shadows", [&] { sighting.renderer->Collect(list); });
    }
    // What shows its back only is an outline or a dome, and no body.
    std::erase_if(list.calls, [](const DrawCall& call) {
        return !call.material || call.material->IsBlended() || call.material->sides == Sides::Back;
    });
    return list;
}

}  // namespace

void CastShadows(const Camera& camera, View& view) {
    int side = Atmosphere::shadows.resolution == Shadows::Resolution::High ? kHighResolution : kLowResolution;
    Mat4 viewProjection = SunViewProjection(camera, side);
    DrawList casters = CollectCasters(camera, viewProjection);
    if (casters.calls.empty()) return;

    gl::Surface& map = MapOfSize(side);
    Painter painter(Destination::Of(map), {.viewProjection = viewProjection, .castingShadows = true});
    painter.Clear();
    for (const DrawCall& call : casters.calls) painter.Draw(call);

    view.shadowMap = &map.GetTexture();
    Vec3 middle(0.5f, 0.5f, 0.5f - kBias / (2 * kReachAlongSun));
    view.worldToShadow = ComposeMatrix(middle, Quat(), Vec3(0.5f)) * viewProjection;
}
