// The collector's frame hooks, counters, samples and time-spent bookkeeping. Times are game time, so a
// paused ride (time scale 0) books nothing to any setting.
#include "game/stats/GeneralStatsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/stats/ButtonNavigationMap.h"
#include "kits/vehicle/MotorcycleController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

using namespace engine;

namespace {

// Indexed by the value of CameraLookModeEnum, so the order must match the enum. The names become
// part of the batch keys and are also what CameraLookTimeSpendByName accepts.
constexpr const char* kCameraModeNames[] = {"TPSCamera",      "InsideCamera",    "OrbitCamera",
                                            "LeftBackCamera", "RightBackCamera", "HoodCamera",
                                            "TopCamera",      "BackCamera"};

bool ApplicationPaused() {
    return !Application::isFocused || Application::isMinimized;
}

} // namespace

const char* CameraLookModeName(CameraLookModeEnum mode) {
    // A negative mode turns into a huge index, so the single comparison below covers both ends of
    // the range.
    auto i = static_cast<size_t>(mode);
    return i < std::size(kCameraModeNames) ? kCameraModeNames[i] : "TPSCamera";
}

void GeneralStatsHolder::Awake() {
    instance = this;
    // Starting from the real window state keeps the first Update from seeing a change that never
    // happened and trying to close a batch.
    paused_ = ApplicationPaused();
}

void GeneralStatsHolder::OnDestroy() {
    // A holder created later has already taken over `instance`; destroying the older one must not
    // clear it.
    if (instance.get() == this) instance = nullptr;
}

void GeneralStatsHolder::Update() {
    // Frames and seconds grow together, because closing a batch divides one by the other: 120
    // frames over 2 seconds give 60. Closing also resets both.
    if (checkFPS) {
        ++_frameCountAvg;
        // Real time: a pause panel stops game time, not the frames.
        _fpsTimer += Time::unscaledDeltaTime;
    }
    // On the desktop the game is paused while its window has lost focus or is minimised; both the
    // pause and the return close the batch.
    if (bool paused = ApplicationPaused(); paused != paused_) {
        // Stored before the send, so one change of state asks for one close and not one per frame.
        // The send itself closes nothing without a speed sample or with less than 2 seconds of
        // game time since its last check.
        paused_ = paused;
        SendGeneralStatsToAnalytics();
    }
    if (Input::GetKeyDown(Key::T)) {
        SendGeneralStatsToAnalytics();
        if (ButtonNavigationMap* trail = ButtonNavigationMap::instance) trail->ResetNavigation();
    }
}

void GeneralStatsHolder::OnApplicationQuit() {
    // Last chance to keep the open batch, under the same conditions as any other close.
    SendGeneralStatsToAnalytics();
}

void GeneralStatsHolder::SaveBestJump(float distance) {
    // Closing a batch does not reset the bests, so they carry over from one batch to the next.
    bestJump = std::max(bestJump, distance);
}

void GeneralStatsHolder::SaveBestDrift(float distance) {
    bestDrift = std::max(bestDrift, distance);
}

void GeneralStatsHolder::CalculateAverageSpeed() {
    GameObject* car = TheManager::carObject.get();
    auto* controller = car ? car->GetComponent<kits::MotorcycleController>() : nullptr;
    if (!controller) return;
    const float speed = controller->speed;
    // With slower samples left out, an average of 0 means that no sample was taken, which is how
    // SendGeneralStatsToAnalytics recognises a batch not worth closing.
    if (speed < 1) return;
    const auto n = static_cast<float>(avarageSpeedCounter);
    // Running mean without a stored list: an average of 50 over 4 samples and a new speed of 100
    // give (100 + 50 * 4) / 5 = 60. The counter must go up only afterwards, since n is the count
    // before this sample.
    avarageSpeed = (speed + avarageSpeed * n) / (n + 1);
    ++avarageSpeedCounter;
}

// Each setting passes its own `lastTime`, so measuring one leaves the others' intervals alone.
// With lastTime 12 and now 20, the key gains 8 and the next interval starts at 20. The marks start
// at 0, so a first booking reaches back to game time 0.
void GeneralStatsHolder::BookTime(const std::string& key, float& lastTime) {
    const float now = Time::time;
    statHolderDict.Add(key, now - lastTime);
    lastTime = now;
}

// The key is built from the saved value as it is now. Code that changes the setting has to call
// this before storing the new value, or the elapsed time goes to the new one. The same holds for
// the other methods without an argument.
void GeneralStatsHolder::ControlSettingsTimeSpend() {
    BookTime("ControlSettingsTime_" + std::to_string(keys::CurrentControllerType.Get()),
             lastTimeControlChanged);
}

