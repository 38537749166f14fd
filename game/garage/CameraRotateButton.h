// The press area of the garage's orbit: pressing and releasing it holds and lets go of the orbit.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class CameraRotateAroundObject;

class CameraRotateButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<CameraRotateAroundObject> pivot;

    void OnPress(bool pressing) override;

    static void Describe(engine::TypeInfo<CameraRotateButton>& t);
};

} // namespace game
