// A scene's floor: a body below this height has fallen out of the world, and the game brings it back.
// Without one the floor lies a margin below the lowest solid static collider (Physics::floorHeight).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class WorldFloor final : public Behaviour {
public:
    float height = -50; // world metres

    // The enabled floor of the scene, if it has one (the last enabled wins).
    static WorldFloor* active();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
