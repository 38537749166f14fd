// Objects that remove themselves: after a time set in content (from creation), after a time counted
// frame by frame, or half a second after their first frame.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

// Schedules its object's removal `time` seconds after it is created.
class TimedDestroyer : public engine::Behaviour {
public:
    void Awake() override;
    static void Describe(engine::TypeInfo<TimedDestroyer>& t);

    float time = 0; // seconds; content sets it
};

// The same, carried by the objects of a group that goes together.
class TimedDestroyerMultiple : public engine::Behaviour {
public:
    void Awake() override;
    static void Describe(engine::TypeInfo<TimedDestroyerMultiple>& t);

    float time = 0;
};

// Counts the frame time and removes its object once destroyTime has passed.
class destroyAfter : public engine::Behaviour {
public:
    float destroyTime = 5;

    void Update() override;
    float timer() const { return timer_; }
    static void Describe(engine::TypeInfo<destroyAfter>& t);

private:
    float timer_ = 0;
    bool gone_ = false;
};

// Goes half a second after its first frame (an explosion's sphere).
class bomsphere : public engine::Behaviour {
public:
    void Update() override;
    static void Describe(engine::TypeInfo<bomsphere>& t);

private:
    bool scheduled_ = false;
};

} // namespace game