void GeneralStatsHolder::MusicOnOffTimeSpend() {
    // The saved flag says that music is off, so it is inverted here: 1 books to "Off", any other
    // value to "On".
    BookTime("RadioAudioTime_" + OnOff(keys::MusicOff.Get() != 1), lastTimeRadioAudioOptionChanged);
}

void GeneralStatsHolder::DriftGripTimeSpend() {
    BookTime("DriftModeTime_" + OnOff(TheManager::driftMode), lastTimeDripGripOptionChanged);
}

void GeneralStatsHolder::DistanceUnitSettingsTimeSpend() {
    BookTime("DistanceUnitSettingTime_" + keys::DistanceUnit.Get(), lastTimeDistanceUnitChanged);
}

void GeneralStatsHolder::GearShiftingTimeSpend() {
    BookTime("GearShiftingSettingTime_" + std::to_string(keys::CurrentGearShiftingType.Get()),
             lastTimeGearShiftingOptionChanged);
}

void GeneralStatsHolder::CameraLookTimeSpend(CameraLookModeEnum mode) {
    // The time goes to the vehicle that is current at the call, so a change of vehicle without a
    // booking in between credits the whole interval to the new one.
    BookTime("CameraModeTime_" + TheManager::currentCarID + "_" + CameraLookModeName(currentCameraLookMode),
             lastTimeCameraChanged);
    // Must follow the booking, which still needs the old mode. Closing a batch passes the current
    // mode back in, which books the time and changes nothing else.
    currentCameraLookMode = mode;
}

// Takes a name or a number as text: "HoodCamera" and "5" both select mode 5. Unknown text throws
// before anything is booked, so the clock and the mode stay as they were.
void GeneralStatsHolder::CameraLookTimeSpendByName(std::string mode) {
    for (size_t i = 0; i < std::size(kCameraModeNames); ++i)
        if (mode == kCameraModeNames[i] || mode == std::to_string(i))
            return CameraLookTimeSpend(static_cast<CameraLookModeEnum>(i));
    throw std::invalid_argument("no camera mode " + mode + " (TPSCamera .. BackCamera, or 0 .. 7)");
}

void GeneralStatsHolder::LightOnOffTimeSpend(bool on) {
    // Books to the old state held in isLightOn, then takes the new one; calling it with an
    // unchanged state just books the interval so far.
    BookTime("HeadLightsTime_" + OnOff(isLightOn), lastTimeLightOptionChanged);
    isLightOn = on;
}

void GeneralStatsHolder::CruseControlOnOffTimeSpend(bool on) {
    // The key has no underscore before the state, "CuriuseControlTimeOn", and the ABS and ESP keys
    // are built the same way. Anything that reads batches by key needs this exact spelling.
    BookTime("CuriuseControlTime" + OnOff(isCruiseOn), lastTimeCruiseOptionChanged);
    isCruiseOn = on;
}

void GeneralStatsHolder::ABSTimeSpend(bool on) {
    BookTime("AbsModeTime" + OnOff(isAbsOn), lastTimeABSOptionChanged);
    isAbsOn = on;
}

void GeneralStatsHolder::ESPTimeSpend(bool on) {
    BookTime("EspModeTime" + OnOff(isEspOn), lastTimeESPOptionChanged);
    isEspOn = on;
}

void GeneralStatsHolder::SaveTopSpeed(float speed) {
    // Speeds under 70 leave no entry, so a vehicle that stayed slower has no top speed in the
    // batch.
    if (speed < 70) return;
    const std::string key = "topSpeed_" + TheManager::currentCarID;
    // Keeps the maximum per vehicle within the open batch: 90, 85 and 120 leave 120.
    if (!statHolderDict.Has(key) || speed > statHolderDict.Get(key)) statHolderDict.Set(key, speed);
}

void GeneralStatsHolder::AddDriftDistance(float distance) {
    // The entry sums the pieces while the best keeps the longest one: drifts of 30 and 50 give a
    // distance of 80 and a best of at least 50. The best is shared by all vehicles.
    statHolderDict.Add("driftDistance_" + TheManager::currentCarID, distance);
    SaveBestDrift(distance);
}

void GeneralStatsHolder::AddDriveDistance(float distance) {
    statHolderDict.Add("driveDistance_" + TheManager::currentCarID, distance);
    // Each reported distance also takes one speed sample, so the average is weighted by the number
    // of calls and not by distance or time.
    CalculateAverageSpeed();
}

void GeneralStatsHolder::AddJumpDistance(float distance) {
    statHolderDict.Add("jumpDistance_" + TheManager::currentCarID, distance);
    SaveBestJump(distance);
}

