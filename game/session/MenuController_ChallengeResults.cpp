// Challenges, the end: completion pays, raises the level and places the next starter; the results and the
// failed screens; continuing, the next challenge of the kind, retrying, leaving and cancelling; the
// league check.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/Advertisements.h"
#include "game/session/ChallengeFormat.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/ChallengeUi.h"
#include "game/session/GamePlayManager.h"
#include "game/session/GhostRun.h"
#include "game/session/MenuController.h"
#include "game/session/SessionFormat.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicle/VehicleCamera.h"

#include <algorithm>

namespace game {

using namespace engine;
using namespace challenge_ui;

namespace {

// Nulls the caller's own Ref after the destroy call, so a later pass over the same member finds
// nothing and does nothing.
void Destroy(Ref<GameObject>& g) {
    if (g) Scene::Current().Destroy(g.get());
    g = nullptr;
}

// The mode string becomes "TPS" even when there is no camera rig, so the caller's record of the
// view changes either way.
void ThirdPerson(std::string& mode) {
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        rig->SetMode(kits::CameraMode::ThirdPerson);
    mode = "TPS";
}

// With TheManager::trafficMode off, neither showing nor hiding has an effect here, so a ride set
// to have no traffic stays that way.
void ShowTraffic(GamePlayManager* w, bool on) {
    if (w && w->trafficManager && TheManager::trafficMode) w->trafficManager->gameObject()->SetActive(on);
}

} // namespace

// Pays on each call, so it relies on the eventSettled_ check in FinishedEvent to run once per
// challenge. A negative stored level counts as 0, so -1 becomes 1. The cups are looked up with the
// level as it was before the raise.
void MenuController::SaveEvent() {
    EventProperties* e = runningEvent_.get();
    if (!e) return;
    keys::Cash.Set(AddSaturating(keys::Cash.Get(), e->cashReward));
    auto level = keys::ChallengeLevel(e->eventType, e->eventNo);
    const int32_t before = std::max(level.Get(), 0);
    level.Set(AddSaturating(before, 1));
    TheManager::AddCups(TheManager::challengeCups(before));
}

// The order matters: the time-trial record is taken at the old level, SaveEvent pays and raises
// the level, the next starter is placed from the raised level, and after that the finished starter
// goes and the others are listed. The results routine starts last, once totalReward is fixed.
void MenuController::FinishedEvent() {
    EventProperties* e = runningEvent_.get();
    if (!e || eventSettled_) return; // settled once: a late completion or failure changes nothing
    eventSettled_ = true;
    const GameEventType kind = e->eventType;
    ChallengePanels* p = challengePanels.get();
    GamePlayManager* w = gpm.get();
    if (TimerObject* t = timerClass.get()) t->SetEnabled(false); // the clock stops for every timed kind
    if (kind == GameEventType::TimeTrial) {
        // The run's time against the best at the level it was ridden at (before this completion raises it).
        const int level = std::clamp(keys::ChallengeLevel(kind, e->eventNo).Get(), 0, kMaxChallengeLevel);
        GhostRun* g = ghostRun.get();
        // Copied before End is called, so the time handed over is the one the run finished with.
        // Without a ghost run there can be no new record, and the label falls back to the stored
        // best.
        const float seconds = g ? g->runTime : 0;
        const bool record = g && g->End(true, seconds);
        // Read after End has received the time, so the label shows whatever is stored by then.
        // Zero or less means there is no best yet and leaves the label empty.
        const float best = keys::ChallengeBestTime(kind, e->eventNo, level).Get();
        if (p)
            Text(p->resultsBestLabel,
                 best > 0 ? (record ? "NEW BEST " : "BEST ") + ChallengeTimeLabel(best) : "");
    } else if (p) {
        Text(p->resultsBestLabel, "");
    }
    TheManager::dontApplyDownforce = false;
    if (w) {
        w->SetActiveAllDetailAreas(true);
        Show(w->cashParent, true);
    }
    activateWrongWay = false;
    SetActiveAllButtons(false);
    SaveEvent();

    // The next level's starter, and the others of the kind to go on with.
    const int32_t newLevel = keys::ChallengeLevel(kind, e->eventNo).Get();
    // Built from the level SaveEvent has just stored: raising it from 2 to 3 asks for the starter
    // of level 3. When no such prefab exists, placed stays null, which also keeps sameEventList
    // empty.
    const std::string next = ChallengeStarterPath(kind, newLevel, e->eventNo);
    GameObject* placed = nullptr;
    if (w && w->eventsParent && Resources::Exists(next, typeid(Prefab)))
        if (auto prefab = Resources::Load<Prefab>(next))
            placed = Instantiate(*prefab, w->eventsParent->transform());
    Show(gamePlayParent, false);
    if (Transform* holder = e->transform()->parent()) {
        // The starter's root goes with it when the finished starter was all it held.
        Transform* root = holder->parent();
        // The root goes too when it sits directly under eventsParent and has one child. A root
        // with two holders loses just the finished one, and eventsParent itself is ruled out
        // because destroying it would take the other starters along.
        const bool alone = root && w && w->eventsParent && root != w->eventsParent->transform() &&
                           root->parent() == w->eventsParent->transform() && root->childCount() == 1;
        // The method goes on reading e after this, down to its cashReward, so the destroyed object
        // has to stay readable until the call returns.
        Scene::Current().Destroy(alone ? root->gameObject() : holder->gameObject());
    }
    sameEventList.clear();
    // Jump-X gets no list, and neither does a kind whose next starter could not be placed.
    // FinishedContinue then returns straight to riding.
    if (placed && kind != GameEventType::JumpX && w && w->eventsParent) {
        Transform* parent = w->eventsParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            Transform* starter = parent->GetChild(i);
            if (starter->childCount() == 0) continue;
            Transform* holder = starter->GetChild(0);
            // The holder destroyed above can still be among the children, hence the pending test.
            // A starter keeps its record on the first child of its first child, so an empty level
            // on the way down means there is nothing to list.
            if (holder->childCount() == 0 || holder->gameObject()->IsPendingDestroy()) continue;
            auto* other = holder->GetChild(0)->gameObject()->GetComponent<EventProperties>();
            if (other && other != e && other->eventType == kind && other->Number() >= 0)
                sameEventList.push_back(other);
        }
        // The lowest number comes first, and that is the one FinishedContinue picks. Equal numbers
        // keep their order under eventsParent.
        std::stable_sort(sameEventList.begin(), sameEventList.end(),
                         [](const Ref<EventProperties>& a, const Ref<EventProperties>& b) {
                             return a->Number() < b->Number();
                         });
    }

