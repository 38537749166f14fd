// Rides the assembled motorcycle from the keyboard and a gamepad on a test arena, through the input
// module's controls table. It writes an input only when the controls change it, so a value the console
// sets (set TheManager vehicleController.gasInput 1) holds until a control is touched.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class TestDrive : public engine::Behaviour {
public:
    float steerSpeed = 3.5f;  // per second: keys steer in over about a third of a second
    float resetHeight = 0.3f; // above the start point when the reset control puts the motorcycle back

    void Start() override;
    void FixedUpdate() override; // below the world's floor, the reset brings the motorcycle back
    void Update() override;
    bool headLightsOn = false;

    // Back to the start point, upright and at rest.
    void ResetCar();
    // The head lamp's light and its flares.
    void SetHeadLights(bool on);

    static void Describe(engine::TypeInfo<TestDrive>& t);

private:
    float steer_ = 0;
    float lastGas_ = 0, lastBrake_ = 0, lastSteer_ = 0, lastHandbrake_ = 0, lastBoost_ = 1;
    int lastDirection_ = 1;
};

} // namespace game