// Registers the members under text names, by which the console reaches them. The strings are
// separate from the C++ names, so renaming a member does not rename its entry.
void GeneralStatsHolder::Describe(TypeInfo<GeneralStatsHolder>& t) {
    using G = GeneralStatsHolder;
    t.Static("instance", &G::instance);
    t.Static("Instance", &G::instance); // the console reaches a type through Instance
    // Readable from the console: get GeneralStatsHolder lastBatch.
    t.ReadOnly("statHolderDict", &G::OpenBatch);
    t.ReadOnly("lastBatch", &G::lastBatch);
    t.ReadOnly("closedBatches", &G::closedBatches);
    // When this is off, Update stops counting and a closing batch records avarageFPS as -1.
    t.Field("checkFPS", &G::checkFPS);
    t.Field("_frameCountAvg", &G::_frameCountAvg);
    t.Field("_fpsTimer", &G::_fpsTimer);
    t.Field("avarageSpeed", &G::avarageSpeed);
    t.Field("avarageSpeedCounter", &G::avarageSpeedCounter);
    t.Field("hornButtonPressed", &G::hornButtonPressed);
    t.Field("carRepaired", &G::carRepaired);
    t.Field("carRestarted", &G::carRestarted);
    t.Field("bestJump", &G::bestJump);
    t.Field("bestDrift", &G::bestDrift);
    // Moves on every send that has a speed sample, even one that then stops because less than 2
    // seconds have passed.
    t.Field("lastTimePlayTimeChecked", &G::lastTimePlayTimeChecked);
    t.Field("lastTimeControlChanged", &G::lastTimeControlChanged);
    t.Field("lastTimeCameraChanged", &G::lastTimeCameraChanged);
    t.Field("lastTimeLightOptionChanged", &G::lastTimeLightOptionChanged);
    t.Field("lastTimeRadioAudioOptionChanged", &G::lastTimeRadioAudioOptionChanged);
    t.Field("lastTimeCruiseOptionChanged", &G::lastTimeCruiseOptionChanged);
    t.Field("lastTimeABSOptionChanged", &G::lastTimeABSOptionChanged);
    t.Field("lastTimeESPOptionChanged", &G::lastTimeESPOptionChanged);
    t.Field("lastTimeDripGripOptionChanged", &G::lastTimeDripGripOptionChanged);
    t.Field("lastTimeDistanceUnitChanged", &G::lastTimeDistanceUnitChanged);
    t.Field("lastTimeGearShiftingOptionChanged", &G::lastTimeGearShiftingOptionChanged);
    t.Field("currentCameraLookMode", &G::currentCameraLookMode);
    t.Field("isLightOn", &G::isLightOn);
    t.Field("isCruiseOn", &G::isCruiseOn);
    t.Field("isEspOn", &G::isEspOn);
    t.Field("isAbsOn", &G::isAbsOn);

    t.Method("HornButtonPressed", &G::HornButtonPressed);
    t.Method("RepairCarButtonPressed", &G::RepairCarButtonPressed);
    t.Method("CarRestarted", &G::CarRestarted);
    t.Method("SaveBestJump", &G::SaveBestJump);
    t.Method("SaveBestDrift", &G::SaveBestDrift);
    t.Method("CalculateAverageSpeed", &G::CalculateAverageSpeed);
    t.Method("ControlSettingsTimeSpend", &G::ControlSettingsTimeSpend);
    t.Method("MusicOnOffTimeSpend", &G::MusicOnOffTimeSpend);
    t.Method("DriftGripTimeSpend", &G::DriftGripTimeSpend);
    t.Method("DistanceUnitSettingsTimeSpend", &G::DistanceUnitSettingsTimeSpend);
    t.Method("GearShiftingTimeSpend", &G::GearShiftingTimeSpend);
    // Bound to the text version, so a mode can be given by name or number under the same name that
    // C++ callers use with the enum.
    t.Method("CameraLookTimeSpend", &G::CameraLookTimeSpendByName);
    t.Method("LightOnOffTimeSpend", &G::LightOnOffTimeSpend);
    t.Method("CruseControlOnOffTimeSpend", &G::CruseControlOnOffTimeSpend);
    t.Method("ABSTimeSpend", &G::ABSTimeSpend);
    t.Method("ESPTimeSpend", &G::ESPTimeSpend);
    t.Method("SaveTopSpeed", &G::SaveTopSpeed);
    t.Method("AddDriftDistance", &G::AddDriftDistance);
    t.Method("AddDriveDistance", &G::AddDriveDistance);
    t.Method("AddJumpDistance", &G::AddJumpDistance);
    t.Method("SendGeneralStatsToAnalytics", &G::SendGeneralStatsToAnalytics);
    t.Method("OnApplicationQuit", &G::OnApplicationQuit);
}

} // namespace game
