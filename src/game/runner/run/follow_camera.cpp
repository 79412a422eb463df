/*
 * Keeps the camera rig level with the hero along the ground diagonal, while its sideways place,
 * height and view size ease towards a segment further on. UpdateCameraPos does the following and
 * calls UpdateCamObjective for a new goal when the hero has passed the old one. Each goal starts
 * from where the rig and the size are at that moment, so the view doesn't jump. BuildPose and
 * PutBack therefore place the rig before they ask for a goal.
 */
#include "game/runner/run/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

constexpr Vec3 kRigAtBuild{-5.3f, -8.9f, 5.38f};
constexpr Vec3 kBuildPosition{9, 21.47f, 8.2f};
constexpr Vec3 kBuildAngles{30, -154.5f, 0};
constexpr float kBuildSize = 20;
constexpr Vec3 kPlayPosition{14.7f, 14, 14.7f};
constexpr Vec3 kPlayAngles{30, -135, 0};

}  // namespace

void FollowCamera::AtCreation() {
    // The two axes are perpendicular and of length 1, so dot products split a ground position into
    // two distances, and adding the scaled axes puts it together again.
    camYAxis_ = Normalized(Vec3(1, 0, 1));
    camXAxis_ = Normalized(Vec3(-1, 0, 1));
}

void FollowCamera::EachFrame() {
    const float banner = ui::Canvas::CoveredEdges().bottom;
    for (const Ref<::Camera>& lens : {Cam, Camera_}) {
        if (!lens) continue;
        const float height = lens->PixelRect().size.y;
        // Shifts the picture by the share of the height that is covered at the bottom: 100 of 2000
        // pixels give 0.05. A view without height gets no shift.
        lens->lensShift.y = height > 0 ? banner / height : 0;
    }
}

// The follow's own curve, which it takes from the shared easing on a clamped share.
float FollowCamera::easeInOutCubic(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

void FollowCamera::UpdateCamObjective(int heroSegment) {
    const auto& segments = track->LevelSegments;
    const int count = static_cast<int>(segments.size());
    // Turns the hero's segment number into an index of the list, which begins at SegmentOffset.
    const int b = heroSegment - track->SegmentOffset();
    int target = -1;
    // The nearest fireball segment among the next three is the goal, else the second one ahead. If
    // the list has neither, the old goal stays.
    for (int k = b + 1; k <= b + 3 && target < 0; ++k) {
        if (k >= 0 && k < count && segments[k]->HasFireBall) target = k;
    }
    if (target < 0 && b + 2 >= 0 && b + 2 < count) target = b + 2;
    if (target < 0) return;

    int v = 0, lo = 0, hi = 0;
    // Even and odd segments count in opposite directions, so the spread of the running sum tells
    // how far the track swings sideways. Counts of 5, 7 and 4 from an even index give 6, -2 and 3,
    // a range of 8.
    for (int k = std::max(b, 0); k <= target; ++k) {
        const int swing = segments[k]->Count() + 1;
        v += k % 2 == 0 ? swing : -swing;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const int range = hi - lo;

    const Vec3 rig = CameraRig->LocalPosition();
    camInterpStartY_ = Dot(rig, camYAxis_);
    camInterpStartX_ = Dot(rig, camXAxis_);
    camInterpStartZ_ = rig.y;
    camStartSize_ = Camera_->orthographicSize;

    const LevelSegment& goal = *segments[target];
    const Vec3 middle = (goal.StartPosition + goal.EndPosition) / 2.0f;
    camInterpEndY_ = Dot(middle, camYAxis_);
    camInterpEndX_ = Dot(middle, camXAxis_);
    camInterpEndZ_ = middle.y;
    // A range of 8 adds 2 for a fireball segment and nothing otherwise; a range of 12 adds 6 in
    // both cases.
    const float extra = goal.HasFireBall || range > 9 ? std::max(0.0f, static_cast<float>(range) - 6) : 0;
    camEndSize_ = aspect * (kBaseSize + extra);
}

void FollowCamera::UpdateCameraPos(Vec3 pos, int heroSegment) {
    camY_ = Dot(pos, camYAxis_);
    if (camY_ > camInterpEndY_) UpdateCamObjective(heroSegment);
    const float span = camInterpEndY_ - camInterpStartY_;
    // A goal level with its start would divide by zero, so it counts as reached.
    const float t = span == 0 ? 1 : Clamp01((camY_ - camInterpStartY_) / span);
    const float e = Eased(Ease::InOutQuad, t);
    const float x = camInterpStartX_ + (camInterpEndX_ - camInterpStartX_) * e;
    const float z = camInterpStartZ_ + (camInterpEndZ_ - camInterpStartZ_) * e;
    // The share along the diagonal is the hero's own, without easing, so the rig doesn't lag
    // behind him.
    CameraRig->SetLocalPosition(camXAxis_ * x + camYAxis_ * camY_ + Vec3(0, z, 0));
    if (heroSegment >= 3) Camera_->orthographicSize = camStartSize_ + (camEndSize_ - camStartSize_) * e;
}

void FollowCamera::BuildPose(Vec3 heroPosition, int heroSegment) {
    // Cleared first because UpdateCamObjective may find no goal; the zero span then counts as
    // reached.
    camInterpStartX_ = camInterpEndX_ = camInterpStartY_ = camInterpEndY_ = camInterpStartZ_ = camInterpEndZ_ = 0;
    camStartSize_ = camEndSize_ = aspect * kBaseSize;
    // A move still running from PlayPose would pull the camera off the pose set below.
    Tweens::Kill(Cam->object);
    CameraRig->SetLocalPosition(kRigAtBuild);
    UpdateCamObjective(heroSegment);
    UpdateCameraPos(heroPosition, heroSegment);
    Cam->object.SetLocalPosition(kBuildPosition);
    Cam->object.SetLocalEuler(kBuildAngles);
    Cam->orthographicSize = aspect * kBuildSize;
}

void FollowCamera::PlayPose() {
    Object& eye = Cam->object;
    TweenLocalPosition(eye, kPlayPosition, 1).WithEase(Ease::OutQuad);
    TweenLocalRotation(eye, kPlayAngles, 1).WithEase(Ease::OutQuad);
    TweenProperty(
        Cam, [cam = Cam] { return cam->orthographicSize; }, [cam = Cam](float size) { cam->orthographicSize = size; },
        kBaseSize, 1.5f)
        .WithEase(Ease::OutQuad);
}

void FollowCamera::PutBack(Vec3 heroPosition, int heroSegment) {
    if (const LevelSegment* segment = track->Segment(heroSegment)) {
        // Two fifths of the way along the segment: from x 10 to x 20 that is 14.
        CameraRig->SetLocalPosition(segment->StartPosition * 0.6f + segment->EndPosition * 0.4f);
    }
    UpdateCamObjective(heroSegment);
    UpdateCameraPos(heroPosition, heroSegment);
}

void FollowCamera::Shake(const struct Shake& shake) {
    shakeTween_.Kill();
    // A shake cut short would leave its offset behind and the next one would start from there.
    CameraShakeRoot->SetLocalPosition({});
    shakeTween_ = TweenShake(*CameraShakeRoot, shake);
}

Vec3 FollowCamera::ToViewport(Vec3 local) const { return Camera_->WorldToViewport(track->object.ToWorld(local)); }

}  // namespace runner
