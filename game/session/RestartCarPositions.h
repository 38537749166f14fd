// On a restart zone's trigger: where a rider who falls into it is put back, and the choice of the
// nearest of them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class RestartCarPositions : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> restartPositions;

    // The position nearest to `from` in a straight line; on a tie the one listed first. Null (and
    // logged with the zone's path) when the zone has none left.
    engine::Transform* Nearest(engine::vec3 from) const;

    static void Describe(engine::TypeInfo<RestartCarPositions>& t);
};

} // namespace game
