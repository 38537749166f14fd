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
#include "game/ads/AdsTypes.h"
#include "game/state/GameEventType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class Collider;
class Prefab;
class AudioSource;
class AudioClip;
class RenderTexture;
class UITexture;
class Button;
class Label;
class RenderTexture;
class Slider;
class Sprite;
class UITexture;
} // namespace engine

namespace game {

class GamePlayManager;
class GasButton;
class BrakeButton;
class HandBrakeButton;
class NOSButton;
class ArrowsControlButton;
class SteeringWheel;
class ChallengePanels;
class CheckpointRotator;
class EventProperties;
class GhostRun;
class TimerObject;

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
    // The start's hand-off: until the first frame the panel shows what the riding camera drew into the
    // texture; then the camera draws to the screen and the panel goes 0.1 s later.
    std::shared_ptr<engine::RenderTexture> gameplayRenderTexture;
    engine::Ref<engine::UITexture> renderedTextureObject;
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

    // --- World triggers and contact handling (MenuController_Triggers*.cpp): what the trigger volumes
    // the motorcycle rides into leave behind, the shop entrance and the locked-area notice.
    bool restartingCar = false; // a restart zone is putting the motorcycle back; cleared on landing
    // (eventProperties, requiredMeter, requiredSpeed and speedCameraRot are the challenges' fields below.)
    GO waterObj;      // shown while the motorcycle is in water
    GO boosterObject; // the speed booster pushing the motorcycle while it is inside boost volumes
    GO g;             // what a smashed box or destructible prop left
    GO shopEnterParent, shopEnterPivot; // the shop entrance panel and what its move animates
    LabelRef shopTitleLabel, shopInfoLabel;
    std::string shopEnterSceneName; // the shop the entrance panel's button opens
    GO lockedMapInfoParent;
    LabelRef lockedMapTitleLabel, lockedMapInfoLabel;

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
    // Bonus cash whose paying second has not ended yet: paid at the end of it, or at once when the ride
    // ends first.
    int32_t pendingBonusCash = 0;
    int32_t noGravityZones = 0;                                 // zones without gravity the rider is inside
    GO scorePopup, scorePopupPivot, driftMultiplierLabelObject; // the jump-X banner is the challenges'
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
    GO adEventTemp; // the free-money pickup's record object last entered
    GO adEventParent, adEventPivot, adEventCashView, adEventDiamondView;
    LabelRef adEventCashLabel;
    GO adEventSuccessParent, adEventSuccessCashView, adEventSuccessDiamondView;
    LabelRef adEventSuccessCashLabel, adEventSuccessDiamondLabel;
    GO rewardAdSuccesParent, rewardedGameplayButton, drivingControlsParent;
    engine::Ref<engine::Button> rewardedVideoButton;
    // (The results screen's double-cash button and cash label are the challenge panels'.)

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
    // again from there instead of counting the jump, and the area it is in is shown.
    void CarTeleported();

    // --- World areas (MenuController_Areas.cpp).
    void CheckCurrentArea(std::string area);
    // Shows the area under the vehicle if it is hidden (the vehicle was set down there); between the
    // areas, on a connection road, nothing changes.
    void ShowAreaBelowCar();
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

    // --- Challenges: the offer and start, the run, the results (MenuController_Challenge*.cpp).
    engine::Ref<ChallengePanels> challengePanels;
    engine::Ref<GhostRun> ghostRun;               // a time trial's best run, replayed beside the rider
    engine::Ref<EventProperties> eventProperties; // the record of the challenge at hand (the last touched)
    engine::Ref<EventProperties> nextEventProperties;
    std::vector<engine::Ref<EventProperties>> sameEventList;
    engine::Ref<TimerObject> timerClass;
    GO timerObject;
    LabelRef currentTimerLabel;
    bool eventMenu = false, eventFinished = false;
    GO checkpointCollider;
    engine::Ref<CheckpointRotator> cr;
    std::vector<GO> checkpoints;
    int32_t currentCheckpointNumber = 0, currentLap = 0;
    engine::Ref<engine::Transform> lastCheckpointPosition;
    GO timeTrialParent, parkourParent, streetShowParent, driftExtremeParent;
    int32_t smashPoints = 0, tempSmashPoints = 0, requiredPointsToComplete = 0;
    float currentDriftPoints = 0;
    bool activateWrongWay = false, wrongWayStarted = false, wrongWay = false;
    float distanceFromCheckpoint = 0, wrongWayDistance = 0;
    engine::vec3 wrongWayStartedPosition{0, 0, 0};
    bool jumpXActivated = false, jumpXStarted = false;
    float requiredMeter = 0, currentSpeed = 0;
    int32_t totalReward = 0;
    std::vector<GO> allGamePlayButtons;

    void ActivateEventTriggerParent();
    void CancelEventTrigger();
    void ActivateAcceptBetParent();
    void DisableAcceptBetParent();
    void StartEvent();
    void SetActiveAllButtons(bool activated);
    int32_t eventBoostDiamond() const { return 1; }
    void GetEventsStatus();
    // The running challenge's clock writes its time here (the dashboard's timer label).
    void WriteChallengeTime(float seconds);

