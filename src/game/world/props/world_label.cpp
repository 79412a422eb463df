/*
 * Decides in each frame which labels over the world can be read, and shows only those. Enabled
 * labels and marked objects enter themselves in two static lists and leave them when disabled, so
 * the raw pointers there stay valid. The first label to reach AfterFrame runs ArrangeAll, which
 * turns each label into a rectangle of pixels and goes through them from the nearest outward. A
 * label accepted earlier then counts against those behind it.
 */
#include "game/world/props/world_label.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shared_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/world_text.h"

namespace {

constexpr float kButtonMargin = 4;        // pixels between a label and a button
// Measured against each nearer label on its own, not summed: a label of 100 by 20 pixels has an
// area of 2000, so one neighbour may cover 300 of it.
constexpr float kTolerableShare = 0.15f;  // of a label that may lie under a nearer one
constexpr int kDrawnLate = 100;           // among what is blended, over water, hints and effects

std::vector<WorldLabel*>& Running() {
    static std::vector<WorldLabel*> labels;
    return labels;
}

std::vector<KeptClearOfLabels*>& KeptClear() {
    static std::vector<KeptClearOfLabels*> kept;
    return kept;
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

// The size grows by twice the margin because the minimum has moved back by one: from 10 with a
// width of 30, a margin of 4 gives 6 and 38.
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.size + 2 * by}; }

// An empty rectangle adds nothing, so a caller can start from an empty one without its minimum
// stretching the result.
Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

// The box on the screen of the eight corners of `bounds`; empty when any of them lies behind the camera.
Rect ScreenBox(const Bounds& bounds, const Camera& camera) {
    // Starts inside out, so that the first corner sets both ends.
    Vec2 min(1e9f), max(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the ends: corner 5, binary 101, takes the greatest
        // x, the least y and the greatest z.
        const Vec3 at(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                      corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec3 seen = camera.WorldToScreen(at);
        if (seen.z <= 0) return {};
        min = glm::min(min, Vec2(seen));
        max = glm::max(max, Vec2(seen));
    }
    return {min, max - min};
}

// What the player can press, in pixels, each grown by the margin.
std::vector<Rect> ButtonPlaces() {
    std::vector<Rect> places = ui::PressablePlaces();
    for (Rect& place : places) place = Grown(place, kButtonMargin);
    return places;
}

// What no label may cover: the buttons, and what is marked to be kept in sight.
std::vector<Rect> Obstacles(const Camera& camera) {
    std::vector<Rect> places = ButtonPlaces();
    for (const KeptClearOfLabels* kept : KeptClear()) {
        if (const Rect place = kept->ScreenRect(camera); !place.IsEmpty()) places.push_back(place);
    }
    return places;
}

Material& SpriteOverBlocks() {
    return SharedAsset([] {
        Ref<Material> material = Material::ForSprites().Copy();
        material->depthTest = false;
        return material;
    });
}

}  // namespace

void WorldLabel::AtStart() {
    if (text) {
        text->showsThroughWalls = true;
        text->sortingOrder = kDrawnLate;
    }
    for (const Ref<Renderer>& companion : companions) {
        if (!companion) continue;
        companion->sortingOrder = kDrawnLate;
        // A sprite that brings its own material keeps it, with whatever depth test that has.
        if (const Ref<SpriteRenderer> sprite = companion->object.Get<SpriteRenderer>(); sprite && !sprite->material) {
            sprite->material = SpriteOverBlocks();
        }
    }
}

void WorldLabel::AtEnable() { Running().push_back(this); }

void WorldLabel::AtDisable() { std::erase(Running(), this); }

void WorldLabel::AfterFrame() {
    static int64_t arrangedIn = -1;
    // The exchange stores this frame's number and returns the one before, so the first label goes
    // on and the rest of the frame's calls stop here.
    if (std::exchange(arrangedIn, Time::FrameNumber()) == Time::FrameNumber()) return;
    if (const Ref<Camera> camera = Camera::Main()) ArrangeAll(*camera);
}

// Switches the renderers, not their objects. ArrangeAll and ScreenRect ask only whether the
// objects are active, so a hidden label is still measured in the next frame and can come back.
void WorldLabel::Show(bool shown) {
    if (text) text->SetEnabled(shown);
    for (const Ref<Renderer>& companion : companions) {
        if (companion) companion->SetEnabled(shown);
    }
}

