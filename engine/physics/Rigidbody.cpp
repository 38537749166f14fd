// Rigid body operations on the live Bullet body: velocities, forces in their four modes, explosions,
// moves and sleep.
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

Rigidbody::Rigidbody() : internal_(std::make_unique<BodyInternal>()) {
    BodyInternal* bi = internal_.get();
    bi->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, bi->empty.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    bi->body = std::make_unique<btRigidBody>(info);
    bi->body->setUserPointer(this);
    bi->body->setUserIndex(1);
}

Rigidbody::~Rigidbody() {
    if (PhysicsWorld::Alive() && internal_->registered) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

vec3 Rigidbody::velocity() const {
    return FromBt(internal_->body->getLinearVelocity());
}
void Rigidbody::SetVelocity(vec3 v) {
    internal_->body->setLinearVelocity(ToBt(v));
    if (v != vec3(0)) internal_->body->activate(true);
}
vec3 Rigidbody::angularVelocity() const {
    return FromBt(internal_->body->getAngularVelocity());
}
void Rigidbody::SetAngularVelocity(vec3 w) {
    internal_->body->setAngularVelocity(ToBt(w));
    if (w != vec3(0)) internal_->body->activate(true);
}

vec3 Rigidbody::GetPointVelocity(vec3 worldPoint) const {
    return FromBt(internal_->body->getVelocityInLocalPoint(ToBt(worldPoint - worldCenterOfMass())));
}
vec3 Rigidbody::GetRelativePointVelocity(vec3 localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

vec3 Rigidbody::centerOfMass() const {
    return internal_->com;
}
void Rigidbody::SetCenterOfMass(vec3 local) {
    // Vehicles set it every step from a marker that moves with them; a change below a tenth of a
    // millimetre is rounding, and rebuilding the body for it would cost a broadphase round trip a step.
    if (internal_->comExplicit && glm::length(internal_->com - local) < 1e-4f) return;
    internal_->com = local;
    internal_->comExplicit = true;
    internal_->rebuild = true;
}
void Rigidbody::ResetCenterOfMass() {
    internal_->comExplicit = false;
    internal_->rebuild = true;
}
vec3 Rigidbody::worldCenterOfMass() const {
    if (internal_->inWorld) return FromBt(internal_->body->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * internal_->com;
}
vec3 Rigidbody::inertiaTensor() const {
    return internal_->inertia;
}
void Rigidbody::SetInertiaTensor(vec3 diagonal) {
    internal_->inertia = diagonal;
    internal_->inertiaExplicit = true;
    internal_->rebuild = true;
}
void Rigidbody::ResetInertiaTensor() {
    internal_->inertiaExplicit = false;
    internal_->rebuild = true;
}

// The object's pose: what the last step wrote, or where code has put it since, which the next step
// starts from. Reading the last step's pose after a reset would hand a MoveRotation the old heading, and
// the body would be turned back while the bodies jointed to it stay where the reset put them.
vec3 Rigidbody::position() const {
    return transform()->position();
}
quat Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::AddForce(vec3 force, ForceMode mode) {
    btRigidBody* b = internal_->body.get();
    if (isKinematic || force == vec3(0)) return;
    b->activate(true);
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(ToBt(force));
        break;
    case ForceMode::Acceleration:
        b->applyCentralForce(ToBt(force * mass));
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(ToBt(force));
        break;
    case ForceMode::VelocityChange:
        b->applyCentralImpulse(ToBt(force * mass));
        break;
    }
}

void Rigidbody::AddRelativeForce(vec3 localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(vec3 torque, ForceMode mode) {
    btRigidBody* b = internal_->body.get();
    if (isKinematic || torque == vec3(0)) return;
    b->activate(true);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // An angular acceleration: the torque that gives it, through the body's inertia in world axes.
        quat r = rotation();
        vec3 local = glm::inverse(r) * torque;
        torque = r * (internal_->inertia * local);
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyTorque(ToBt(torque));
    else
        b->applyTorqueImpulse(ToBt(torque));
}

void Rigidbody::AddRelativeTorque(vec3 localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(vec3 force, vec3 worldPosition, ForceMode mode) {
    btRigidBody* b = internal_->body.get();
    if (isKinematic || force == vec3(0)) return;
    b->activate(true);
    btVector3 rel = ToBt(worldPosition - worldCenterOfMass());
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyForce(ToBt(force), rel);
    else
        b->applyImpulse(ToBt(force), rel);
}

vec3 Rigidbody::ClosestPointOnBounds(vec3 worldPoint) const {
    const auto& shapes = internal_->shapes;
    if (shapes.empty()) return worldCenterOfMass();
    vec3 best = shapes[0]->ClosestPoint(worldPoint);
    float bestDist = glm::length(best - worldPoint);
    for (size_t i = 1; i < shapes.size(); ++i) {
        vec3 p = shapes[i]->ClosestPoint(worldPoint);
        float d = glm::length(p - worldPoint);
        if (d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    return best;
}

void Rigidbody::AddExplosionForce(float force, vec3 explosionPosition, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (internal_->rebuild || PhysicsWorld::Get().structureDirty()) PhysicsWorld::Get().Sync();
    vec3 at = ClosestPointOnBounds(explosionPosition);
    float distance = glm::length(at - explosionPosition);
    if (radius > 0 && distance > radius) return;
    float scale = radius > 0 ? 1 - distance / radius : 1;
    // The lowered centre only bends the direction upwards; the falloff uses the true distance.
    vec3 from = explosionPosition - vec3(0, upwardsModifier, 0);
    vec3 dir = at - from;
    if (glm::length(dir) < 1e-6f) dir = worldCenterOfMass() - from;
    if (glm::length(dir) < 1e-6f) dir = vec3(0, 1, 0);
    AddForceAtPosition(glm::normalize(dir) * (force * scale), at, mode);
}

void Rigidbody::MovePosition(vec3 p) {
    internal_->movePosition = p;
}
void Rigidbody::MoveRotation(quat r) {
    internal_->moveRotation = glm::normalize(r);
}

bool Rigidbody::IsSleeping() const {
    return internal_->inWorld && !isKinematic && internal_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* b = internal_->body.get();
    if (isKinematic || b->getActivationState() == DISABLE_DEACTIVATION) return;
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    internal_->body->activate(true);
}

} // namespace engine
