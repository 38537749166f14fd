// A showroom arrow: its button's click steps the showroom one motorcycle right or left.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MainGarageManager;

class CarShopArrowsButton : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mg;
    bool right = false;
    bool left = false;

    // Bound to the arrow's button, so a disabled arrow steps nothing.
    void OnClick();

    static void Describe(engine::TypeInfo<CarShopArrowsButton>& t);
};

} // namespace game
