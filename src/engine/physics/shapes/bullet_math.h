// Between our vectors and Bullet's. The numbers are the same: the algebra does not care which hand the axes follow.
#pragma once

#include <LinearMath/btTransform.h>

#include "base/math.h"

namespace physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btMatrix3x3 ToBullet(const glm::mat3& m) {
    return btMatrix3x3(ToBullet(m[0]), ToBullet(m[1]), ToBullet(m[2])).transpose();
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace physics
