/*
 * Keeps the list of enabled cameras, and converts points between the world, the viewport and the
 * screen. The conversions meet in HalfViewAt, which gives half the view's extent at a distance,
 * and in PixelRect, which places the viewport on the screen or target. Each way applies
 * `lensShift` just as ProjectionMatrix does, so that points agree with the drawn picture.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/display.h"
#include "engine/render/pipeline/camera_pass.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"

namespace {

// Stands in for zero where a point lies in the plane of the eye.
constexpr float kLeastDistance = 1e-6f;

// In the order of enabling.
std::vector<Camera*> running;

}  // namespace

Ref<Camera> Camera::Main() {
    auto found = std::ranges::find_if(running, [](Camera* camera) { return camera->object.tag == kMainTag; });
    return found != running.end() ? *found : nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Camera*> sorted = running;
    // Sorts a copy, since Main relies on the order of enabling. Being stable, the sort keeps that
    // order among cameras of equal depth.
    std::ranges::stable_sort(sorted, {}, &Camera::depth);
    return {sorted.begin(), sorted.end()};
}

void Camera::AtEnable() { running.push_back(this); }

void Camera::AtDisable() { std::erase(running, this); }

Rect Camera::PixelRect() const {
    Vec2 size = target ? target->Size() : Display::Size();
    return {viewport.min * size, viewport.size * size};
}

float Camera::Aspect() const {
    Rect rect = PixelRect();
    // An empty rectangle, as from a viewport without height, would otherwise divide by zero.
    return rect.IsEmpty() ? 1 : rect.size.x / rect.size.y;
}

Mat4 Camera::ViewMatrix() const {
    // A point is first moved by the negative position and then turned back, so +z stays ahead, as
    // the left-handed projections expect.
    return glm::translate(glm::mat4_cast(Inverse(object.Rotation())), -object.Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    Mat4 lens;
    if (!orthographic) {
        lens = glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect, nearPlane, farPlane);
    } else {
        Vec2 half(orthographicSize * aspect, orthographicSize);
        lens = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    // The clip space runs from -1 to 1, twice the viewport's share.
    return glm::translate(Mat4(1), Vec3(lensShift * 2.0f, 0)) * lens;
}

Vec2 Camera::HalfViewAt(float distance) const {
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.77. A negative distance
    // gives a negative extent in perspective.
    float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    Vec3 local = Inverse(object.Rotation()) * (point - object.Position());
    // With an orthographic half height of 5, a point 2.5 above the axis comes to 2.5 / 5 * 0.5 +
    // 0.5 = 0.75, before the shift.
    return {Vec2(local) / HalfViewAt(local.z != 0 ? local.z : kLeastDistance) * 0.5f + 0.5f + lensShift, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    Vec3 inViewport = WorldToViewport(point);
    Rect rect = PixelRect();
    return {rect.min + Vec2(inViewport) * rect.size, inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    Vec3 local(((Vec2(point) - lensShift) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return object.Position() + object.Rotation() * local;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    Rect rect = PixelRect();
    return (point - rect.min) / rect.size;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld({ScreenToViewport(Vec2(point)), point.z}); }

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays all run parallel. In perspective the ray passes through the matching point
    // at distance 1.
    Vec3 direction = orthographic ? kForward : Normalized(Vec3(((point - lensShift) * 2.0f - 1.0f) * HalfViewAt(1), 1));
    return {ViewportToWorld({point, nearPlane}), object.Rotation() * direction};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }

void Camera::Render() {
    if (target) DrawCameraNow(*this, target->GetSurface(), viewport);
}

Bitmap Camera::TakePicture(Int2 size) {
    RenderTarget film(size);
    // Passes the whole area in place of `viewport`, so the picture is filled even if the camera
    // has only a part of the screen.
    DrawCameraNow(*this, film.GetSurface(), {{0, 0}, {1, 1}});
    return film.Read();
}
