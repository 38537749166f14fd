// Challenges, the start: the offer when a rider enters a starter, the accept panel with its stake, and the
// set-up of a course challenge with its countdown. The run is MenuController_ChallengeRun.cpp, the end
// MenuController_ChallengeResults.cpp.
#include "engine/audio/AudioSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/session/ChallengeArea.h"
#include "game/session/ChallengeFormat.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/ChallengeUi.h"
#include "game/session/EventStatus.h"
#include "game/session/GamePlayManager.h"
#include "game/session/GhostRun.h"
#include "game/session/MenuController.h"
#include "game/session/PedalButtons.h"
#include "game/session/SessionFormat.h"
#include "game/session/WorldMarkers.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;
using namespace challenge_ui;

namespace {

// Carries a challenge from the first offer to the moment the rider gets control.
// ActivateEventTriggerParent shows the offer for eventProperties, and ActivateAcceptBetParent
// opens the stake panel and stops time. From there DisableAcceptBetParent resumes the ride, or
// StartEvent commits to the challenge, storing the record in runningEvent_ and its kind in
// runningType_. EventSetupRoutine works from those and not from the offer: it builds the course,
// places the vehicle and starts CountDownChallenge beside itself. The two routines exchange no
// signal and stay together only because their waits add up to the same time.
const Color kTimeTrialTint{0, 1, 1, 0.2f}, kParkourTint{0.3f, 0, 1, 0.2f}, kDriftTint{0, 1, 0.1f, 0.2f};

// The offer and the dashboard name some kinds differently: StreetShow is STREET-X here and SMASH-X
// in DashboardTitle. A kind without a title gives an empty string, not null, so the result can go
// straight to a label.
const char* OfferTitle(GameEventType kind) {
    switch (kind) {
    case GameEventType::TimeTrial:
        return "TIME TRIAL";
    case GameEventType::StreetShow:
        return "STREET-X";
    case GameEventType::Parkour:
        return "PARKOUR";
    case GameEventType::DriftExtreme:
        return "DRIFT-X";
    default:
        return "";
    }
}

const char* DashboardTitle(GameEventType kind) {
    switch (kind) {
    case GameEventType::TimeTrial:
        return "TIME TRIAL";
    case GameEventType::Parkour:
        return "PARKOUR CHALLENGE";
    case GameEventType::StreetShow:
        return "SMASH-X";
    case GameEventType::DriftExtreme:
        return "DRIFT-X";
    default:
        return "";
    }
}

} // namespace

void MenuController::GetEventsStatus() {
    if (EventStatus* status = EventStatus::Instance.get())
        status->Compute();
    else
        Log::Warning("challenge: the riding scene has no progress summary (EventStatus)");
}

void MenuController::WriteChallengeTime(float seconds) {
    Text(currentTimerLabel, ChallengeTimeLabel(seconds));
}

// Switches the Button component and not its object, so the objects stay active while the buttons
// are off. Empty entries and objects without a Button are passed over.
void MenuController::SetActiveAllButtons(bool activated) {
    for (const GO& b : allGamePlayButtons)
        if (b)
            if (auto* button = b->GetComponent<Button>()) button->isEnabled = activated;
}

// Fills the first page from eventProperties, which therefore has to hold the starter's record
// before this is called.
void MenuController::ActivateEventTriggerParent() {
    ChallengePanels* p = challengePanels.get();
    EventProperties* e = eventProperties.get();
    if (!p || !e) {
        Log::Warning("challenge: an offer without {}", p ? "a record" : "its panels");
        return;
    }
    // Cargo serves as the idle value of runningType_. CancelEventTrigger tests it the same way,
    // and StartEvent replaces it with one of the kinds it accepts.
    if (runningType_ != GameEventType::Cargo) return; // a starter passed during a challenge offers nothing
    Enable(p->startButton, true);
    Text(p->offerWinLabel, WholeWithSeparators(e->cashReward));
    FadeIn(p->offerParent);
    Show(p->offerFirstPage, true);
    if (p->offerTitlePivot) p->offerTitlePivot->transform()->localPosition = vec3(0);
    Text(p->offerTitleLabel, OfferTitle(e->eventType));
    // The stored level is clamped before it becomes part of the best-time key, so a saved value
    // outside 0 to kMaxChallengeLevel still leads to a level in range.
    const int level = std::clamp(keys::ChallengeLevel(e->eventType, e->eventNo).Get(), 0, kMaxChallengeLevel);
    const float best = keys::ChallengeBestTime(e->eventType, e->eventNo, level).Get();
    // A best time of 0 means there is no record yet, and the label is emptied so that the text of
    // an earlier offer does not stay.
    Text(p->bestTimeLabel,
         e->eventType == GameEventType::TimeTrial && best > 0 ? "BEST " + ChallengeTimeLabel(best) : "");
}

