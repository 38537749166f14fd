// General dynamics of the motorcycle. Each fixed step: speed, the game's hooks, engine and gearbox
// torque to the rear wheel, brakes, speed-dependent steering, the steering and traction helpers, and
// the roll the body is held at. Each frame: the visual wheels and the engine sound.
#include "kits/vehicle/MotorcycleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace kits {

using namespace engine;

namespace {
constexpr float kTopGearSlipRoom = 1.3f;
constexpr float kAntiRollPerSecondOfLag = 10000; // anti-roll that makes the lean lag by a second
} // namespace

float EngineTorqueCurve::Evaluate(float x) const {
    x = Clamp01(x);
    if (x <= peakAt) return Lerp(atIdle, 1.0f, peakAt <= 0 ? 1.0f : x / peakAt);
    return Lerp(1.0f, atMaximum, (x - peakAt) / std::max(1e-3f, 1 - peakAt));
}

Rigidbody* MotorcycleController::rigid() const {
    return GetComponent<Rigidbody>();
}

void MotorcycleController::Awake() {
    if (gearRatios.empty()) gearRatios = {1};
    lastYaw_ = transform()->eulerAngles().y;
}

void MotorcycleController::UpdateSpeed() {
    Rigidbody* rb = rigid();
    speed = rb ? glm::length(rb->velocity()) * 3.6f : 0;
}

void MotorcycleController::FixedUpdate() {
    Rigidbody* rb = rigid();
    if (!rb || !frontWheelCollider || !rearWheelCollider) return;
    float dt = Time::fixedDeltaTime;
    UpdateSpeed();
    if (rb && COM) rb->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));

    if (DrivingBlocked()) {
        // Standing still on show: no drive, the brakes hold it.
        frontWheelCollider->motorTorque = rearWheelCollider->motorTorque = 0;
        frontWheelCollider->brakeTorque = rearWheelCollider->brakeTorque = brakeTorque;
        frontWheelCollider->steerAngle = 0;
        KeepUpright(dt);
        return;
    }
    if (repairNow) {
        damage = 0;
        repairNow = false;
    }

    BeforeDrive(dt);
    float torque = TorqueForStep(engineTorque);
    UpdateNitrous(dt);
    UpdateTurbo(dt);
    Engine(dt, torque);
    Brakes();
    Steering(dt);
    Helpers(dt);
    if (automaticGear) AutomaticGearbox();
    AfterDrive(dt);
    KeepUpright(dt);
}

