// The rig moves in LateUpdate, after the motorcycle has moved for the frame, so the view never lags a
// step behind. Third person damps the swing in yaw and the distance, not the height, so jumps read well.
#include "kits/vehicle/VehicleCamera.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "kits/vehicle/MotorcycleController.h"

#include <cmath>

namespace kits {

using namespace engine;

void VehicleCamera::Awake() {
    shakeRng_ = CosmeticRandom::ForName(gameObject()->name); // the same rig always shakes the same way
    if (!pivot()) {
        GameObject* p = Scene::Current().Create("Pivot", transform());
        (void)p;
    }
}

Transform* VehicleCamera::pivot() const {
    return transform()->Find("Pivot");
}
Camera* VehicleCamera::camera() const {
    return gameObject()->GetComponentInChildren<Camera>(true);
}

void VehicleCamera::SetTarget(GameObject* target) {
    playerCar = target ? target->transform() : nullptr;
    if (playerCar) {
        yaw_ = playerCar->eulerAngles().y;
        transform()->SetPosition(playerCar->position() - playerCar->forward() * TPSDistance +
                                 vec3(0, TPSHeight, 0));
    }
}

void VehicleCamera::ChangeCamera() {
    cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % 4);
    if (cameraMode == CameraMode::FirstPerson && !firstPersonMount) cameraMode = CameraMode::Wheel;
    if (cameraMode == CameraMode::Wheel && !wheelMount) cameraMode = CameraMode::Orbit;
}

void VehicleCamera::OrbitDrag(float dx, float dy) {
    orbitX += dx * orbitSpeed;
    orbitY = Clamp(orbitY - dy * orbitSpeed, -5.0f, 70.0f);
}

MotorcycleController* VehicleCamera::controller() const {
    return playerCar ? playerCar->gameObject()->GetComponentInParent<MotorcycleController>() : nullptr;
}

float VehicleCamera::TargetSpeed() const {
    MotorcycleController* c = controller();
    return c ? c->speed : 0;
}

void VehicleCamera::LateUpdate() {
    if (!playerCar) return;
    float dt = Time::deltaTime;
    switch (cameraMode) {
    case CameraMode::ThirdPerson:
        ThirdPerson(dt);
        break;
    case CameraMode::FirstPerson:
        Mounted(firstPersonMount.get(), FPSFOV, true);
        break;
    case CameraMode::Wheel:
        Mounted(wheelMount.get(), FPSFOV, false);
        break;
    case CameraMode::Orbit:
        Orbit();
        break;
    }
}

void VehicleCamera::ThirdPerson(float dt) {
    Transform* target = playerCar.get();
    float speed = TargetSpeed();
    // Swing in behind the direction of travel once moving, behind the heading when slow or in the air.
    float heading = target->eulerAngles().y;
    MotorcycleController* c = controller();
    if (c && c->rigid() && grounded) {
        vec3 v = c->rigid()->velocity();
        v.y = 0;
        if (glm::length(v) > 3 && c->direction == 1) heading = std::atan2(v.x, v.z) * math::Rad2Deg;
    }
    yaw_ = LerpAngle(yaw_, heading, Clamp01(TPSRotationDamping * dt));
    quat yawRot = Euler(0, yaw_, 0);
    vec3 wanted = target->position() - yawRot * math::Forward * TPSDistance + vec3(0, TPSHeight, 0);
    vec3 pos = transform()->position();
    // Smooth horizontally; keep the height close so bumps and jumps do not leave the rider off screen.
    vec3 flat = SmoothDamp(vec3(pos.x, 0, pos.z), vec3(wanted.x, 0, wanted.z), velocity_, 0.08f, dt);
    float y = Lerp(pos.y, wanted.y, Clamp01(10 * dt));
    transform()->SetPosition({flat.x, y, flat.z});
    vec3 look = target->position() + vec3(0, TPSHeight * 0.35f, 0) - transform()->position();
    float lean = c ? EulerAngles(c->transform()->rotation()).z : 0;
    if (lean > 180) lean -= 360;
    float tilt = Clamp(lean * 0.15f, -TPSTiltMaximum, TPSTiltMaximum);
    transform()->SetRotation(LookRotation(look) * Euler(0, 0, tilt));

    if (Transform* p = pivot()) {
        p->localPosition = vec3(0);
        p->localRotation = quat(1, 0, 0, 0);
        if (useShake && speed > 120) {
            shake_ = Clamp01((speed - 120) / 150) * 0.03f;
            p->localPosition =
                vec3(shakeRng_.Range(-1.0f, 1.0f) * shake_, shakeRng_.Range(-1.0f, 1.0f) * shake_, 0);
        }
    }
    if (Camera* cam = camera()) cam->fieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, speed / TPSFOVAtSpeed);
}

void VehicleCamera::Mounted(Transform* mount, float fov, bool riderLeans) {
    if (!mount) return;
    transform()->SetPosition(mount->position());
    transform()->SetRotation(mount->rotation());
    // In the rider's own view the pivot's rotation belongs to the vehicle, which leans it against the
    // body each frame before the rig moves; every other view starts from a straight pivot.
    if (Transform* p = pivot()) {
        p->localPosition = vec3(0);
        if (!riderLeans) p->localRotation = quat(1, 0, 0, 0);
    }
    if (Camera* cam = camera()) cam->fieldOfView = fov;
}

void VehicleCamera::Orbit() {
    if (orbitExtension) {
        vec3 position;
        quat rotation;
        if (!orbitExtension(position, rotation)) return;
        transform()->SetPosition(position);
        transform()->SetRotation(rotation);
    } else {
        Transform* target = playerCar.get();
        quat rot = Euler(orbitY, target->eulerAngles().y + orbitX, 0);
        vec3 centre = target->position() + vec3(0, orbitHeight, 0);
        transform()->SetPosition(centre - rot * math::Forward * orbitDistance);
        transform()->SetRotation(LookRotation(centre - transform()->position()));
    }
    if (Transform* p = pivot()) {
        p->localPosition = vec3(0);
        p->localRotation = quat(1, 0, 0, 0);
    }
    if (Camera* cam = camera()) cam->fieldOfView = TPSMinimumFOV;
}

} // namespace kits
