// The orbit view's press area: a screen-wide widget behind the driving controls. While it is pressed
// the session's orbit turns with the drag (the turning itself is the session controller's orbit update).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
template <class T> class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace game {

class OrbitCamera : public engine::Behaviour, public engine::UIEventHandler {
public:
    void OnPress(bool isPressed) override;
    void OnDrag(engine::vec2 delta) override;

    static void Describe(engine::TypeInfo<OrbitCamera>& t);
};

// The camera and pause types of the riding scene, for RegisterSessionTypes.
void RegisterSessionCameraAndPauseTypes(engine::TypeRegistry& registry);

} // namespace game
