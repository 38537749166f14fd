// The game's physics step on the motorcycle: lean, garage idle, crash report, surface effects,
// in-air steadying, downforce, the slow-drift torque rule, drift mode's yaw and push, the drift set-up.
#include "game/vehicle/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

void VehicleController::Awake() {
    kits::MotorcycleController::Awake();
    if (defaultEngineTorque <= 0) defaultEngineTorque = engineTorque;
    auto keep = [](WheelCollider* w, WheelStart& s) {
        if (!w) return;
        s = {w->forwardFriction.extremumSlip,   w->forwardFriction.extremumValue,
             w->forwardFriction.asymptoteSlip,  w->forwardFriction.asymptoteValue,
             w->sidewaysFriction.extremumSlip,  w->sidewaysFriction.extremumValue,
             w->sidewaysFriction.asymptoteSlip, w->sidewaysFriction.asymptoteValue,
             w->forceAppPointDistance};
    };
    keep(frontWheelCollider.get(), frontStart_);
    keep(rearWheelCollider.get(), rearStart_);
    antiRollStart_ = {antiRollFront, antiRollRear};
    startsKept_ = true;
}

void VehicleController::Start() {
    // After the assembly has set the performance values (it runs between Awake and Start), so the
    // drift torque follows the upgraded road torque and the drift set-up is not overwritten.
    if (TheManager::driftMode) ApplyDriftSetup();
    if (driftEngineTorque <= 0) driftEngineTorque = defaultEngineTorque * 1.5f;
    TintGearIndicator(gearTriangleColor);
}

bool VehicleController::DrivingBlocked() const {
    return TheManager::menu;
}

void VehicleController::KeepUpright(float dt) {
    // Upright at rest, up to 41 degrees into a full turn at 200 km/h; the roll never comes from physics.
    // The drift set-up's anti-roll makes the lean follow that through a lag.
    wantedRot = RollTowards(-41.0f * steerInput * Clamp(speed / 200.0f, 0.0f, 1.0f), dt);
    SetRoll(wantedRot);
}

void VehicleController::BeforeDrive(float dt) {
    CrashReport();
    SurfaceEffects();
    CarCollision* collision = TheManager::carCollision.get();
    if (!collision) collision = GetComponent<CarCollision>();
    bool grounded = collision ? collision->grounded
                              : (frontWheelCollider->isGrounded() && rearWheelCollider->isGrounded());
    if (!grounded)
        InAirSteadying(dt);
    else if (!TheManager::dontApplyDownforce)
        Downforce();
}

void VehicleController::CrashReport() {
    vec3 v = rigid()->velocity();
    float horizontal = glm::length(vec3(v.x, 0, v.z));
    float change = horizontal - lastHorizontalSpeed;
    lastHorizontalSpeed = horizontal;
    if (crashArmed && change < -5) {
        crashArmed = false;
        if (onCrash) onCrash(std::abs(change));
    }
    if (change > -4) crashArmed = true;
}

void VehicleController::SurfaceEffects() {
    Rigidbody* rb = rigid();
    bool rough = offroadValue > 0 || sandValue > 0;
    float ability = TheManager::currentOffroadAbility > 0 ? TheManager::currentOffroadAbility : 1;
    rb->drag =
        rough ? TheManager::defaultRigidDrag + (offroadValue / 7) / ability : TheManager::defaultRigidDrag;
    if (AudioSource* sound = TheManager::offroadAudioSource.get()) {
        // Sand rumbles as off-road ground does: the louder of the two sets the volume.
        sound->gameObject()->SetActive(rough);
        if (rough) sound->volume = Clamp(speed / 50, 0.0f, 1.0f) * std::max(offroadValue, sandValue);
    }
    if (auto& skid = TheManager::skidMat ? TheManager::skidMat : skidMaterial)
        skid->color = rough ? Color(1, 0.5f, 0, 1) : Color(0, 0, 0, 1);
    bool cross = TheManager::scp && TheManager::scp->crossBike;
    engineTorque = rough && cross ? defaultEngineTorque * 1.3f : defaultEngineTorque;
    if (offroadDust) offroadDust->SetActive(sandValue > 0);
}

