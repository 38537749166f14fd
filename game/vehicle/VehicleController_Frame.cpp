// Each frame on the motorcycle: ground classes of both wheels, the swing arm and fork following the
// wheels, the first-person lean, the front assembly and needles, the braking push, the gear indicator.
#include "game/vehicle/VehicleController.h"

#include "engine/content/Asset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/TheManager.h"

#include <cmath>

namespace game {

using namespace engine;

void VehicleController::FrameHook(float dt) {
    SuspensionPivots();
    FirstPersonView(dt);
    if (TheManager::menu) return; // the garage counts no ground and turns no needles
    if (frontWheelCollider) ClassifyGround(*frontWheelCollider, frontGround);
    if (rearWheelCollider) ClassifyGround(*rearWheelCollider, rearGround);
    FrontAssemblyAndNeedles();
    BrakingPush();
}

void VehicleController::ClassifyGround(WheelCollider& wheel, WheelGroundFlags& flags) {
    WheelHit hit;
    bool contact = wheel.GetGroundHit(hit) && hit.collider;
    const PhysicMaterial* material = contact ? hit.collider->sharedMaterial.get() : nullptr;
    auto joinSand = [&] {
        if (flags.sandSet) return;
        sandValue += 0.25f;
        flags.sandSet = true;
        onSand = true;
    };
    auto leaveSand = [&] {
        if (!flags.sandSet) return;
        sandValue -= 0.25f;
        flags.sandSet = false;
    };
    // Sand by material: the dirt road.
    if (contact && material && material == dirtRoadMaterial.get())
        joinSand();
    else
        leaveSand();
    // Off road by terrain; on the terrain its texture mix decides sand too (layers 0 and 3 are sand).
    if (contact && material && material == terrainMaterial.get()) {
        if (!flags.offroadSet) {
            offroadValue += 0.25f;
            flags.offroadSet = true;
            onOffroad = true;
        }
        if (auto* terrain = dynamic_cast<TerrainCollider*>(hit.collider)) {
            std::vector<float> weights = terrain->GetLayerWeights(hit.point);
            for (size_t i = 0; i < weights.size(); ++i)
                if (weights[i] > 0.5f) {
                    if (i == 0 || i == 3)
                        joinSand();
                    else
                        leaveSand();
                    break;
                }
        }
    } else if (flags.offroadSet) {
        offroadValue -= 0.25f;
        flags.offroadSet = false;
    }
}

void VehicleController::SuspensionPivots() {
    auto lookAtLevel = [](Transform* pivot, Transform* target) {
        if (!pivot || !target) return;
        pivot->LookAt(target->position(), pivot->parent() ? pivot->parent()->up() : math::Up);
        vec3 e = pivot->localEulerAngles();
        pivot->SetLocalEulerAngles({e.x, e.y, 0});
    };
    lookAtLevel(rearPivot.get(), rearWheelModel.get());
    if (frontPivot && frontWheelModel && frontPivot->parent()) {
        // Take the wheel's height and depth in the pivot's parent, keep the pivot's own sideways place.
        vec3 wheel = frontPivot->parent()->InverseTransformPoint(frontWheelModel->position());
        frontPivot->localPosition = {frontPivot->localPosition.x, wheel.y, wheel.z};
    }
    lookAtLevel(frontPivot2.get(), frontWheelModel.get());
}

void VehicleController::FirstPersonView(float dt) {
    if (!firstPersonCamera) return;
    firstPersonLean =
        MoveTowards(firstPersonLean, -wantedRot, std::abs(-wantedRot - firstPersonLean) * Clamp01(4 * dt));
    firstPersonCamera->SetLocalEulerAngles({std::abs(firstPersonLean) / 10, 0, firstPersonLean});
}

void VehicleController::FrontAssemblyAndNeedles() {
    // The visible steering shrinks with speed: half the wheel's angle at 70 km/h.
    if (frontSteerParent && frontWheelCollider) {
        float y = frontWheelCollider->steerAngle / ((speed + 70) / 70);
        frontSteerParent->transform()->Rotate(math::Up, y - lastY, Space::Self);
        lastY = y;
    }
    if (speedArrow) speedArrow->localRotation = AngleAxis(speed * TheManager::mileMultiplier, math::Up);
    if (rpmArrow) rpmArrow->localRotation = AngleAxis(engineRPM / 15, math::Up);
}

void VehicleController::BrakingPush() {
    // It helps the tyres stop the motorcycle, so it acts only with a wheel on the ground and only against
    // the forward motion: pushing with the whole speed, it once grew without end in the air.
    Rigidbody* rb = rigid();
    if (!rb || brakeInput <= 0.5f || direction != 1) return;
    bool onGround = (frontWheelCollider && frontWheelCollider->isGrounded()) ||
                    (rearWheelCollider && rearWheelCollider->isGrounded());
    float forward = glm::dot(rb->velocity(), transform()->forward()) * 3.6f;
    if (onGround && forward > 0) rb->AddRelativeForce({0, 0, -20 * forward});
}

} // namespace game
