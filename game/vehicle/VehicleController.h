// The player's motorcycle: the kit's controller with this game's behaviour on its hook points. It
// leans into turns, moves the swing arm and fork with the wheels, idles in the garage, tells sand and
// off-road ground from road, switches to the drift set-up, presses down on the ground, steadies in the
// air, turns the front assembly and the needles, colours the gear indicator and runs nitrous and turbo.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/CosmeticRandom.h"
#include "kits/vehicle/MotorcycleController.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioClip;
class PhysicMaterial;
class WheelCollider;
} // namespace engine

namespace game {

// Per wheel: whether it is counted in sandValue / offroadValue now.
struct WheelGroundFlags {
    bool sandSet = false;
    bool offroadSet = false;
};

class VehicleController : public kits::MotorcycleController {
public:
    // Controller state for the game.
    float sandValue = 0, offroadValue = 0;
    bool onSand = false, onOffroad = false;
    float defaultEngineTorque = 0;
    float driftEngineTorque = 0;
    float stability = 0.3f, stabilitySpeed = 2.0f;
    float turboLevelMultiplier = 0;
    bool nosSet = true;
    engine::Ref<engine::Transform> speedArrow, rpmArrow;
    float lastY = 0;
    float wantedRot = 0;
    engine::Ref<engine::Transform> rearPivot, frontPivot, frontPivot2;
    float blowTime = 0;
    WheelGroundFlags frontGround, rearGround;

    // What the scene provides: the ground materials, the gear indicator, effects and sounds.
    std::shared_ptr<engine::PhysicMaterial> dirtRoadMaterial; // counts as sand
    std::shared_ptr<engine::PhysicMaterial> terrainMaterial;  // counts as off road
    engine::Ref<engine::GameObject> gearTriangle; // a sprite (tinted) or a lamp (its own material tinted)
    engine::Color gearTriangleColor = engine::Color::white();
    engine::Color gearTriangleShiftingColor{1, 0.55f, 0, 1};
    engine::Ref<engine::GameObject> nitrousEffect; // shown while boosting
    engine::Ref<engine::AudioSource> nosSound, nosLoopSound, turboSound, blowOffSound;
    std::vector<std::shared_ptr<engine::AudioClip>> blowOffClips;
    engine::Ref<engine::GameObject> offroadDust;
    engine::Ref<engine::Transform> firstPersonCamera; // leans against the body to keep the horizon
    engine::Ref<engine::GameObject> frontSteerParent; // the part that turns with the bar (the keeper's)
    float firstPersonLean = 0;

    // The chase camera's third-person field-of-view limits as they were when the ride started (the
    // assembly copies them from the rig); a boost widens them and gives them back.
    static inline float defMinFOV = 55, defMaxFOV = 72;
    // The least anti-roll of the drift set-up.
    static constexpr float kDriftAntiRoll = 2500;
    // Called with the size of a sudden loss of speed (m/s); the riding session plays its crash sound.
    static inline std::function<void(float)> onCrash;

    // Horizontal speed of the last physics step and the crash detector's state.
    float lastHorizontalSpeed = 0;
    bool crashArmed = true;

    void Awake() override;
    void Start() override;
    void ReapplyWheelSettings() override;
    // The drift set-up a controller made with drift mode on gets (also for tests).
    void ApplyDriftSetup();
    // Ground classes of one wheel from its contact (each frame).
    void ClassifyGround(engine::WheelCollider& wheel, WheelGroundFlags& flags);

    static void Describe(engine::TypeInfo<VehicleController>& t);

protected:
    bool DrivingBlocked() const override;
    void KeepUpright(float dt) override;
    void BeforeDrive(float dt) override;
    float TorqueForStep(float torque) override;
    void UpdateNitrous(float dt) override;
    void UpdateTurbo(float dt) override;
    void AfterDrive(float dt) override;
    void FrameHook(float dt) override;
    void OnGearChangeStarted() override;
    void OnGearChangeFinished() override;

private:
    void CrashReport();
    void SurfaceEffects();
    void InAirSteadying(float dt);
    void Downforce();
    void SuspensionPivots();
    void FirstPersonView(float dt);
    void FrontAssemblyAndNeedles();
    void BrakingPush();
    void PlayBlowOff(bool firstClip);
    void TintGearIndicator(const engine::Color& color);

    struct WheelStart {
        float forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue;
        float sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue;
        float forceAppPointDistance;
    };
    WheelStart frontStart_{}, rearStart_{};
    std::array<float, 2> antiRollStart_{}; // front, rear
    bool startsKept_ = false;
    bool wasBoosting_ = false;
    // The blow-off's pick of clip, seeded from the name at its first draw: a sound never moves the
    // game's seeded sequence.
    std::optional<engine::CosmeticRandom> blowOffRandom_;
};

} // namespace game
