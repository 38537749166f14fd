// A joint from this object's body to `connectedBody` (or to the world when none) with each of the six
// axes locked, limited or free, and springs that pull each free or limited axis back to its rest pose:
// enough for a camera mount that sways with the motorcycle.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

class Rigidbody;
struct JointInternal;

enum class ConfigurableJointMotion { Locked, Limited, Free };

// A spring on one axis toward the rest pose: force = positionSpring * offset + positionDamper * speed.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    static void Describe(TypeInfo<JointDrive>& t);
};

class ConfigurableJoint final : public Behaviour {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Ref<Rigidbody> connectedBody;
    vec3 anchor{0};          // in this object's local space
    vec3 connectedAnchor{0}; // in the connected body's local space (world space without one)
    // When set, the connected anchor is worked out when the joint is made so nothing jumps.
    bool autoConfigureConnectedAnchor = true;

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Locked;
    float linearLimit = 0;   // metres either way on limited linear axes
    float angularLimit = 0;  // degrees either way on limited angular axes
    JointDrive linearDrive;  // on every free or limited linear axis
    JointDrive angularDrive; // on every free or limited angular axis

    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the constraint after fields changed, working the connected anchor out again when
    // autoConfigureConnectedAnchor is set (the world rebuilds it by itself when a body is rebuilt).
    void Reconfigure();

    JointInternal* internal() const { return internal_.get(); }

private:
    friend class PhysicsWorld;
    std::unique_ptr<JointInternal> internal_;
};

} // namespace engine
