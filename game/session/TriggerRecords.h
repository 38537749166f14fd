// The small records map objects carry for the trigger handling: a challenge's record on its starter,
// speed camera and jump ramp, the speed camera's required speed, a destructible prop's broken version,
// and the collectible item and diamond records (which take themselves away once collected).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/session/ChallengeRecords.h" // the challenge record and the speed camera's
#include "game/state/GameEventType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
template <class T> class TypeInfo;
class Prefab;
} // namespace engine

namespace game {

class DestructibleProp : public engine::Component {
public:
    std::shared_ptr<engine::Prefab> objectToInstantiate; // what is left once the motorcycle hits it
    int32_t bountyPower = 0;

    static void Describe(engine::TypeInfo<DestructibleProp>& t);
};

class ItemProperties : public engine::Behaviour {
public:
    std::string itemType, itemID;

    void Awake() override; // an item already collected is not placed again

    static void Describe(engine::TypeInfo<ItemProperties>& t);
};

class DiamondProperties : public engine::Behaviour {
public:
    std::string diamondID = "0"; // "0": a new random identifier each ride, so it comes back every ride

    void Start() override;

    static void Describe(engine::TypeInfo<DiamondProperties>& t);
};

} // namespace game
