/*
 * Draws the view a second time into a texture that the water sheet shows with a ripple, and fades
 * a black panel in and out. Enabling creates the texture and links it to the refraction camera and
 * the water material; disabling undoes both links. AfterFrame keeps that camera's lens and layers
 * in step with the viewer's. The fades work on the sheets' shared materials and need their
 * renderers to be set.
 */
#include "game/world/weather/water_reflection.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"
#include "engine/tween/material_tweens.h"

namespace {

constexpr const char* kPicture = "_RenderTex";
constexpr const char* kDistortion = "_DistortValue";

}  // namespace

void WaterReflection::AtEnable() {
    if (!waterRenderer || waterRenderer->materials.empty() || !waterRenderer->IsEnabled()) {
        return Log::Error("Please make sure water renderer is available!");
    }
    if (!refractionCamera) return Log::Error("Please assign refraction camera!");

    refractionTexture = RenderTarget::Create(Display::Size());
    refractionCamera->target = refractionTexture;
    waterRenderer->SharedMaterial().SetTexture(kPicture, refractionTexture);
}

void WaterReflection::AtDisable() {
    // Empty when AtEnable gave up early, and then there is nothing to undo.
    if (!refractionTexture) return;
    if (refractionCamera) refractionCamera->target = {};
    if (waterRenderer) waterRenderer->SharedMaterial().SetTexture(kPicture, {});
    refractionTexture = {};
}

// The picture must be what the camera above would see without the effects.
void WaterReflection::AfterFrame() {
    const Ref<Camera> viewer = object.GetInParents<Camera>();
    if (!viewer || !refractionCamera) return;
    refractionCamera->fieldOfView = viewer->fieldOfView;
    refractionCamera->nearPlane = viewer->nearPlane;
    refractionCamera->farPlane = viewer->farPlane;
    // Leaves out this object's own layer, which AddTo gives to the sheets too; otherwise they
    // would be drawn into the very picture they show.
    refractionCamera->layers = viewer->layers & ~LayerMask{object.GetLayer()};
}

void WaterReflection::FadeTo(float startValue, float endValue, float duration) {
    Material& water = waterRenderer->SharedMaterial();
    // A tween left from an earlier fade would go on writing the same value against the new one.
    Tweens::Kill(water);
    water.SetFloat(kDistortion, startValue);
    TweenMaterial(water, kDistortion, endValue, duration);
    water.SetTexture(kPicture, refractionTexture);
}

void WaterReflection::FadeBlackPanel(float startValue, float endValue, float duration) {
    Material& panel = blackPanel->SharedMaterial();
    Tweens::Kill(panel);
    // Only the opacity differs between the two colours, so a fade from 0 to 1 goes from clear to
    // solid black.
    panel.color = Color{0, 0, 0, startValue};
    TweenMaterial(panel, "_Color", Color{0, 0, 0, endValue}, duration);
}
