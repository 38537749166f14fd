// Challenges, the run: the checkpoint chain with its laps, the wrong-way watch of a drift-X through
// checkpoints, street-show points, drift-X points, the jump-X window and the one-diamond boosts.
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/ChallengeUi.h"
#include "game/session/MenuController.h"
#include "game/session/SessionFormat.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;
using namespace challenge_ui;

namespace {

const Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
const Color kTimeTrialTint{0, 1, 1, 0.2f}, kLastCheckpointTint{1, 0, 0, 0.1f};

} // namespace

// Handles one passed checkpoint: remembers its place, then moves the marker on or settles the
// challenge according to its kind. NextParkourCheckpoint calls it too, to pass a checkpoint
// without riding there. Once eventSettled_ is set it does nothing, so a late trigger cannot finish
// a challenge again.
void MenuController::MoveCheckpointCollider() {
    EventProperties* e = runningEvent_.get();
    if (!e || eventSettled_ || checkpoints.empty()) return;
    ChallengePanels* p = challengePanels.get();
    const int32_t count = static_cast<int32_t>(checkpoints.size());
    // Clamped so that a number outside the chain still gives a valid index; with five checkpoints
    // it stays between 0 and 4.
    const int32_t passed = std::clamp(currentCheckpointNumber, 0, count - 1);
    // ReturnParkour puts the bike back at this transform.
    if (GameObject* cp = checkpoints[static_cast<size_t>(passed)].get())
        lastCheckpointPosition = cp->transform();
    if (CheckpointRotator* r = cr.get()) Restart(r->panelObject);
    // True when the checkpoint after this one is the last: with five checkpoints, passing index 3
    // tints the marker for index 4.
    if (count == passed + 2)
        if (CheckpointRotator* r = cr.get()) r->Tint(kLastCheckpointTint);
    const bool onLast = passed == count - 1;
    // Reads currentCheckpointNumber when it is called, not here, so the label shows the value left
    // after MoveMarkerTo has run.
    auto completed = [&](LabelRef label) { Text(label, std::to_string(currentCheckpointNumber)); };

    switch (e->eventType) {
    case GameEventType::TimeTrial: {
        TimerObject* t = timerClass.get();
        if (onLast) {
            if (!t || t->time <= 0) return; // no time left: the clock's failure decides
            // A lap count of zero or less means a single pass of the chain. With lap at 3, the
            // pass that brings currentLap to 3 completes the trial; an earlier one restores the
            // normal tint and sends the marker back to index 0.
            bool complete = e->lap <= 0;
            if (!complete) {
                if (CheckpointRotator* r = cr.get()) r->Tint(kTimeTrialTint);
                ++currentLap;
                if (p) Text(p->lapCurrentLabel, std::to_string(currentLap));
                complete = currentLap >= e->lap;
                if (!complete) MoveMarkerTo(0);
            }
            if (complete) {
                Show(checkpointCollider, false);
                FinishedEvent();
                return;
            }
        } else {
            MoveMarkerTo(passed + 1);
        }
        if (p) completed(p->checkpointCompletedLabel);
        break;
    }
    case GameEventType::Parkour:
        if (onLast) {
            Show(checkpointCollider, false);
            FinishedEvent();
            return;
        }
        MoveMarkerTo(passed + 1);
        if (p) completed(p->checkpointCompletedLabel);
        break;
    case GameEventType::DriftExtreme:
        // The next marker is usually farther away than the one just reached, so the old closest
        // distance would read as riding away. The large value makes the next measurement count as
        // progress.
        wrongWay = false;
        wrongWayStarted = false;
        closestDistance = 1000000;
        if (p) Show(p->wrongWayPanel, false);
        if (onLast) {
            // Called before the comparison, so that whatever it adds to the points counts towards
            // the target.
            FinishedScore();
            if (currentDriftPoints >= static_cast<float>(requiredPointsToComplete)) {
                Show(checkpointCollider, false);
                FinishedEvent();
            } else {
                // Marked as settled before the results start, so neither another checkpoint nor a
                // later FailedEvent can open them twice.
                eventSettled_ = true;
                resultsCo_ = StartRoutine(FinishedGameRoutine(false), "FinishedGameRoutine");
            }
            return;
        }
        MoveMarkerTo(passed + 1);
        if (p) completed(p->checkpointCompletedLabel);
        break;
    default:
        break;
    }
}

