// Collectibles that were found leave the map; the rest wait for the rider.
#include "game/session/CollectibleRecords.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/MenuController.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

void ItemProperties::Awake() {
    if (keys::ItemCollected(itemType, itemID).Get() == 1) Scene::Current().Destroy(gameObject());
}

void DiamondProperties::Start() {
    if (diamondID == "0") diamondID = std::to_string(Random::Range(kRandomFirst, kRandomEnd));
    if (keys::DiamondCollected(diamondID).Get() == 1) Scene::Current().Destroy(gameObject());
}

void ScorePickup::OnTriggerEnter(Collider& other) {
    MenuController* mc = MenuController::Instance.get();
    GameObject* bike = TheManager::carObject.get();
    if (!mc || !bike) return;
    // The motorcycle's body or any of its wheels and parts.
    GameObject* entered = other.gameObject();
    Rigidbody* body = other.attachedRigidbody();
    const bool rider = entered == bike || (body && body->gameObject() == bike);
    if (!rider || !gameObject()->activeSelf()) return;
    if (operation == "RepairCarTrigger")
        mc->RepairCarTrigger(gameObject());
    else
        mc->DoubleScoreTrigger(gameObject());
}

} // namespace game
