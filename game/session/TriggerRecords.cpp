// Collected items and diamonds take themselves away when they are placed.
#include "game/session/TriggerRecords.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/state/SavedKeys.h"

namespace game {

using namespace engine;

void ItemProperties::Awake() {
    if (keys::ItemCollected(itemType, itemID).Get() == 1) Scene::Current().Destroy(gameObject());
}

void DiamondProperties::Start() {
    if (diamondID == "0") diamondID = std::to_string(Random::Range(125587, 999999));
    if (keys::DiamondCollected(diamondID).Get() == 1) Scene::Current().Destroy(gameObject());
}

} // namespace game