// Remembers the closest the bike has come to the marker. Getting closer clears the warning;
// falling back notes where that began, and more than 12 units from that spot raises it. If the
// closest was 40 and the bike is at 45, the watch begins there, and only a distance below 40
// clears it.
void MenuController::WrongWayStep() {
    if (!activateWrongWay || !checkpointCollider) return;
    GameObject* bike = TheManager::carObject.get();
    if (!bike) return;
    const vec3 at = bike->transform()->position();
    distanceFromCheckpoint = length(checkpointCollider->transform()->position() - at);
    if (distanceFromCheckpoint < closestDistance) {
        closestDistance = distanceFromCheckpoint;
        wrongWay = wrongWayStarted = false;
        if (ChallengePanels* p = challengePanels.get()) Show(p->wrongWayPanel, false);
        return;
    }
    if (distanceFromCheckpoint > closestDistance && !wrongWayStarted) {
        wrongWayStarted = true;
        wrongWayStartedPosition = at;
    }
    if (!wrongWayStarted || wrongWay) return;
    wrongWayDistance = length(at - wrongWayStartedPosition);
    if (wrongWayDistance > 12) {
        // The drift score is closed once, as the warning goes up; the wrongWay test above keeps
        // later steps from repeating it.
        FinishedScore();
        wrongWay = true;
        if (ChallengePanels* p = challengePanels.get()) {
            Show(p->wrongWayPanel, true);
            Show(p->pointPopup, false);
        }
    }
}

// Adds to the challenge total and to a running sum for the popup. Hits of 10 and then 5 within two
// seconds show +10 and then +15, because each hit restarts the routine that clears the sum.
// Negative points come through here too and turn the text red.
void MenuController::StreetShowPointUp(int32_t point) {
    ChallengePanels* p = challengePanels.get();
    smashPoints = AddSaturating(smashPoints, point);
    tempSmashPoints = AddSaturating(tempSmashPoints, point);
    if (p) {
        Show(p->pointPopup, true);
        if (tempSmashPoints > 0)
            Text(p->pointPopupLabel, "Smash:  +" + std::to_string(tempSmashPoints), kGreen);
        else
            Text(p->pointPopupLabel, "Smash:  " + std::to_string(tempSmashPoints), kRed);
    }
    SetStreetShowSliderValue();
    if (popupCo_) StopRoutine(popupCo_);
    popupCo_ = StartRoutine(StreetShowPopupRoutine(), "StreetShowPopup");
}

void MenuController::StreetShowPointDown(int32_t point) {
    // Negating INT32_MIN would overflow, so that one value becomes INT32_MAX.
    StreetShowPointUp(point == INT32_MIN ? INT32_MAX : -point);
}

Routine MenuController::StreetShowPopupRoutine() {
    co_await WaitSeconds(2);
    if (ChallengePanels* p = challengePanels.get()) Show(p->pointPopup, false);
    tempSmashPoints = 0;
}

void MenuController::SetStreetShowSliderValue() {
    ChallengePanels* p = challengePanels.get();
    if (p) {
        Fill(p->pointsSlider, Progress(smashPoints, requiredPointsToComplete));
        Text(p->pointsLabel, WholeWithSeparators(smashPoints), smashPoints < 0 ? kRed : kGreen);
    }
    // Boxes complete only a running street show.
    if (runningType_ != GameEventType::StreetShow || eventSettled_ || eventFinished) return;
    // A target of zero or less never completes here; otherwise the first box would end the show.
    // eventFinished is set before FinishedEvent so that a further box cannot enter again.
    if (requiredPointsToComplete > 0 && smashPoints >= requiredPointsToComplete) {
        eventFinished = true;
        FinishedEvent();
    }
}

