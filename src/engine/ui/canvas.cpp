/*
 * Fits root canvases to the screen, or to the view of their camera, and keeps the program's lists
 * of canvases and of covered screen edges. Setters that bear on the fit store their value and run
 * CoverScreen at once, while those for the order just mark the drawing dirty. UpdateLayouts also
 * calls CoverScreenWithAll before it lays anything out, which is how a new display size reaches
 * the canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/drawing/sheet.h"

namespace ui {
namespace {

// In order of creation. A canvas that has gone leaves an empty entry until the next
// CoverScreenWithAll, so readers test each one.
std::vector<Ref<Canvas>> canvases;
std::vector<const Canvas::EdgeCover*> edgeCovers;

}  // namespace

Canvas::Canvas() : sheet_(std::make_unique<Sheet>(*this)) {
    element.canvas_ = this;
    // Elements below may remember a root found before this canvas existed, so they must look
    // again.
    for (const Ref<Element>& below : object.GetAllInChildren<Element>(Inactive::Include)) below->knowsRoot_ = false;
    canvases.emplace_back(this);
    CoverScreen();
}

Canvas::~Canvas() = default;

void Canvas::AtEnable() {
    ElementComponent::AtEnable();
    CoverScreen();
}

void Canvas::SetOrder(int order) {
    if (std::exchange(order_, order) != order) element.MarkDrawingDirty();
}

void Canvas::SetOverridesOrder(bool overrides) {
    if (std::exchange(overridesOrder_, overrides) != overrides) element.MarkDrawingDirty();
}

void Canvas::SetReferenceSize(Vec2 size) {
    referenceSize_ = size;
    CoverScreen();
}

void Canvas::SetMatch(std::optional<float> weight) {
    match_ = weight;
    CoverScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    camera_ = std::move(camera);
    CoverScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    CoverScreen();
}

Rect Canvas::PixelRect() const { return camera_ ? camera_->PixelRect() : Rect{{0, 0}, Display::Size()}; }

void Canvas::SetLeastSize(Vec2 size) {
    leastSize_ = size;
    CoverScreen();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* root = element.Root(); root && root != this) return root->ScaleFactor();
    // At least one pixel, because CoverScreen divides by the resulting factor.
    const Vec2 pixels = glm::max(PixelRect().size, Vec2(1));
    // With a reference of 1280x720, a screen of 1920x1440 gives 1.5 and 2. Without a weight the
    // factor is 1.5, and with a weight of 0.5 it is about 1.73.
    const Vec2 ratio = pixels / referenceSize_;
    const float matched =
        match_ ? std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_) : std::min(ratio.x, ratio.y);
    // Counts on small screens: 960x540 pixels match at 0.75, but a least size of 960x640 raises
    // the factor to 0.84, leaving about 1138x640 units. The 1 in the minimum keeps this from
    // enlarging anything beyond its designed size.
    const Vec2 roomiest = pixels / LeastSize();
    return std::max(matched, std::min({1.0f, roomiest.x, roomiest.y}));
}

Mat4 Canvas::WorldToScreenMatrix() const {
    // Without a camera CoverScreen lays the canvas out in pixels, so world positions already are
    // screen positions.
    if (!camera_) return Mat4(1);
    const Rect pixels = PixelRect();
    const Mat4 toPixels = ComposeMatrix({pixels.Center(), 0}, Quat(), {pixels.size * 0.5f, 1});
    return toPixels * camera_->ProjectionMatrix() * camera_->ViewMatrix();
}

void Canvas::CoverScreen() {
    const bool wasRoot = std::exchange(coversScreen_, IsRoot());
    if (!coversScreen_) {
        // It has been moved into another canvas, which does the scaling from now on.
        if (wasRoot) {
            // The size and scale that fitted the screen would otherwise be multiplied by those of
            // the outer canvas.
            element.Fill();
            object.SetLocalScale(1);
        }
        return;
    }
    const Rect pixels = PixelRect();
    const float factor = ScaleFactor();
    element.SetSize(pixels.size / factor);
    if (!camera_) {
        object.SetPosition({pixels.min + pixels.size * element.Pivot(), 0});
        object.SetRotation(Quat());
        object.SetLocalScale(factor);
        return;
    }
    // Half the height that the camera sees at the distance of the plane.
    const float halfHeight = camera_->orthographic
                                 ? camera_->orthographicSize
                                 : planeDistance_ * std::tan(camera_->fieldOfView * kDegreesToRadians / 2);
    const Ref<Object> parent = object.Parent();
    object.SetPosition(camera_->ViewportToWorld({element.Pivot(), planeDistance_}));
    object.SetRotation(camera_->object.Rotation());
    // The height in view is spread over the canvas's units: 10 world units over 720 make a scale
    // of 0.0139. The parent's scale is divided out because the value set is local.
    object.SetLocalScale(Vec3(2 * halfHeight / element.Height()) / (parent ? parent->WorldScale() : Vec3(1)));
}

void Canvas::CoverScreenWithAll() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // By index, since a handler of Element::resized may add a canvas.
    for (size_t index = 0; index < canvases.size(); ++index) {
        if (Canvas* canvas = canvases[index].Get()) canvas->CoverScreen();
    }
}

std::vector<Canvas*> Canvas::Showing() {
    std::vector<Canvas*> showing;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsRunning() || !canvas->IsRoot()) continue;
        if (!canvas->camera_ || canvas->camera_->IsRunning()) showing.push_back(canvas.Get());
    }
    return showing;
}

// A cover that is not soft gets a least fit of 1, whatever was passed.
Canvas::EdgeCover::EdgeCover(bool soft, float leastFit) : soft_(soft), leastFit_(soft ? leastFit : 1) {
    edgeCovers.push_back(this);
}

Canvas::EdgeCover::~EdgeCover() { std::erase(edgeCovers, this); }

void Canvas::EdgeCover::Set(float top, float bottom) { top_ = top, bottom_ = bottom; }

Canvas::Edges Canvas::CoveredEdges(bool soft) {
    Edges edges;
    for (const EdgeCover* cover : edgeCovers) {
        if (cover->soft_ && !soft) continue;
        // Compared before the next line raises the top. With a device cover of 50 and a soft one
        // of 80 that has a least fit of 0.8, the result is 80 and 0.8 with `soft`, and 50 and 1
        // without.
        if (cover->top_ > edges.top) edges.leastFit = cover->leastFit_;
        edges.top = std::max(edges.top, cover->top_);
        edges.bottom = std::max(edges.bottom, cover->bottom_);
    }
    return edges;
}

}  // namespace ui
