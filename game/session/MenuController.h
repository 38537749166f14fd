// The riding scene's session controller: the set-up after the world's, the frame loop (odometer, top
// speed, the speed, gear and rev readings, the ad pacing), the world areas, the units and the saving of
// the ride's figures, the driving controls' schemes, gearbox and assists, the desktop keys, pause and
// leaving. One class, implemented by concern in MenuController_*.cpp; a new concern adds a file of its
// own and its fields below. Buttons and trigger objects reach its operations by their registered names.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ads/AdsTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class AudioSource;
class AudioClip;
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

    // --- Free-ride scoring, pickups, zones and the ride's ad rewards (MenuController_Scoring*.cpp,
    // _Pickups.cpp, _Zones.cpp, _AdRewards.cpp).
    float jumpScore = 0;         // metres from the take-off point of the jump under way
    bool jumpActivated = false;  // a jump is being measured
    bool driftActivated = false; // a drift is being measured
    engine::vec3 prevDriftPoint{0, 0, 0};
    float scoreToShow = 0;         // the drift under way: metres drifted times driftMultiplier
    std::string scoreType;         // "jump" or "drift": the kind of the score last started
    bool collidedDrifting = false; // for one second after a drift was lost to a collision
    bool cashBonusActive = false;
    float bonusStartedScore = 0;
    int32_t bonusCashTemp = 0;
    bool jumpXActivated = false, jumpXStarted = false;
    // Bonus cash whose paying second has not ended yet: paid at the end of it, or at once when the ride
    // ends first.
    int32_t pendingBonusCash = 0;
    int32_t noGravityZones = 0; // zones without gravity the rider is inside
    GO scorePopup, scorePopupPivot, driftMultiplierLabelObject, jumpXBanner;
    LabelRef scoreTypeLabel, scoreLabel;
    GO bestJumpParent;
    LabelRef bestJumpLabel;
    GO cashBonusParent, bonusCashPivot;
    LabelRef bonusCashLabel;
    GO generalCashParent, generalCashPivot;
    LabelRef generalCashLabel;
    GO mapCollectedParent, mapCollectedBackground;
    GO diamondCollectedParent, diamondPivot, diamondSwirl;
    GO doubleScoreEffect, repairedEffect, tyreEffect, generalScoreParent;
    GO crashWarningParent, crashSmoke;
    GO gravityEffect, gravitySoundObject;
    GO extraNosParent;
    LabelRef extraNosLabel;
    engine::Ref<engine::AudioSource> scoreAudioSource;
    // Free-money pickups, the ride's and the panels' video buttons, the results screen's double cash.
    GO adEventTemp;          // the free-money pickup's record object last entered
    int32_t totalReward = 0; // the reward the results screen shows (the finished challenge's cash)
    GO adEventParent, adEventPivot, adEventCashView, adEventDiamondView;
    LabelRef adEventCashLabel;
    GO adEventSuccessParent, adEventSuccessCashView, adEventSuccessDiamondView;
    LabelRef adEventSuccessCashLabel, adEventSuccessDiamondLabel;
    GO rewardAdSuccesParent, rewardedGameplayButton, drivingControlsParent;
    engine::Ref<engine::Button> rewardedVideoButton;
    GO doubleCashButton, resultsPivot, resultsContinueButton;
    LabelRef resultsCashLabel;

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

    // --- Free-ride scoring (MenuController_Scoring.cpp, MenuController_ScoringBonus.cpp).
    void ScoringStep(); // each frame, from the frame loop
    void JumpedScore();
    void StartedScore();
    void FinishedJumpScore();
    void DriftingScore();
    void FinishedScore();
    void CashBonusArea();
    void CashBonusAreaEnter();
    void CashBonusAreaExit();
    // The ride ends: a bonus counting or paying is paid now, before the scene goes.
    void SettleCashBonus();
    void CollidedCar();
    void DisableScorePopup();
    void DisableGeneralScore();
    // --- Pickups (MenuController_Pickups.cpp).
    void GeneralCash(int32_t cash);
    void GeneralItem(std::string itemType, std::string itemID);
    void DiamondCollect(std::string diamondID);
    void DoubleScoreTrigger(engine::GameObject* pickup);
    void RepairCarTrigger(engine::GameObject* pickup);
    void CrashedCarFinished();
    void ExtraNos();
    void DisableGeneralCash();
    void DisableMapCollected();
    void DisableDiamond();
    void DisableExtraNosLabel();
    void DisableEffects();
    // --- Zones without gravity (MenuController_Zones.cpp).
    void EnterNoGravityZone();
    void ExitNoGravityZone();
    void DisableGravityEffect();
    // --- The ride's ad rewards (MenuController_AdRewards.cpp).
    static int32_t FreeMoneyCash(float completedFraction);
    void ShowAdEvent(engine::GameObject* record);
    void ShowAdEventOkey();
    void ShowAdEventCompleted(Result result, RewardType rewardType);
    void ShowAdEventClose(Result result);
    void ShowRewardedVideo();
    void ShowRewardedVideoPanel();
    void HandleShowResult(Result result);
    void DoubleCashAD();
    void HandleShowResultDoubleCash(Result result);
    void CloseAdEventOffer(); // the offer's "later" button
    void CloseAdEventSuccess();
    void CloseRewardAdSuccess();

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

    // What SaveGame has credited so far, so each run adds only what is new.
    int32_t savedCollectedCash_ = 0;
    float savedDriftKM_ = 0;
    bool leaving_ = false;
    // Keys held through on-screen controls, so each release reaches the control it pressed.
    bool keyGas_ = false, keyBrake_ = false, keyHandbrake_ = false, keyNitrous_ = false, keyLeft_ = false,
         keyRight_ = false;

    // --- Free-ride scoring's routines and state.
    engine::Routine FinalizeDrifting();
    engine::Routine ExitCashBonus();
    engine::Routine LostDrift();
    engine::Routine GravityRoutine();
    engine::Routine CountUpDoubleCash();
    void StopCashBonus();
    void ShowBonusPanel();
    float CompletedFraction() const;
    engine::RoutineHandle gravityRoutine_{};
    bool bonusPanelLeaving_ = false;
    bool rideVideoOffered_ = false;      // the in-ride video button was set for this ride
    double lastDriftingTime_ = -1e9;     // game time of the last frame that drifted
    std::vector<int32_t> bonusesPaying_; // bonuses stopped and not paid yet, oldest first
    std::shared_ptr<engine::AudioClip> gravityUpClip_, gravityDownClip_, smallCrashClip_;
};

} // namespace game
