// The riding scene's session controller: the set-up after the world's, the frame loop (odometer, top
// speed, the speed, gear and rev readings, the ad pacing), the world areas, the units and the saving of
// the ride's figures, the driving controls' schemes, gearbox and assists, the desktop keys, pause and
// leaving. One class, implemented by concern in MenuController_*.cpp; a new concern adds a file of its
// own and its fields below. Buttons and trigger objects reach its operations by their registered names.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/CosmeticRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class AudioSource;
class AudioClip;
class RenderTexture;
class UITexture;
class Button;
class Label;
class Slider;
class Sprite;
} // namespace engine

namespace game {

class GamePlayManager;
class GasButton;
class BrakeButton;
class HandBrakeButton;
class NOSButton;
class ArrowsControlButton;
class SteeringWheel;

class MenuController : public engine::Behaviour {
public:
    using GO = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;
    using SpriteRef = engine::Ref<engine::Sprite>;

    static inline engine::Ref<MenuController> Instance;
    // The chase camera's third-person field of view as the ride began (the boost and speed cameras widen
    // and restore it).
    static inline float defMinFOV = 55, defMaxFOV = 72;

    // --- The ride (MenuController_Start.cpp, MenuController_Frame.cpp).
    engine::Ref<GamePlayManager> gpm;
    float mileMultiplier = 1;
    float driveKM = 0, driftKM = 0, jumpKM = 0;
    float startedDriveKM = 0, startedCarDriveKM = 0, startedDriftKM = 0, startedJumpKM = 0;
    engine::vec3 lastCarPosition{0, 0, 0}, currentCarPosition{0, 0, 0};
    float topSpeed = 0, bestJump = 0;
    float interstitialCooldown = 100;
    float defaultCameraFar = 400;
    float defaultRange = 0;
    float stockTpsHeight = 2;
    bool headLightsOn = false;
    int32_t eventLevel = 0, eventLevelNoZero = 1;
    float closestDistance = 1000000;
    float driftMultiplier = 1;
    // What the ride's scoring collects; the wallet and records receive what is new at each SaveGame.
    int32_t totalCollectedCash = 0;
    int32_t totalDriftScore = 0;
    int32_t pausedCount = 2;
    bool paused = false;
    bool resetingCar = false;
    bool finished = false, stopScore = false, driftEventMode = false;
    std::string currentCameraMode = "TPS";

    // --- The riding screen.
    GO gamePlayParent, topBarParent, pauseParent, faderpanel, renderTexturePanel, orbitObj;
    GO topSpeedParent;
    LabelRef topSpeedLabel, speedLabel, gearLabel, cashLabel, diamondLabel;
    SpriteRef gearBar, nosBar;
    engine::Ref<engine::Transform> rpmArrowGui;
    GO interstitialLoadingParent;
    LabelRef interstitialLoadingText;
    std::vector<LabelRef> KMLabels, KMHLabels;
    LabelRef driveKMLabel, driftKMLabel, jumpKMLabel;
    SpriteRef kmButton, mileButton;
    std::vector<GO> guiScalePivots;
    GO headlightsOnObject, headlightsOffObject;
    SpriteRef headLightButton;
    GO messageParent;
    LabelRef messageLabel;
    engine::Ref<engine::AudioSource> musicSource;
    GO audioReverbZone;
    engine::Ref<engine::Slider> audioSlider, viewDistanceSlider, guiSizeSlider;

    // --- Driving controls (MenuController_Controls.cpp).
    engine::Ref<GasButton> gasButton;
    engine::Ref<BrakeButton> brakeButton;
    engine::Ref<HandBrakeButton> handBrakeButton;
    engine::Ref<NOSButton> nosButton;
    engine::Ref<ArrowsControlButton> leftButton, rightButton;
    engine::Ref<SteeringWheel> steeringWheelController;
    GO arrowsControllerParent, steeringControllerParent, tiltControllerParent;
    SpriteRef arrowsActivateButton, steeringactivateButton, tiltActivateButton;
    engine::Color controllerActivatedColor{0.98f, 0.62f, 0.10f, 1};
    engine::Color controllerDefaultColor{0.26f, 0.28f, 0.34f, 1};
    engine::Ref<engine::Transform> nosPivot;
    GO manualGearShiftingParent;
    SpriteRef EnableManualShiftingButton, EnableAutomaticShiftingButton;
    GO gearUpButton, gearDownButton;
    GO absOnObject, absOffObject, espOnObject, espOffObject, driftOnObject, gripOnObject;
    engine::Ref<engine::Slider> arrowSensitivitySlider, steeringWheelSensitivitySlider, tiltSensitivitySlider;
    SpriteRef gearTriangle;
    engine::Color gearTriangleColor = engine::Color::white();
    engine::Color gearTriangleShiftingColor{1, 0.55f, 0, 1};

    // --- Keys (MenuController_Keys.cpp): the buttons the pause, camera, headlight and reset keys press.
    GO pauseButton, resumeButton, cameraButton, headLightsButtonObject, resetButton;

    // --- Session cameras (MenuController_Cameras.cpp): the view cycle and the orbit the player drags.
    int32_t currentCameraModeNumber = 0; // 0 third person, 1 orbit, 2 inside, 3 hood
    bool touchedOrbit = false;
    engine::Ref<engine::Transform> target; // the orbit's centre
    float distance = 5;
    float xSpeed = 20, ySpeed = 20;
    float yMinLimit = -90, yMaxLimit = 90;
    float smoothTime = 2;
    float rotationYAxis = 90, rotationXAxis = 0;
    float velocityX = 0, velocityY = 0;
    engine::vec2 orbitDrag{0, 0}; // pixels dragged on the orbit area since the last orbit update
    GO orbitLogo;
    GO riderObject, riderSecondArmObject;