void MenuController::CancelEventTrigger() {
    if (eventMenu) return; // the accept panel is open: leaving the volume behind it changes nothing
    ChallengePanels* p = challengePanels.get();
    if (!p) return;
    Show(p->offerParent, false);
    // Outside a challenge the top bar goes away with the offer; during one it is left as it is.
    if (runningType_ == GameEventType::Cargo) Show(topBarParent, false);
}

// Opens the stake page over a frozen ride. The early return comes before the controller is
// disabled and time is stopped, so a missing panel set or record cannot leave the ride stuck.
// DisableAcceptBetParent undoes these steps when the rider declines; StartEvent and its routine do
// so when the challenge is accepted.
void MenuController::ActivateAcceptBetParent() {
    ChallengePanels* p = challengePanels.get();
    EventProperties* e = eventProperties.get();
    if (!p || !e) return;
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->SetEnabled(false);
    // This first choice is for a rider who can pay: above level 0, with rewarded videos enabled,
    // the video is an extra way in. The cash test further down overrides both button and tip when
    // the cash is short.
    const bool video = eventLevel != 0 && TheManager::shouldRewardedVideoEnabled();
    Show(p->acceptVideoButton, video);
    Text(p->acceptTipLabel,
         video ? "WATCH A VIDEO TO ACCEPT WITH ZERO CASH!" : "BIGGER RISKS MEANS BIGGER REWARDS!");
    FadeIn(p->acceptParent);
    Show(p->offerFirstPage, false);
    Text(p->acceptWinLabel, WholeWithSeparators(e->cashReward));
    // The reward is also the stake, so the same figure stands as the win and as the loss.
    Text(p->acceptLoseLabel, WholeWithSeparators(e->cashReward));
    EnableCarSounds(false);
    // Time stays stopped until DisableAcceptBetParent or, for an accepted challenge,
    // EventSetupRoutine sets the scale back to 1.
    Time::timeScale = 0;
    Show(gamePlayParent, false);
    // With 300 in cash and a reward of 500 the accept button is disabled and the video button
    // shown, even at level 0 where the choice above hid it. Cash equal to the reward is enough to
    // accept.
    if (keys::Cash.Get() < e->cashReward) {
        Enable(p->acceptButton, false);
        Show(p->acceptVideoButton, true);
        Text(p->acceptVideoLabel, "SPECIAL OFFER");
        Text(p->acceptTipLabel, "WATCH A VIDEO TO JOIN THE CHALLENGE!");
    } else {
        Enable(p->acceptButton, true);
        Text(p->acceptVideoLabel, "ONCE PER GAME DAY OFFER");
    }
    Enable(p->acceptCancelButton, true);
    FadeIn(topBarParent);
    UpdateTopBar();
    // From here CancelEventTrigger ignores the rider leaving the volume, until the panel is closed
    // or the challenge starts.
    eventMenu = true;
    if (p->loseBackground) p->loseBackground->color = p->loseColor;
}

// Closes the stake panel without starting anything. Control, time and sound come back even when
// the panels are missing, because the ride could not go on at a time scale of 0.
void MenuController::DisableAcceptBetParent() {
    ChallengePanels* p = challengePanels.get();
    if (VehicleController* c = TheManager::vehicleController.get()) c->SetEnabled(true);
    if (p) {
        Show(p->acceptParent, false);
        Show(p->offerParent, false);
    }
    Show(topBarParent, false);
    Time::timeScale = 1;
    Show(gamePlayParent, true);
    EnableCarSounds(true);
    ResetCarInputs();
    eventMenu = false;
}

// Returns the member itself and not a copy, so EventSetupRoutine can destroy the old course and
// store the new one through the result. A kind not listed gets the time trial's slot.
MenuController::GO& MenuController::CourseParentFor(GameEventType kind) {
    switch (kind) {
    case GameEventType::Parkour:
        return parkourParent;
    case GameEventType::StreetShow:
        return streetShowParent;
    case GameEventType::DriftExtreme:
        return driftExtremeParent;
    default:
        return timeTrialParent;
    }
}

