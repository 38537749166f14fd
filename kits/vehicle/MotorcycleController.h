// The motorcycle's physics controller: engine, gearbox, brakes, steering with its helpers, nitrous,
// turbo, damage and the engine sound, on a rigid body with a front and a rear wheel collider.
// It holds no game rules: a game derives from it and overrides the hook points below.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Material;
class Rigidbody;
class WheelCollider;
template <class T> class TypeInfo;
} // namespace engine

namespace kits {

// The engine's torque against its speed: a fraction of the peak at idle, the peak, and at the limiter.
struct EngineTorqueCurve {
    float atIdle = 0.6f;
    float peakAt = 0.65f; // of the way from idle to the maximum rpm
    float atMaximum = 0.75f;
    float Evaluate(float rpmFraction) const;
    static void Describe(engine::TypeInfo<EngineTorqueCurve>& t);
};

class MotorcycleController : public engine::Behaviour {
public:
    // Parts of the motorcycle (set in its template).
    engine::Ref<engine::GameObject> chassis;
    engine::Ref<engine::WheelCollider> frontWheelCollider, rearWheelCollider;
    engine::Ref<engine::Transform> frontWheelModel, rearWheelModel; // visual wheels
    engine::Ref<engine::Transform> COM;                             // centre-of-mass marker
    engine::Ref<engine::AudioSource> engineSound;
    std::shared_ptr<engine::Material> skidMaterial;

    // Inputs the game writes.
    float gasInput = 0, brakeInput = 0, handbrakeInput = 0; // 0..1
    float steerInput = 0;                                   // -1..1
    float boostInput = 1;                                   // 1 idle, 2 boosting
    bool canControl = true;
    bool ABS = true, ESP = true, TCS = true;
    bool automaticGear = true;
    bool engineRunning = true;
    bool repairNow = false;

    // Engine and gearbox.
    float engineTorque = 1500; // N m at the rear wheel in first gear, at the torque peak
    EngineTorqueCurve torqueCurve;
    float minEngineRPM = 1200, maxEngineRPM = 9500;
    float maxspeed = 200; // km/h
    std::vector<float> gearRatios{2.6f, 1.9f, 1.5f, 1.25f, 1.07f, 0.95f};
    float finalDrive = 1;        // the chain's ratio: every gear's drive is multiplied by it
    float reverseTorque = 0.35f; // share of the engine torque in reverse
    float maxReverseSpeed = 20;  // km/h
    float gearShiftingDelay = 0.3f;
    float gearShiftUpRPM = 0.92f, gearShiftDownRPM = 0.45f; // of the maximum rpm

    // Brakes and steering.
    float brakeTorque = 3000;
    float frontBrakeShare = 0.65f;
    float steerAngle = 32;         // degrees at rest
    float highspeedsteerAngle = 6; // degrees at and above highspeedsteerAngleAtspeed
    float highspeedsteerAngleAtspeed = 130;
    // The most sideways acceleration (m/s²) a full lock may ask of the wheels' geometry at speed; the angle
    // falls with the square of the speed past where this bites (0: no such limit). At 90 km/h a full
    // lock was a 13 m circle, which no rider could hold a line with.
    float steerLateralLimit = 25;
    float steerHelperStrength = 0.5f; // 0..1: how much the velocity follows the heading
    float tractionHelperStrength = 0.3f;
    bool steeringHelper = true, tractionHelper = true;

    // Nitrous and turbo.
    bool useNOS = true;
    float NoS = 100, maxNoS = 100, NoSConsumption = 10;
    float nitrousAcceleration = 4; // m/s^2 while boosting
    bool useTurbo = false;
    float turboMultiplier = 0; // the turbo's level: the torque gains turboBoost x this percent
    float turboBoost = 0;      // pressure, 0 to 30, as the throttle and revs build it

    // The lean's damping, front and rear (N m s per radian of lean rate). A motorcycle has no axle to
    // roll across, so its anti-roll steadies the lean instead: with none the body takes each step's
    // lean at once; otherwise the lean follows it with a lag of (front + rear) / 2 / 10000 seconds.
    float antiRollFront = 0, antiRollRear = 0;

    // Sound.
    float minEngineSoundPitch = 0.7f, maxEngineSoundPitch = 1.6f;

    // Damage.
    float damage = 0;                // 0 new .. 1 wrecked
    float damageSensitivity = 0.02f; // per m/s of impact above 4 m/s

    // Read by the game.
    float speed = 0; // km/h
    float engineRPM = 0;
    int currentGear = 0; // -1 reverse, 0 first ... totalGears() - 1 top
    int direction = 1;   // 1 forward, -1 reverse
    bool isDrifting = false;
    bool changingGear = false;
    bool isBoosting = false;
    int totalGears() const { return static_cast<int>(gearRatios.size()); }
    engine::Rigidbody* rigid() const;
    float rearSlip() const { return rearSlip_; } // |forward| + |sideways| of the rear tyre
    float turboTorqueGain() const;               // the factor the turbo gives the drive (1 without)

    // Starts the change to `gear` (-1 reverse up to the top gear), which engages after the shifting
    // delay. A change asked for while one runs replaces it and waits the whole delay again.
    void GearChange(int gear);
    // The shift controls: up from reverse goes to first, up in the top gear and during a change does
    // nothing; down goes one below the engaged gear (from first into reverse) even during a change.
    void GearUp();
    void GearDown();
    void StartEngine() { engineRunning = true; }
    void KillEngine() { engineRunning = false; }
    // Re-applies the wheels' friction settings (after a change of handling mode).
    virtual void ReapplyWheelSettings() {}

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    static void Describe(engine::TypeInfo<MotorcycleController>& t);

protected:
    // Hook points, in the order a fixed step runs them.
    virtual bool DrivingBlocked() const { return false; } // no input, no engine while true
    virtual void KeepUpright(float dt);                   // every step; default: hold the roll at 0
    virtual void BeforeDrive(float) {}                    // after speed is known, before the engine
    virtual float TorqueForStep(float torque) { return torque; }
    virtual void UpdateNitrous(float dt); // default: boost while asked and there is nitrous
    virtual void UpdateTurbo(float dt);   // default: pressure follows the throttle
    virtual void AfterDrive(float) {}     // after the wheels got their torques
    virtual void FrameHook(float) {}      // each frame, after the visuals
    virtual void OnGearChangeStarted() {}
    virtual void OnGearChangeFinished() {}
    // Sets the roll of the body (degrees), keeping pitch and yaw; the wheels stay vertical.
    void SetRoll(float degrees);
    // The lean for this step on the way to `target` (degrees), through the anti-roll's lag.
    float RollTowards(float target, float dt);

private:
    void UpdateSpeed();
    void Engine(float dt, float torque);
    void Brakes();
    void Steering(float dt);
    void Helpers(float dt);
    void AutomaticGearbox();
    void WheelVisuals(float dt);
    void EngineSound();
    engine::Routine ChangeGear(int gear);

    float lastYaw_ = 0;
    float roll_ = 0; // the lean the body was given last
    float rearSlip_ = 0;
    float tcs_ = 1;                    // traction control's share of the drive
    float wheelie_ = 1;                // and wheelie control's
    float absFront_ = 1, absRear_ = 1; // anti-lock shares of the brakes
    float frontSpin_ = 0, rearSpin_ = 0;
    engine::RoutineHandle gearRoutine_;
};

} // namespace kits
