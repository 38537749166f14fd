// The answer of a ray cast: where it hit, the surface normal there and what it hit.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    vec3 point{0};
    vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the collider's body, null for static colliders
    Transform* transform = nullptr; // the collider's transform
    int triangleIndex = -1;         // mesh colliders only
};

// Whether queries see trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

} // namespace engine