    // --- Pause pages, settings and recovery (MenuController_Pause.cpp, MenuController_Recovery.cpp).
    GO pauseGeneralPage, pauseSettingsPage, pauseGeneralTab, pauseSettingsTab;
    engine::Ref<engine::AudioSource> effectAudioSource; // the crash voices
    // The freeze frame behind the pause screen: the riding camera's last picture, blurred, on this
    // picture's panel (renderTexturePanel) while the camera itself draws nothing.
    engine::Ref<engine::UITexture> freezePicture;
    std::vector<std::shared_ptr<engine::AudioClip>> crashHumanClips;
    int32_t crashClipsPlayed = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // --- Set-up (MenuController_Start.cpp), called by GamePlayManager at the end of its own two steps.
    void AwakeCall();
    void StartCall();

    // --- Frame loop, odometer, units, saving (MenuController_Frame.cpp).
    void UpdateDriveKM();
    void UseKM();
    void UseMile();
    void SetGuiSizes();
    void SetGuiSizeValue(float slider);
    void SetAudioVolume(float slider);
    void SetCameraViewDistance(float slider);
    void SaveCurrentValues();
    void SaveGame();
    void UpdateTopBar();
    void EnableCarSounds(bool enabled);
    void HeadLightsButton();
    void EnableHeadLights();
    void DisableHeadLights();
    void AudioReverbZoneEnter();
    void AudioReverbZoneExit();
    // The vehicle was put somewhere (reset, restart zone, a challenge's start): the odometer starts
    // again from there instead of counting the jump.
    void CarTeleported();

    // --- World areas (MenuController_Areas.cpp).
    void CheckCurrentArea(std::string area);
    void EnableCity();
    void EnablePort();
    void EnableAirport();
    void EnableOffroad();
    void DisableCity();
    void DisablePort();
    void DisableAirport();
    void DisableOffroad();

    // --- Controls, gearbox and assists (MenuController_Controls.cpp).
    void ActivateArrowsController();
    void ActivateSteeringController();
    void ActivateTiltController();
    void ManualShiftingButton();
    void AutomaticShiftingButton();
    void EnableManualShifting();
    void EnableAutomaticShifting();
    void SetArrowSensitivity(float slider);
    void SetSteeringWheelSensitivity(float slider);
    void SetTiltSensitivity(float slider);
    void AbsButton();
    void EspButton();
    void DriftGripButton();
    void GearUp();
    void GearDown();
    void ResetCarInputs();
    void ApplyStoredSensitivities();

    // --- Pause, recovery and leaving (MenuController_Pause.cpp).
    void PauseGame();
    void PlayGame();
    void ResetCar();
    void RestartZone(engine::Transform* restartPosition);
    void ChangeCamera();
    void BackToGarageButton();
    void RestartGameButton();
    void OpenMessage(std::string text);
    void DisableMessage();

    // --- Session cameras (MenuController_Cameras.cpp).
    void UseTPSCamera();
    void UseOrbitCamera();
    void UseInsideCamera();
    void UseHoodCamera();
    void AlphaTweenerForOrbit(engine::GameObject* obj);
    // The orbit view's pose around the vehicle for the rig; false when there is nothing to orbit.
    bool OrbitUpdate(engine::vec3& position, engine::quat& rotation);

    // --- Pause pages, messages and recovery (MenuController_Pause.cpp, MenuController_Recovery.cpp).
    void DisableBlur();
    void DisableRenderTexture();
    void OpenPauseGeneral();
    void OpenPauseSettings();
    void OpenMessageYield(float seconds, std::string text);
    void CareerLoadedContinue();
    void PrepareRecoveryAndLeaving();
    void CrashedCar(float intensity);
    void StopCarForVisual();
    void RepairCar();
    void RepairButton();
    void OnApplicationQuit() { SaveBeforeLeaving(); }
    static void DescribeCamerasAndPause(engine::TypeInfo<MenuController>& t);

    static void Describe(engine::TypeInfo<MenuController>& t);

private:
    void HandleDesktopKeys();
    void UpdateReadings();
    void UpdateInterstitial();
    void ChassisCamera();
    void RecomputeChaseCamera();
    engine::Routine KeepCarSamePlace();
    engine::Routine PlayLoop();
    engine::Routine HideRenderTextureSoon();
    engine::Routine RestartZoneRoutine(engine::vec3 position, engine::quat rotation);
    engine::Routine LeaveAfter(std::string sceneName);
    // Cameras and pause (MenuController_Cameras.cpp, MenuController_Pause.cpp).
    void ShowViewParts(bool hoodAnchor, bool insideAnchor, bool outside, bool rider, bool secondArm);
    void HangRigFrom(engine::Transform* anchor);
    void SetSettingsSliders();
    void FreezeFrame(float blurSize);
    engine::Routine FreezeFrameRoutine();
    engine::RoutineHandle freezeFrameCo_;
    bool freezeRunning_ = false;
    std::shared_ptr<engine::RenderTexture> freezeTexture_;
    void SaveBeforeLeaving();
    void EndOfRide();
    engine::Routine OpenMessageAfter(float seconds, std::string text);
    bool rideStarted_ = false;                  // set up: leaving has figures to save
    engine::CosmeticRandom crashPick_{0x6372u}; // which crash voice: cosmetic, off the game's random stream

    // What SaveGame has credited so far, so each run adds only what is new.
    int32_t savedCollectedCash_ = 0;
    float savedDriftKM_ = 0;
    bool leaving_ = false;
    // Keys held through on-screen controls, so each release reaches the control it pressed.
    bool keyGas_ = false, keyBrake_ = false, keyHandbrake_ = false, keyNitrous_ = false, keyLeft_ = false,
         keyRight_ = false;
};

} // namespace game