Rect WorldLabel::ScreenRect(const Camera& camera) const {
    if (!text) return {};
    const Vec3 at = text->object.Position();
    const Vec3 anchor = camera.WorldToScreen(at);
    if (anchor.z <= 0) return {};
    // A label faces the camera, so its width runs along the camera's right and its height along its up.
    const Vec3 side = camera.WorldToScreen(at + camera.object.Rotation() * Vec3{1, 0, 0});
    // One unit along the camera's right, in pixels at this depth. At 50 pixels a unit, a text of 3
    // by 0.5 units with a scale of 2 takes 300 by 50.
    const float pixelsPerUnit = Length(Vec2(side) - Vec2(anchor));
    const Vec2 size = text->TextSize() * glm::abs(text->object.WorldScale().x) * pixelsPerUnit;
    // The alignment is the share of the size that lies before the anchor: with 0.5, a width of 300
    // round an anchor at 400 starts at 250.
    Rect rect{Vec2(anchor) - size * text->Style().align, size};
    for (const Ref<Renderer>& companion : companions) {
        if (!companion || !companion->object.IsActive()) continue;
        const Rect box = ScreenBox(companion->WorldBounds(), camera);
        // A companion without a usable box empties the whole label, which ArrangeAll then hides,
        // rather than showing it by its text alone.
        if (box.IsEmpty()) return {};
        rect = Union(rect, box);
    }
    return rect;
}

int WorldLabel::ArrangeAll(const Camera& camera) {
    struct Placed {
        WorldLabel* label;
        Rect rect;
        float depth;
    };
    std::vector<Placed> labels;
    for (WorldLabel* label : Running()) {
        if (!label->text || !label->text->object.IsActive()) continue;
        // Everything is measured before anything is shown or hidden, as the order needs the depth
        // of every label.
        labels.push_back({label, label->ScreenRect(camera), camera.WorldToScreen(label->object.Position()).z});
    }
    if (labels.empty()) return 0;
    std::ranges::sort(labels, {}, &Placed::depth);
    const Rect screen = camera.PixelRect();
    // Looked for only once a label lies wholly on the screen, since that asks the whole interface.
    std::optional<std::vector<Rect>> obstacles;
    const auto isUncovered = [&](const Rect& rect) {
        if (!obstacles) obstacles = Obstacles(camera);
        return std::ranges::none_of(*obstacles, [&](const Rect& other) { return !other.Intersection(rect).IsEmpty(); });
    };
    std::vector<Rect> shown;
    for (const Placed& placed : labels) {
        const Rect& rect = placed.rect;
        // The empty test has to be here: an area of 0 would pass the comparison of shares. The
        // obstacles come after the screen test, so that labels off the screen never cause them to
        // be gathered. Any overlap with an obstacle hides a label, while nearer labels are allowed
        // their share.
        const bool clear = !rect.IsEmpty() && screen.Contains(rect.min) && screen.Contains(rect.Max()) &&
                           isUncovered(rect) && std::ranges::none_of(shown, [&](const Rect& other) {
                               return Area(other.Intersection(rect)) > kTolerableShare * Area(rect);
                           });
        placed.label->Show(clear);
        // A label left out takes up no room, so one behind it may still show.
        if (clear) shown.push_back(rect);
    }
    return static_cast<int>(shown.size());
}

// This holds only until labels are arranged again, which AfterFrame does, so the picture must be
// taken before that.
WorldLabel::LeftOutOfPicture::LeftOutOfPicture() {
    for (WorldLabel* label : Running()) label->Show(false);
}

WorldLabel::LeftOutOfPicture::~LeftOutOfPicture() {
    if (const Ref<Camera> camera = Camera::Main()) ArrangeAll(*camera);
}

void KeptClearOfLabels::AtEnable() { KeptClear().push_back(this); }

void KeptClearOfLabels::AtDisable() { std::erase(KeptClear(), this); }

Rect KeptClearOfLabels::ScreenRect(const Camera& camera) const {
    Rect place;
    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) {
        // Unlike a label's, a renderer that is switched off does not count, and one partly behind
        // the camera is passed over while the others still do.
        if (renderer->IsEnabled() && renderer->object.IsActive())
            place = Union(place, ScreenBox(renderer->WorldBounds(), camera));
    }
    return place;
}
