// What the challenges' records and the session's challenge operations show to content and the console.
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/EventStatus.h"
#include "game/session/GhostRun.h"
#include "game/session/MenuController.h"
#include "game/session/SessionTypes.h"

namespace game {

using engine::TypeInfo;

// Binds text names to C++ members, so that content and the console can reach the challenge state
// and operations by name. Each Describe fills the TypeInfo it is handed with pairs of a string and
// a member pointer, and RegisterChallengeTypes enters the component classes under their own names.
// DescribeChallenges differs: it adds the challenge share of MenuController to a TypeInfo its
// caller owns. The compiler checks the member pointers but not the strings, so renaming a member
// leaves its string, and whatever refers to it, as it was. Being static members, the Describe
// functions may also name private members.
void MenuController::DescribeChallenges(TypeInfo<MenuController>& t) {
    using M = MenuController;
    // The string repeats the member's name throughout this function. Change a string only together
    // with the content and console commands that use it, since a mismatch cannot show up when
    // compiling.
    t.Field("challengePanels", &M::challengePanels);
    t.Field("eventProperties", &M::eventProperties);
    t.Field("ghostRun", &M::ghostRun);
    t.Field("nextEventProperties", &M::nextEventProperties);
    t.Field("sameEventList", &M::sameEventList);
    t.Field("timerClass", &M::timerClass);
    t.Field("timerObject", &M::timerObject);
    t.Field("currentTimerLabel", &M::currentTimerLabel);
    t.Field("eventMenu", &M::eventMenu);
    t.Field("eventFinished", &M::eventFinished);
    t.Field("checkpointCollider", &M::checkpointCollider);
    t.Field("cr", &M::cr);
    t.Field("checkpoints", &M::checkpoints);
    t.Field("currentCheckpointNumber", &M::currentCheckpointNumber);
    t.Field("currentLap", &M::currentLap);
    t.Field("lastCheckpointPosition", &M::lastCheckpointPosition);
    // These four names match the four kinds that have a course folder in kChallengeCatalogue.
    // Speed cameras and jump-X have an empty folder there, and so have no counterpart here.
    t.Field("timeTrialParent", &M::timeTrialParent);
    t.Field("parkourParent", &M::parkourParent);
    t.Field("streetShowParent", &M::streetShowParent);
    t.Field("driftExtremeParent", &M::driftExtremeParent);
    t.Field("smashPoints", &M::smashPoints);
    t.Field("tempSmashPoints", &M::tempSmashPoints);
    // EventProperties registers this name as well, and requiredMeter too. The two do not collide,
    // because each class fills its own TypeInfo; a reader has to pick the object first and the
    // field second.
    t.Field("requiredPointsToComplete", &M::requiredPointsToComplete);
    t.Field("currentDriftPoints", &M::currentDriftPoints);
    t.Field("activateWrongWay", &M::activateWrongWay);
    t.Field("wrongWayStarted", &M::wrongWayStarted);
    t.Field("wrongWay", &M::wrongWay);
    t.Field("distanceFromCheckpoint", &M::distanceFromCheckpoint);
    t.Field("wrongWayDistance", &M::wrongWayDistance);
    t.Field("wrongWayStartedPosition", &M::wrongWayStartedPosition);
    t.Field("jumpXActivated", &M::jumpXActivated);
    t.Field("jumpXStarted", &M::jumpXStarted);
    t.Field("requiredMeter", &M::requiredMeter);
    t.Field("currentSpeed", &M::currentSpeed);
    t.Field("totalReward", &M::totalReward);
    t.Field("allGamePlayButtons", &M::allGamePlayButtons);
    // From here on mostly methods follow, passed as pointers to members. Giving one of them a
    // second overload can make its plain address ambiguous, and the line then needs a cast that
    // picks the intended signature.
    t.Method("ActivateEventTriggerParent", &M::ActivateEventTriggerParent);
    t.Method("CancelEventTrigger", &M::CancelEventTrigger);
    t.Method("ActivateAcceptBetParent", &M::ActivateAcceptBetParent);
    t.Method("DisableAcceptBetParent", &M::DisableAcceptBetParent);
    t.Method("StartEvent", &M::StartEvent);
    t.Method("SetActiveAllButtons", &M::SetActiveAllButtons);
    // A method in spite of its lower-case first letter, which elsewhere in this list marks a
    // field. It has to go through Method, and callers must spell it exactly like this.
    t.Method("eventBoostDiamond", &M::eventBoostDiamond);
    // The same operation EventStatus::Start calls when a MenuController exists, so a call by name
    // repeats what the session ran for the progress summary at its start.
    t.Method("GetEventsStatus", &M::GetEventsStatus);
    t.Method("MoveCheckpointCollider", &M::MoveCheckpointCollider);
    t.Method("StreetShowPointUp", &M::StreetShowPointUp);
    t.Method("StreetShowPointDown", &M::StreetShowPointDown);
    t.Method("SetStreetShowSliderValue", &M::SetStreetShowSliderValue);
    t.Method("SetDriftExtremeDashboard", &M::SetDriftExtremeDashboard);
    t.Method("JumpX", &M::JumpX);
    t.Method("ExtraTime", &M::ExtraTime);
    t.Method("ExtraTimeSmash", &M::ExtraTimeSmash);
    t.Method("ChallengeBoost", &M::ChallengeBoost);
    t.Method("NextParkourCheckpoint", &M::NextParkourCheckpoint);
    t.Method("DoubleDrift", &M::DoubleDrift);
    t.Method("ReturnParkour", &M::ReturnParkour);
    t.Method("FalledFromParkour", &M::FalledFromParkour);
    t.Method("ActivateReturnParkourAdvisor", &M::ActivateReturnParkourAdvisor);
    t.Method("DisableReturnParkourAdvisor", &M::DisableReturnParkourAdvisor);
    t.Method("DisableExtraTimeParent", &M::DisableExtraTimeParent);
    t.Method("FinishedEvent", &M::FinishedEvent);
    t.Method("SaveEvent", &M::SaveEvent);
    t.Method("FailedEvent", &M::FailedEvent);
    t.Method("FinishedContinue", &M::FinishedContinue);
    t.Method("ContinueRacingBtn", &M::ContinueRacingBtn);
    t.Method("RetryButton", &M::RetryButton);
    t.Method("LeaveButton", &M::LeaveButton);
    t.Method("CancelEvent", &M::CancelEvent);
    t.Method("CheckForNextLeague", &M::CheckForNextLeague);
    t.Method("NextLeague", &M::NextLeague);
    t.Method("DisableNextLeagueParent", &M::DisableNextLeagueParent);
    t.Method("DisableFaderPanel", &M::DisableFaderPanel);
    // Fields again after the methods: this last group mixes both, so look through the whole
    // function before adding a name that may already be registered.
    t.Field("navArrow", &M::navArrow);
    t.Field("requiredSpeed", &M::requiredSpeed);
    t.Field("speedCameraRot", &M::speedCameraRot);
    t.Method("SpeedCamera", &M::SpeedCamera);
    t.Method("EventInfo", &M::EventInfo);
    t.Method("DisableCapturedSpeed", &M::DisableCapturedSpeed);
    t.Method("DisableFlash", &M::DisableFlash);
    t.Method("DisableTooSlow", &M::DisableTooSlow);
    t.Method("DisableEventInfo", &M::DisableEventInfo);
    // Hooks of the scoring, the ad rewards and the pause screen (MenuController_ChallengeHooks.cpp).
    t.Method("OpenMarket", &M::OpenMarket);
}

// Exposes the complete data of a challenge record; only Number() stays out, as it derives its
// result from eventNo. That field is registered as text, so content can hold something that is no
// whole number, for which Number() gives -1. On free-money copies GamePlayManager::PlaceFreeMoney
// overwrites eventNo after the prefab is instantiated, so the value stored in that prefab does not
// last.
void EventProperties::Describe(TypeInfo<EventProperties>& t) {
    using E = EventProperties;
    // One chained statement: Field hands back something that takes the next Field call. A line
    // added at the end has to move the semicolon along with it.
    t.Field("eventType", &E::eventType)
        .Field("eventNo", &E::eventNo)
        .Field("eventName", &E::eventName)
        .Field("cashReward", &E::cashReward)
        .Field("time", &E::time)
        .Field("requiredPointsToComplete", &E::requiredPointsToComplete)
        .Field("freeMode", &E::freeMode)
        .Field("driftCheckpointMode", &E::driftCheckpointMode)
        .Field("cursorForMap", &E::cursorForMap)
        .Field("cursorForMiniMap", &E::cursorForMiniMap)
        .Field("lap", &E::lap)
        .Field("requiredMeter", &E::requiredMeter);
}

// Names the parts of the challenge screens, so that the session's code can work with them without
// searching the scene. A screen may lack some of them: the helpers in ChallengeUi.h test the
// reference first and do nothing when it is empty. Code that uses one of these members directly
// needs the same test.
void ChallengePanels::Describe(TypeInfo<ChallengePanels>& t) {
    using P = ChallengePanels;
    t.Field("offerParent", &P::offerParent);
    t.Field("offerFirstPage", &P::offerFirstPage);
    t.Field("offerTitlePivot", &P::offerTitlePivot);
    t.Field("offerTitleLabel", &P::offerTitleLabel);
    t.Field("offerWinLabel", &P::offerWinLabel);
    t.Field("bestTimeLabel", &P::bestTimeLabel);
    t.Field("startButton", &P::startButton);
    t.Field("acceptParent", &P::acceptParent);
    t.Field("acceptVideoButton", &P::acceptVideoButton);
    t.Field("acceptWinLabel", &P::acceptWinLabel);
    t.Field("acceptLoseLabel", &P::acceptLoseLabel);
    t.Field("acceptTipLabel", &P::acceptTipLabel);
    t.Field("acceptVideoLabel", &P::acceptVideoLabel);
    t.Field("acceptButton", &P::acceptButton);
    t.Field("acceptCancelButton", &P::acceptCancelButton);
    t.Field("loseBackground", &P::loseBackground);
    t.Field("loseColor", &P::loseColor);
    t.Field("countdownParent", &P::countdownParent);
    t.Field("countdownLabel", &P::countdownLabel);
    t.Field("dashboardParent", &P::dashboardParent);
    t.Field("loadingIndicator", &P::loadingIndicator);
    t.Field("dashboardTitle", &P::dashboardTitle);
    t.Field("timerLabel", &P::timerLabel);
    t.Field("checkpointTotalLabel", &P::checkpointTotalLabel);
    t.Field("checkpointCompletedLabel", &P::checkpointCompletedLabel);
    t.Field("checkpointCounter", &P::checkpointCounter);
    t.Field("lapParent", &P::lapParent);
    t.Field("noLapParent", &P::noLapParent);
    t.Field("timePanel", &P::timePanel);
    t.Field("lapTotalLabel", &P::lapTotalLabel);
    t.Field("lapCurrentLabel", &P::lapCurrentLabel);
    t.Field("pointsParent", &P::pointsParent);
    t.Field("pointPopup", &P::pointPopup);
    t.Field("wrongWayPanel", &P::wrongWayPanel);
    t.Field("pointsLabel", &P::pointsLabel);
    t.Field("requiredPointsLabel", &P::requiredPointsLabel);
    t.Field("pointPopupLabel", &P::pointPopupLabel);
    t.Field("pointsSlider", &P::pointsSlider);
    t.Field("boostButton", &P::boostButton);
    t.Field("doubleDriftPanel", &P::doubleDriftPanel);
    t.Field("extraTimePanel", &P::extraTimePanel);
    t.Field("returnButton", &P::returnButton);
    t.Field("returnAdvisor", &P::returnAdvisor);
    t.Field("jumpXBanner", &P::jumpXBanner);
    t.Field("jumpXFailedBanner", &P::jumpXFailedBanner);
    t.Field("boostLabel", &P::boostLabel);
    t.Field("extraTimeLabel", &P::extraTimeLabel);
    t.Field("doubleDriftSlider", &P::doubleDriftSlider);
    t.Field("leaveButton", &P::leaveButton);
    t.Field("flash", &P::flash);
    t.Field("resultsParent", &P::resultsParent);
    t.Field("finishedText", &P::finishedText);
    t.Field("failedPanel", &P::failedPanel);
    t.Field("resultsTotal", &P::resultsTotal);
    t.Field("resultsCashPivot", &P::resultsCashPivot);
    t.Field("topLeftText", &P::topLeftText);
    t.Field("resultsCashLabel", &P::resultsCashLabel);
    t.Field("resultsTitleLabel", &P::resultsTitleLabel);
    t.Field("resultsBestLabel", &P::resultsBestLabel);
    t.Field("continueButton", &P::continueButton);
    t.Field("continueRacingButton", &P::continueRacingButton);
    t.Field("doubleCashButton", &P::doubleCashButton);
    t.Field("finalButtons", &P::finalButtons);
    t.Field("resultsContinueButton", &P::resultsContinueButton);
    t.Field("retryButton", &P::retryButton);
    t.Field("leaveFailedButton", &P::leaveFailedButton);
    t.Field("challengeFlash", &P::challengeFlash);
    t.Field("challengeFader", &P::challengeFader);
    t.Field("continueFlash", &P::continueFlash);
    t.Field("nextLeagueParent", &P::nextLeagueParent);
    t.Field("nextLeagueLabel", &P::nextLeagueLabel);
    t.Field("capturedParent", &P::capturedParent);
    t.Field("tooSlowParent", &P::tooSlowParent);
    t.Field("lowerSpeedButton", &P::lowerSpeedButton);
    t.Field("cameraInfoParent", &P::cameraInfoParent);
    t.Field("cameraFlash", &P::cameraFlash);
    t.Field("capturedCashLabel", &P::capturedCashLabel);
    t.Field("capturedSpeedLabel", &P::capturedSpeedLabel);
    t.Field("capturedUnitLabel", &P::capturedUnitLabel);
    t.Field("tooSlowRequiredLabel", &P::tooSlowRequiredLabel);
    t.Field("tooSlowMeasuredLabel", &P::tooSlowMeasuredLabel);
    t.Field("tooSlowUnitLabel", &P::tooSlowUnitLabel);
    t.Field("lowerSpeedDiamondLabel", &P::lowerSpeedDiamondLabel);
    t.Field("cameraInfoNameLabel", &P::cameraInfoNameLabel);
    t.Field("cameraInfoPurposeLabel", &P::cameraInfoPurposeLabel);
    t.Field("cameraInfoCashLabel", &P::cameraInfoCashLabel);
}

// The list is registered as a whole, and its order carries meaning: it is the order in which the
// course's checkpoints follow each other. Reordering the entries in content changes the course.
void CheckPointKeeper::Describe(TypeInfo<CheckPointKeeper>& t) {
    t.Field("checkpoints", &CheckPointKeeper::checkpoints);
}

// Makes the marker's data reachable, including ct, which the component takes for itself on its
// first frame; a value read before then may still be empty. With turnSpeed at 90 the column needs
// 4 seconds for a full turn, while 0 selects the motorcycle's heading instead of standing still.
void CheckpointRotator::Describe(TypeInfo<CheckpointRotator>& t) {
    t.Field("mainSprite", &CheckpointRotator::mainSprite)
        .Field("mainRenderer", &CheckpointRotator::mainRenderer)
        .Field("panelObject", &CheckpointRotator::panelObject)
        .Field("ct", &CheckpointRotator::ct)
        .Field("turnSpeed", &CheckpointRotator::turnSpeed);
}

// The registered time is the live countdown, not a copy of the challenge's limit. Reading it
// during a run gives what is left, and writing it moves the moment at which the run fails.
void TimerObject::Describe(TypeInfo<TimerObject>& t) {
    t.Field("time", &TimerObject::time).Field("mc", &TimerObject::mc);
}

// Leaves out captured, which marks a camera already settled for the frame, and the constant
// kArmDistance. The required speed is in km/h and is lowered on the camera's first frame, so a
// later reading can be below the value set in content: two stored reductions take 120 down to 100.
void SpeedCameraKeeper::Describe(TypeInfo<SpeedCameraKeeper>& t) {
    t.Field("requiredSpeed", &SpeedCameraKeeper::requiredSpeed).Field("armed", &SpeedCameraKeeper::armed);
}

// Shows the summary's results: seven counts, seven completed counts and seven shares. Compute
// writes the whole set, so a value written from outside lasts only until the next computation.
void EventStatus::Describe(TypeInfo<EventStatus>& t) {
    using S = EventStatus;
    // Registered with Static because Instance belongs to the class: its address is a plain
    // pointer, not a pointer to member, and no object is needed to reach it. It is empty before
    // the first Awake and again once that object is destroyed.
    t.Static("Instance", &S::Instance);
    t.Field("driftEventCount", &S::driftEventCount).Field("parkourEventCount", &S::parkourEventCount);
    t.Field("speedCameraEventCount", &S::speedCameraEventCount)
        .Field("timeTrialEventCount", &S::timeTrialEventCount);
    t.Field("jumpXEventCount", &S::jumpXEventCount).Field("streetShowEventCount", &S::streetShowEventCount);
    t.Field("totalEventCount", &S::totalEventCount);
    t.Field("driftEventCompletedCount", &S::driftEventCompletedCount)
        .Field("parkourEventCompletedCount", &S::parkourEventCompletedCount)
        .Field("speedCameraEventCompletedCount", &S::speedCameraEventCompletedCount)
        .Field("timeTrialEventCompletedCount", &S::timeTrialEventCompletedCount)
        .Field("jumpXEventCompletedCount", &S::jumpXEventCompletedCount)
        .Field("streetShowEventCompletedCount", &S::streetShowEventCompletedCount)
        .Field("totalEventCompletedCount", &S::totalEventCompletedCount);
    // Despite their names these hold fractions from 0 to 1, not percentages: 3 of 12 levels
    // completed reads 0.25. Anything that shows a percentage has to multiply by 100.
    t.Field("driftEventCompletedPercentage", &S::driftEventCompletedPercentage)
        .Field("parkourEventCompletedPercentage", &S::parkourEventCompletedPercentage)
        .Field("speedCameraEventCompletedPercentage", &S::speedCameraEventCompletedPercentage)
        .Field("timeTrialEventCompletedPercentage", &S::timeTrialEventCompletedPercentage)
        .Field("jumpXEventCompletedPercentage", &S::jumpXEventCompletedPercentage)
        .Field("streetShowEventCompletedPercentage", &S::streetShowEventCompletedPercentage)
        .Field("totalEventCompletedPercentage", &S::totalEventCompletedPercentage);
    // Lets the figures be refreshed by name. They do not follow the saved levels by themselves, so
    // a level completed after the last computation is missing until Compute runs again.
    t.Method("Compute", &S::Compute);
}

// Registers five fields and no method, so through this description the ghost can be inspected or
// set but not told to perform an operation.
void GhostRun::Describe(TypeInfo<GhostRun>& t) {
    t.Field("alpha", &GhostRun::alpha)
        .Field("recording", &GhostRun::recording)
        .Field("replaying", &GhostRun::replaying)
        .Field("runTime", &GhostRun::runTime)
        .Field("ghost", &GhostRun::ghost);
}

// Enters the challenge components in the registry the caller passes in. A new component of this
// group needs a Describe and a line here. MenuController is not among them, since
// DescribeChallenges only adds to a description begun by its caller.
void RegisterChallengeTypes(engine::TypeRegistry& registry) {
    // The string is the public type name and is independent of the class name: renaming the class
    // in C++ can leave the string alone, which keeps existing content valid.
    registry.Register<EventProperties>("EventProperties");
    registry.Register<CheckPointKeeper>("CheckPointKeeper");
    registry.Register<CheckpointRotator>("CheckpointRotator");
    registry.Register<TimerObject>("TimerObject");
    registry.Register<SpeedCameraKeeper>("SpeedCameraKeeper");
    registry.Register<EventStatus>("EventStatus");
    registry.Register<ChallengePanels>("ChallengePanels");
    registry.Register<GhostRun>("GhostRun");
    // The marker types are registered through this same call, so the caller has no separate step
    // for them.
    RegisterMarkerTypes(registry);
}

} // namespace game
