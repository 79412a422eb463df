#include "engine/animation/two_bone_aim.h"

#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/object.h"

namespace {

std::vector<Ref<TwoBoneAim>> aims;

// A bone that no clip drives must get its own pose back, or each solve would start from the last.
const FrameTask kReleaseLimbs(FramePhase::Animation, TwoBoneAim::ReleaseAll, -1);
const FrameTask kAimLimbs(FramePhase::Animation, TwoBoneAim::SolveAll, 1);

}  // namespace

void TwoBoneAim::AtCreation() { aims.push_back(this); }

void TwoBoneAim::ReleaseAll() {
    std::erase_if(aims, [](const Ref<TwoBoneAim>& aim) { return !aim; });
    for (const Ref<TwoBoneAim>& aim : aims) aim->Release();
}

void TwoBoneAim::SolveAll() {
    for (const Ref<TwoBoneAim>& aim : aims) {
        if (aim && aim->IsRunning()) aim->Solve();
    }
}

void TwoBoneAim::Release() {
    if (!std::exchange(bent_, false)) return;
    if (upper) upper->SetLocalRotation(upperPose_);
    if (lower) lower->SetLocalRotation(lowerPose_);
}

void TwoBoneAim::Solve() {
    if (weight <= 0 || !upper || !tip || !target) return;
    bent_ = true;
    upperPose_ = upper->LocalRotation();
    const Vec3 shoulder = upper->Position();
    const Vec3 toTarget = target->Position() - shoulder;

    if (lower) {
        lowerPose_ = lower->LocalRotation();
        BendElbow(Length(toTarget));
    }
    upper->SetRotation(FromToRotation(tip->Position() - shoulder, toTarget) * upper->Rotation());

    upper->SetLocalRotation(Slerp(upperPose_, upper->LocalRotation(), weight));
    if (lower) lower->SetLocalRotation(Slerp(lowerPose_, lower->LocalRotation(), weight));
}

// Opens or closes the elbow until the tip is `reach` away from the shoulder, or as near to that as it gets.
void TwoBoneAim::BendElbow(float reach) {
    const Vec3 toShoulder = upper->Position() - lower->Position();
    const Vec3 toTip = tip->Position() - lower->Position();
    const float lengths = Length(toShoulder) * Length(toTip);
    if (lengths == 0) return;
    const float cosine = (LengthSquared(toShoulder) + LengthSquared(toTip) - reach * reach) / (2 * lengths);
    const float wanted = std::acos(Clamp(cosine, -1, 1)) * kRadiansToDegrees;

    Vec3 axis = Normalized(Cross(toShoulder, toTip) / lengths);
    if (axis == Vec3(0)) axis = lower->Rotation() * bendAxis;
    lower->SetRotation(AngleAxis(wanted - Angle(toShoulder, toTip), axis) * lower->Rotation());
}
