// Sits on the map carousel: each frame it shrinks the cards by their distance from the carousel's
// centre, makes the largest one the centred map, and enables the drive button and the arrows for it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MainGarageManager;

class MapParentSizeSetter : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mg; // default: the garage's controller

    // A card's scale at a distance x (world units) from the centre: full within a quarter unit, down
    // to 1 / 1.8 from 1.25 units out.
    static float CardScale(float x);

    void Update() override;

    static void Describe(engine::TypeInfo<MapParentSizeSetter>& t);
};

} // namespace game
