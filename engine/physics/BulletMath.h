// Conversions between the game's glm values and Bullet's (internal to the physics module).
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

inline btVector3 ToBt(vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline vec3 FromBt(const btVector3& v) {
    return vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline quat FromBt(const btQuaternion& q) {
    return quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(vec3 p, quat q) {
    return btTransform(ToBt(q), ToBt(p));
}

} // namespace engine