void MotorcycleController::Engine(float dt, float torque) {
    WheelCollider& rear = *rearWheelCollider;
    float ratio0 = gearRatios.front();
    int gear = std::clamp(currentGear, 0, totalGears() - 1);
    float ratio = gearRatios[gear];
    // Each gear tops out where the last one reaches the maximum speed at the limiter, with room for the
    // rear tyre's slip under the full drive, so that the speed limiter, not the rev limiter, ends it.
    float gearTop = maxspeed * kTopGearSlipRoom * gearRatios.back() / ratio;
    float wheelKmh = std::abs(rear.rpm()) * 0.10472f * rear.radius * 3.6f;
    float targetFraction = Clamp01(wheelKmh / std::max(1.0f, gearTop));
    if (!rear.isGrounded() || changingGear) targetFraction = std::max(targetFraction, gasInput * 0.8f);
    float target = minEngineRPM + (maxEngineRPM - minEngineRPM) * targetFraction;
    if (!engineRunning) target = 0;
    engineRPM = MoveTowards(engineRPM, target, (maxEngineRPM - minEngineRPM) * 6 * dt);
    float rpmFraction = InverseLerp(minEngineRPM, maxEngineRPM, engineRPM);

    float drive = 0;
    float forward = glm::dot(rigid()->velocity(), transform()->forward()) * 3.6f;
    if (engineRunning && canControl && !changingGear) {
        float limit = maxspeed;
        if (direction == 1) {
            drive = torque * torqueCurve.Evaluate(rpmFraction) * gasInput * (ratio / ratio0) * finalDrive *
                    turboTorqueGain();
        } else {
            drive = -torque * reverseTorque * brakeInput;
            limit = maxReverseSpeed;
            gearTop = maxReverseSpeed;
        }
        // The limiter: drive fades out over the last 3 % below the top speed of the direction.
        float along = direction == 1 ? forward : -forward;
        drive *= Clamp01((limit - along) / (0.03f * limit));
        WheelHit hit;
        if (TCS && rear.GetGroundHit(hit)) {
            // No more drive than the tyre can put down under its load, and less while it spins.
            float grip = rear.forwardFriction.Peak() * hit.force * rear.radius;
            bool spinning = std::abs(hit.forwardSlip) > rear.forwardFriction.extremumSlip;
            tcs_ = Clamp(tcs_ + (spinning ? -8 : 3) * dt, 0.2f, 1.0f);
            // Wheelie control: with the front wheel up and the nose still rising, back off the drive
            // until it comes down.
            bool wheelie = !frontWheelCollider->isGrounded() &&
                           glm::dot(rigid()->angularVelocity(), transform()->right()) < -0.05f;
            wheelie_ = Clamp(wheelie_ + (wheelie ? -6 : 2) * dt, 0.3f, 1.0f);
            drive = Clamp(drive, -grip, grip) * tcs_ * wheelie_;
        }
        // The rev limiter: no drive once the rear wheel turns faster than the gear allows.
        if (wheelKmh > gearTop * 1.02f) drive = 0;
    }
    rear.motorTorque = drive;
    frontWheelCollider->motorTorque = 0;

    // The automatic box selects reverse when stopped with the brake held and no gas, and first again on
    // gas. With manual gears reverse is a gear like the others: the rider selects it (GearDown in first).
    if (automaticGear && !changingGear) {
        if (direction == 1 && canControl && brakeInput > 0.5f && gasInput < 0.1f && forward < 2) {
            currentGear = -1;
            direction = -1;
        } else if (direction == -1 && gasInput > 0.1f) {
            currentGear = 0;
            direction = 1;
        }
    }
}

void MotorcycleController::Brakes() {
    float front = 0, rear = 0;
    if (canControl) {
        // In reverse the brake pedal drives; the gas pedal brakes.
        float pedal = direction == 1 ? brakeInput : gasInput;
        front = brakeTorque * pedal * frontBrakeShare;
        rear = brakeTorque * pedal * (1 - frontBrakeShare);
        rear = std::max(rear, brakeTorque * handbrakeInput);
    }
    if (ABS) {
        // Hold each wheel at the edge of its grip, easing off while it locks, so it keeps steering.
        float dt = Time::fixedDeltaTime;
        auto limit = [dt](WheelCollider& w, float torque, float& share) {
            WheelHit hit;
            if (torque <= 0 || !w.GetGroundHit(hit)) return torque;
            bool locking = hit.forwardSlip < -w.forwardFriction.extremumSlip;
            share = Clamp(share + (locking ? -10 : 4) * dt, 0.2f, 1.0f);
            // Brake torque also has to stop the wheel's own spin, so allow a little over the grip.
            float grip = w.forwardFriction.Peak() * hit.force * w.radius * 1.1f;
            return std::min(torque, grip) * share;
        };
        front = limit(*frontWheelCollider, front, absFront_);
        if (handbrakeInput < 0.1f) rear = limit(*rearWheelCollider, rear, absRear_);
    }
    // Standing with no pedal pressed, the rider's foot holds the motorcycle, so nothing makes it creep.
    bool noPedal = gasInput < 0.05f && brakeInput < 0.05f && handbrakeInput < 0.05f;
    if ((noPedal || !engineRunning) && speed < 1) front = rear = std::max(front, brakeTorque * 0.2f);
    frontWheelCollider->brakeTorque = front;
    rearWheelCollider->brakeTorque = rear;
}