    switch (kind) {
    case GameEventType::TimeTrial:
        Show(checkpointCollider, false);
        Show(navArrow, false);
        Show(timerObject, false);
        Show(timeTrialParent, false);
        if (p) {
            Show(p->dashboardParent, false);
            Show(p->boostButton, false);
        }
        break;
    case GameEventType::Parkour:
        Show(checkpointCollider, false);
        Show(navArrow, false);
        Show(resetButton, true);
        if (p) {
            Show(p->returnButton, false);
            Show(p->dashboardParent, false);
            Show(p->boostButton, false);
        }
        break;
    case GameEventType::StreetShow:
        // Destroyed here, while a time trial's timer is only hidden. CleanUpCourse destroys the
        // same member later and then finds it null.
        Destroy(timerObject);
        if (p) Show(p->boostButton, false);
        break;
    case GameEventType::DriftExtreme:
        TheManager::driftExtremeMode = false;
        TheManager::driftMode = false;
        // Called after both drift flags are cleared, so the wheels are set up again with drifting
        // off.
        if (VehicleController* c = TheManager::vehicleController.get()) c->ReapplyWheelSettings();
        if (p) {
            Show(p->wrongWayPanel, false);
            Show(p->boostButton, false);
        }
        driftEventMode = false;
        break;
    default:
        break;
    }
    EndDoubleDrift();
    keys::CurrentCompletedEventCount.Set(AddSaturating(keys::CurrentCompletedEventCount.Get(), 1));
    if (p) Show(p->leaveButton, false);
    // A completion takes one off TotalLose as it adds one to TotalWin. FailedEvent touches neither
    // count.
    keys::TotalLose.Set(AddSaturating(keys::TotalLose.Get(), -1));
    keys::TotalWin.Set(AddSaturating(keys::TotalWin.Get(), 1));
    totalReward = e->cashReward; // fixed here: the double-cash offer pays this amount
    resultsCo_ = StartRoutine(FinishedGameRoutine(true), "FinishedGameRoutine");
}

// Unlike a completion, this leaves the starter, the course and runningEvent_ in place, so
// RetryButton can start the same record again. Nothing is paid and no level changes.
void MenuController::FailedEvent() {
    if (!runningEvent_ || eventSettled_) return; // a challenge that has paid never shows the failed screen
    eventSettled_ = true;
    if (TimerObject* t = timerClass.get()) t->SetEnabled(false);
    if (GhostRun* g = ghostRun.get()) g->Stop();
    EndDoubleDrift();
    resultsCo_ = StartRoutine(FinishedGameRoutine(false), "FinishedGameRoutine");
}

