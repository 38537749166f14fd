// Take-off needs both wheels off the ground and landing both on it; one wheel alone changes nothing.
#include "game/vehicle/CarCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;

// Tracks whether the vehicle is standing or flying as a two-state latch. FixedUpdate passes the
// wheel contacts to AirborneTest, which flips the state, copies it to the camera and calls the
// landing or take-off hook. OnCollisionEnter notes body hits during the flight, and trigger events
// are simply handed on.
void CarCollision::Start() {
    vehicleController = TheManager::vehicleController.get();
    if (!vehicleController) vehicleController = GetComponent<VehicleController>();
}

void CarCollision::FixedUpdate() {
    VehicleController* c = vehicleController.get();
    if (!c || !c->frontWheelCollider || !c->rearWheelCollider) return;
    AirborneTest(c->frontWheelCollider->isGrounded(), c->rearWheelCollider->isGrounded());
}

void CarCollision::AirborneTest(bool front, bool rear) {
    // A missing camera, or one of another type, gives null here and is skipped below.
    auto* camera = dynamic_cast<kits::VehicleCamera*>(TheManager::vehicleCamera.get());
    // The state starts as not grounded, so a vehicle placed in the air reports a landing first and
    // no take-off.
    if (!grounded) {
        if (front && rear) {
            // The flags change before onLanded is called, so the hook sees the landed state with
            // touched already cleared.
            touched = false;
            grounded = true;
            firstTimeGrounded = true;
            if (camera) camera->grounded = true;
            if (onLanded) onLanded();
        }
        return;
    }
    if (front || rear) return;
    jumpedPoint = transform()->position();
    grounded = false;
    if (camera) camera->grounded = false;
    // Removes the spin the vehicle had when it left the ground; later forces can still turn it.
    if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetAngularVelocity(vec3(0));
    if (onTakeOff) onTakeOff(jumpedPoint);
}

void CarCollision::OnCollisionEnter(Collision& collision) {
    if (TheManager::menu || grounded) return;
    // Striking a destructible prop in the air does not count as a touch.
    if (collision.gameObject && collision.gameObject->CompareTag("destructibleProp")) return;
    touched = true;
}

void CarCollision::OnTriggerEnter(Collider& other) {
    if (onTriggerEnter) onTriggerEnter(*this, other);
}

void CarCollision::OnTriggerExit(Collider& other) {
    if (onTriggerExit) onTriggerExit(*this, other);
}

} // namespace game
