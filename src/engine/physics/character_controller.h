// An upright capsule that is walked by code: it slides along what is in its way and rides over low edges. It needs no
// body and feels no gravity of its own. To everything else it is a solid collider.
#pragma once

#include "engine/physics/collider.h"

class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    void Move(Vec3 offset);
    // Whether the last move ended on ground.
    bool IsGrounded() const { return isGrounded_; }

private:
    bool isGrounded_ = false;
};