// Waits in real time, so the screens advance even while timeScale is 0. The panels are looked up
// again after a wait before they are used, because they may have gone meanwhile. The handle is
// kept in resultsCo_ so that CancelEvent can stop the sequence partway.
Routine MenuController::FinishedGameRoutine(bool finished) {
    ChallengePanels* p = challengePanels.get();
    if (!p) {
        Log::Warning("challenge: the riding screen has no results panels");
        co_return;
    }
    Show(p->topLeftText, false);
    Text(p->resultsCashLabel, "0");
    // Parks the cash display 1000 units down; it returns to zero just before its tween starts.
    if (p->resultsCashPivot) p->resultsCashPivot->transform()->localPosition = vec3(0, -1000, 0);
    Show(p->continueButton, false);
    Show(p->continueRacingButton, false);
    Show(p->doubleCashButton, false);
    Show(p->finalButtons, false);
    Show(p->resultsTotal, false);
    Enable(p->resultsContinueButton, true);
    Enable(p->retryButton, true);
    Enable(p->leaveFailedButton, true);
    Show(gamePlayParent, false);
    // If the record has already gone with its starter, totalReward keeps the amount FinishedEvent
    // put there before starting this routine.
    if (EventProperties* e = runningEvent_.get()) totalReward = finished ? e->cashReward : 0;
    FadeIn(p->challengeFlash);
    co_await WaitRealSeconds(0.1);
    if (!(p = challengePanels.get())) co_return;
    ResetCarInputs();
    // Set after ResetCarInputs so that the reset cannot undo it. ContinueRoutine and CancelEvent
    // both release it.
    if (VehicleController* c = TheManager::vehicleController.get()) c->handbrakeInput = 1;
    FadeIn(p->resultsParent);
    // A failure ends in this branch: the final buttons appear after three seconds and the continue
    // button stays hidden.
    if (!finished) {
        Show(p->finishedText, false);
        Show(p->failedPanel, true);
        Text(p->resultsTitleLabel, "FAILED");
        co_await WaitRealSeconds(3);
        if ((p = challengePanels.get())) FadeIn(p->finalButtons);
        co_return;
    }
    Show(p->failedPanel, false);
    Show(p->finishedText, true);
    Text(p->resultsTitleLabel, "COMPLETED!");
    co_await WaitRealSeconds(3);
    if (!(p = challengePanels.get())) co_return;
    FadeIn(p->challengeFlash);
    co_await WaitRealSeconds(0.1);
    if (!(p = challengePanels.get())) co_return;
    Show(p->finishedText, false);
    FadeIn(p->resultsTotal);
    Show(p->topLeftText, true);
    Show(topBarParent, true);
    const int32_t cash = keys::Cash.Get();
    // The reward is already in the stored balance, so the label is wound back to count up again:
    // with 1500 stored and a reward of 500 it starts at 1000. Working in double keeps the
    // subtraction from overflowing an integer.
    if (cashLabel) cashLabel->text = WholeWithSeparators(static_cast<double>(cash) - totalReward);
    co_await WaitRealSeconds(0.2);
    if (!(p = challengePanels.get())) co_return;
    if (p->resultsCashPivot) {
        p->resultsCashPivot->transform()->localPosition = vec3(0);
        TheManager::PositionTweener(p->resultsCashPivot.get());
    }
    co_await WaitRealSeconds(1);
    if (totalReward != 0) {
        // The count-up: two seconds of real time.
        for (float f = 0; f < 1;) {
            const float shown =
                std::clamp(f * static_cast<float>(totalReward), 0.0f, static_cast<float>(totalReward));
            if ((p = challengePanels.get())) Text(p->resultsCashLabel, WholeWithSeparators(shown));
            if (cashLabel)
                cashLabel->text = WholeWithSeparators(shown + static_cast<double>(cash) - totalReward);
            co_await NextFrame();
            f += Time::unscaledDeltaTime * 0.5f;
        }
        // The loop ends as f reaches 1 without drawing that last step, so the exact total is
        // written here.
        if ((p = challengePanels.get())) Text(p->resultsCashLabel, WholeWithSeparators(totalReward));
        UpdateTopBar();
    }
    if (!(p = challengePanels.get())) co_return;
    if (Advertisements::InterstitialReady()) {
        FadeIn(p->doubleCashButton);
        co_await WaitRealSeconds(0.5);
    }
    co_await WaitRealSeconds(2.5);
    if ((p = challengePanels.get())) FadeIn(p->continueButton);
}

