// The run's usage statistics: one open batch of ride measures, counters and the time spent with each
// setting, closed when the game is paused, resumed or quit and on the T key. Nothing leaves the
// machine: a closed batch is kept as the last one (the console reads it) and, when the player asked
// for it, appended to the statistics file (StatsFile.h).
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "game/stats/StatBatch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

enum class CameraLookModeEnum : int32_t {
    TPSCamera = 0,
    InsideCamera = 1,
    OrbitCamera = 2,
    LeftBackCamera = 3,
    RightBackCamera = 4,
    HoodCamera = 5,
    TopCamera = 6,
    BackCamera = 7,
};

const char* CameraLookModeName(CameraLookModeEnum mode);

class GeneralStatsHolder : public engine::Behaviour {
public:
    static inline engine::Ref<GeneralStatsHolder> instance; // the last one created

    StatBatch statHolderDict; // the open batch
    bool checkFPS = true;
    int32_t _frameCountAvg = 0;
    float _fpsTimer = 0;
    float avarageSpeed = 0;
    int32_t avarageSpeedCounter = 0;
    int32_t hornButtonPressed = 0, carRepaired = 0, carRestarted = 0;
    float bestJump = 0, bestDrift = 0;
    float lastTimePlayTimeChecked = 0;
    float lastTimeControlChanged = 0, lastTimeCameraChanged = 0, lastTimeLightOptionChanged = 0,
          lastTimeRadioAudioOptionChanged = 0, lastTimeCruiseOptionChanged = 0, lastTimeABSOptionChanged = 0,
          lastTimeESPOptionChanged = 0, lastTimeDripGripOptionChanged = 0, lastTimeDistanceUnitChanged = 0,
          lastTimeGearShiftingOptionChanged = 0;
    CameraLookModeEnum currentCameraLookMode = CameraLookModeEnum::TPSCamera;
    bool isLightOn = false, isCruiseOn = false;
    bool isEspOn = true, isAbsOn = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The application is quitting (the executable sends it to every object before it shuts down).
    void OnApplicationQuit();

    // Counters and bests.
    void HornButtonPressed() { ++hornButtonPressed; }
    void RepairCarButtonPressed() { ++carRepaired; }
    void CarRestarted() { ++carRestarted; }
    void SaveBestJump(float distance);
    void SaveBestDrift(float distance);
    // A sample of the player's vehicle's speed; none without a vehicle or below 1 km/h.
    void CalculateAverageSpeed();

    // Time spent with a setting: booked to the state in force when measuring...
    void ControlSettingsTimeSpend();
    void MusicOnOffTimeSpend();
    void DriftGripTimeSpend();
    void DistanceUnitSettingsTimeSpend();
    void GearShiftingTimeSpend();
    // ...or to the state before the call, after which the argument is the state in force.
    void CameraLookTimeSpend(CameraLookModeEnum mode);
    void LightOnOffTimeSpend(bool on);
    void CruseControlOnOffTimeSpend(bool on);
    void ABSTimeSpend(bool on);
    void ESPTimeSpend(bool on);

    // Per-vehicle measures of the current vehicle.
    void SaveTopSpeed(float speed);
    void AddDriftDistance(float distance);
    void AddDriveDistance(float distance);
    void AddJumpDistance(float distance);

    // Closes the open batch (GeneralStatsHolder_Batch.cpp).
    void SendGeneralStatsToAnalytics();
    // The last batch closed in this run; empty until one has closed.
    const StatBatch& lastBatch() const { return lastBatch_; }
    const StatBatch& OpenBatch() const { return statHolderDict; }
    int32_t closedBatches() const { return closedBatches_; }

    static void Describe(engine::TypeInfo<GeneralStatsHolder>& t);

private:
    // Adds the time since `lastTime` to the key's entry and moves `lastTime` to now.
    void BookTime(const std::string& key, float& lastTime);
    static std::string OnOff(bool on) { return on ? "On" : "Off"; }
    void AddClosingEntries(float playTime);
    void AddChallengeFigures();
    // The console and content name the camera mode by name or number.
    void CameraLookTimeSpendByName(std::string mode);

    StatBatch lastBatch_;
    int32_t closedBatches_ = 0;
    bool paused_ = false; // the window had lost focus or was minimised at the last frame
};

} // namespace game
