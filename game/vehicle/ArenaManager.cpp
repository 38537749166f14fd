// ArenaManager: time running, the vehicle assembled at carPosition, the ground materials handed over.
// It stands in for the session's set-up, so it also marks the scene as a ride and points the flares
// at the chase camera.
#include "game/vehicle/ArenaManager.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;

void ArenaManager::Awake() {
    Time::timeScale = 1;
    TheManager::menu = false;
    TheManager::currentScene = "Gameplay";
    // A first ride before any garage visit has no current vehicle: ride the fallback, quietly.
    std::string current = keys::CurrentCarID.Get();
    bool known = !current.empty() && Resources::Exists("CarPrefabs/" + current + "_Car", typeid(Prefab)) &&
                 CarCatalogue::Load(current);
    if (!known && !fallbackCarID.empty()) {
        Log::Info("arena: no vehicle stored as current, riding {}", fallbackCarID);
        keys::CurrentCarID.Set(fallbackCarID);
    }
    TheManager::CreateCarForGamePlay(carPosition.get());
    if (VehicleController* c = TheManager::vehicleController.get()) {
        c->dirtRoadMaterial = dirtRoadMaterial;
        c->terrainMaterial = terrainMaterial;
    }
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) {
        TheManager::cameraPosition = rig->pivot() ? rig->pivot() : rig->transform();
        TheManager::mainGamePlayCam = rig->camera();
    }
}

} // namespace game