void MenuController::SetDriftExtremeDashboard() {
    ChallengePanels* p = challengePanels.get();
    if (p) {
        Fill(p->pointsSlider, Progress(currentDriftPoints, requiredPointsToComplete));
        Text(p->pointsLabel, WholeWithSeparators(currentDriftPoints),
             currentDriftPoints >= 0 ? kGreen : kRed);
    }
    EventProperties* e = runningEvent_.get();
    // With checkpoints the points are judged at the last one, in MoveCheckpointCollider, so
    // reaching the target early does not end the ride.
    if (runningType_ != GameEventType::DriftExtreme || !e || e->driftCheckpointMode || eventFinished ||
        eventSettled_)
        return;
    if (currentDriftPoints >= static_cast<float>(requiredPointsToComplete)) {
        eventFinished = true;
        FinishedEvent();
    }
}

// --- Jump-X.

void MenuController::JumpX() {
    VehicleController* c = TheManager::vehicleController.get();
    currentSpeed = c ? c->speed : 0;
    if (currentSpeed < 30) return;
    if (ChallengePanels* p = challengePanels.get()) FadeIn(p->flash);
    // The ramp's record, taken now: a camera or a pickup passed before the jump shows takes the session's.
    if (!jumpXStarted) jumpXRecord_ = eventProperties;
    StartRoutine(JumpXWindow(), "JumpXWindow");
}

Routine MenuController::JumpXWindow() {
    jumpXActivated = true;
    co_await WaitRealSeconds(1.5);
    jumpXActivated = false;
}

void MenuController::JumpXPopupOpened() {
    if (!jumpXActivated || jumpXStarted) return;
    jumpXStarted = true;
    if (ChallengePanels* p = challengePanels.get()) Show(p->jumpXBanner, true);
}

// The distance must exceed the ramp's requirement: with 50 required, landing at exactly 50 fails.
void MenuController::JumpXLanded(float distance) {
    if (!jumpXStarted) return;
    jumpXStarted = false;
    ChallengePanels* p = challengePanels.get();
    if (p) Show(p->jumpXBanner, false);
    EventProperties* ramp = jumpXRecord_.get();
    // The jump also fails while another challenge runs, since FinishedEvent would otherwise settle
    // the wrong one.
    if (ramp && ramp->eventType == GameEventType::JumpX && distance > ramp->requiredMeter &&
        runningType_ == GameEventType::Cargo) {
        // A jump becomes the running challenge only on landing, so that it is paid through the
        // same path as the other kinds.
        runningEvent_ = jumpXRecord_;
        runningType_ = GameEventType::JumpX;
        eventSettled_ = false;
        FinishedEvent();
        return;
    }
    if (p) FadeIn(p->jumpXFailedBanner);
    StartRoutine(JumpXFailedRoutine(), "JumpXFailed");
}

Routine MenuController::JumpXFailedRoutine() {
    co_await WaitSeconds(4);
    if (ChallengePanels* p = challengePanels.get()) Show(p->jumpXFailedBanner, false);
}

// --- Boosts: one diamond each; without diamonds the market opens instead.

bool MenuController::SpendBoostDiamond() {
    const int32_t diamonds = keys::Diamond.Get();
    if (diamonds <= 0) {
        OpenMarket();
        return false;
    }
    keys::Diamond.Set(diamonds - eventBoostDiamond());
    UpdateTopBar();
    return true;
}

// Callable from any kind, but it leaves before spending unless the running one is timed. The gain
// grows with the league: eventLevelNoZero at 3 adds 15 seconds.
void MenuController::ExtraTime() {
    if (runningType_ != GameEventType::TimeTrial && runningType_ != GameEventType::StreetShow) return;
    if (!SpendBoostDiamond()) return;
    const int32_t extra = eventLevelNoZero * 5;
    if (TimerObject* t = timerClass.get()) t->time += static_cast<float>(extra);
    if (ChallengePanels* p = challengePanels.get()) {
        Text(p->extraTimeLabel, "EXTRA TIME:  +" + std::to_string(extra) + " SECONDS!");
        FadeIn(p->extraTimePanel);
    }
}

void MenuController::ExtraTimeSmash() {
    ExtraTime();
}

void MenuController::ChallengeBoost() {
    switch (runningType_) {
    case GameEventType::Parkour:
        NextParkourCheckpoint();
        break;
    case GameEventType::DriftExtreme:
        DoubleDrift();
        break;
    default:
        // Other kinds land here as well; ExtraTime turns the untimed ones away before a diamond is
        // spent.
        ExtraTime();
        break;
    }
}