void VehicleController::InAirSteadying(float dt) {
    // Turn the up axis towards world up, judged from where the spin will have taken it shortly.
    Rigidbody* rb = rigid();
    vec3 w = rb->angularVelocity();
    float angle = glm::length(w) * math::Rad2Deg * stability / std::max(stabilitySpeed, 1e-3f);
    quat spin = glm::length(w) > 1e-6f ? AngleAxis(angle, w) : quat(1, 0, 0, 0);
    vec3 predictedUp = spin * transform()->up();
    vec3 torque = glm::cross(predictedUp, math::Up) * stabilitySpeed * stabilitySpeed;
    rb->AddTorque(torque, ForceMode::Acceleration);
    (void)dt;
}

void VehicleController::Downforce() {
    rigid()->AddRelativeForce({0, 100 * Physics::gravity().y, 0});
}

float VehicleController::TorqueForStep(float torque) {
    return isDrifting && speed < 35 ? driftEngineTorque : torque;
}

void VehicleController::AfterDrive(float) {
    if (TheManager::driftMode && rearWheelCollider->isGrounded()) {
        Rigidbody* rb = rigid();
        rb->AddTorque({0, steerInput * gasInput * 1.15f, 0}, ForceMode::Acceleration);
        rb->AddRelativeForce({0, 0, std::abs(steerInput) * speed / 30}, ForceMode::Acceleration);
    }
    if (COM) rigid()->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
}

void VehicleController::ApplyDriftSetup() {
    ABS = TCS = ESP = false;
    steeringHelper = false;
    tractionHelper = true;
    tractionHelperStrength = Clamp(tractionHelperStrength, 0.5f, 1.0f);
    engineTorque = std::max(engineTorque, 2000.0f);
    defaultEngineTorque = std::max(defaultEngineTorque, 2000.0f);
    antiRollFront = std::max(antiRollFront, kDriftAntiRoll);
    antiRollRear = std::max(antiRollRear, kDriftAntiRoll);
    gearShiftingDelay = Clamp(gearShiftingDelay, 0.0f, 0.15f);
}

void VehicleController::ReapplyWheelSettings() {
    auto apply = [](WheelCollider* w, const WheelStart& s) {
        if (!w) return;
        if (TheManager::driftMode) {
            w->forwardFriction.extremumSlip = 0.25f;
            w->forwardFriction.extremumValue = 1;
            w->forwardFriction.asymptoteSlip = 0.8f;
            w->forwardFriction.asymptoteValue = 0.5f;
            w->sidewaysFriction.extremumSlip = 0.4f;
            w->sidewaysFriction.extremumValue = 1;
            w->sidewaysFriction.asymptoteSlip = 0.5f;
            w->sidewaysFriction.asymptoteValue = 0.75f;
            w->forceAppPointDistance = Clamp(w->forceAppPointDistance, 0.1f, 1.0f);
        } else {
            w->forwardFriction.extremumSlip = s.forwardExtremumSlip;
            w->forwardFriction.extremumValue = s.forwardExtremumValue;
            w->forwardFriction.asymptoteSlip = s.forwardAsymptoteSlip;
            w->forwardFriction.asymptoteValue = s.forwardAsymptoteValue;
            w->sidewaysFriction.extremumSlip = s.sidewaysExtremumSlip;
            w->sidewaysFriction.extremumValue = s.sidewaysExtremumValue;
            w->sidewaysFriction.asymptoteSlip = s.sidewaysAsymptoteSlip;
            w->sidewaysFriction.asymptoteValue = s.sidewaysAsymptoteValue;
            w->forceAppPointDistance = s.forceAppPointDistance;
        }
    };
    if (!startsKept_) return;
    apply(frontWheelCollider.get(), frontStart_);
    apply(rearWheelCollider.get(), rearStart_);
    // The anti-roll steadies the lean through the slide and goes back with the grip set-up.
    antiRollFront = TheManager::driftMode ? std::max(antiRollStart_[0], kDriftAntiRoll) : antiRollStart_[0];
    antiRollRear = TheManager::driftMode ? std::max(antiRollStart_[1], kDriftAntiRoll) : antiRollStart_[1];
}

} // namespace game
