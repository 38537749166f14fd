// Where a vehicle's body parts and wheels sit: PartKeeperSimple on the body-parts template (and the
// vehicle), PartKeeper for the garage's wheel screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class PartKeeperSimple : public engine::Component {
public:
    engine::Ref<engine::GameObject> partsParentPosition;         // parent of the body parts
    std::vector<engine::Ref<engine::GameObject>> wheelPositions; // wheel mounting points

    static void Describe(engine::TypeInfo<PartKeeperSimple>& t);
};

class PartKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> wheelPositions;

    static void Describe(engine::TypeInfo<PartKeeper>& t);
};

} // namespace game
