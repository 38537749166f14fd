// The press-and-hold buttons of the riding screen: gas, brake, the light-only brake, handbrake and
// nitrous. Each writes the vehicle controller's input for its pedal and animates its pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

// Gas ramps in over 0.125 s while held and out over 0.1 s, and is written every frame.
class GasButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    static inline bool pressed = false;
    engine::Ref<engine::Transform> gasSpritePivot;
    float input = 0;       // 0..1
    float direction = -10; // units per second: 8 held, -10 released
    float analogLimit = 1; // how far an analog trigger holding the button is pressed (1 for a key or touch)

    void Awake() override { pressed = false; }
    void Update() override;
    void OnPress(bool isPressed) override;
    // The gas value to the vehicle controller; while held the brake and reversing flares are off.
    void Pressed();

    static void Describe(engine::TypeInfo<GasButton>& t);
};

class BrakeButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::Transform> brakeSpritePivot;
    bool held = false;

    void OnPress(bool isPressed) override;
    void Update() override; // a brake held into reverse swaps the brake flares for the reversing ones

    static void Describe(engine::TypeInfo<BrakeButton>& t);

private:
    int lastDirection_ = 1;
};

// Lights the brake lamps without braking.
class BrakeButtonForLight : public engine::Behaviour, public engine::UIEventHandler {
public:
    void OnPress(bool isPressed) override;
    static void Describe(engine::TypeInfo<BrakeButtonForLight>& t);
};

class HandBrakeButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::Transform> handBrakeSpritePivot;

    void OnPress(bool isPressed) override;
    static void Describe(engine::TypeInfo<HandBrakeButton>& t);
};

// Boost input above 1.5 engages the controller's nitrous; 1 ends it.
class NOSButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    static inline float extraNos = 0;
    static inline bool pressed = false;

    void OnPress(bool isPressed) override;
    static void Describe(engine::TypeInfo<NOSButton>& t);
};

} // namespace game
