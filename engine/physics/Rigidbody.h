// A body the physics world moves. Public fields are read at the start of every fixed step, so setting
// them (rb.mass = 200) takes effect at the next step; velocities and forces act on the live body.
// The transform follows the body after each step; a transform moved by code teleports the body.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

struct BodyInternal;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags for Rigidbody::constraints (an int, so content writes any combination); world axes.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };
};

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;            // each step v <- v * (1 - drag * dt) + (forces / mass + gravity) * dt
    float angularDrag = 0.05f; // the same law for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float maxAngularVelocity = 7;  // rad/s
    float sleepThreshold = 0.005f; // kinetic energy per kg below which the body may sleep; 0 never

    vec3 velocity() const;
    void SetVelocity(vec3 v);
    vec3 angularVelocity() const; // rad/s, world axes
    void SetAngularVelocity(vec3 w);
    // The velocity of the body's material at a world point (linear plus angular part).
    vec3 GetPointVelocity(vec3 worldPoint) const;
    vec3 GetRelativePointVelocity(vec3 localPoint) const;

    // Local centre of mass; automatic (volume-weighted over the colliders) until set.
    vec3 centerOfMass() const;
    void SetCenterOfMass(vec3 local);
    void ResetCenterOfMass();
    vec3 worldCenterOfMass() const;
    // Principal moments in the object's local axes; automatic from the colliders until set.
    vec3 inertiaTensor() const;
    void SetInertiaTensor(vec3 diagonal);
    void ResetInertiaTensor();

    vec3 position() const; // the body's pose: the last step's, or where code has put it since
    quat rotation() const;

    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(vec3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(vec3 force, vec3 worldPosition, ForceMode mode = ForceMode::Force);
    // Force falling off linearly to 0 at `radius` from the centre, measured to the body's collider
    // surface and applied at that nearest point; upwardsModifier lowers the centre for the direction
    // only, throwing bodies upwards. A radius of 0 applies the full force at any distance.
    void AddExplosionForce(float force, vec3 explosionPosition, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    // The nearest point of the body's colliders to a world point (its centre of mass when it has none).
    vec3 ClosestPointOnBounds(vec3 worldPoint) const;

    // Kinematic bodies move there during the next step, pushing what they meet; dynamic bodies teleport.
    void MovePosition(vec3 position);
    void MoveRotation(quat rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    BodyInternal* internal() const { return internal_.get(); }

private:
    friend class PhysicsWorld;
    std::unique_ptr<BodyInternal> internal_;
};

} // namespace engine
