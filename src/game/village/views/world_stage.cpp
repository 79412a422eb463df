/*
 * Keeps a page's world objects in a separate root that follows the page's life: detached at
 * creation, shown and hidden with it, destroyed with it. The static methods lend the view to
 * another camera and hand it back, so TakeView needs a matching GiveViewBack.
 */
#include "game/village/views/world_stage.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// The subject is kept small and raised by a share of the view, to leave room for the page's caption.
constexpr float kOrbitMargin = 1.25f;
constexpr float kOrbitRaise = 0.08f;
constexpr float kNarrowestView = 20, kWidestView = 100;

void RenderWorldFor(Camera& camera) {
    VantrelEnvironment::instance->cameraMain = camera;
    VantrelEnvironment::instance->distanceAnchor = camera.object;
}

}  // namespace

Object& WorldStage::AddTo(Object& page) { return *(page.Add<WorldStage>().stage_ = page.AddChild("Stage")); }

Camera& WorldStage::AddCamera(Object& parent, std::string name) {
    Object& eye = parent.AddChild(std::move(name));
    eye.tag = Camera::kMainTag;
    return eye.Add<Camera>();
}

void WorldStage::TakeView(Camera& camera) {
    // The far plane comes from the player's camera, so the world is seen equally far; an
    // orthographic camera keeps its own.
    if (!camera.orthographic) camera.farPlane = PersonCamera::Instance->mainCamera->farPlane;
    RenderWorldFor(camera);
    PersonCamera::Instance->SetVisible(false);
}

void WorldStage::GiveViewBack() {
    if (!PersonCamera::Instance) return;
    RenderWorldFor(*PersonCamera::Instance->mainCamera);
    PersonCamera::Instance->SetVisible(true);
}

void WorldStage::Orbit(Camera& camera, const Bounds& subject, OrbitPlace place) {
    const Vec3 offset(place.radius * std::cos(place.angle), place.height, place.radius * std::sin(place.angle));
    camera.object.SetPosition(subject.Center() + offset);
    camera.object.LookAt(subject.Center());
    // Half the angle that a sphere round the subject fills, with the margin. A half size of length
    // 4 seen from 10 away gives atan2(5, 10), about 26.6 degrees, so the view is about 53 degrees
    // wide.
    const float halfAngle = std::atan2(Length(subject.HalfSize()) * kOrbitMargin, Length(offset));
    camera.fieldOfView = Clamp(2 * halfAngle * kRadiansToDegrees, kNarrowestView, kWidestView);
    // Must follow LookAt, which would undo the tilt. At 53 degrees it is about 4.2 degrees.
    camera.object.Rotate({camera.fieldOfView * kOrbitRaise, 0, 0});
}

void WorldStage::AtCreation() {
    // Keeping the local pose makes the template's numbers world coordinates once the parent is
    // gone.
    stage_->SetParent(nullptr, Keep::LocalPose);
    stage_->SurviveSceneLoads();
}

void WorldStage::AtEnable() { stage_->SetActive(true); }

void WorldStage::AtDisable() {
    // The stage is a root of its own and may be gone before the page.
    if (stage_) stage_->SetActive(false);
}

void WorldStage::AtDestruction() {
    if (stage_) stage_->Destroy();
}
