// Putting the rider back: the manual reset of a stuck motorcycle, the restart zone, the body repair,
// the held stop for a picture, and the rider's voice at a hard stop.
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/MenuController.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

// Two ways lead back to a rideable pose: ResetCar acts at once on the spot, while RestartZone
// moves the motorcycle to a given place over a one-second routine behind the fader. Both lift it 3
// units and finish with CarTeleported. The crash voices depend on PrepareRecoveryAndLeaving, which
// loads the clips and hooks the controller's crash report to CrashedCar.
constexpr const char* kCrashVoices = "Sounds/CrashHuman";

} // namespace

void MenuController::ResetCar() {
    GameObject* bike = TheManager::carObject.get();
    CarCollision* cc = TheManager::carCollision.get();
    // Only a motorcycle that touches something or stands on its wheels: never in clean flight.
    if (!bike || (cc && !cc->touched && !cc->grounded)) return;
    resetingCar = true;
    Transform* t = bike->transform();
    const vec3 e = t->eulerAngles();
    // Only the heading survives: angles of (20, 135, 80) become (0, 135, 0).
    t->SetEulerAngles(vec3(0, e.y, 0));
    t->SetPosition(t->position() + vec3(0, 3, 0));
    if (auto* rb = bike->GetComponent<Rigidbody>()) rb->SetAngularVelocity(vec3(0));
    // With the contact flag cleared, a second reset is refused until the motorcycle touches
    // something or is grounded again, so repeated presses cannot climb 3 units at a time.
    if (cc) cc->touched = false;
    CarTeleported();
}

void MenuController::RestartZone(Transform* restartPosition) {
    if (!restartPosition) return;
    // Position and rotation go in by value, so the routine does not need the marker to outlive the
    // wait.
    StartRoutine(RestartZoneRoutine(restartPosition->position(), restartPosition->rotation()), "RestartZone");
}

Routine MenuController::RestartZoneRoutine(vec3 position, quat rotation) {
    GameObject* bike = TheManager::carObject.get();
    VehicleController* c = TheManager::vehicleController.get();
    Rigidbody* rb = bike ? bike->GetComponent<Rigidbody>() : nullptr;
    Show(faderpanel, true);
    if (c) c->KillEngine();
    if (rb) {
        // A sixth of the speed remains, 30 becoming 5, and without gravity the motorcycle glides
        // on instead of falling during the wait.
        rb->SetVelocity(rb->velocity() / 6.0f);
        rb->useGravity = false;
    }
    co_await WaitSeconds(1);
    // The pointers are fetched again because the vehicle may have gone or been replaced while the
    // routine was suspended.
    bike = TheManager::carObject.get();
    rb = bike ? bike->GetComponent<Rigidbody>() : nullptr;
    c = TheManager::vehicleController.get();
    if (rb) rb->useGravity = true;
    UseTPSCamera();
    if (c) c->StartEngine();
    if (bike) {
        bike->transform()->SetPosition(position + vec3(0, 3, 0));
        bike->transform()->SetRotation(rotation);
    }
    if (rb) {
        // Clears the leftover glide, which would otherwise carry on from the restart point.
        rb->SetVelocity(vec3(0));
        rb->SetAngularVelocity(vec3(0));
    }
    CarTeleported();
    Show(faderpanel, false);
}

void MenuController::RepairCar() {
    TheManager::RepairCarBody();
}

void MenuController::RepairButton() {
    TheManager::RepairCarBody();
}

void MenuController::StopCarForVisual() {
    ResetCarInputs();
    // These inputs are written after ResetCarInputs so that the held handbrake is not overwritten
    // by it.
    if (VehicleController* c = TheManager::vehicleController.get()) {
        c->steerInput = 0;
        c->handbrakeInput = 1;
        c->boostInput = 1;
        c->gasInput = 0;
        c->brakeInput = 0;
    }
}

void MenuController::PrepareRecoveryAndLeaving() {
    // AwakeCall gets here last, once the starting totals have been read.
    rideStarted_ = true;
    crashHumanClips = Resources::LoadAll<AudioClip>(kCrashVoices);
    if (crashHumanClips.empty())
        Log::Warning("session: no crash voices in {}/; hard stops stay silent", kCrashVoices);
    // The controller reports each hard stop once (it re-arms when the speed stops falling fast).
    VehicleController::onCrash = [](float intensity) {
        // The handler captures nothing and looks up Instance on each report, so one arriving after
        // OnDestroy has cleared it does nothing.
        if (MenuController* m = Instance.get()) m->CrashedCar(intensity);
    };
}

void MenuController::CrashedCar(float) {
    if (crashHumanClips.empty()) return;
    AudioSource* source = effectAudioSource.get();
    if (!source) return;
    // The pick is used directly as an index, so Range must exclude its upper bound: four clips
    // give 0 to 3.
    const int pick = crashPick_.Range(0, static_cast<int>(crashHumanClips.size()));
    source->PlayOneShot(crashHumanClips[static_cast<size_t>(pick)]);
    ++crashClipsPlayed;
}

} // namespace game
