// What the session's cameras, pause pages and recovery show to content and to the console.
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UITexture.h"
#include "game/session/MenuController.h"
#include "game/session/OrbitCamera.h"

namespace game {

using engine::TypeInfo;

// Adds the camera, pause page and recovery part of MenuController's table and enters OrbitCamera
// as a type of its own. MenuController::Describe calls the first function with its own TypeInfo,
// while RegisterSessionTypes calls the register function, so the two halves of this work arrive by
// different paths. The orbit's speeds, limits and running angles are fields of MenuController;
// OrbitCamera shows only its press handler.
void MenuController::DescribeCamerasAndPause(TypeInfo<MenuController>& t) {
    using M = MenuController;
    // A separate member from currentCameraMode, which the main part of the table adds. The console
    // sees both, so take care which one is being read or set.
    t.Field("currentCameraModeNumber", &M::currentCameraModeNumber);
    t.Field("touchedOrbit", &M::touchedOrbit);
    t.Field("target", &M::target);
    t.Field("distance", &M::distance);
    t.Field("xSpeed", &M::xSpeed);
    t.Field("ySpeed", &M::ySpeed);
    t.Field("yMinLimit", &M::yMinLimit);
    t.Field("yMaxLimit", &M::yMaxLimit);
    t.Field("smoothTime", &M::smoothTime);
    t.Field("rotationYAxis", &M::rotationYAxis);
    t.Field("rotationXAxis", &M::rotationXAxis);
    t.Field("velocityX", &M::velocityX);
    t.Field("velocityY", &M::velocityY);
    t.Field("orbitLogo", &M::orbitLogo);
    t.Field("riderObject", &M::riderObject);
    t.Field("riderSecondArmObject", &M::riderSecondArmObject);
    t.Field("pauseGeneralPage", &M::pauseGeneralPage);
    t.Field("pauseSettingsPage", &M::pauseSettingsPage);
    t.Field("pauseGeneralTab", &M::pauseGeneralTab);
    t.Field("pauseSettingsTab", &M::pauseSettingsTab);
    t.Field("effectAudioSource", &M::effectAudioSource);
    t.Field("crashClipsPlayed", &M::crashClipsPlayed);
    t.Field("freezePicture", &M::freezePicture);
    t.Method("UseTPSCamera", &M::UseTPSCamera);
    t.Method("UseOrbitCamera", &M::UseOrbitCamera);
    t.Method("UseInsideCamera", &M::UseInsideCamera);
    t.Method("UseHoodCamera", &M::UseHoodCamera);
    t.Method("AlphaTweenerForOrbit", &M::AlphaTweenerForOrbit);
    t.Method("DisableBlur", &M::DisableBlur);
    t.Method("DisableRenderTexture", &M::DisableRenderTexture);
    t.Method("OpenPauseGeneral", &M::OpenPauseGeneral);
    t.Method("OpenPauseSettings", &M::OpenPauseSettings);
    t.Method("OpenMessageYield", &M::OpenMessageYield);
    t.Method("CareerLoadedContinue", &M::CareerLoadedContinue);
    t.Method("CrashedCar", &M::CrashedCar);
    t.Method("StopCarForVisual", &M::StopCarForVisual);
    t.Method("RepairCar", &M::RepairCar);
    t.Method("RepairButton", &M::RepairButton);
    t.Method("OnApplicationQuit", &M::OnApplicationQuit);
}

void OrbitCamera::Describe(TypeInfo<OrbitCamera>& t) {
    t.Method("OnPress", &OrbitCamera::OnPress);
}

// Enters only OrbitCamera, because the rest of this work belongs to MenuController, which
// RegisterSessionTypes has already registered by the time it calls this.
void RegisterSessionCameraAndPauseTypes(engine::TypeRegistry& registry) {
    registry.Register<OrbitCamera>("OrbitCamera");
}

} // namespace game
