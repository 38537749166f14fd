// A control that opens a scene through the loading screen; with `escapeKey` the Esc key (a gamepad's
// B) presses it too, which is how the test rides go back to the garage.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class SceneOpenerButton : public engine::Behaviour {
public:
    std::string sceneName = "MainGarage";
    bool escapeKey = false;

    void OnClick();
    void Update() override;

    static void Describe(engine::TypeInfo<SceneOpenerButton>& t);
};

} // namespace game
