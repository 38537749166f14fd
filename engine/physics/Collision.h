// What a contact reports to OnCollisionEnter: the other collider, the relative velocity and the points.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    vec3 point{0};
    vec3 normal{0};       // from the other collider towards this one
    float separation = 0; // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Handed to both sides, each seeing the other as `collider`; valid only during the callback.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's body, null when it is static
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    vec3 relativeVelocity{0}; // of the other side relative to this one, at the contact, before the step
    vec3 impulse{0};          // the total impulse the contact applied to this side in the step
    std::vector<ContactPoint> contacts;
};

} // namespace engine
