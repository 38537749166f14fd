// Trigger volumes that call the session controller by an operation's name: an interactive trigger names
// operations without parameters for entering and leaving (the area switches of the connection roads,
// the cash-bonus and no-gravity zones); a map pickup names one that is handed the pickup itself (double
// score, repair). The names are checked when the content loads.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Collider;
} // namespace engine

namespace game {

class InteractiveTrigger : public engine::Component {
public:
    std::string voidEnterName; // invoked on the session controller as the motorcycle enters
    std::string voidExitName;  // and as it leaves (empty: nothing)

    static void Describe(engine::TypeInfo<InteractiveTrigger>& t);
};

class InteractivePickup : public engine::Behaviour {
public:
    std::string pickupMethodName; // an operation of the session controller taking this pickup's object

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeInfo<InteractivePickup>& t);

private:
    int inside_ = 0; // the motorcycle's colliders inside: it is one pickup however many touch it
};

} // namespace game
