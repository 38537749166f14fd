// A map pickup hands itself to the session controller's operation once per visit of the motorcycle.
#include "game/session/InteractiveTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/MenuController.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

// A collider counts as the motorcycle when its rigidbody sits on the object in
// TheManager::carObject. InteractivePickup counts such colliders in and out, and the first one in
// calls the named operation on MenuController with the pickup's object.
bool IsTheMotorcycle(Collider& other) {
    Rigidbody* rb = other.attachedRigidbody();
    GameObject* bike = TheManager::carObject.get();
    return bike && rb && rb->gameObject() == bike;
}

} // namespace

void InteractivePickup::OnTriggerEnter(Collider& other) {
    // The count goes up only for the motorcycle, and before the later checks. With two colliders
    // entering, the first sees 0 and goes on, the second sees 1 and stops; both must leave before
    // the pickup can fire again.
    if (!IsTheMotorcycle(other) || inside_++ > 0) return;
    MenuController* mc = MenuController::Instance.get();
    if (!mc || pickupMethodName.empty()) return;
    if (CallMethodByName(*mc, pickupMethodName, Variant(static_cast<Object*>(gameObject()))) ==
        CallResult::NoSuchMethod)
        Log::Warning("ride: pickup {} names no operation \"{}\"", gameObject()->name, pickupMethodName);
}

void InteractivePickup::OnTriggerExit(Collider& other) {
    if (IsTheMotorcycle(other) && inside_ > 0) --inside_;
}

} // namespace game
