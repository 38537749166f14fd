// The sphere's nearest point and its radius in world units.
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SphereCollider::WorldRadius() const {
    vec3 s = glm::abs(transform()->lossyScale());
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

vec3 SphereCollider::ClosestPoint(vec3 worldPoint) const {
    vec3 c = WorldCenter();
    vec3 d = worldPoint - c;
    float r = WorldRadius();
    float len = glm::length(d);
    return len <= r ? worldPoint : c + d * (r / len);
}

} // namespace engine