void MotorcycleController::Steering(float) {
    float t = Clamp01(speed / std::max(1.0f, highspeedsteerAngleAtspeed));
    float angle = Lerp(steerAngle, highspeedsteerAngle, t);
    const float v = speed / 3.6f;
    if (steerLateralLimit > 0 && v > 1 && rearWheelCollider) {
        // tan(angle) = wheelbase x acceleration / speed²: a steady turn's geometry.
        const float wheelbase = glm::length(frontWheelCollider->transform()->position() -
                                            rearWheelCollider->transform()->position());
        const float limit = std::atan(wheelbase * steerLateralLimit / (v * v)) * math::Rad2Deg;
        angle = std::min(angle, std::max(limit, 1.0f));
    }
    frontWheelCollider->steerAngle = canControl ? Clamp(steerInput, -1.0f, 1.0f) * angle : 0;
}

void MotorcycleController::Helpers(float dt) {
    Rigidbody* rb = rigid();
    WheelHit rearHit;
    bool rearGrounded = rearWheelCollider->GetGroundHit(rearHit);
    rearSlip_ = rearGrounded ? std::abs(rearHit.forwardSlip) + std::abs(rearHit.sidewaysSlip) : 0;
    isDrifting = rearGrounded && std::abs(rearHit.sidewaysSlip) > 0.25f && speed > 10;

    float yaw = transform()->eulerAngles().y;
    bool grounded = rearGrounded && frontWheelCollider->isGrounded();
    if (steeringHelper && grounded) {
        // The velocity follows a share of the heading's turn, so the motorcycle goes where it points.
        float turn = DeltaAngle(lastYaw_, yaw);
        if (std::abs(turn) < 10) {
            quat q = AngleAxis(turn * steerHelperStrength, math::Up);
            rb->SetVelocity(q * rb->velocity());
        }
    }
    lastYaw_ = yaw;

    if (tractionHelper && grounded && speed > 5) {
        // Damp the yaw rate while the rear slides, more the harder it slides.
        vec3 w = rb->angularVelocity();
        float slide = Clamp01(std::abs(rearHit.sidewaysSlip) * 2);
        w.y *= 1 - Clamp01(tractionHelperStrength * slide * 10 * dt);
        rb->SetAngularVelocity(w);
    }
    if (ESP && grounded && std::abs(rearHit.sidewaysSlip) > 0.35f) rearWheelCollider->motorTorque *= 0.5f;
}

void MotorcycleController::AutomaticGearbox() {
    if (changingGear || direction != 1) return;
    float fraction = InverseLerp(minEngineRPM, maxEngineRPM, engineRPM);
    float forward = glm::dot(rigid()->velocity(), transform()->forward()) * 3.6f;
    if (fraction > gearShiftUpRPM && currentGear < totalGears() - 1 && gasInput > 0.1f && forward > 5)
        GearChange(currentGear + 1);
    else if (fraction < gearShiftDownRPM && currentGear > 0)
        GearChange(currentGear - 1);
}

void MotorcycleController::GearChange(int gear) {
    gear = std::clamp(gear, -1, totalGears() - 1);
    if (changingGear)
        StopRoutine(gearRoutine_); // the newer request wins
    else if (gear == currentGear)
        return;
    gearRoutine_ = StartRoutine(ChangeGear(gear), "ChangeGear");
}

void MotorcycleController::GearUp() {
    if (currentGear >= totalGears() - 1 || changingGear) return;
    GearChange(direction == -1 ? 0 : currentGear + 1);
}

void MotorcycleController::GearDown() {
    if (currentGear < 0) return;
    GearChange(currentGear - 1);
}

Routine MotorcycleController::ChangeGear(int gear) {
    changingGear = true;
    OnGearChangeStarted();
    co_await WaitSeconds(gearShiftingDelay);
    currentGear = gear;
    direction = gear < 0 ? -1 : 1;
    changingGear = false;
    OnGearChangeFinished();
}

