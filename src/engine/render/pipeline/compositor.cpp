/*
 * Draws a whole frame: first the cameras that have a target of their own, then the others onto the
 * screen, and last the interface that belongs to no camera. The screen's cameras may begin in a
 * scaled or multisampled picture, which is kept between frames. The first request for the sharp
 * screen copies that picture there, and from then on everything in the frame is drawn to the
 * screen directly.
 */
#include "engine/render/pipeline/compositor.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/surface.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/camera_pass.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/visibility.h"
#include "engine/render/primitives.h"
#include "engine/render/render_target.h"
#include "engine/render/shared_asset.h"

namespace {

RenderTarget& ScaledTarget(Int2 size) {
    static Ref<RenderTarget> target;
    if (!target || target->Size() != size) target = RenderTarget::Create(size);
    return *target;
}

gl::SmoothSurface& SmoothTarget(Int2 size, int samples) {
    static std::unique_ptr<gl::SmoothSurface> target;
    static int asked = 0;
    if (!target || target->Size() != size || asked != samples) {
        target = std::make_unique<gl::SmoothSurface>(size, samples);
        asked = samples;
    }
    return *target;
}

// The first cameras draw into a picture of their own while the render scale is lowered or their edges are smoothed:
// a smaller one, or one of several samples a pixel, which is resolved into one of the screen's size. That is
// stretched over the screen as soon as something has to be sharp.
class Compositor {
public:
    explicit Compositor(const Destination& screen) : screen_(screen) {}

    void AddCamera(const Camera& camera) {
        DrawCamera(camera, camera.sharp ? Sharp() : Scaled(), camera.viewport);
        AddInterface(&camera);
    }

    // Null stands for the overlay. An empty list returns before `Sharp()`, so a camera without an
    // interface does not end the scaled picture for the cameras after it.
    void AddInterface(const Camera* camera) {
        DrawList list{.camera = camera};
        Drawing::collectingInterface.Raise(list);
        if (list.calls.empty()) return;

        View view = camera ? ViewOf(*camera, screen_, camera->viewport) : OverlayView();
        view.fog.reset();
        Painter painter(Sharp(), view);
        auto needsDepth = [](const DrawCall& call) { return call.material && call.material->depthTest; };
        if (std::ranges::any_of(list.calls, needsDepth)) painter.Clear();
        for (const DrawCall& call : list.calls) painter.Draw(call);
    }

    // Only the first call does the work. The samples must be resolved before the copy, which reads
    // the resolved picture.
    const Destination& Sharp() {
        if (std::exchange(isSharp_, true)) return screen_;
        Wipe(screen_);
        if (!scaled_) return screen_;
        if (smooth_) smooth_->ResolveInto(scaled_->GetSurface());
        Material& copy = SharedAsset([] { return Material::Create({.shader = "copy", .depthTest = false}); });
        Painter(screen_, {})
            .Draw({.mesh = &Primitives::Quad(),
                   .material = &copy,
                   .transform = glm::scale(Mat4(1), Vec3(2)),
                   .texture = scaled_});
        return screen_;
    }

private:
    static void Wipe(const Destination& destination) {
        glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
        gl::Clear(kBlack);
    }

    static View OverlayView() {
        Vec2 size = Display::Size();
        float depth = DrawList::kOverlayDepth;
        return {.viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -depth, depth)};
    }

    Destination Scaled() {
        const bool smooths = Display::AntiAliasing() > 1;
        if (isSharp_ || (Display::RenderScale() >= 1 && !smooths)) return Sharp();
        if (!scaled_) {
            // A screen of 1920 x 1080 at a scale of 0.75 gives 1440 x 810. Neither side falls
            // below one pixel.
            const Int2 size = glm::max(Int2(Vec2(screen_.area.size) * Display::RenderScale()), Int2(1));
            scaled_ = &ScaledTarget(size);
            // The target still holds the last frame, which would show through a camera without a
            // backdrop. Later cameras of this frame skip the wipe and draw over the earlier ones.
            Wipe(Destination::Of(scaled_->GetSurface()));
            if (smooths) {
                smooth_ = &SmoothTarget(size, Display::AntiAliasing());
                Wipe(Smoothed());
            }
        }
        return smooth_ ? Smoothed() : Destination::Of(scaled_->GetSurface());
    }

    Destination Smoothed() const { return {smooth_->Framebuffer(), {{0, 0}, smooth_->Size()}, smooth_->Size()}; }

    Destination screen_;
    // Both point into the statics above and are null until `Scaled()` first needs them; `smooth_`
    // is never set without `scaled_`.
    RenderTarget* scaled_ = nullptr;
    gl::SmoothSurface* smooth_ = nullptr;
    bool isSharp_ = false;
};

}  // namespace

void DrawScreen(const Destination& screen) {
    Painter::statistics = {};
    Drawing::preparing.Raise();
    // Has to precede the cameras, which look up what they see in the survey.
    Visibility::Survey();
    std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) DrawCamera(*camera, Destination::Of(camera->target->GetSurface()), camera->viewport);
    }

    Compositor compositor(screen);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) compositor.AddCamera(*camera);
    }
    compositor.AddInterface(nullptr);
    // Brings the scaled picture to the screen if nothing sharp was drawn, or blackens a screen
    // that no camera drew to. Otherwise it does nothing.
    compositor.Sharp();
}
