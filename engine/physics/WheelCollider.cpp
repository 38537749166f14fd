// The wheel's fixed step. The suspension is a preloaded spring-damper (at rest it sits at
// targetPosition whatever the spring rate) with a hard, inelastic stop at full compression. Tyre
// forces come from the slip curves, capped so that no sub-step reverses the slip it acts on; below
// walking pace they hold the contact still (static friction, gravity included), so a standing
// vehicle neither creeps nor jitters.
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kStickSpeed = 1.0f; // below this the contact sticks
constexpr float kSlipSpeed = 2.0f;  // above this the curves alone decide; in between a blend
constexpr float kTwoPi = 6.2831853f;
// Share of a contact's slip velocity stopped per sub-step: all of it would ring against the other
// contacts and the suspension acting on the same body.
constexpr float kLockGain = 0.5f;
// Fastest the stop at full compression pushes the body back out of the ground, m/s: a share of the
// depth per step would throw a deeply sunk body (or one stepped finely) into the air.
constexpr float kMaxRecoverySpeed = 1.0f;

// A non-finite input would poison the body for good: it counts as none.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

float SignOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

// The mass a push along `dir` at `rel` from the centre of mass meets, turning included: 1 / (1/m +
// (r x d) . I^-1 (r x d)), with frozen axes left out. Leaving the turning out overshoots and rings.
float EffectiveMass(const btRigidBody* body, vec3 rel, vec3 dir) {
    btVector3 rd = ToBt(glm::cross(rel, dir));
    btVector3 turn = (body->getInvInertiaTensorWorld() * rd) * body->getAngularFactor();
    float inv = body->getInvMass() * glm::dot(dir, FromBt(body->getLinearFactor()) * dir) + turn.dot(rd);
    return inv > 1e-9f ? 1 / inv : 1e9f;
}

} // namespace

void WheelCollider::OnEnable() {
    Collider::OnEnable();
}
void WheelCollider::OnDisable() {
    Collider::OnDisable();
    grounded_ = false;
}