void MotorcycleController::UpdateNitrous(float dt) {
    isBoosting = useNOS && boostInput > 1.5f && gasInput >= 0.8f && NoS > 3;
    if (isBoosting)
        NoS = std::max(0.0f, NoS - NoSConsumption * dt);
    else if (NoS < maxNoS && boostInput < 1.1f)
        NoS = std::min(maxNoS, NoS + NoSConsumption / 50 * dt);
    if (isBoosting) rigid()->AddRelativeForce({0, 0, nitrousAcceleration}, ForceMode::Acceleration);
}

void MotorcycleController::UpdateTurbo(float dt) {
    if (!useTurbo) {
        turboBoost = 0;
        return;
    }
    // The pressure itself; the level scales only what it adds to the drive (turboTorqueGain).
    float target = 30 * gasInput * InverseLerp(minEngineRPM, maxEngineRPM, engineRPM);
    turboBoost = Lerp(turboBoost, target, Clamp01(5 * dt));
}

float MotorcycleController::turboTorqueGain() const {
    return useTurbo ? 1 + turboBoost * std::max(turboMultiplier, 0.0f) / 100 : 1;
}

void MotorcycleController::SetRoll(float degrees) {
    Rigidbody* rb = rigid();
    vec3 e = EulerAngles(rb->rotation());
    rb->MoveRotation(Euler(e.x, e.y, degrees));
    // No roll rate of its own: the roll comes only from here.
    vec3 w = rb->angularVelocity();
    vec3 f = transform()->forward();
    rb->SetAngularVelocity(w - f * glm::dot(w, f));
    // The wheels keep their suspension vertical under the leaning body.
    for (WheelCollider* wheel : {frontWheelCollider.get(), rearWheelCollider.get()})
        if (wheel && wheel->transform()->parent() == transform())
            wheel->transform()->localRotation = Euler(0, 0, -degrees);
}

float MotorcycleController::RollTowards(float target, float dt) {
    float lag = (antiRollFront + antiRollRear) * 0.5f / kAntiRollPerSecondOfLag;
    roll_ = lag > 1e-4f ? roll_ + (target - roll_) * (1 - std::exp(-dt / lag)) : target;
    return roll_;
}

void MotorcycleController::KeepUpright(float dt) {
    SetRoll(RollTowards(0, dt));
}

void MotorcycleController::Update() {
    float dt = Time::deltaTime;
    WheelVisuals(dt);
    if (!DrivingBlocked()) EngineSound();
    FrameHook(dt);
}

void MotorcycleController::WheelVisuals(float dt) {
    auto place = [&](WheelCollider* wheel, Transform* model, float& spin, float steer) {
        if (!wheel || !model) return;
        vec3 pos;
        quat rot;
        wheel->GetWorldPose(pos, rot);
        spin = Repeat(spin + wheel->rpm() * 6 * dt, 360);
        model->SetPosition(pos);
        model->SetRotation(transform()->rotation() * Euler(spin, steer, 0));
    };
    place(frontWheelCollider.get(), frontWheelModel.get(), frontSpin_,
          frontWheelCollider ? frontWheelCollider->steerAngle : 0);
    place(rearWheelCollider.get(), rearWheelModel.get(), rearSpin_, 0);
}

void MotorcycleController::EngineSound() {
    if (!engineSound) return;
    float fraction = InverseLerp(minEngineRPM, maxEngineRPM, engineRPM);
    engineSound->pitch = engineRunning ? Lerp(minEngineSoundPitch, maxEngineSoundPitch, fraction) : 0;
    engineSound->volume = engineRunning ? Lerp(0.35f, 1.0f, gasInput) : 0;
}

void MotorcycleController::OnCollisionEnter(Collision& collision) {
    float impact = glm::length(collision.relativeVelocity);
    if (impact > 4) damage = Clamp01(damage + (impact - 4) * damageSensitivity);
}

} // namespace kits
