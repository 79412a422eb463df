#include "engine/render/pipeline/visibility.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace {

// A renderer that leaves makes a gap, which is closed once a frame, so that leaving is cheap and keeps the order.
std::vector<Renderer*> running;
// Renderer::IsSeen by slot. The walks over every renderer read what they need side by side, here and in the survey:
// a frame's walks had spent most of their time waiting for renderers and objects that lie scattered in memory.
std::vector<uint8_t> seenBySlot;
bool hasGaps = false;

// What a camera asks of a renderer.
struct Whereabouts {
    Bounds bounds;  // none in the interface
    Layer layer;
    bool isInInterface;

    static Whereabouts Of(const Renderer& renderer) {
        return {.bounds = renderer.isInInterface ? Bounds{} : renderer.WorldBounds(),
                .layer = renderer.object.GetLayer(),
                .isInInterface = renderer.isInInterface};
    }
};
// Of the renderers by slot, while a survey holds. Each renderer is asked only once a frame: for a mesh that is a
// transform of eight corners, and a frame asks for thousands.
std::vector<Whereabouts> surveyed;
bool isSurveyed = false;

Whereabouts WhereaboutsOf(size_t slot) {
    return isSurveyed && slot < surveyed.size() ? surveyed[slot] : Whereabouts::Of(*running[slot]);
}

struct Viewer {
    Frustum frustum;
    LayerMask layers;
};

}  // namespace

void Visibility::Survey() {
    surveyed.resize(running.size());
    for (size_t slot = 0; slot < running.size(); ++slot) {
        if (running[slot]) surveyed[slot] = Whereabouts::Of(*running[slot]);
    }
    isSurveyed = true;
}

void Visibility::Forget() { isSurveyed = false; }

void Visibility::Add(Renderer& renderer) {
    renderer.slot_ = static_cast<int>(running.size());
    running.push_back(&renderer);
    seenBySlot.push_back(renderer.seen_);
}

void Visibility::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    running[std::exchange(renderer.slot_, -1)] = nullptr;
    hasGaps = true;
    if (std::exchange(renderer.seen_, false)) renderer.seenChanged.Raise(false);
}

void Visibility::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    // Those before the first gap keep their slots.
    size_t kept = static_cast<size_t>(std::ranges::find(running, nullptr) - running.begin());
    for (size_t slot = kept; slot < running.size(); ++slot) {
        if (!running[slot]) continue;
        running[kept] = running[slot];
        seenBySlot[kept] = seenBySlot[slot];
        running[kept]->slot_ = static_cast<int>(kept);
        ++kept;
    }
    running.resize(kept);
    seenBySlot.resize(kept);
}

std::vector<Visibility::Sighting> Visibility::Find(const Frustum& frustum, LayerMask layers) {
    std::vector<Sighting> sightings;
    for (size_t slot = 0; slot < running.size(); ++slot) {
        if (!running[slot]) continue;
        const Whereabouts place = WhereaboutsOf(slot);
        if (place.isInInterface || !layers.Has(place.layer)) continue;
        if (frustum.Intersects(place.bounds)) sightings.push_back({running[slot], place.bounds});
    }
    return sightings;
}

void Visibility::UpdateSeen() {
    std::vector<Viewer> viewers;
    for (const Ref<Camera>& camera : Camera::All()) viewers.push_back({camera->GetFrustum(), camera->layers});
    const auto isInView = [&](size_t slot) {
        const Whereabouts place = WhereaboutsOf(slot);
        if (place.isInInterface) return true;
        return std::ranges::any_of(viewers, [&](const Viewer& viewer) {
            return viewer.layers.Has(place.layer) && viewer.frustum.Intersects(place.bounds);
        });
    };

    // The news waits until the walk is over, because its handlers may change the scene.
    std::vector<Ref<Renderer>> changed;
    for (size_t slot = 0; slot < running.size(); ++slot) {
        if (running[slot] && isInView(slot) != bool(seenBySlot[slot])) changed.emplace_back(running[slot]);
    }
    Forget();
    CloseGaps();
    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer || renderer->slot_ < 0) continue;
        renderer->seen_ = !renderer->seen_;
        seenBySlot[static_cast<size_t>(renderer->slot_)] = renderer->seen_;
        renderer->seenChanged.Raise(renderer->seen_);
    }
}