vec3 WheelCollider::SuspensionUp() const {
    return glm::normalize(WorldFrame(transform(), center).rotation * math::Up);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    Substeps s{std::max(0.0f, speedThreshold), std::max(1, stepsBelowThreshold),
               std::max(1, stepsAboveThreshold)};
    substeps_ = s;
    if (Rigidbody* rb = internal()->owner)
        for (WheelCollider* w : rb->internal()->wheels)
            w->substeps_ = s;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(vec3& position, quat& rotation) const {
    Pose frame = WorldFrame(transform(), center);
    quat r = glm::normalize(frame.rotation);
    float drop =
        grounded_ ? std::max(0.0f, suspensionDistance - compression_) : std::max(0.0f, suspensionDistance);
    position = frame.position - r * math::Up * drop;
    rotation = r * AngleAxis(Finite(steerAngle), math::Up) * AngleAxis(spinAngle_, math::Right);
}

void WheelCollider::Step(float dt) {
    Rigidbody* rb = internal()->owner;
    float inertia = std::max(1e-3f, 0.5f * std::max(0.01f, mass) * radius * radius);
    float motor = Finite(motorTorque), brake = std::max(0.0f, Finite(brakeTorque)),
          steer = Finite(steerAngle);
    if (!std::isfinite(omega_)) omega_ = 0;
    auto freeSpin = [&] {
        // In the air the wheel only answers to its motor, brake and bearing.
        omega_ = (omega_ + motor * dt / inertia) / (1 + wheelDampingRate * dt / inertia);
        float b = brake * dt / inertia;
        omega_ = std::abs(omega_) <= b ? 0 : omega_ - SignOf(omega_) * b;
        spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * math::Rad2Deg, 360.0f);
        rpm_ = omega_ * 60 / kTwoPi;
    };
    if (!rb || !rb->internal()->inWorld || rb->isKinematic || dt <= 0) {
        grounded_ = false;
        freeSpin();
        return;
    }
    btRigidBody* body = rb->internal()->body.get();
    bool inputsChanged = motor != lastMotor_ || brake != lastBrake_ || steer != lastSteer_;
    lastMotor_ = motor;
    lastBrake_ = brake;
    lastSteer_ = steer;
    if (inputsChanged || motor != 0) body->activate(true);
    if (!body->isActive()) return; // asleep: the wheel rests as it was

    Pose frame = WorldFrame(transform(), center);
    quat rot = glm::normalize(frame.rotation);
    vec3 up = rot * math::Up;
    float travel = std::max(0.0f, suspensionDistance);
    float reach = travel + radius;
    PhysicsWorld& world = PhysicsWorld::Get();
    PhysicsWorld::RayQuery q;
    q.origin = frame.position;
    q.direction = -up;
    q.maxDistance = reach;
    q.layerMask = world.CollisionMaskOf(gameObject()->layer);
    q.hitTriggers = false;
    q.exclude = body;
    std::optional<RaycastHit> ray = world.RaycastClosest(q);
    if (!ray) {
        grounded_ = false;
        compression_ = 0;
        freeSpin();
        return;
    }

    grounded_ = true;
    compression_ = reach - ray->distance; // beyond `travel` the suspension is bottomed out
    vec3 n = ray->normal;
    vec3 p = ray->point;
    vec3 ground = ray->rigidbody ? ray->rigidbody->GetPointVelocity(p) : vec3(0);
    vec3 v = rb->GetPointVelocity(p) - ground;
    float sprung = std::max(0.1f, sprungMass_ > 0 ? sprungMass_ : rb->mass);
    vec3 g = rb->useGravity ? world.gravity() : vec3(0);
    // This wheel's share of what the body offers at the contact, along each direction that matters.
    float share = sprung / std::max(0.1f, rb->mass);
    vec3 rel = p + up * forceAppPointDistance - FromBt(body->getCenterOfMassPosition());

    // Suspension: preload holds the sprung mass at the target point; the damper never pulls harder
    // than it takes to stop the motion in one step; the stop at full travel takes the rest.
    float compressing = -glm::dot(v, up);
    float preload = sprung * std::max(0.0f, -glm::dot(g, up));
    float heave = share * EffectiveMass(body, rel, up);
    // The damper is integrated implicitly over the step (it cannot overshoot however stiff it is).
    float damper = suspensionSpring.damper / (1 + suspensionSpring.damper * dt / sprung);
    float x = compression_;
    float force = preload +
                  suspensionSpring.spring * (x - Clamp01(suspensionSpring.targetPosition) * travel) +
                  damper * compressing;
    float predicted = x + compressing * dt;
    if (predicted > travel)
        force = std::max(force,
                         heave * (compressing + std::min(0.2f * (x - travel) / dt, kMaxRecoverySpeed)) / dt);
    force = std::max(0.0f, force);
    float load = force * std::max(0.0f, glm::dot(up, n));

    // Tyre directions on the ground.
    vec3 heading = rot * (AngleAxis(steer, math::Up) * math::Forward);
    vec3 fwd = heading - n * glm::dot(heading, n);
    if (glm::length(fwd) < 1e-5f) fwd = rot * math::Forward - n * glm::dot(rot * math::Forward, n);
    fwd = glm::normalize(fwd);
    vec3 side = glm::normalize(glm::cross(n, fwd));

    float mu = ray->collider && ray->collider->sharedMaterial ? ray->collider->sharedMaterial->dynamicFriction
                                                              : 1.0f;
    float peakX = mu * load * forwardFriction.Peak();
    float peakY = mu * load * sidewaysFriction.Peak();
    float mx = share * EffectiveMass(body, rel, fwd), my = share * EffectiveMass(body, rel, side);
    float vx = glm::dot(v, fwd), vy = glm::dot(v, side);
    float gx = glm::dot(g, fwd), gy = glm::dot(g, side);
    int steps = glm::length(rb->velocity()) < substeps_.speedThreshold ? substeps_.below : substeps_.above;
    float h = dt / steps;
    float sumX = 0, sumY = 0, slipRatio = 0, slipAngle = 0;
    for (int i = 0; i < steps; ++i) {
        float slipBefore = omega_ * radius - vx;
        float w = (omega_ + motor * h / inertia) / (1 + wheelDampingRate * h / inertia);
        float b = brake * h / inertia;
        bool held = brake > 0 && std::abs(w) <= b;
        float reserve = held ? brake - std::abs(w) * inertia / h : 0; // brake torque left to hold the wheel
        w = held ? 0 : w - SignOf(w) * b;
        float s = w * radius - vx;
        // What stops the slip in this sub-step: a held wheel stops the body, a rolling one shares it.
        // Velocities are stopped through the effective masses (the slip the motor and brake add in
        // this sub-step wholly, the slip there was partly); gravity's pull on this wheel's share of
        // the body is held as well, so a standing vehicle does not creep down a slope.
        float lockX =
            held ? std::clamp(-(kLockGain * mx * vx / h + sprung * gx), -reserve / radius, reserve / radius)
                 : (s - (1 - kLockGain) * slipBefore - gx * h) / (h * (1 / mx + radius * radius / inertia));
        float lockY = -(kLockGain * my * vy / h + sprung * gy);
        float speed = std::max(std::abs(vx), std::abs(w * radius));
        slipRatio = s / std::max({std::abs(vx), std::abs(w * radius), kStickSpeed});
        slipAngle = std::atan2(vy, std::max(std::abs(vx), kStickSpeed));
        float curveX = mu * load * forwardFriction.Evaluate(slipRatio);
        float curveY = mu * load * sidewaysFriction.Evaluate(slipAngle);
        float slideX = SignOf(lockX) * std::min(std::abs(lockX), curveX);
        float slideY = SignOf(lockY) * std::min(std::abs(lockY), curveY);
        float stickX = std::clamp(lockX, -peakX, peakX);
        float stickY = std::clamp(lockY, -peakY, peakY);
        float blend = Clamp01((speed - kStickSpeed) / (kSlipSpeed - kStickSpeed));
        float fx = stickX + (slideX - stickX) * blend;
        float fy = stickY + (slideY - stickY) * blend;
        // One grip shared by both directions: a spinning or locked tyre slides sideways easily.
        if (peakX > 0 && peakY > 0) {
            float e = (fx / peakX) * (fx / peakX) + (fy / peakY) * (fy / peakY);
            if (e > 1) {
                float k = 1 / std::sqrt(e);
                fx *= k;
                fy *= k;
            }
        } else {
            fx = fy = 0;
        }
        omega_ = held ? 0 : w - fx * radius * h / inertia;
        vx += (fx / mx + gx) * h;
        vy += (fy / my + gy) * h;
        sumX += fx;
        sumY += fy;
    }
    float fx = sumX / steps, fy = sumY / steps;

    vec3 at = p + up * forceAppPointDistance;
    vec3 total = up * force + fwd * fx + side * fy;
    if (!std::isfinite(total.x + total.y + total.z + omega_)) {
        // The body's own state is already broken (not by this wheel): spread nothing further.
        omega_ = 0;
        grounded_ = false;
        return;
    }
    body->applyForce(ToBt(total), ToBt(at - FromBt(body->getCenterOfMassPosition())));
    if (Rigidbody* other = ray->rigidbody; other && !other->isKinematic)
        other->AddForceAtPosition(-total, at);

    spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * math::Rad2Deg, 360.0f);
    rpm_ = omega_ * 60 / kTwoPi;
    hit_.point = p;
    hit_.normal = n;
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;
    hit_.force = load;
    hit_.forwardSlip = slipRatio;
    hit_.sidewaysSlip = slipAngle;
    hit_.collider = ray->collider;
}

} // namespace engine
