// Moving and rotating props: platforms that slide back and forth, swinging hammers, turnstiles pushed
// through the physics engine, turners stepped with physics and free rotators.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Slides from where it stands to there + moveDistance (local units) and back, for ever.
class PlatformMover : public engine::Behaviour {
public:
    engine::vec3 moveDistance{0, 0, 0};
    float movingTime = 1; // one way takes movingTime x 1.5 seconds

    void Start() override;
    static void Describe(engine::TypeInfo<PlatformMover>& t);
};

// Swings its world z angle to rotateZ and back, 3 seconds each way.
class HammerMover : public engine::Behaviour {
public:
    float rotateZ = 0; // degrees

    void Start() override;
    static void Describe(engine::TypeInfo<HammerMover>& t);
};

// Turns a rigid body through the physics engine each step, so whatever it touches is pushed.
class RigidbodyRotator : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb; // unset: the body on this object
    engine::vec3 velocity{0, 0, 0};    // degrees per second about x, y and z

    void Awake() override;
    void FixedUpdate() override;
    engine::quat lastIncrement() const { return dr_; }
    static void Describe(engine::TypeInfo<RigidbodyRotator>& t);

private:
    engine::quat dr_{1, 0, 0, 0};
};

// Turns about its own x axis by `speed` degrees every physics step.
class BasicTurner : public engine::Behaviour {
public:
    float speed = 0;

    void FixedUpdate() override;
    static void Describe(engine::TypeInfo<BasicTurner>& t);
};

// Turns by the rot_speed values (degrees per second) after every frame's updates: about its own axes
// and in real time when `local`, else about the world axes, in real time only when useUnscaledTime.
class ObjectRotator : public engine::Behaviour {
public:
    float rot_speed_x = 0, rot_speed_y = 0, rot_speed_z = 0;
    bool local = false;
    bool useUnscaledTime = false;

    void LateUpdate() override;
    static void Describe(engine::TypeInfo<ObjectRotator>& t);
};

} // namespace game
