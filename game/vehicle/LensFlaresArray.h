// The five groups of light flares on a vehicle template, switched as the vehicle brakes and reverses.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class LensFlaresArray : public engine::Component {
public:
    engine::Ref<engine::GameObject> brakelights, headlights, reverselights, indicators, backlights;

    static void Describe(engine::TypeInfo<LensFlaresArray>& t);
};

} // namespace game
