#include "engine/render/pipeline/visibility.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace {

// A renderer that leaves makes a gap, which is closed once a frame, so that leaving is cheap and keeps the order.
std::vector<Renderer*> running;
bool hasGaps = false;
// Of the renderers by slot, while a survey holds. Each renderer is asked only once a frame: for a mesh that is a
// transform of eight corners, and a frame asks for thousands.
std::vector<Bounds> surveyed;
bool isSurveyed = false;

struct Viewer {
    Frustum frustum;
    LayerMask layers;
};

}  // namespace

Bounds Visibility::BoundsOf(const Renderer& renderer) {
    const auto slot = static_cast<size_t>(renderer.slot_);
    return isSurveyed && slot < surveyed.size() ? surveyed[slot] : renderer.WorldBounds();
}

void Visibility::Survey() {
    surveyed.resize(running.size());
    for (size_t slot = 0; slot < running.size(); ++slot) {
        if (running[slot] && !running[slot]->isInInterface) surveyed[slot] = running[slot]->WorldBounds();
    }
    isSurveyed = true;
}

void Visibility::Forget() { isSurveyed = false; }

void Visibility::Add(Renderer& renderer) {
    renderer.slot_ = static_cast<int>(running.size());
    running.push_back(&renderer);
}

void Visibility::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    running[std::exchange(renderer.slot_, -1)] = nullptr;
    hasGaps = true;
    if (std::exchange(renderer.seen_, false)) renderer.seenChanged.Raise(false);
}

void Visibility::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    std::erase(running, nullptr);
    for (size_t slot = 0; slot < running.size(); ++slot) running[slot]->slot_ = static_cast<int>(slot);
}

std::vector<Visibility::Sighting> Visibility::Find(const Frustum& frustum, LayerMask layers) {
    std::vector<Sighting> sightings;
    for (Renderer* renderer : running) {
        if (!renderer || renderer->isInInterface || !layers.Has(renderer->object.GetLayer())) continue;
        Bounds bounds = BoundsOf(*renderer);
        if (frustum.Intersects(bounds)) sightings.push_back({renderer, bounds});
    }
    return sightings;
}

void Visibility::UpdateSeen() {
    std::vector<Viewer> viewers;
    for (const Ref<Camera>& camera : Camera::All()) viewers.push_back({camera->GetFrustum(), camera->layers});
    const auto isInView = [&](const Renderer& renderer) {
        if (renderer.isInInterface) return true;
        if (viewers.empty()) return false;
        const Bounds bounds = BoundsOf(renderer);
        return std::ranges::any_of(viewers, [&](const Viewer& viewer) {
            return viewer.layers.Has(renderer.object.GetLayer()) && viewer.frustum.Intersects(bounds);
        });
    };

    // The news waits until the walk is over, because its handlers may change the scene.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : running) {
        if (renderer && isInView(*renderer) != renderer->seen_) changed.emplace_back(renderer);
    }
    Forget();
    CloseGaps();
    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer || renderer->slot_ < 0) continue;
        renderer->seen_ = !renderer->seen_;
        renderer->seenChanged.Raise(renderer->seen_);
    }
}