// Commits to the challenge in eventProperties. The record, its kind and its number are checked
// before any member is changed, so a refused start leaves the running state untouched.
void MenuController::StartEvent() {
    ChallengePanels* p = challengePanels.get();
    EventProperties* e = eventProperties.get();
    if (!e) {
        Log::Warning("challenge: start without a record");
        return;
    }
    const GameEventType kind = e->eventType;
    if (kind != GameEventType::TimeTrial && kind != GameEventType::Parkour &&
        kind != GameEventType::StreetShow && kind != GameEventType::DriftExtreme) {
        Log::Warning("challenge: {} is not started from an offer", GameEventTypeName(kind));
        return;
    }
    if (e->Number() < 0) return; // logged by Number()
    // The set-up takes several seconds, during which eventProperties may come to hold another
    // starter's record, so the accepted one is kept on its own.
    runningEvent_ = e;
    runningType_ = kind;
    eventSettled_ = false;
    if (p) {
        Enable(p->startButton, false);
        Show(p->acceptParent, false);
        Show(p->offerParent, false);
    }
    if (VehicleController* c = TheManager::vehicleController.get()) c->SetEnabled(true);
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        rig->SetMode(kits::CameraMode::ThirdPerson);
    currentCameraMode = "TPS";
    eventMenu = false;
    eventFinished = false;
    // A countdown stopped just below can no longer hide its own panel, so that is done here.
    if (p) Show(p->countdownParent, false);
    // A set-up or countdown still waiting from an earlier start would otherwise wake later and
    // move the vehicle or hand back control in the middle of this one. They need a handle each
    // because the countdown is started as a routine of its own.
    if (eventCo_) StopRoutine(eventCo_);
    if (countdownCo_) StopRoutine(countdownCo_);
    SetActiveAllButtons(true);
    if (GamePlayManager* w = gpm.get()) Show(w->cashParent, false);
    if (p) FadeIn(p->challengeFader);
    if (p) {
        Text(p->dashboardTitle, DashboardTitle(kind));
        Show(p->loadingIndicator, kind == GameEventType::StreetShow ||
                                      (kind == GameEventType::DriftExtreme && !e->driftCheckpointMode));
    }
    // The old clock is dropped, not reset. Clearing the reference is what makes the set-up create
    // a new one after the countdown.
    if (kind != GameEventType::Parkour && timerObject) {
        Scene::Current().Destroy(timerObject.get());
        timerObject = nullptr;
        timerClass = nullptr;
    }
    eventCo_ = StartRoutine(EventSetupRoutine(kind), "EventSetup");
    if (p) Show(p->leaveButton, true);
    // The saturating add holds the count at its maximum instead of letting it wrap.
    keys::TotalLose.Set(AddSaturating(keys::TotalLose.Get(), 1)); // a win moves it back
}

// Needs checkpoints to be filled first, since the marker's place and the total both come from that
// list. The template path matters only while there is no marker; one that already exists is shown
// again, tinted and moved to the first checkpoint.
void MenuController::PlaceCheckpointMarker(const char* templatePath, Color tint) {
    if (!checkpointCollider) {
        auto prefab = Resources::Load<Prefab>(templatePath);
        if (!prefab) {
            Log::Warning("challenge: no checkpoint marker \"{}\"", templatePath);
            return;
        }
        checkpointCollider = Instantiate(*prefab, nullptr);
        cr = checkpointCollider ? checkpointCollider->GetComponent<CheckpointRotator>() : nullptr;
    }
    if (!checkpointCollider) return;
    checkpointCollider->SetActive(true);
    if (CheckpointRotator* r = cr.get()) r->Tint(tint);
    if (GameObject* bike = TheManager::carObject.get())
        InstantiateNavArrow(checkpointCollider->transform(), bike->transform());
    currentCheckpointNumber = 0;
    MoveMarkerTo(0);
    if (ChallengePanels* p = challengePanels.get()) {
        Text(p->checkpointTotalLabel, std::to_string(checkpoints.size()));
        Text(p->checkpointCompletedLabel, "0");
    }
}

