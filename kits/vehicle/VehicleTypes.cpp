// The vehicle kit's reflected fields: what templates set and what the console reads.
#include "kits/vehicle/VehicleTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/MotorcycleController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace kits {

using engine::TypeInfo;

// Ties text names to member pointers, so that templates can set and the console can read the kit's
// tuning values and live state by name. RegisterVehicleTypes hands the camera's mode enum and
// three types to a registry, and each type's static Describe lists its members on the TypeInfo it
// is given. The functions keep no state of their own. A name is a plain string beside the pointer,
// so renaming a C++ member leaves its text name as it was until the string is changed too.
void EngineTorqueCurve::Describe(TypeInfo<EngineTorqueCurve>& t) {
    t.Field("atIdle", &EngineTorqueCurve::atIdle)
        .Field("peakAt", &EngineTorqueCurve::peakAt)
        .Field("atMaximum", &EngineTorqueCurve::atMaximum);
}

// Covers the public data members but not private state such as `roll_` or `tcs_`. The public
// accessors `rearSlip` and `rigid` have no entry either and are reached from C++ alone. A member
// added to the class has no name here until it gets its own entry.
void MotorcycleController::Describe(TypeInfo<MotorcycleController>& t) {
    using C = MotorcycleController;
    // `totalGears` and `turboTorqueGain` are const functions with no stored value to write, so
    // they go in as read-only; the default six ratios give a totalGears of 6 and a top currentGear
    // of 5. Writing currentGear through its field sets the number at once, without the delay a
    // GearChange waits out. ReapplyWheelSettings is virtual, so a call through its member pointer
    // runs a derived class's override.
    t.Field("chassis", &C::chassis)
        .Field("frontWheelCollider", &C::frontWheelCollider)
        .Field("rearWheelCollider", &C::rearWheelCollider)
        .Field("frontWheelModel", &C::frontWheelModel)
        .Field("rearWheelModel", &C::rearWheelModel)
        .Field("COM", &C::COM)
        .Field("engineSound", &C::engineSound)
        .Field("skidMaterial", &C::skidMaterial)
        .Field("gasInput", &C::gasInput)
        .Field("brakeInput", &C::brakeInput)
        .Field("handbrakeInput", &C::handbrakeInput)
        .Field("steerInput", &C::steerInput)
        .Field("boostInput", &C::boostInput)
        .Field("canControl", &C::canControl)
        .Field("ABS", &C::ABS)
        .Field("ESP", &C::ESP)
        .Field("TCS", &C::TCS)
        .Field("automaticGear", &C::automaticGear)
        .Field("engineRunning", &C::engineRunning)
        .Field("repairNow", &C::repairNow)
        .Field("engineTorque", &C::engineTorque)
        .Field("torqueCurve", &C::torqueCurve)
        .Field("minEngineRPM", &C::minEngineRPM)
        .Field("maxEngineRPM", &C::maxEngineRPM)
        .Field("maxspeed", &C::maxspeed)
        .Field("gearRatios", &C::gearRatios)
        .Field("finalDrive", &C::finalDrive)
        .Field("reverseTorque", &C::reverseTorque)
        .Field("maxReverseSpeed", &C::maxReverseSpeed)
        .Field("gearShiftingDelay", &C::gearShiftingDelay)
        .Field("gearShiftUpRPM", &C::gearShiftUpRPM)
        .Field("gearShiftDownRPM", &C::gearShiftDownRPM)
        .Field("brakeTorque", &C::brakeTorque)
        .Field("frontBrakeShare", &C::frontBrakeShare)
        .Field("steerAngle", &C::steerAngle)
        .Field("highspeedsteerAngle", &C::highspeedsteerAngle)
        .Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed)
        .Field("steerLateralLimit", &C::steerLateralLimit)
        .Field("steerHelperStrength", &C::steerHelperStrength)
        .Field("tractionHelperStrength", &C::tractionHelperStrength)
        .Field("steeringHelper", &C::steeringHelper)
        .Field("tractionHelper", &C::tractionHelper)
        .Field("useNOS", &C::useNOS)
        .Field("NoS", &C::NoS)
        .Field("maxNoS", &C::maxNoS)
        .Field("NoSConsumption", &C::NoSConsumption)
        .Field("nitrousAcceleration", &C::nitrousAcceleration)
        .Field("useTurbo", &C::useTurbo)
        .Field("turboMultiplier", &C::turboMultiplier)
        .Field("turboBoost", &C::turboBoost)
        .Field("antiRollFront", &C::antiRollFront)
        .Field("antiRollRear", &C::antiRollRear)
        .Field("minEngineSoundPitch", &C::minEngineSoundPitch)
        .Field("maxEngineSoundPitch", &C::maxEngineSoundPitch)
        .Field("damage", &C::damage)
        .Field("damageSensitivity", &C::damageSensitivity)
        .Field("speed", &C::speed)
        .Field("engineRPM", &C::engineRPM)
        .Field("currentGear", &C::currentGear)
        .Field("direction", &C::direction)
        .Field("isDrifting", &C::isDrifting)
        .Field("changingGear", &C::changingGear)
        .Field("isBoosting", &C::isBoosting)
        .ReadOnly("totalGears", &C::totalGears)
        .ReadOnly("turboTorqueGain", &C::turboTorqueGain)
        .Method("GearChange", &C::GearChange)
        .Method("GearUp", &C::GearUp)
        .Method("GearDown", &C::GearDown)
        .Method("StartEngine", &C::StartEngine)
        .Method("KillEngine", &C::KillEngine)
        .Method("ReapplyWheelSettings", &C::ReapplyWheelSettings);
}

