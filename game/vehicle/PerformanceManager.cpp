// PerformanceManager: the body parts of the stored current vehicle, for a menu scene.
#include "game/vehicle/PerformanceManager.h"

#include "game/state/TheManager.h"

namespace game {

void PerformanceManager::Awake() {
    TheManager::CreateCarForMenu(carPosition.get(), true);
}

} // namespace game