// One arrow is kept and given a new target on later calls, so repeated challenges do not pile up
// arrows. Without the template the rider gets no arrow, but the challenge goes on.
void MenuController::InstantiateNavArrow(Transform* lookTarget, Transform* vehicle) {
    if (!navArrow) {
        auto prefab = Resources::Load<Prefab>("Misc/NavArrow");
        if (!prefab) {
            Log::Warning("ride: no navigation arrow template \"Misc/NavArrow\"");
            return;
        }
        navArrow = Instantiate(*prefab, nullptr);
    }
    if (auto* arrow = navArrow ? navArrow->GetComponent<NavArrow>() : nullptr) {
        arrow->target = lookTarget;
        arrow->carTransform = vehicle;
        navArrow->SetActive(true);
    }
}

// The number is stored before the range is checked. With 5 checkpoints, 0 to 4 move the marker,
// while 5 is recorded as current and the marker stays where it was. An empty entry in the list
// also leaves the marker in place.
void MenuController::MoveMarkerTo(int32_t index) {
    currentCheckpointNumber = index;
    if (!checkpointCollider || index < 0 || index >= static_cast<int32_t>(checkpoints.size())) return;
    if (GameObject* cp = checkpoints[static_cast<size_t>(index)].get())
        checkpointCollider->transform()->SetPosition(cp->transform()->position());
}

