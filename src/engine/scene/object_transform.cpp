/*
 * Keeps each object's local position, rotation and scale, and derives its world pose from them. A
 * changed local value marks the pose stale here and in the objects below, and UpdatePose rebuilds
 * it from the parent's pose. World-space setters convert into the parent's space and end in the
 * local ones.
 */
#include "engine/scene/object.h"

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = glm::normalize(rotation);
    InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidatePose();
}

Vec3 Object::WorldScale() const {
    if (!parent_) return localScale_;
    // Taking the world rotation out of the matrix leaves the scale on the diagonal. An unrotated
    // parent scaled (2, 1, 1) gives a child turned 90 degrees about z the scale (1, 2, 1). Shear
    // lands off the diagonal and is dropped.
    const glm::mat3 stretch = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(WorldMatrix());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // The parent goes first, so the root's transform is undone before those nearer to this object.
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = Inverse(localRotation_) * (inParent - localPosition_);
    // A flattened axis has no inverse; everything on it is at 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Object::UpdatePose() const {
    pose_.matrix = ComposeMatrix(localPosition_, localRotation_, localScale_);
    pose_.rotation = localRotation_;
    if (parent_) {
        const WorldPose& above = parent_->Pose();
        pose_.matrix = above.matrix * pose_.matrix;
        pose_.rotation = above.rotation * pose_.rotation;
    }
    ++pose_.stamp;
    poseIsStale_ = false;
}

void Object::InvalidatePose() {
    // Stopping here relies on everything below a stale object being stale too. Several moves
    // before the pose is rebuilt therefore bring one AtMoved.
    if (std::exchange(poseIsStale_, true)) return;
    if (watchesMoves_) {
        for (Component* component : components_) component->AtMoved();
    }
    for (Object* child : children_) child->InvalidatePose();
}
