// The three steering schemes of the riding screen: two arrow buttons, a draggable steering wheel and the
// device's tilt. Each writes the vehicle controller's steering every frame while its scheme is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

// One arrow (or both on one button): held, its side ramps in at a rate that falls with speed (full up
// to 80 km/h, 0.4 of it from 200 km/h), released it falls back at `gravity` per second.
class ArrowsControlButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    static inline float sensitivity = 2;
    static inline float rightInput = 0, leftInput = 0;
    bool right = false, left = false;
    bool rpressing = false, lpressing = false;
    float gravity = 1.8f;

    void OnPress(bool isPressed) override;
    void Update() override;

    // (1.5 a + 1) 2 for the stored arrow sensitivity a.
    static float SensitivityFor(float stored) { return (1.5f * stored + 1) * 2; }
    static void Describe(engine::TypeInfo<ArrowsControlButton>& t);
};

// The wheel turns by the angle the finger travels around its centre; let go, it returns 10 degrees a
// frame. Its centre is taken at each press, so a resized window or interface never skews it.
class SteeringWheel : public engine::Behaviour, public engine::UIEventHandler {
public:
    float maxAngle = 500;
    float wheelFreeSpeed = 10;
    float centerDeadZoneRadius = 5;
    bool Interactable = true;
    float wheelAngle = 0, wheelTempAngle = 0, wheelNewAngle = 0;
    bool isHold = false;
    engine::vec2 wheelCenter{0, 0}, touchPos{0, 0};
    engine::Ref<engine::Transform> wheelRect;
    // A gamepad's stick, -1..1 (0 at rest): while off centre it sets the angle directly, as a hand would.
    float stickInput = 0;

    void Start() override;
    void Update() override;
    void OnPress(bool isPressed) override;
    void OnDrag(engine::vec2 delta) override;
    void OnDragEnd() override { isHold = false; }
    // Steering in steps of 0.01: wheelAngle / maxAngle.
    float GetInput() const;

    // 300 / (1.5 s + 1) for the stored wheel sensitivity s.
    static float MaxAngleFor(float stored) { return 300 / (1.5f * stored + 1); }
    static void Describe(engine::TypeInfo<SteeringWheel>& t);

private:
    engine::vec2 ScreenCentre() const;
};

// Steering from the device's sideways acceleration (on a desktop, the steering keys' emulated tilt).
class AccelerometerInputSetter : public engine::Behaviour {
public:
    static inline float sensitivity = 2;
    engine::Ref<engine::Transform> indicator; // turns with the tilt, so the scheme shows what it reads
    // The emulated tilt (keys, sticks) moves at most this much a second: a device is never tipped from
    // level to full in one frame, so a tapped key steers gently and a held one leans in.
    float emulatedTiltRate = 4;
    float tilt = 0; // the tilt read this frame

    void Update() override;

    // 1.5 t + 0.8 for the stored tilt sensitivity t.
    static float SensitivityFor(float stored) { return 1.5f * stored + 0.8f; }
    static void Describe(engine::TypeInfo<AccelerometerInputSetter>& t);
};

} // namespace game
