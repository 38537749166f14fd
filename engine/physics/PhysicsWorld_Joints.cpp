// Configurable joints as Bullet six-axis spring constraints: locked axes have zero range, limited ones
// a symmetric range, free ones none; every unlocked axis may carry a spring back to the rest pose.
#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {
namespace {

// Axes 0 to 2 are translations along x, y and z, with the limit as a length; axes 3 to 5 are
// rotations about them, with the limit in radians.
void SetAxis(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion motion, float limit,
             const JointDrive& drive) {
    float lo = 0, hi = 0;
    // A limit of 0.5 gives the range -0.5 to 0.5. A locked axis keeps lo = hi = 0, which holds it
    // at the rest pose.
    if (motion == ConfigurableJointMotion::Limited) lo = -limit, hi = limit;
    if (motion == ConfigurableJointMotion::Free) lo = 1, hi = -1; // Bullet reads lower > upper as free
    if (axis < 3) {
        // Bullet sets limits three axes at a time, so the current vectors are read, one component
        // is changed and they are written back. Otherwise each call would wipe the axes set before
        // it.
        btVector3 l = c.getTranslationalLimitMotor()->m_lowerLimit,
                  u = c.getTranslationalLimitMotor()->m_upperLimit;
        l[axis] = lo;
        u[axis] = hi;
        c.setLinearLowerLimit(l);
        c.setLinearUpperLimit(u);
    } else {
        btVector3 l, u;
        c.getAngularLowerLimit(l);
        c.getAngularUpperLimit(u);
        l[axis - 3] = lo;
        u[axis - 3] = hi;
        c.setAngularLowerLimit(l);
        c.setAngularUpperLimit(u);
    }
    // A drive with only a damper still counts, so an axis can be slowed without being pulled back.
    bool spring =
        motion != ConfigurableJointMotion::Locked && (drive.positionSpring > 0 || drive.positionDamper > 0);
    c.enableSpring(axis, spring);
    if (spring) {
        c.setStiffness(axis, drive.positionSpring);
        c.setDamping(axis, drive.positionDamper);
        // Zero is where both joint frames coincide, which is the rest pose.
        c.setEquilibriumPoint(axis, 0);
    }
}

} // namespace

// Only marks the work. Sync rebuilds every joint once its bodies are up to date, so several
// changes cost one rebuild.
void PhysicsWorld::RebuildJoints() {
    jointsDirty_ = true;
}

// The world holds a raw pointer, so the constraint leaves it before being freed. The configured
// flag and rest rotation survive, so a later build keeps the same rest pose.
void PhysicsWorld::DropJoint(ConfigurableJoint* j) {
    JointInternal* ji = j->internal();
    if (ji->constraint) world_->removeConstraint(ji->constraint.get());
    ji->constraint.reset();
    ji->bodyA = ji->bodyB = nullptr;
}

void PhysicsWorld::BuildJoint(ConfigurableJoint* j) {
    DropJoint(j);
    JointInternal* ji = j->internal();
    Rigidbody* own = j->GetComponent<Rigidbody>();
    // The joint then stays without a constraint. RebuildBody marks joints dirty when it adds a
    // body, which brings the build back here.
    if (!own || !own->internal()->inWorld) return; // a joint needs a body on its own object
    Rigidbody* other = j->connectedBody.get();
    if (other && !other->internal()->inWorld) return;
    btRigidBody* a = own->internal()->body.get();
    btRigidBody* b = other ? other->internal()->body.get() : &btTypedConstraint::getFixedBody();

    Transform* t = j->transform();
    vec3 worldAnchor = t->TransformPoint(j->anchor);
    quat rotA = glm::normalize(t->rotation());
    // The rest pose is taken on the first successful pass only. Later rebuilds reuse it, so a
    // joint that has already swung does not take its current angle as the new rest.
    if (!ji->configured) {
        if (j->autoConfigureConnectedAnchor)
            j->connectedAnchor = other ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
        quat rotB = other ? glm::normalize(other->transform()->rotation()) : quat(1, 0, 0, 0);
        // This object's rotation in the other body's axes: with the other at 30 degrees about y
        // and this one at 90, the rest rotation is 60.
        ji->restRotation = glm::inverse(rotB) * rotA;
        ji->configured = true;
    }
    // Frames in each body's centre-of-mass frame; their axes are this object's at rest.
    vec3 anchorA = t->lossyScale() * j->anchor - own->centerOfMass();
    // Bullet's body origin is the centre of mass. With scale 2, anchor y 1 and centre of mass y
    // 0.5, the frame sits at y 1.5.
    btTransform frameA = ToBt(anchorA, quat(1, 0, 0, 0));
    btTransform frameB;
    if (other) {
        vec3 anchorB = other->transform()->lossyScale() * j->connectedAnchor - other->centerOfMass();
        frameB = ToBt(anchorB, ji->restRotation);
    } else {
        // With no other body the connected anchor is a world point, so neither scale nor centre of
        // mass applies.
        frameB = ToBt(j->connectedAnchor, ji->restRotation);
    }
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a, *b, frameA, frameB);
    SetAxis(*c, 0, j->xMotion, j->linearLimit, j->linearDrive);
    SetAxis(*c, 1, j->yMotion, j->linearLimit, j->linearDrive);
    SetAxis(*c, 2, j->zMotion, j->linearLimit, j->linearDrive);
    float angular = j->angularLimit * math::Deg2Rad;
    SetAxis(*c, 3, j->angularXMotion, angular, j->angularDrive);
    SetAxis(*c, 4, j->angularYMotion, angular, j->angularDrive);
    SetAxis(*c, 5, j->angularZMotion, angular, j->angularDrive);
    // The true turns off collisions between the two linked bodies.
    world_->addConstraint(c.get(), true);
    // A sleeping body would not react to its new constraint.
    a->activate(true);
    ji->bodyA = a;
    ji->bodyB = other ? b : nullptr;
    ji->constraint = std::move(c);
}

} // namespace engine
