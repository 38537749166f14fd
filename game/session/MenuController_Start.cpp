// MenuController's two set-up steps: AwakeCall after the world's set-up (controls, units, the stored
// ride totals) and StartCall on the first frame (the vehicle at rest, gearbox, sensitivities, cameras).
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/os/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UITexture.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/SessionSettings.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/MeshShadowEditor.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

#include <algorithm>

namespace game {

using namespace engine;

void MenuController::Awake() {
    if (!Instance) Instance = this;
}

void MenuController::OnDestroy() {
    EndOfRide();       // whatever ends the ride (a shop, the loading screen) saves it and lets time run
    SettleCashBonus(); // free-ride scoring: a bonus still owed is paid before the scene goes
    if (Instance.get() == this) Instance = nullptr;
}

void MenuController::AwakeCall() {
    if (faderpanel) faderpanel->SetActive(true);
    driftEventMode = stopScore = finished = false;
    TheManager::GetCurrentCarValues(true);
    switch (keys::CurrentControllerType.Get()) {
    case 0:
        ActivateArrowsController();
        break;
    case 2:
        ActivateTiltController();
        break;
    default:
        ActivateSteeringController();
        break;
    }
    pausedCount = 2;
    startedDriveKM = keys::DriveKM.Get();
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) {
        defMinFOV = rig->TPSMinimumFOV;
        defMaxFOV = rig->TPSMaximumFOV;
    }
    if (AudioSource* music = musicSource.get()) music->volume = StoredAudioVolume();
    // The vehicle's shadow switches run once, now that it is built, and go.
    if (GameObject* bike = TheManager::carObject.get())
        if (auto* shadows = bike->GetComponent<MeshShadowEditor>()) {
            shadows->EditRenderers();
            Scene::Current().Destroy(shadows);
        }
    headLightsOn = false;
    eventLevelNoZero = eventLevel < 2 ? 1 : std::min(eventLevel, 10);
    DisableHeadLights();
    const std::string unit = keys::DistanceUnit.Get();
    if (unit == "KM")
        UseKM();
    else if (unit == "Mile")
        UseMile();
    else if (TheManager::mileMultiplier == 1)
        UseKM(); // nothing stored yet: the units the run already shows, with their button lit
    else
        UseMile();
    // Until the first frame the screen shows the camera's picture through this panel.
    gameplayRenderTexture =
        RenderTexture::Create(std::max(1, Screen::width), std::max(1, Screen::height), 24);
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->targetTexture = gameplayRenderTexture;
    if (UITexture* picture = renderedTextureObject.get()) picture->mainTexture = gameplayRenderTexture;
    if (renderTexturePanel) renderTexturePanel->SetActive(true);
    const std::string& car = TheManager::currentCarID;
    startedCarDriveKM = keys::TotalDrive(car).Get();
    startedDriftKM = keys::TotalDrift(car).Get();
    startedJumpKM = keys::TotalJump(car).Get();
    PrepareRecoveryAndLeaving(); // crash voices, and the ride now has figures to save
}

void MenuController::StartCall() {
    const std::string& car = TheManager::currentCarID;
    topSpeed = keys::TopSpeed(car).Get();
    bestJump = keys::BestJump(car).Get();
    if (Light* lamp = TheManager::headLight.get()) defaultRange = lamp->range;
    gameplayRenderTexture =
        RenderTexture::Create(std::max(1, Screen::width), std::max(1, Screen::height), 24);
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->targetTexture = nullptr;
    StartRoutine(HideRenderTextureSoon(), "HideRenderTexture");

    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    if (CarCollision* cc = TheManager::carCollision.get()) (void)cc; // its handlers join with the triggers
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->handbrakeInput = 0;

    if (GameObject* bike = TheManager::carObject.get()) {
        lastCarPosition = currentCarPosition = bike->transform()->position();
        if (auto* rb = bike->GetComponent<Rigidbody>()) {
            rb->SetVelocity(vec3(0));
            rb->SetAngularVelocity(vec3(0));
        }
        StartRoutine(KeepCarSamePlace(), "KeepCarSamePlace");
    }
    InvokeRepeating("UpdateDriveKM", 0, 1);

    if (TheManager::currentGearShiftingType() == 1)
        EnableManualShifting();
    else
        EnableAutomaticShifting();
    ApplyStoredSensitivities();

    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    if (CarKeeper* keeper = TheManager::carKeeper.get(); rig && keeper) {
        // The session's own camera views join later; until then the rig's views use the vehicle's mounts.
        rig->firstPersonMount = keeper->insideCameraTransform;
        rig->wheelMount = keeper->hoodCameraTransform;
    }
    SetGuiSizes();
    if (rig) stockTpsHeight = rig->TPSHeight;
    if (rig) rig->SetMode(kits::CameraMode::ThirdPerson);
    currentCameraMode = "TPS";
    UseTPSCamera(); // the session's views: what of the rider and the motorcycle shows
    RecomputeChaseCamera();
    if (c) (void)c; // the needles' display factor follows TheManager::mileMultiplier
    ResetCarInputs();
    StartRoutine(PlayLoop(), "PlayLoop");
    UpdateTopBar();
}

void MenuController::RecomputeChaseCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    if (!rig) return;
    const float m = StoredViewDistance();
    rig->TPSDistance = TheManager::stockCarViewDistance() * ((m - 0.87f) * 1.5f + 1);
    rig->TPSHeight = stockTpsHeight * ((m - 0.9f) * 0.3f + 1);
}

Routine MenuController::KeepCarSamePlace() {
    co_await NextFrame();
    if (GameObject* bike = TheManager::carObject.get())
        if (auto* rb = bike->GetComponent<Rigidbody>()) {
            rb->SetVelocity(vec3(0));
            rb->SetAngularVelocity(vec3(0));
        }
}

Routine MenuController::PlayLoop() {
    co_await WaitSeconds(0.1);
    if (AudioSource* music = musicSource.get(); music && music->clip) { // a ride may have no music
        music->loop = true;
        music->Play();
    }
}

Routine MenuController::HideRenderTextureSoon() {
    co_await WaitSeconds(0.1);
    if (renderTexturePanel) renderTexturePanel->SetActive(false);
    if (faderpanel) faderpanel->SetActive(false);
}

} // namespace game
