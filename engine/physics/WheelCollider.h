// A wheel as a ray-cast suspension: each fixed step it casts down the suspension, pushes the body with
// a damped spring and drives, brakes and steers it through slip-based tyre forces. It is a collider
// with no shape of its own; the body it belongs to is the nearest Rigidbody up the hierarchy.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

struct WheelHit {
    vec3 point{0};
    vec3 normal{0};
    vec3 forwardDir{0};     // the tyre's rolling direction on the ground
    vec3 sidewaysDir{0};    // its right-hand direction on the ground
    float force = 0;        // suspension force along the normal, N
    float forwardSlip = 0;  // slip ratio: (wheel surface speed - ground speed) / speed
    float sidewaysSlip = 0; // slip angle, radians; positive when the tyre slides to its right
    Collider* collider = nullptr;
};

class WheelCollider final : public Collider {
public:
    float radius = 0.5f;
    float mass = 20;                // wheel and tyre; with the radius it gives the spin inertia m r^2 / 2
    float wheelDampingRate = 0.25f; // N m s per rad/s of rolling resistance in the wheel bearing
    float suspensionDistance = 0.3f;
    float forceAppPointDistance = 0; // up the suspension from the tyre's contact point
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
    float motorTorque = 0; // N m, positive drives forward
    float brakeTorque = 0; // N m, never negative
    float steerAngle = 0;  // degrees about the suspension axis, positive to the right

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // Load share of the body this wheel carries at rest, kg (from the wheels' layout and the centre of mass).
    float sprungMass() const { return sprungMass_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the visual wheel goes: the wheel's centre along the suspension, turned by steering and spin.
    void GetWorldPose(vec3& position, quat& rotation) const;
    // Sub-steps of the wheel integration for the whole vehicle: below `speedThreshold` m/s, then above.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    void OnEnable() override;
    void OnDisable() override;

    // Runs one fixed step of this wheel; the physics world calls it before the body is stepped.
    void Step(float dt);

private:
    struct Substeps {
        float speedThreshold = 5;
        int below = 3;
        int above = 1;
    };
    vec3 SuspensionUp() const;
    void ComputeSprungMass();

    Substeps substeps_;
    float omega_ = 0;     // rad/s, positive rolling forward
    float spinAngle_ = 0; // degrees
    float rpm_ = 0;
    float compression_ = 0; // m from full extension
    float sprungMass_ = 0;
    bool grounded_ = false;
    WheelHit hit_;
    float lastMotor_ = 0, lastBrake_ = 0, lastSteer_ = 0;
    friend class PhysicsWorld;
};

} // namespace engine