// Runs in stretches divided by waits: a second for the fader, then the whole set-up in one go,
// then the countdown, then the clock and control. StartEvent keeps the handle in eventCo_ and can
// stop the routine at a wait.
Routine MenuController::EventSetupRoutine(GameEventType kind) {
    // Counted in real time because the accept panel leaves the time scale at 0 and StartEvent does
    // not restore it. The scale returns to 1 only after this wait, so a wait on scaled time would
    // not end.
    co_await WaitRealSeconds(1);
    ChallengePanels* p = challengePanels.get();
    EventProperties* e = runningEvent_.get();
    VehicleController* c = TheManager::vehicleController.get();
    GamePlayManager* w = gpm.get();
    if (!e) co_return; // the starter went while the fader ran
    Resources::UnloadUnusedAssets();
    Show(topBarParent, false);
    StartRoutine(KeepCarSamePlace(), "KeepCarSamePlace");
    // This switches off the manager's own object. The area check further down may turn carsParent
    // on for the City, but it does not touch this switch.
    if (w && w->trafficManager && TheManager::trafficMode) w->trafficManager->gameObject()->SetActive(false);
    Time::timeScale = 1;
    EnableCarSounds(true);
    Show(TheManager::currentEventParent, false);
    if (p) {
        Show(p->dashboardParent, true);
        Show(p->offerParent, false);
    }
    TheManager::RefillNOSTank();

    // The course, and where the rider starts.
    const int level = std::clamp(keys::ChallengeLevel(kind, e->eventNo).Get(), 0, kMaxChallengeLevel);
    const std::string coursePath = ChallengeCoursePath(kind, level, e->eventNo);
    GO& course = CourseParentFor(kind);
    // The other kinds drop the old course so that the path for the present level and number is
    // loaded. A Parkour course already in the scene is shown again, and its path is loaded only
    // when there is none.
    if (kind != GameEventType::Parkour && course) {
        Scene::Current().Destroy(course.get());
        course = nullptr;
    }
    if (!course) {
        if (auto prefab = Resources::Load<Prefab>(coursePath)) course = Instantiate(*prefab, nullptr);
        if (!course) Log::Warning("challenge: no course \"{}\"", coursePath);
    }
    if (course) {
        course->SetActive(true);
        if (kind == GameEventType::Parkour) course->transform()->SetPosition(vec3(0));
        if (kind != GameEventType::TimeTrial)
            for (auto* r : course->GetComponentsInChildren<MeshRenderer>(true)) {
                r->castShadows = false;
                r->receiveShadows = true;
            }
    }
    // Cleared first, so a course that did not load or has no CheckPointKeeper leaves an empty list
    // and not the checkpoints of the last challenge.
    checkpoints.clear();
    if (course)
        if (auto* keeper = course->GetComponent<CheckPointKeeper>()) checkpoints = keeper->checkpoints;
    Transform* starter = e->transform();
    Transform* place = starter;
    // StreetShow, and drift outside checkpoint mode, use the first entry of the list as the
    // starting place. The other kinds begin at the starter, and so do these when the list is empty
    // or its first entry is null.
    const bool firstCheckpoint =
        kind == GameEventType::StreetShow || (kind == GameEventType::DriftExtreme && !e->driftCheckpointMode);
    if (firstCheckpoint && !checkpoints.empty() && checkpoints[0]) place = checkpoints[0]->transform();
    if (GameObject* bike = TheManager::carObject.get(); bike && place) {
        // Set down 0.3 above the place so that the wheels do not begin inside the ground. Both
        // velocities are cleared below, or the motion from before the jump would carry on.
        bike->transform()->SetPosition(place->position() + vec3(0, 0.3f, 0));
        bike->transform()->SetRotation(place->rotation());
        if (auto* rb = bike->GetComponent<Rigidbody>()) {
            rb->SetVelocity(vec3(0));
            rb->SetAngularVelocity(vec3(0));
        }
        CarTeleported();
        // The jump may end in another area, so the areas and roads are switched right away, judged
        // from a point 2 above the vehicle. An empty answer leaves them as they are.
        const std::string area = ChallengeAreaUnder(bike->transform()->position() + vec3(0, 2, 0));
        if (!area.empty()) CheckCurrentArea(area);
    }
    Show(gamePlayParent, true);
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get(); rig && place)
        rig->transform()->SetRotation(place->rotation());

    // The kind's own set-up.
    switch (kind) {
    case GameEventType::TimeTrial:
        PlaceCheckpointMarker("Events/CheckpointCollider", kTimeTrialTint);
        currentLap = 0;
        if (p) {
            // A lap count of 0 or less marks a course without laps, which gets the other panel.
            Show(p->lapParent, e->lap > 0);
            Show(p->noLapParent, e->lap <= 0);
            Text(p->lapTotalLabel, std::to_string(e->lap));
            Text(p->lapCurrentLabel, "0");
            // Five seconds for each step of eventLevelNoZero: a value of 3 reads "+15 secs".
            Text(p->boostLabel, "+" + std::to_string(eventLevelNoZero * 5) + " secs");
        }
        break;
    case GameEventType::Parkour:
        PlaceCheckpointMarker("Events/CheckpointColliderParkour", kParkourTint);
        if (w) w->SetActiveAllDetailAreas(false);
        Show(resetButton, false);
        if (p) {
            Show(p->returnButton, true);
            Text(p->boostLabel, "SKIP");
        }
        // Until a checkpoint is reached, the starter stands as the last position.
        lastCheckpointPosition = starter;
        TheManager::dontApplyDownforce = true;
        break;
    case GameEventType::StreetShow:
        if (w) w->SetActiveAllDetailAreas(false);
        // Both totals go to 0 together with the label and the slider, so points from an earlier
        // run do not count towards the new requirement.
        smashPoints = tempSmashPoints = 0;
        requiredPointsToComplete = e->requiredPointsToComplete;
        if (p) {
            Text(p->pointsLabel, "0");
            Text(p->requiredPointsLabel, WholeWithSeparators(e->requiredPointsToComplete));
            Show(p->pointPopup, false);
            Fill(p->pointsSlider, 0);
            Text(p->boostLabel, "+" + std::to_string(eventLevelNoZero * 5) + " secs");
        }
        break;
    case GameEventType::DriftExtreme:
        if (w) w->SetActiveAllDetailAreas(false);
        // Drift has two forms: in checkpoint mode it gets a marker and the counter, otherwise the
        // clock and no marker.
        if (e->driftCheckpointMode) PlaceCheckpointMarker("Events/DriftCheckpoint", kDriftTint);
        driftEventMode = true;
        currentDriftPoints = 0;
        requiredPointsToComplete = e->requiredPointsToComplete;
        closestDistance = 1000000;
        wrongWay = wrongWayStarted = false;
        if (p) {
            Text(p->pointsLabel, "0");
            Text(p->requiredPointsLabel, WholeWithSeparators(e->requiredPointsToComplete));
            Fill(p->pointsSlider, 0);
            Show(p->timePanel, !e->driftCheckpointMode);
            Show(p->checkpointCounter, e->driftCheckpointMode);
            Show(p->wrongWayPanel, false);
            Text(p->boostLabel, "DRIFT x2");
        }
        break;
    default:
        break;
    }
    if (p) {
        Show(p->pointsParent, kind == GameEventType::StreetShow || kind == GameEventType::DriftExtreme);
        if (kind != GameEventType::TimeTrial) { // laps are a time trial's: none left from the last one
            Show(p->lapParent, false);
            Show(p->noLapParent, false);
        }
    }
    // Together with the clock below, a time trial shows counter and clock, Parkour the counter
    // alone, StreetShow the clock alone, and drift one of the two by its mode. Without panels,
    // Show is given an empty reference.
    Show(p ? p->checkpointCounter : GO{},
         kind != GameEventType::StreetShow &&
             !(kind == GameEventType::DriftExtreme && !e->driftCheckpointMode));
    const bool timed = kind == GameEventType::TimeTrial || kind == GameEventType::StreetShow ||
                       (kind == GameEventType::DriftExtreme && !e->driftCheckpointMode);
    if (p) Show(p->timePanel, timed);
    // Written before the countdown, so the full time is on display while the clock is not yet
    // running.
    WriteChallengeTime(e->time);

    // The countdown, then the clock and the boost.
    if (p) Show(p->countdownParent, true);
    ResetCarInputs();
    if (c) c->canControl = false;
    countdownCo_ = StartRoutine(CountDownChallenge(), "CountDownChallenge");
    // Matches CountDownChallenge: half a second plus three counts of one second makes 3.5, the
    // moment GO! appears. Changing the waits in one routine and not the other would start the
    // clock too early or too late.
    co_await WaitSeconds(3.5);
    // The record and the controller may have gone during the wait, so the plain pointers are
    // fetched again before use.
    e = runningEvent_.get();
    c = TheManager::vehicleController.get();
    if (!e) co_return;
    if (p) {
        Show(p->boostButton, true);
        Show(p->doubleDriftPanel, false);
    }
    if (timed) {
        if (!timerObject) {
            auto prefab = Resources::Load<Prefab>("TimerObject");
            if (prefab) timerObject = Instantiate(*prefab, nullptr);
            if (!timerObject) Log::Warning("challenge: no timer object template \"TimerObject\"");
        }
        timerClass = timerObject ? timerObject->GetComponent<TimerObject>() : nullptr;
        if (TimerObject* t = timerClass.get()) {
            // The time and the controller are set before the timer is enabled, so it already has
            // both when it starts to run.
            t->time = e->time;
            t->mc = this;
            t->SetEnabled(true);
        }
    }
    // Called after the countdown, right after the clock is enabled, so the waiting time is not
    // part of the run.
    if (kind == GameEventType::TimeTrial)
        if (GhostRun* g = ghostRun.get())
            g->Begin(e->eventNo,
                     std::clamp(keys::ChallengeLevel(kind, e->eventNo).Get(), 0, kMaxChallengeLevel));
    // CountDownChallenge hands back control at about the same moment. Since both do it, it does
    // not matter which of them wakes first.
    if (c) {
        c->handbrakeInput = 0;
        c->canControl = true;
    }
    if (GasButton* g = gasButton.get()) g->Pressed();
    if (kind == GameEventType::DriftExtreme) {
        // Wrong-way checking is active only in checkpoint mode. The two drift flags are set before
        // the wheel settings are reapplied, so a reapply that reads them finds drift on.
        activateWrongWay = e->driftCheckpointMode;
        TheManager::driftExtremeMode = true;
        TheManager::driftMode = true;
        if (c) c->ReapplyWheelSettings();
        driftMultiplier = 1;
        co_return;
    }
    co_await WaitSeconds(1);
}

// Shows the counts while the set-up waits beside it. Control is held back until the third count
// has passed; GO! then stays up for one more second with the vehicle already free, so the routine
// lasts 4.5 seconds in all.
Routine MenuController::CountDownChallenge() {
    ChallengePanels* p = challengePanels.get();
    if (p) Show(p->countdownParent, true);
    if (VehicleController* c = TheManager::vehicleController.get()) c->canControl = false;
    co_await WaitSeconds(0.5);
    for (const char* n : {"3", "2", "1"}) {
        // Looked up again after each wait because the panels may have gone meanwhile. The count
        // then runs on without text and still gives control back at the end.
        p = challengePanels.get();
        if (p) {
            Text(p->countdownLabel, n);
            Restart(p->countdownParent);
        }
        co_await WaitSeconds(1);
    }
    if (VehicleController* c = TheManager::vehicleController.get()) {
        c->handbrakeInput = 0;
        c->canControl = true;
    }
    p = challengePanels.get();
    if (p) {
        Text(p->countdownLabel, "GO!");
        Restart(p->countdownParent);
    }
    co_await WaitSeconds(1);
    p = challengePanels.get();
    if (p) Show(p->countdownParent, false);
}

} // namespace game
