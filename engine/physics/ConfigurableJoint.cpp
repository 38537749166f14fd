// The joint component: joins the world while enabled; the world builds its Bullet constraint.
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Registers the joint with the physics world on enable and removes it on disable; the destructor
// does so only if it is still registered and the world exists.
ConfigurableJoint::ConfigurableJoint() : internal_(std::make_unique<JointInternal>()) {}

ConfigurableJoint::~ConfigurableJoint() {
    if (PhysicsWorld::Alive() && internal_->registered) PhysicsWorld::Get().RemoveJoint(this);
}

void ConfigurableJoint::OnEnable() {
    PhysicsWorld::Get().AddJoint(this);
}
void ConfigurableJoint::OnDisable() {
    PhysicsWorld::Get().RemoveJoint(this);
}

void ConfigurableJoint::Reconfigure() {
    // Cleared before the rebuild so the joint is set up afresh; an unregistered joint just keeps
    // the cleared flag.
    internal_->configured = false;
    if (internal_->registered) PhysicsWorld::Get().RebuildJoints();
}

void JointDrive::Describe(TypeInfo<JointDrive>& t) {
    t.Field("positionSpring", &JointDrive::positionSpring)
        .Field("positionDamper", &JointDrive::positionDamper);
}

} // namespace engine