// The first press with others of the kind at hand only stores the next one and offers to go on.
// The list is emptied afterwards, so a second press takes the other branch, drops the stored
// challenge and returns to free riding.
void MenuController::FinishedContinue() {
    ChallengePanels* p = challengePanels.get();
    if (sameEventList.empty()) {
        nextEventProperties = nullptr;
        if (p) Show(p->continueRacingButton, false);
        StartRoutine(ContinueRoutine(), "ContinueRoutine");
    } else {
        nextEventProperties = sameEventList.front();
        if (p) {
            Show(p->continueRacingButton, true);
            Show(p->doubleCashButton, false);
        }
    }
    sameEventList.clear();
}

void MenuController::ContinueRacingBtn() {
    StartRoutine(ContinueRoutine(), "ContinueRoutine");
}

// Chooses what to remove by runningType_, so callers must run it before they set that back to
// Cargo. With destroyCourse false the course stays, but the timer of a timed kind still goes.
void MenuController::CleanUpCourse(bool destroyCourse) {
    ChallengePanels* p = challengePanels.get();
    switch (runningType_) {
    case GameEventType::TimeTrial:
    case GameEventType::StreetShow:
    case GameEventType::DriftExtreme:
        Destroy(timerObject);
        timerClass = nullptr;
        if (destroyCourse) Destroy(CourseParentFor(runningType_));
        break;
    case GameEventType::Parkour:
        if (destroyCourse) Destroy(parkourParent);
        if (p) Show(p->returnAdvisor, false);
        break;
    default:
        break;
    }
    if (p) Show(p->dashboardParent, false);
}

Routine MenuController::ContinueRoutine() {
    ChallengePanels* p = challengePanels.get();
    if (p) {
        Show(p->continueRacingButton, false);
        Show(p->challengeFader, false);
        FadeIn(p->continueFlash);
        Enable(p->resultsContinueButton, false);
    }
    // Gives the flash 0.2 seconds to come up before the results vanish and the course is torn
    // down.
    co_await WaitRealSeconds(0.2);
    p = challengePanels.get();
    eventMenu = false;
    EnableCarSounds(true);
    ThirdPerson(currentCameraMode);
    Show(topBarParent, false);
    Time::timeScale = 1;
    ShowTraffic(gpm.get(), true);
    SetActiveAllButtons(true);
    Destroy(checkpointCollider);
    Destroy(navArrow);
    cr = nullptr;
    Show(gamePlayParent, true);
    if (VehicleController* c = TheManager::vehicleController.get()) c->handbrakeInput = 0;
    if (p) Show(p->resultsParent, false);
    Show(TheManager::currentEventParent, true);
    CleanUpCourse(true);
    ResetCarInputs();
    Resources::UnloadUnusedAssets();
    runningEvent_ = nullptr;
    // Cargo serves as the idle value: JumpXLanded accepts a jump only while it is set. Clearing
    // eventSettled_ lets the next challenge settle in its turn.
    runningType_ = GameEventType::Cargo;
    eventSettled_ = false;
    if (EventProperties* next = nextEventProperties.get()) {
        // Cleared before StartEvent so that a later continue does not start the same challenge
        // again. This path returns before the league check.
        nextEventProperties = nullptr;
        eventProperties = next;
        StartEvent();
        co_return;
    }
    CheckForNextLeague(); // the cups just earned may have made a new league
}

// Goes back into StartEvent without CleanUpCourse or CancelEvent, so the failed run's course still
// exists at that point. Both failure buttons are disabled first, which keeps a second press from
// starting or leaving twice.
void MenuController::RetryButton() {
    ChallengePanels* p = challengePanels.get();
    Time::timeScale = 0;
    EnableCarSounds(true);
    ThirdPerson(currentCameraMode);
    if (p) {
        Enable(p->retryButton, false);
        Enable(p->leaveFailedButton, false);
        Show(p->failedPanel, false);
        Show(p->finalButtons, false);
        Show(p->resultsParent, false);
        Show(p->offerFirstPage, false);
    }
    TheManager::dontApplyDownforce = false;
    // StartEvent takes its record from eventProperties, so the failed challenge is put back there
    // in case the member has changed since.
    if (EventProperties* e = runningEvent_.get()) eventProperties = e;
    StartEvent();
}

void MenuController::LeaveButton() {
    StartRoutine(LeaveRoutine(), "LeaveRoutine");
}

