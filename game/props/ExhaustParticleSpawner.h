// Exhaust smoke for the player's motorcycle: creates the smoke template where the spawner stands and
// hangs it on the vehicle's chassis, so the smoke follows the ride. The garage's scenes get none.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class ExhaustParticleSpawner : public engine::Behaviour {
public:
    std::shared_ptr<engine::Prefab> exhaustParticle; // the smoke effect's template
    // Spawn once on the first frame; otherwise an animation or scene event calls SpawnParticle.
    bool spawnOnStart = false;

    void Start() override;
    // The smoke it made last, while it exists (null when it made none).
    engine::GameObject* SpawnParticle();
    static void Describe(engine::TypeInfo<ExhaustParticleSpawner>& t);

private:
    bool warned_ = false;
};

} // namespace game
