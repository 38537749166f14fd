// What collectibles of the map carry: an item or map to find once (ItemProperties), a diamond to find
// once (DiamondProperties; "0" draws a new identifier each ride, so that one comes back), and the
// double-score and repair pickups, which hand themselves to the session when the rider reaches them.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Collider;
} // namespace engine

namespace game {

class ItemProperties : public engine::Behaviour {
public:
    std::string itemType, itemID;
    // An item already found leaves the map as soon as it is made.
    void Awake() override;
    static void Describe(engine::TypeInfo<ItemProperties>& t);
};

class DiamondProperties : public engine::Behaviour {
public:
    static constexpr int kRandomFirst = 125587, kRandomEnd = 999999; // [first, end)
    std::string diamondID;
    void Start() override;
    static void Describe(engine::TypeInfo<DiamondProperties>& t);
};

// On a map pickup's trigger volume: the rider's motorcycle entering it calls the session's
// `operation` ("DoubleScoreTrigger" or "RepairCarTrigger") with the pickup object.
class ScorePickup : public engine::Behaviour {
public:
    std::string operation = "DoubleScoreTrigger";
    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::TypeInfo<ScorePickup>& t);
};

} // namespace game
