// A capsule collider: `height` is the whole length end to end along `direction` (0 X, 1 Y, 2 Z).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    Kind kind() const override { return Kind::Capsule; }
    vec3 ClosestPoint(vec3 worldPoint) const override;
    // The capsule in world space: the two centres of its end spheres and its radius.
    void WorldSegment(vec3& a, vec3& b, float& worldRadius) const;
};

} // namespace engine
