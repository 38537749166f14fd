// The brake light's brightness and the brake and reversing flares, which follow the direction of travel.
#include "engine/content/Asset.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

namespace game {

void TheManager::SetBrakeMaterial(float emission) {
    if (brakeLightMat) brakeLightMat->SetFloat("_Intensity", 2 * emission);
}

void TheManager::SetActiveLensFlares(bool active) {
    int direction = vehicleController ? vehicleController->direction : 1;
    if (direction == 1) {
        if (brakeLensFlares) brakeLensFlares->SetActive(active);
        if (reverseLensFlares) reverseLensFlares->SetActive(false);
    } else if (direction == -1) {
        if (reverseLensFlares) reverseLensFlares->SetActive(active);
        if (brakeLensFlares) brakeLensFlares->SetActive(false);
    }
}

} // namespace game