// Fades, hides the failed screen and leaves the real teardown to CancelEvent. This routine is not
// held in any of the handles CancelEvent stops, so it runs on to its last line.
Routine MenuController::LeaveRoutine() {
    ChallengePanels* p = challengePanels.get();
    if (p) {
        Show(p->challengeFader, false);
        FadeIn(p->continueFlash);
        Enable(p->retryButton, false);
        Enable(p->leaveFailedButton, false);
    }
    co_await WaitRealSeconds(0.2);
    p = challengePanels.get();
    if (VehicleController* c = TheManager::vehicleController.get()) c->SetEnabled(true);
    TheManager::dontApplyDownforce = false;
    if (p) {
        Show(p->failedPanel, false);
        Show(p->finalButtons, false);
        Show(p->resultsParent, false);
    }
    EnableCarSounds(true);
    ThirdPerson(currentCameraMode);
    CancelEvent();
    eventMenu = false;
}

// Ends a challenge at any stage without paying: it restores control, time, traffic and buttons,
// then removes the course. The running record is forgotten last, because the steps before it still
// depend on the kind.
void MenuController::CancelEvent() {
    ChallengePanels* p = challengePanels.get();
    GamePlayManager* w = gpm.get();
    if (VehicleController* c = TheManager::vehicleController.get()) {
        c->SetEnabled(true);
        c->canControl = true;
        c->handbrakeInput = 0;
    }
    eventMenu = false;
    TheManager::dontApplyDownforce = false;
    Time::timeScale = 1;
    if (w) {
        w->SetActiveAllDetailAreas(true);
        Show(w->cashParent, true);
    }
    activateWrongWay = false;
    ShowTraffic(w, true);
    SetActiveAllButtons(true);
    // Countdown, event and results routines are stopped before the panels are hidden; one left
    // running could show its panels again over the restored ride.
    if (countdownCo_) StopRoutine(countdownCo_);
    if (eventCo_) StopRoutine(eventCo_);
    if (resultsCo_) StopRoutine(resultsCo_);
    Destroy(checkpointCollider);
    Destroy(navArrow);
    cr = nullptr;
    if (p) {
        Show(p->countdownParent, false);
        Show(p->resultsParent, false);
        Show(p->boostButton, false);
        Show(p->wrongWayPanel, false);
        Show(p->returnButton, false);
        Show(p->leaveButton, false);
    }
    Show(gamePlayParent, true);
    Show(TheManager::currentEventParent, true);
    switch (runningType_) {
    case GameEventType::Parkour:
        Show(resetButton, true);
        // A parkour can be left while the bike is inside a no-gravity zone, so the zone's effect
        // is ended here.
        ExitNoGravityZone();
        break;
    case GameEventType::DriftExtreme:
        driftEventMode = false;
        TheManager::driftExtremeMode = false;
        TheManager::driftMode = false;
        break;
    default:
        break;
    }
    CleanUpCourse(true);
    EndDoubleDrift();
    if (GhostRun* g = ghostRun.get()) g->Stop();
    ResetCarInputs();
    Resources::UnloadUnusedAssets();
    runningEvent_ = nullptr;
    runningType_ = GameEventType::Cargo;
    eventSettled_ = false;
}

// --- Leagues.

void MenuController::CheckForNextLeague() {
    if (keys::CurrentEventLevel.Get() >= 10) return;
    const int32_t tier = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    // Any difference counts as a new league: with 2 stored and a tier of 3, the 3 is saved and the
    // panel shown. Saving before NextLeague means the next check finds them equal and stays quiet.
    if (tier == keys::CurrentEventLevel.Get()) return;
    keys::CurrentEventLevel.Set(tier);
    NextLeague();
}

void MenuController::NextLeague() {
    eventLevel = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    // Holds the value between 1 and 10, so 0 gives 1, 7 stays 7 and 12 gives 10. ExtraTime
    // multiplies by it, and a zero would make that boost worthless.
    eventLevelNoZero = eventLevel < 2 ? 1 : std::min(eventLevel, 10);
    if (ChallengePanels* p = challengePanels.get()) {
        Text(p->nextLeagueLabel, TheManager::currentLeague(TheManager::currentCup()));
        FadeIn(p->nextLeagueParent);
    }
}

// Releases the handbrake as well, so the bike can ride off once the panel closes.
void MenuController::DisableNextLeagueParent() {
    if (VehicleController* c = TheManager::vehicleController.get()) c->handbrakeInput = 0;
    if (ChallengePanels* p = challengePanels.get()) Show(p->nextLeagueParent, false);
    Resources::UnloadUnusedAssets();
}

void MenuController::DisableFaderPanel() {
    if (ChallengePanels* p = challengePanels.get()) {
        Show(p->challengeFader, false);
        Show(p->continueFlash, false);
    }
}

} // namespace game
