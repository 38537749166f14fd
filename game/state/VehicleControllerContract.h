// What the game's shared state needs of the player's motorcycle controller. The vehicle kit's
// controller will provide it; until then this small interface lets the game code be written and tested.
#pragma once

#include "engine/core/Component.h"

namespace game {

class VehicleControllerContract : public engine::Behaviour {
public:
    // Nitrous left in the tank; TheManager::maxNosTank is full.
    virtual float NoS() const = 0;
    virtual void SetNoS(float amount) = 0;
};

} // namespace game
