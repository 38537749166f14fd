// The capsule's nearest point: the nearest point of its core segment, pushed out by the radius.
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Reduces the capsule to a world-space segment and radius, from which ClosestPoint works. The
// radius takes the larger scale across the axis; the half length loses the radius, so height 2 and
// radius 0.5 at scale 1 give 0.5, and a short capsule becomes a sphere.
void CapsuleCollider::WorldSegment(vec3& a, vec3& b, float& worldRadius) const {
    const Transform* t = transform();
    int dir = std::clamp(direction, 0, 2);
    vec3 s = glm::abs(t->lossyScale());
    worldRadius = std::abs(radius) * std::max(s[(dir + 1) % 3], s[(dir + 2) % 3]);
    float half = std::max(0.0f, 0.5f * std::abs(height) * s[dir] - worldRadius);
    vec3 axis(0);
    axis[dir] = 1;
    vec3 c = WorldCenter();
    vec3 along = t->rotation() * axis * half;
    a = c - along;
    b = c + along;
}

vec3 CapsuleCollider::ClosestPoint(vec3 worldPoint) const {
    vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(worldPoint - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    vec3 core = a + ab * t;
    vec3 d = worldPoint - core;
    float len = glm::length(d);
    // An inside point returns before the division, so len is never zero there.
    return len <= r ? worldPoint : core + d * (r / len);
}

} // namespace engine
