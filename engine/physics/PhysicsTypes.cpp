// The physics module's types for content and the console: components, their nested structs, enums.
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WorldFloor.h"

namespace engine {
// Fills the registry with the names under which content and the console reach physics data. Enums
// and plain structs go in first, then the components, with Collider ahead of the shapes that name
// it as their base. A Field is bound straight to a member, a Property goes through a getter and a
// setter, and ReadOnly exposes a result without a way to write it. The strings are the outward
// names: changing one breaks content that uses it, even though the C++ still compiles.
void RegisterPhysicsTypes(TypeRegistry& r) {
    // C++ enumerators carry no text at run time, so each name is paired with its value by hand; a
    // new mode has no name in content until it gets a row here.
    r.Enum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                    {"Acceleration", ForceMode::Acceleration},
                                    {"Impulse", ForceMode::Impulse},
                                    {"VelocityChange", ForceMode::VelocityChange}});
    // BodyInternal keeps this choice as one bool, continuous, so a third mode would take more than
    // another row.
    r.Enum<CollisionDetectionMode>(
        "CollisionDetectionMode",
        {{"Discrete", CollisionDetectionMode::Discrete}, {"Continuous", CollisionDetectionMode::Continuous}});
    r.Enum<ConfigurableJointMotion>("ConfigurableJointMotion", {{"Locked", ConfigurableJointMotion::Locked},
                                                                {"Limited", ConfigurableJointMotion::Limited},
                                                                {"Free", ConfigurableJointMotion::Free}});
    // No Base here: these are values held inside components and not Behaviours themselves.
    r.Register<WheelFrictionCurve>("WheelFrictionCurve");
    r.Register<JointSpring>("JointSpring");
    r.Register<JointDrive>("JointDrive");
    r.Register<TerrainData>("TerrainData");

    // Plain members such as mass and drag need no setter, since BodyInternal remembers what Bullet
    // was last given and so notices a changed field. Centre of mass and inertia go through
    // accessors because BodyInternal holds them, next to flags for explicit values.
    r.Register<Rigidbody>("Rigidbody")
        .Base<Behaviour>()
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("sleepThreshold", &Rigidbody::sleepThreshold)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
        .Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
        .Property("inertiaTensor", &Rigidbody::inertiaTensor, &Rigidbody::SetInertiaTensor)
        .ReadOnly("worldCenterOfMass", &Rigidbody::worldCenterOfMass)
        .ReadOnly("isSleeping", &Rigidbody::IsSleeping)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("ResetCenterOfMass", &Rigidbody::ResetCenterOfMass);

    // sharedMaterial may be null: contacts then use friction 0.6 and bounce 0. It is looked up as
    // contact points are added, so a swapped material acts from the next added point.
    r.Register<Collider>("Collider")
        .Base<Behaviour>()
        .Field("isTrigger", &Collider::isTrigger)
        .Field("sharedMaterial", &Collider::sharedMaterial)
        .Field("center", &Collider::center);
    // Sizes are part of the ShapeKey, so editing one has the Bullet shape built again.
    r.Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    r.Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
    r.Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    r.Register<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Field("convex", &MeshCollider::convex);
    r.Register<TerrainCollider>("TerrainCollider")
        .Base<Collider>()
        .Field("terrainData", &TerrainCollider::terrainData);
    // The torques and the steering angle are inputs, while rpm, isGrounded and sprungMass are
    // results that cannot be set from here.
    r.Register<WheelCollider>("WheelCollider")
        .Base<Collider>()
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle)
        .ReadOnly("rpm", &WheelCollider::rpm)
        .ReadOnly("isGrounded", &WheelCollider::isGrounded)
        .ReadOnly("sprungMass", &WheelCollider::sprungMass);

    r.Register<ConfigurableJoint>("ConfigurableJoint")
        .Base<Behaviour>()
        .Field("connectedBody", &ConfigurableJoint::connectedBody)
        .Field("anchor", &ConfigurableJoint::anchor)
        .Field("connectedAnchor", &ConfigurableJoint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("angularLimit", &ConfigurableJoint::angularLimit)
        .Field("linearDrive", &ConfigurableJoint::linearDrive)
        .Field("angularDrive", &ConfigurableJoint::angularDrive)
        .Method("Reconfigure", &ConfigurableJoint::Reconfigure);

    // An active floor's height is used as it stands. Without one the default is 20 below the
    // lowest solid static collider, so a lowest point of -5 gives -25.
    r.Register<WorldFloor>("WorldFloor").Base<Behaviour>().Field("height", &WorldFloor::height);
}

} // namespace engine
