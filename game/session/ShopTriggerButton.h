// The shop entrance panel's button: a click or Enter (a gamepad's X) while the panel is on screen
// enters the shop through the session controller.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class ShopTriggerButton : public engine::Behaviour {
public:
    void OnClick();
    void Update() override;

    static void Describe(engine::TypeInfo<ShopTriggerButton>& t);
};

} // namespace game
