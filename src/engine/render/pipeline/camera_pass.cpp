#include "engine/render/pipeline/camera_pass.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/occlusion.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/sky_dome.h"
#include "engine/render/pipeline/visibility.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace {

// A call's place in the order of drawing.
struct Turn {
    bool blended;
    int layer;
    int order;
    int band;
    size_t shader;  // both by when they came first
    size_t material;
    float distance;
    size_t call;
    bool receivesShadows;

    auto operator<=>(const Turn&) const = default;
};

// Solid things that hide what lies behind them go from near to far by bands, which widen with the distance, and by
// shader and material within a band: a software renderer spends more on the game's thread for each change of shader
// than on the few hidden pixels that the coarser order shades.
int BandOf(float distance) {
    return static_cast<int>(std::floor(std::copysign(std::sqrt(std::abs(distance)), distance)));
}

struct SortedCalls {
    DrawList list;
    std::vector<Turn> turns;
};

// How near a renderer must be to hide others: farther faces cover few cells of the map.
constexpr float kOccluderReach = 48;

// Of what lies in the camera's view, that which may be hidden behind what is near.
std::optional<OcclusionMap> OcclusionOf(const Camera& camera, const View& view, Int2 pixels, const DrawList& list,
                                        std::span<const Visibility::Sighting> found) {
    if (camera.orthographic) return std::nullopt;
    OcclusionMap map(view.viewProjection, view.eye, pixels);
    for (const auto& [renderer, bounds] : found) {
        if (Length(bounds.ClosestPoint(view.eye) - view.eye) < kOccluderReach) renderer->AddOccluders(list, map);
    }
    if (map.IsEmpty()) return std::nullopt;
    return map;
}

// Solid things go from near to far, so that hidden pixels are never shaded; blended ones the other way. What lies
// wholly behind near opaque faces is left out, unless it is drawn over everything.
SortedCalls CollectSorted(const Camera& camera, const View& view, Int2 pixels) {
    SortedCalls sorted{.list = {.camera = &camera, .viewProjection = view.viewProjection}};
    std::unordered_map<const void*, size_t> shaders, materials;
    const auto indexIn = [](std::unordered_map<const void*, size_t>& seen, const void* each) {
        return seen.try_emplace(each, seen.size()).first->second;
    };
    Vec3 forward = camera.object.Forward();
    const std::vector<Visibility::Sighting> found = Visibility::Find(Frustum(view.viewProjection), camera.layers);
    const std::optional<OcclusionMap> occlusion = OcclusionOf(camera, view, pixels, sorted.list, found);
    for (const auto& [renderer, bounds] : found) {
        size_t first = sorted.list.calls.size();
        Guard("collecting what to draw", [&, renderer = renderer] { renderer->Collect(sorted.list); });
        Vec3 offset = bounds.Center() - view.eye;
        float distance = camera.orthographic ? Dot(offset, forward) : Length(offset);
        if (std::isnan(distance)) continue;
        const bool hidden = occlusion && occlusion->Hides(bounds);
        for (size_t index = first; index < sorted.list.calls.size(); ++index) {
            const Material* material = sorted.list.calls[index].material;
            if (!material || (hidden && material->depthTest)) continue;
            bool blended = material->IsBlended();
            bool banded = !blended && material->depthTest;
            sorted.turns.push_back({.blended = blended,
                                    .layer = blended ? renderer->sortingOrder : static_cast<int>(material->pass),
                                    .order = material->order,
                                    .band = banded ? BandOf(distance) : 0,
                                    .shader = banded ? indexIn(shaders, &material->GetShader()) : 0,
                                    .material = banded ? indexIn(materials, material) : 0,
                                    .distance = blended ? -distance : distance,
                                    .call = index,
                                    .receivesShadows = renderer->receivesShadows});
        }
    }
    std::sort(sorted.turns.begin(), sorted.turns.end());
    return sorted;
}

void Draw(Painter painter, const DrawList& list, std::span<const Turn> turns) {
    for (const Turn& turn : turns) painter.Draw(list.calls[turn.call], turn.receivesShadows);
}

std::optional<Fog> FogOf(const Camera& camera) {
    if (!camera.showsFog) return std::nullopt;
    if (camera.ownFog) return camera.ownFog->on ? camera.ownFog : std::nullopt;
    return Atmosphere::fog.on ? std::optional(Atmosphere::fog) : std::nullopt;
}

bool DrawsSky(const Camera& camera, const View& view) {
    return camera.backdrop == Backdrop::Sky && !(view.fog && ReachOf(*view.fog).hidesSky);
}

std::optional<Color> BackgroundOf(const Camera& camera, const View& view) {
    if (camera.backdrop == Backdrop::None) return std::nullopt;
    if (view.fog && ReachOf(*view.fog).hidesSky) return view.fog->color;
    if (camera.backdrop == Backdrop::Color) return camera.backgroundColor;
    return SkyBelowTheHorizon(view);
}

}  // namespace

View ViewOf(const Camera& camera, const Destination& destination, Rect viewport) {
    Vec2 size = glm::max(destination.AreaOf(viewport).size, Int2(1));
    return {.viewport = viewport,
            .viewProjection = camera.ProjectionMatrix(size.x / size.y) * camera.ViewMatrix(),
            .eye = camera.object.Position(),
            .fog = FogOf(camera)};
}

void DrawCamera(const Camera& camera, const Destination& destination, Rect viewport) {
    View view = ViewOf(camera, destination, viewport);
    SortedCalls sorted = CollectSorted(camera, view, destination.AreaOf(viewport).size);
    if (sorted.turns.empty() && camera.backdrop == Backdrop::None) return;
    bool needsShadows = std::ranges::any_of(sorted.turns, [](const Turn& turn) { return turn.receivesShadows; });
    if (Atmosphere::shadows.on && camera.showsShadows && needsShadows) CastShadows(camera, view);

    std::optional<Color> background = BackgroundOf(camera, view);
    Painter(destination, view).Clear(background);
    auto firstBlended = std::ranges::find(sorted.turns, true, &Turn::blended);
    Draw({destination, view}, sorted.list, {sorted.turns.begin(), firstBlended});
    if (DrawsSky(camera, view)) DrawSky(camera, destination, view);
    Draw({destination, view}, sorted.list, {firstBlended, sorted.turns.end()});
}

void DrawCameraNow(const Camera& camera, const gl::Surface& surface, Rect viewport) {
    Painter::statistics = {};
    Drawing::preparing.Raise();
    Visibility::Survey();
    DrawCamera(camera, Destination::Of(surface), viewport);
    Visibility::Forget();
}
