#include "game/brawler/match/camera_ctrl.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"

namespace brawlix {
namespace {

constexpr float kFollowSeconds = 0.5f;
constexpr float kTeleportSeconds = 1;
constexpr float kWinSeconds = 1;
constexpr float kWidestRun = 1.3f;
constexpr float kGrowthShare = 0.1f;
constexpr float kSettleSeconds = 0.35f;
constexpr Shake kGrowthShake{.seconds = 0.075f, .strength = 0.35f, .vibrato = 10, .randomness = 90, .fadeOut = true};

}  // namespace

void CameraCtrl::EachFrame() {
    if (!cameraMain || cameraMain->orthographic) return;
    const float height = cameraMain->PixelRect().size.y;
    if (height <= 0) return;
    const ui::Canvas::Edges cover = ui::Canvas::CoveredEdges();
    const float rise = (cover.bottom - cover.top) / 2;  // in pixels, from the screen's middle to that of what shows
    const float focal = height / 2 / std::tan(glm::radians(cameraMain->fieldOfView) / 2);
    cameraMain->object.SetLocalRotation(AngleAxis(glm::degrees(std::atan(rise / focal)), kRight));
}

void CameraCtrl::setMoveFirst(const Object& mark) {
    object.SetPosition(mark.Position());
    object.SetRotation(mark.Rotation());
}

void CameraCtrl::setMoveFollow(const Object& mark, Vec3 playerPosition, Action done) {
    offsetMain = mark.Position() - playerPosition;
    offsetOrigin = offsetMain;
    TweenPosition(object, mark.Position(), kFollowSeconds);
    TweenRotation(object, mark.Rotation(), kFollowSeconds).OnComplete(std::move(done));
}

void CameraCtrl::followMain(Vec3 playerPosition) {
    if (IsMove && offsetDelta < kWidestRun) offsetDelta += Time::kPhysicsStep;
    if (!IsMove && offsetDelta > 1) offsetDelta -= Time::kPhysicsStep;
    const Vec3 targetPosition = playerPosition + offsetMain * offsetDelta;
    object.SetPosition(SmoothDamp(object.Position(), targetPosition, velocity, SmoothTime, Time::Delta()));
}

void CameraCtrl::increaseOffset(float value, bool useTween) {
    if (value <= 0) return;
    const Vec3 delta = offsetOrigin * (kGrowthShare * value);
    offsetMain += delta;
    if (!useTween) return object.Move(delta);
    ShakeCamera([this, delta] { TweenMoveBy(object, delta, kSettleSeconds, TweenSpace::World); });
}

void CameraCtrl::ShakeCamera(Action done) {
    if (!cameraMain) {
        if (done) done();
        return;
    }
    Object& lens = cameraMain->object;
    lens.SetLocalPosition({});
    TweenShake(lens, kGrowthShake).OnComplete(std::move(done));
}

void CameraCtrl::setMoveTele(Vec3 delta, Action done) {
    const Tween move = TweenPosition(object, object.Position() + delta, kTeleportSeconds);
    if (done) move.OnComplete(std::move(done));
}

void CameraCtrl::setMoveWin(const Object& mark) {
    TweenPosition(object, mark.Position(), kWinSeconds);
    TweenRotation(object, mark.Rotation(), kWinSeconds);
}

}  // namespace brawlix
