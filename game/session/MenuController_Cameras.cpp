// The riding views, cycled by the camera button: third person behind the rider, the orbit the player
// drags around the motorcycle, the rider's seat and the hood. Each view also decides what of the rider
// and the motorcycle is drawn, and the seat and hood views hang the rig from the motorcycle's anchors.
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/session/MenuController.h"
#include "game/state/TheManager.h"
#include "game/vehicle/BikeAnimation.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/HandIK.h"
#include "kits/vehicle/VehicleCamera.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// The rig hangs from this anchor: hiding it would switch the camera off with it.
bool Carries(const Transform* anchor) {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    return anchor && rig && rig->transform()->IsChildOf(anchor);
}

// An anchor shown or hidden, but never hidden while the rig hangs from it.
void ShowAnchor(const Ref<Transform>& anchor, bool on) {
    if (!anchor || (!on && Carries(anchor.get()))) return;
    anchor->gameObject()->SetActive(on);
}

// The right stick turns the orbit as a drag of up to this many pixels a frame would.
constexpr float kStickPixelsPerFrame = 14;

} // namespace

void MenuController::HangRigFrom(Transform* anchor) {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    if (!rig) return;
    Transform* t = rig->transform();
    if (anchor) {
        t->SetParent(anchor, false);
        t->localPosition = vec3(0);
        t->localRotation = quat(1, 0, 0, 0);
    } else if (t->parent()) {
        t->SetParent(nullptr, true);
    }
}

void MenuController::ShowViewParts(bool hoodAnchor, bool insideAnchor, bool outside, bool rider,
                                   bool secondArm) {
    if (!riderObject)
        if (GameObject* bike = TheManager::carObject.get())
            if (auto* body = bike->GetComponentInChildren<BikeAnimation>(true))
                riderObject = body->gameObject();
    if (!riderSecondArmObject)
        if (GameObject* bike = TheManager::carObject.get())
            if (auto* arm = bike->GetComponentInChildren<HandIK>(true))
                riderSecondArmObject = arm->gameObject();
    if (CarKeeper* keeper = TheManager::carKeeper.get()) {
        // Shown first, hidden after: the anchor the rig now hangs from is never the one switched off.
        if (hoodAnchor) ShowAnchor(keeper->hoodCameraTransform, true);
        if (insideAnchor) ShowAnchor(keeper->insideCameraTransform, true);
        if (!hoodAnchor) ShowAnchor(keeper->hoodCameraTransform, false);
        if (!insideAnchor) ShowAnchor(keeper->insideCameraTransform, false);
        Show(keeper->wheelTransforms.get(), outside);
    }
    // The headlight flares show in both outside views while the lights are on, never from the seat.
    Show(TheManager::headLensFlares.get(), outside && headLightsOn);
    Show(riderObject.get(), rider);
    Show(riderSecondArmObject.get(), secondArm);
}

void MenuController::UseTPSCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    HangRigFrom(nullptr);
    if (rig) {
        rig->SetMode(kits::CameraMode::ThirdPerson);
        rig->useShake = true; // the speed shake belongs to the chase view
    }
    currentCameraMode = "TPS";
    currentCameraModeNumber = 0;
    ShowViewParts(false, false, true, true, false);
}

void MenuController::UseOrbitCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    HangRigFrom(nullptr);
    if (rig) {
        rig->SetMode(kits::CameraMode::Orbit);
        rig->orbitExtension = [](vec3& position, quat& rotation) {
            MenuController* m = Instance.get();
            return m && m->OrbitUpdate(position, rotation);
        };
    }
    currentCameraMode = "ORBIT";
    ShowViewParts(false, false, true, true, false);
    if (GameObject* logo = orbitLogo.get()) {
        logo->SetActive(true);
        AlphaTweenerForOrbit(logo);
    }
    rotationXAxis = 15;
    velocityX = velocityY = 0;
    orbitDrag = vec2(0);
}

void MenuController::UseInsideCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    CarKeeper* keeper = TheManager::carKeeper.get();
    Transform* anchor = keeper ? keeper->insideCameraTransform.get() : nullptr;
    if (anchor) anchor->gameObject()->SetActive(true);
    HangRigFrom(anchor);
    if (rig) {
        rig->firstPersonMount = anchor;
        rig->cameraMode = kits::CameraMode::FirstPerson;
    }
    currentCameraMode = "Inside";
    ShowViewParts(false, true, false, false, true);
}

void MenuController::UseHoodCamera() {
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    CarKeeper* keeper = TheManager::carKeeper.get();
    Transform* anchor = keeper ? keeper->hoodCameraTransform.get() : nullptr;
    if (anchor) anchor->gameObject()->SetActive(true);
    HangRigFrom(anchor);
    if (rig) {
        rig->wheelMount = anchor;
        rig->cameraMode = kits::CameraMode::Wheel;
    }
    currentCameraMode = "Hood";
    ShowViewParts(true, false, false, false, false);
}

void MenuController::ChangeCamera() {
    Show(orbitLogo.get(), false);
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) rig->useShake = false;
    currentCameraModeNumber = currentCameraModeNumber >= 3 ? 0 : currentCameraModeNumber + 1;
    switch (currentCameraModeNumber) {
    case 0:
        UseTPSCamera();
        break;
    case 1:
        if (GameObject* bike = TheManager::carObject.get())
            rotationYAxis = bike->transform()->eulerAngles().y;
        UseOrbitCamera();
        break;
    case 2:
        UseInsideCamera();
        break;
    default:
        UseHoodCamera();
        break;
    }
}

void MenuController::AlphaTweenerForOrbit(GameObject* obj) {
    if (obj) TheManager::AlphaTweener(obj);
}

bool MenuController::OrbitUpdate(vec3& position, quat& rotation) {
    GameObject* bike = TheManager::carObject.get();
    target = bike ? bike->transform() : nullptr;
    if (!target) return false;
    vec2 drag = orbitDrag; // what the orbit area was dragged since the last update (only while pressed)
    orbitDrag = vec2(0);
    // A gamepad's right stick turns the view as a steady drag would.
    const float dz = Input::map().deadZone;
    auto stick = [dz](GamepadAxis a) {
        const float v = Input::GetGamepadAxis(a);
        return std::abs(v) > dz ? std::copysign((std::abs(v) - dz) / (1 - dz), v) : 0.0f;
    };
    drag += vec2(stick(GamepadAxis::RightX), stick(GamepadAxis::RightY)) * kStickPixelsPerFrame;
    velocityX += xSpeed * drag.x * distance * 0.0002f;
    velocityY += ySpeed * drag.y * 0.0002f;

    rotationYAxis += velocityX;
    rotationXAxis -= velocityY;
    if (rotationXAxis < -360) rotationXAxis += 360;
    if (rotationXAxis > 360) rotationXAxis -= 360;
    rotationXAxis = Clamp(rotationXAxis, yMinLimit, yMaxLimit);

    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    const float radius = 2 * (rig ? rig->TPSDistance : 5.0f);
    rotation = Euler(rotationXAxis, rotationYAxis, 0);
    position = rotation * vec3(0, 0, -radius) + target->position();

    const float k = Clamp(Time::deltaTime * smoothTime, 0.0f, 1.0f);
    velocityX = Lerp(velocityX, 0.0f, k);
    velocityY = Lerp(velocityY, 0.0f, k);
    return true;
}

} // namespace game