void VehicleCamera::Describe(TypeInfo<VehicleCamera>& t) {
    using V = VehicleCamera;
    // Fields are written raw, past the logic in the methods. Setting playerCar skips what
    // SetTarget does besides: taking the target's yaw and placing the rig behind it. Setting
    // orbitY skips OrbitDrag's clamp to -5..70, and setting cameraMode skips ChangeCamera's check
    // for a mount; with a null mount the rig stays where it is. orbitExtension is a C++ callback
    // and has no entry.
    t.Field("playerCar", &V::playerCar)
        .Field("cameraMode", &V::cameraMode)
        .Field("TPSDistance", &V::TPSDistance)
        .Field("TPSHeight", &V::TPSHeight)
        .Field("TPSMinimumFOV", &V::TPSMinimumFOV)
        .Field("TPSMaximumFOV", &V::TPSMaximumFOV)
        .Field("TPSFOVAtSpeed", &V::TPSFOVAtSpeed)
        .Field("TPSRotationDamping", &V::TPSRotationDamping)
        .Field("TPSTiltMaximum", &V::TPSTiltMaximum)
        .Field("firstPersonMount", &V::firstPersonMount)
        .Field("wheelMount", &V::wheelMount)
        .Field("FPSFOV", &V::FPSFOV)
        .Field("orbitDistance", &V::orbitDistance)
        .Field("orbitHeight", &V::orbitHeight)
        .Field("orbitX", &V::orbitX)
        .Field("orbitY", &V::orbitY)
        .Field("orbitSpeed", &V::orbitSpeed)
        .Field("grounded", &V::grounded)
        .Field("useShake", &V::useShake)
        .Method("ChangeCamera", &V::ChangeCamera)
        .Method("SetTarget", &V::SetTarget);
}

void RegisterVehicleTypes(engine::TypeRegistry& r) {
    // The names are paired with the values by hand, so a new mode needs a line here as well as in
    // the enum. ChangeCamera also counts the modes: its `% 4` takes Orbit, (3 + 1) % 4 = 0, back
    // to ThirdPerson.
    r.Enum<CameraMode>("CameraMode", {{"ThirdPerson", CameraMode::ThirdPerson},
                                      {"FirstPerson", CameraMode::FirstPerson},
                                      {"Wheel", CameraMode::Wheel},
                                      {"Orbit", CameraMode::Orbit}});
    // MotorcycleController holds this curve by value as its torqueCurve field, so the curve's
    // three numbers are described as a type of their own.
    r.Register<EngineTorqueCurve>("EngineTorqueCurve");
    r.Register<MotorcycleController>("MotorcycleController");
    r.Register<VehicleCamera>("VehicleCamera");
}

} // namespace kits
