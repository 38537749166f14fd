// On a map's restart-zone trigger: where a vehicle that enters the zone is put back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class RestartCarPositions : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> restartPositions;

    static void Describe(engine::TypeInfo<RestartCarPositions>& t);
};

} // namespace game
