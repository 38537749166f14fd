// Reflection of the game's vehicle components, so templates set them and the console reads them
// (get TheManager vehicleController.wantedRot).
#include "game/vehicle/VehicleTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/AssemblyTypes.h"
#include "game/vehicle/BikeAnimation.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/HandIK.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using engine::TypeInfo;

// Builds name-to-member tables for the vehicle components and enters each type in the registry
// under a string name. Each Describe hands over pointers to members, so no object has to exist
// when it runs, and a member left out of its table has no name to be reached by here. The strings
// are separate from the C++ identifiers: renaming a member leaves content working as long as its
// string stays, while changing a string breaks whatever uses the old one.
void VehicleController::Describe(TypeInfo<VehicleController>& t) {
    using V = VehicleController;
    // The per-wheel flags are not listed, so setting sandValue or offroadValue by name leaves them
    // as they were. With both wheels counted on sand, writing 0 to sandValue ends at -0.5 once
    // each wheel leaves and takes off its 0.25. The two field-of-view limits go through Static
    // because they are one value shared by all controllers.
    t.Base<kits::MotorcycleController>()
        .Field("sandValue", &V::sandValue)
        .Field("offroadValue", &V::offroadValue)
        .Field("onSand", &V::onSand)
        .Field("onOffroad", &V::onOffroad)
        .Field("defaultEngineTorque", &V::defaultEngineTorque)
        .Field("driftEngineTorque", &V::driftEngineTorque)
        .Field("stability", &V::stability)
        .Field("stabilitySpeed", &V::stabilitySpeed)
        .Field("turboLevelMultiplier", &V::turboLevelMultiplier)
        .Field("nosSet", &V::nosSet)
        .Field("speedArrow", &V::speedArrow)
        .Field("rpmArrow", &V::rpmArrow)
        .Field("lastY", &V::lastY)
        .Field("wantedRot", &V::wantedRot)
        .Field("rearPivot", &V::rearPivot)
        .Field("frontPivot", &V::frontPivot)
        .Field("frontPivot2", &V::frontPivot2)
        .Field("blowTime", &V::blowTime)
        .Field("dirtRoadMaterial", &V::dirtRoadMaterial)
        .Field("terrainMaterial", &V::terrainMaterial)
        .Field("gearTriangle", &V::gearTriangle)
        .Field("gearTriangleColor", &V::gearTriangleColor)
        .Field("gearTriangleShiftingColor", &V::gearTriangleShiftingColor)
        .Field("nitrousEffect", &V::nitrousEffect)
        .Field("nosSound", &V::nosSound)
        .Field("nosLoopSound", &V::nosLoopSound)
        .Field("turboSound", &V::turboSound)
        .Field("blowOffSound", &V::blowOffSound)
        .Field("blowOffClips", &V::blowOffClips)
        .Field("offroadDust", &V::offroadDust)
        .Field("firstPersonCamera", &V::firstPersonCamera)
        .Field("frontSteerParent", &V::frontSteerParent)
        .Field("lastHorizontalSpeed", &V::lastHorizontalSpeed)
        .Field("crashArmed", &V::crashArmed)
        .Static("defMinFOV", &V::defMinFOV)
        .Static("defMaxFOV", &V::defMaxFOV)
        .Method("ApplyDriftSetup", &V::ApplyDriftSetup);
}

void CarCollision::Describe(TypeInfo<CarCollision>& t) {
    // No Base is named here, nor for the two types below, so these tables hold just what they
    // list.
    t.Field("grounded", &CarCollision::grounded)
        .Field("firstTimeGrounded", &CarCollision::firstTimeGrounded)
        .Field("touched", &CarCollision::touched)
        .Field("vehicleController", &CarCollision::vehicleController)
        .Field("jumpedPoint", &CarCollision::jumpedPoint);
}

void BikeAnimation::Describe(TypeInfo<BikeAnimation>& t) {
    using B = BikeAnimation;
    t.Field("upperBody", &B::upperBody)
        .Field("head", &B::head)
        .Field("hangOff", &B::hangOff)
        .Field("tuck", &B::tuck)
        .Field("sitUp", &B::sitUp)
        .Field("headLevel", &B::headLevel)
        .Field("airRise", &B::airRise)
        .Field("response", &B::response);
}

void HandIK::Describe(TypeInfo<HandIK>& t) {
    t.Field("upperArm", &HandIK::upperArm)
        .Field("foreArm", &HandIK::foreArm)
        .Field("hand", &HandIK::hand)
        .Field("target", &HandIK::target);
}

void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    registry.Register<VehicleController>("VehicleController");
    registry.Register<CarCollision>("CarCollision");
    registry.Register<BikeAnimation>("BikeAnimation");
    registry.Register<HandIK>("HandIK");
    // The assembly's types come in through this same call, which is why TheManager's type must
    // already be registered.
    RegisterAssemblyTypes(registry);
}

} // namespace game
