// One traffic vehicle: where it is on the lanes and how fast it goes. Its body is a kinematic rigid body
// with a box collider (no trigger tags); the spawner moves it each physics step.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace kits {

class TrafficCar : public engine::Component {
public:
    std::string kind = "car"; // car, van, bus
    float length = 4.5f;      // metres, bumper to bumper
    float cruiseFactor = 1;   // of the lanes' speed limit
    float acceleration = 2.5f, braking = 7;
    // Where it is: a link of the manager's network and the metres along it; its speed.
    int link = -1;
    float along = 0;
    float speed = 0;
    bool parked = true;

    static void Describe(engine::TypeInfo<TrafficCar>& t);
};

} // namespace kits
