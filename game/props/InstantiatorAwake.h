// Places a copy of a template as a child of its object when the object is created: scene props and
// effects that are kept in one template and dropped into many places.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Prefab;
template <class T> class TypeInfo;
} // namespace engine

namespace game {

class InstantiatorAwake : public engine::Behaviour {
public:
    std::shared_ptr<engine::Prefab> templateObject;

    void Awake() override;

    static void Describe(engine::TypeInfo<InstantiatorAwake>& t);
};

} // namespace game