// Passing the checkpoint first stores it as lastCheckpointPosition, and ReturnParkour then moves
// the bike there. In the other order the bike would go back to the previous one.
void MenuController::NextParkourCheckpoint() {
    if (runningType_ != GameEventType::Parkour || eventSettled_) return;
    if (!SpendBoostDiamond()) return;
    MoveCheckpointCollider();
    if (eventSettled_) return; // that was the last one: the parkour is complete
    ReturnParkour();
    if (ChallengePanels* p = challengePanels.get()) {
        Text(p->extraTimeLabel, "MOVED TO THE NEXT CHECKPOINT!");
        FadeIn(p->extraTimePanel);
    }
}

void MenuController::DoubleDrift() {
    // The running flag keeps a second press from paying for a boost that is already active.
    if (runningType_ != GameEventType::DriftExtreme || doubleDriftRunning_) return;
    if (!SpendBoostDiamond()) return;
    doubleDriftCo_ = StartRoutine(DoubleDriftRoutine(), "DoubleDrift");
}

Routine MenuController::DoubleDriftRoutine() {
    ChallengePanels* p = challengePanels.get();
    doubleDriftRunning_ = true;
    driftMultiplier = 2;
    // Each unit of eventBoostDiamond gives 30 seconds, so a value of 2 lasts a minute. The
    // countdown uses scaled time and therefore stands still while timeScale is 0.
    const float duration = static_cast<float>(eventBoostDiamond()) * 30.0f;
    if (p) {
        Fill(p->doubleDriftSlider, 1);
        Show(p->boostButton, false);
        Show(p->doubleDriftPanel, true);
    }
    float left = duration;
    while (left > 0) {
        co_await NextFrame();
        left -= Time::deltaTime;
        if ((p = challengePanels.get())) Fill(p->doubleDriftSlider, left / duration);
    }
    EndDoubleDrift();
    if ((p = challengePanels.get()) && runningType_ == GameEventType::DriftExtreme)
        Show(p->boostButton, true);
}

// Also called on finishing, failing and cancelling, so the doubled multiplier does not carry over
// into the next ride. With no boost running it just sets the defaults again.
void MenuController::EndDoubleDrift() {
    if (doubleDriftCo_) StopRoutine(doubleDriftCo_);
    doubleDriftCo_ = {};
    doubleDriftRunning_ = false;
    driftMultiplier = 1;
    if (ChallengePanels* p = challengePanels.get()) Show(p->doubleDriftPanel, false);
}

// Without a passed checkpoint or a bike nothing happens. The bike is set three units above the
// checkpoint to clear the ground, and both velocities are zeroed so that the fall does not
// continue from there.
void MenuController::ReturnParkour() {
    ChallengePanels* p = challengePanels.get();
    Transform* to = lastCheckpointPosition.get();
    GameObject* bike = TheManager::carObject.get();
    if (!to || !bike) return;
    resetingCar = true;
    bike->transform()->SetPosition(to->position() + vec3(0, 3, 0));
    bike->transform()->SetRotation(to->rotation());
    if (auto* rb = bike->GetComponent<Rigidbody>()) {
        rb->SetVelocity(vec3(0));
        rb->SetAngularVelocity(vec3(0));
    }
    CarTeleported();
    // The camera is turned to the checkpoint's direction too, so it does not keep facing the way
    // the bike fell.
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        rig->transform()->SetRotation(to->rotation());
    if (p) Show(p->returnAdvisor, false);
}

void MenuController::FalledFromParkour() {
    if (ChallengePanels* p = challengePanels.get())
        if (p->returnButton) TheManager::ScaleTweener(p->returnButton.get());
}

void MenuController::ActivateReturnParkourAdvisor() {
    if (ChallengePanels* p = challengePanels.get()) Show(p->returnAdvisor, true);
}

void MenuController::DisableReturnParkourAdvisor() {
    if (ChallengePanels* p = challengePanels.get()) Show(p->returnAdvisor, false);
}

void MenuController::DisableExtraTimeParent() {
    if (ChallengePanels* p = challengePanels.get()) Show(p->extraTimePanel, false);
}

} // namespace game