    void MoveCheckpointCollider();
    void WrongWayStep();
    void StreetShowPointUp(int32_t point);
    void StreetShowPointDown(int32_t point);
    void SetStreetShowSliderValue();
    void SetDriftExtremeDashboard();
    void JumpX();
    // The jump scoring's two moments for a jump-X: the popup opened (a jump under way) and the landing.
    void JumpXPopupOpened();
    void JumpXLanded(float distance);
    void ExtraTime();
    void ExtraTimeSmash();
    void ChallengeBoost(); // the boost button: the running challenge's own boost
    void NextParkourCheckpoint();
    void DoubleDrift();
    void ReturnParkour();
    void FalledFromParkour();
    void ActivateReturnParkourAdvisor();
    void DisableReturnParkourAdvisor();
    void DisableExtraTimeParent();

    void FinishedEvent();
    void SaveEvent();
    void FailedEvent();
    void FinishedContinue();
    void ContinueRacingBtn();
    void RetryButton();
    void LeaveButton();
    void CancelEvent();
    void CheckForNextLeague();
    void NextLeague();
    void DisableNextLeagueParent();
    void DisableFaderPanel();
    // The arrow above the motorcycle pointing at a target (the next checkpoint of a run).
    GO navArrow;
    void InstantiateNavArrow(engine::Transform* lookTarget, engine::Transform* vehicle);

    // --- Speed cameras (MenuController_SpeedCameras.cpp).
    float requiredSpeed = 0;
    engine::quat speedCameraRot{1, 0, 0, 0};
    void SpeedCamera();
    void EventInfo(engine::GameObject* cameraObject);
    void DisableCapturedSpeed();
    void DisableFlash();
    void DisableTooSlow();
    void DisableEventInfo(); // the info panel's fade has ended

    // Owned by the pause screen; declared here until it lands.
    void OpenMarket();
    // The kind of the challenge under way (set up, running or on its results screen); Cargo when none.
    GameEventType runningEventType() const { return runningType_; }
    static void DescribeChallenges(engine::TypeInfo<MenuController>& t);

    // --- World triggers and contact handling (MenuController_Triggers*.cpp).
    // The motorcycle entered or left a trigger volume: its tag picks the handler. However many of the
    // motorcycle's colliders overlap one volume, it is entered once and left once.
    void OnCarTriggerEnter(engine::Collider& volume);
    void OnCarTriggerExit(engine::Collider& volume);
    void ShopTrigger(std::string shopName, bool staying);
    void ShopEnterButton(); // saves the ride and opens the shop's menu of the garage
    void LockedMapInfo(std::string mapName);
    void DisableLockedMapInfo();
    // Forces of the trigger effects are written for a car of 1.5 t; this is the motorcycle's share.
    static float TriggerForceScale();
    // Handlers of the scoring, challenges and recovery that the triggers call
    // (MenuController_TriggersHooks.cpp keeps stand-ins until that work fills them).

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
    static void DescribeTriggers(engine::TypeInfo<MenuController>& t);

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

    // Challenges.
    engine::Routine EventSetupRoutine(GameEventType kind);
    engine::Routine CountDownChallenge();
    engine::Routine StreetShowPopupRoutine();
    engine::Routine JumpXWindow();
    engine::Routine JumpXFailedRoutine();
    engine::Routine DoubleDriftRoutine();
    engine::Routine FinishedGameRoutine(bool finished);
    engine::Routine ContinueRoutine();
    engine::Routine LeaveRoutine();
    void PlaceCheckpointMarker(const char* templatePath, engine::Color tint);
    void MoveMarkerTo(int32_t index);
    void EndDoubleDrift();
    void CleanUpCourse(bool destroyCourse);
    GO& CourseParentFor(GameEventType kind);
    bool SpendBoostDiamond();
    engine::Ref<EventProperties> runningEvent_; // the record that was started: the one settled
    engine::Ref<EventProperties> jumpXRecord_;  // the ramp whose window the jump under way opened in
    GameEventType runningType_ = GameEventType::Cargo;
    bool eventSettled_ = false; // paid or failed: a late failure or completion changes nothing
    engine::RoutineHandle eventCo_, countdownCo_, popupCo_, doubleDriftCo_, resultsCo_;
    bool doubleDriftRunning_ = false;

    // What SaveGame has credited so far, so each run adds only what is new.
    int32_t savedCollectedCash_ = 0;
    float savedDriftKM_ = 0;
    bool leaving_ = false;
    // World triggers: the motorcycle's colliders inside each volume (by the volume object's id), and
    // the boost volumes it is inside, so overlapping volumes and colliders count once.
    std::unordered_map<uint64_t, int> volumeContacts_;
    int boostVolumes_ = 0;
    std::shared_ptr<engine::Prefab> pointBoxRigidbody_, antiBoxRigidbody_;
    void TriggerEntered(engine::GameObject& volume);
    void TriggerLeft(engine::GameObject& volume);
    void ScoreBox(engine::GameObject& box, bool points);
    void Explosion(engine::GameObject& explosive, float force);
    void EnterSpeedBooster();
    void ExitSpeedBooster();
    void EnterRestartZone(engine::GameObject& zone);
    engine::Routine LeaveForShop(std::string shopName);
    // Keys held through on-screen controls, so each release reaches the control it pressed.
    bool keyGas_ = false, keyBrake_ = false, keyHandbrake_ = false, keyNitrous_ = false, keyLeft_ = false,
         keyRight_ = false;

    // --- Free-ride scoring's routines and state.
    engine::Routine FinalizeDrifting();
    engine::Routine ExitCashBonus();
    engine::Routine LostDrift();
    engine::Routine GravityRoutine();
    engine::Routine CountUpDoubleCash(int32_t reward);
    void DisablePanelVideoButtons(); // the pause screen's and the accept panel's, after a reward
    // The results screen's reward when its double-cash video was asked for; -1 while none is on.
    int32_t doubleCashOffer_ = -1;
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
