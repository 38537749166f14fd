// Pause and resume, the reset of a stuck motorcycle, the restart zone, the message banner and the ways
// out of the ride (the garage, a restart), each saving the ride's figures first.
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/SessionFormat.h"
#include "game/session/SessionServices.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/VehicleController.h"
#include "kits/sky/SkyController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

} // namespace

void MenuController::PauseGame() {
    if (paused) return;
    if (GamePlayManager* w = gpm.get())
        if (w->sky) TheManager::theGameHour = w->sky->hour;
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->SetEnabled(false);
    Show(topBarParent, true);
    paused = true;
    EnableCarSounds(false);
    Show(gamePlayParent, false);
    Show(pauseParent, true);
    if (pauseParent) TheManager::AlphaTweener(pauseParent.get());
    Time::timeScale = 0;
    SaveCurrentValues();
    UpdateTopBar();
    if (driveKMLabel) driveKMLabel->text = TwoDecimalsWithSeparators(driveKM * mileMultiplier);
    if (driftKMLabel) driftKMLabel->text = TwoDecimalsWithSeparators(driftKM * mileMultiplier);
    if (jumpKMLabel) jumpKMLabel->text = TwoDecimalsWithSeparators(jumpKM * mileMultiplier);
    if (AudioSource* music = musicSource.get()) music->mute = true;
}

void MenuController::PlayGame() {
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->SetEnabled(true);
    Show(topBarParent, false);
    Time::timeScale = 1;
    Show(pauseParent, false);
    Show(gamePlayParent, true);
    EnableCarSounds(true);
    UpdateDriveKM();
    ResetCarInputs();
    RecomputeChaseCamera();
    paused = false;
    if (GameObject* bike = TheManager::carObject.get()) bike->SetActive(true);
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        rig->SetMode(kits::CameraMode::ThirdPerson);
    currentCameraMode = "TPS";
    if (AudioSource* music = musicSource.get()) music->mute = false;
}

void MenuController::ChangeCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    if (!rig) return;
    rig->ChangeCamera();
    switch (rig->cameraMode) {
    case kits::CameraMode::ThirdPerson:
        currentCameraMode = "TPS";
        break;
    case kits::CameraMode::FirstPerson:
        currentCameraMode = "Inside";
        break;
    case kits::CameraMode::Wheel:
        currentCameraMode = "Hood";
        break;
    case kits::CameraMode::Orbit:
        currentCameraMode = "Orbit";
        break;
    }
    if (headLightsOn) EnableHeadLights(); // the flares follow the view
}

void MenuController::ResetCar() {
    GameObject* bike = TheManager::carObject.get();
    CarCollision* cc = TheManager::carCollision.get();
    // Only a motorcycle that touches something or stands on its wheels: never in clean flight.
    if (!bike || (cc && !cc->touched && !cc->grounded)) return;
    resetingCar = true;
    Transform* t = bike->transform();
    const vec3 e = t->eulerAngles();
    t->SetEulerAngles(vec3(0, e.y, 0));
    t->SetPosition(t->position() + vec3(0, 3, 0));
    if (auto* rb = bike->GetComponent<Rigidbody>()) rb->SetAngularVelocity(vec3(0));
    if (cc) cc->touched = false;
    CarTeleported();
}

void MenuController::RestartZone(Transform* restartPosition) {
    if (!restartPosition) return;
    StartRoutine(RestartZoneRoutine(restartPosition->position(), restartPosition->rotation()), "RestartZone");
}

Routine MenuController::RestartZoneRoutine(vec3 position, quat rotation) {
    GameObject* bike = TheManager::carObject.get();
    VehicleController* c = TheManager::vehicleController.get();
    Rigidbody* rb = bike ? bike->GetComponent<Rigidbody>() : nullptr;
    Show(faderpanel, true);
    if (c) c->KillEngine();
    if (rb) {
        rb->SetVelocity(rb->velocity() / 6.0f);
        rb->useGravity = false;
    }
    co_await WaitSeconds(1);
    bike = TheManager::carObject.get();
    rb = bike ? bike->GetComponent<Rigidbody>() : nullptr;
    c = TheManager::vehicleController.get();
    if (rb) rb->useGravity = true;
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        rig->SetMode(kits::CameraMode::ThirdPerson);
    currentCameraMode = "TPS";
    if (c) c->StartEngine();
    if (bike) {
        bike->transform()->SetPosition(position + vec3(0, 3, 0));
        bike->transform()->SetRotation(rotation);
    }
    if (rb) {
        rb->SetVelocity(vec3(0));
        rb->SetAngularVelocity(vec3(0));
    }
    CarTeleported();
    Show(faderpanel, false);
}

void MenuController::OpenMessage(std::string text) {
    if (messageLabel) messageLabel->text = text;
    Show(messageParent, true);
}

void MenuController::DisableMessage() {
    Show(messageParent, false);
}

Routine MenuController::LeaveAfter(std::string sceneName) {
    co_await WaitRealSeconds(0.3);
    // The next scene starts with time running, whatever screen the ride was left from.
    Time::timeScale = 1;
    SessionServices::OpenThroughLoader(sceneName);
}

void MenuController::BackToGarageButton() {
    if (leaving_) return;
    leaving_ = true;
    SaveCurrentValues();
    SaveGame();
    Show(faderpanel, true);
    StartRoutine(LeaveAfter("MainGarage"), "Leave");
}

void MenuController::RestartGameButton() {
    if (leaving_) return;
    leaving_ = true;
    SaveCurrentValues();
    SaveGame();
    Show(faderpanel, true);
    StartRoutine(LeaveAfter(SceneManager::activeSceneName()), "Leave");
}

} // namespace game
