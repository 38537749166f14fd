// TestDrive: the controls table to the controller's inputs, the gear controls, the camera switch, the
// reset and the brake lights, each written only on a change of the controls; and the reset of a
// motorcycle that fell off.
#include "game/vehicle/TestDrive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

#include <cmath>

namespace game {

using namespace engine;

void TestDrive::Start() {
    // The test arena has no session cameras: the rig's own views use the vehicle's mounts.
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    CarKeeper* keeper = TheManager::carKeeper.get();
    if (rig && keeper) {
        rig->firstPersonMount = keeper->insideCameraTransform;
        rig->wheelMount = keeper->hoodCameraTransform;
    }
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    SetHeadLights(false); // a day ride; the headlights control switches them
    // The gearbox the player chose (automatic until they chose).
    if (VehicleController* c = TheManager::vehicleController.get())
        c->automaticGear = TheManager::currentGearShiftingType() != 1;
}

void TestDrive::SetHeadLights(bool on) {
    headLightsOn = on;
    if (engine::Light* lamp = TheManager::headLight.get()) lamp->SetEnabled(on);
    if (GameObject* flares = TheManager::headLensFlares.get()) flares->SetActive(on);
}

void TestDrive::FixedUpdate() {
    GameObject* car = TheManager::carObject.get();
    if (car && car->transform()->position().y < Physics::floorHeight()) ResetCar();
}

void TestDrive::Update() {
    VehicleController* c = TheManager::vehicleController.get();
    if (!c) return;
    auto changed = [](float value, float& last, float& input) {
        if (std::abs(value - last) < 1e-4f) return;
        last = value;
        input = value;
    };
    float target = Input::GetActionValue("steerRight") - Input::GetActionValue("steerLeft");
    steer_ = MoveTowards(steer_, target, steerSpeed * Time::deltaTime);
    float brake = Input::GetActionValue("brake");
    float oldBrake = lastBrake_;
    changed(Input::GetActionValue("gas"), lastGas_, c->gasInput);
    changed(brake, lastBrake_, c->brakeInput);
    changed(steer_, lastSteer_, c->steerInput);
    changed(Input::GetActionValue("handbrake"), lastHandbrake_, c->handbrakeInput);
    changed(Input::GetAction("nitrous") ? 2.0f : 1.0f, lastBoost_, c->boostInput);
    if ((brake > 0) != (oldBrake > 0)) {
        TheManager::SetBrakeMaterial(brake > 0 ? 1.0f : TheManager::brakeLightsOnDefaultEmmision);
        TheManager::SetActiveLensFlares(brake > 0);
    } else if (brake > 0 && c->direction != lastDirection_) {
        // Held at a stop the brake key selects reverse: the brake flares give way to the reversing ones.
        TheManager::SetActiveLensFlares(true);
    }
    lastDirection_ = c->direction;
    // A gear control takes the gearbox into manual, where its shifts stay the rider's.
    bool up = Input::GetActionDown("gearUp"), down = Input::GetActionDown("gearDown");
    if (up || down) c->automaticGear = false;
    if (up) c->GearUp();
    if (down) c->GearDown();
    if (Input::GetActionDown("camera"))
        if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) rig->ChangeCamera();
    if (Input::GetActionDown("reset")) ResetCar();
    if (Input::GetActionDown("headlights")) SetHeadLights(!headLightsOn);
}

void TestDrive::ResetCar() {
    GameObject* car = TheManager::carObject.get();
    Transform* start = TheManager::carStartTransform.get();
    if (!car || !start) return;
    car->transform()->SetPosition(start->position() + vec3(0, resetHeight, 0));
    car->transform()->SetRotation(start->rotation());
    if (auto* rb = car->GetComponent<Rigidbody>()) {
        rb->SetVelocity(vec3(0));
        rb->SetAngularVelocity(vec3(0));
    }
}

} // namespace game
