// With no vehicle or no chassis there is nothing to hang the smoke on: the spawner does nothing and says
// so once, rather than leaving smoke standing in the air.
#include "game/props/ExhaustParticleSpawner.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/state/TheManager.h"
#include "kits/vehicle/MotorcycleController.h"

namespace game {

using namespace engine;

void ExhaustParticleSpawner::Start() {
    if (spawnOnStart) SpawnParticle();
}

GameObject* ExhaustParticleSpawner::SpawnParticle() {
    const std::string& scene = SceneManager::activeSceneName();
    if (scene == "TuningShop" || scene == "CarShop" || scene == "MainGarage") return nullptr;
    GameObject* car = TheManager::carObject.get();
    auto* controller = car ? car->GetComponent<kits::MotorcycleController>() : nullptr;
    GameObject* chassis = controller ? controller->chassis.get() : nullptr;
    if (!chassis || !exhaustParticle) {
        if (!warned_)
            Log::Warning("{}: no exhaust smoke: {}", gameObject()->name,
                         !exhaustParticle ? "no smoke template" : "the player's vehicle has no chassis");
        warned_ = true;
        return nullptr;
    }
    return Instantiate(*exhaustParticle, transform()->position(), transform()->rotation(),
                       chassis->transform());
}

void ExhaustParticleSpawner::Describe(TypeInfo<ExhaustParticleSpawner>& t) {
    t.Field("exhaustParticle", &ExhaustParticleSpawner::exhaustParticle)
        .Field("spawnOnStart", &ExhaustParticleSpawner::spawnOnStart)
        .Method("SpawnParticle", &ExhaustParticleSpawner::SpawnParticle);
}

} // namespace game
