// Challenges ridden through the session on the open world: the offer and its stake, the start and its
// countdown, a lapped time trial completing and paying once, the wrong way, street-show points, jump-X,
// the boosts, the results screen, retry and leave.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvents.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/EventStatus.h"
#include "game/session/GhostRun.h"
#include "game/state/SavedKeys.h"
#include "tests/game/session/RideFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ChallengePanels;
using game::EventProperties;
using game::GameEventType;
namespace keys = game::keys;

// Adds to the fixture a shortcut from a fresh ride to a chosen starter's challenge. Its tests call
// the session's own methods directly instead of steering the motorcycle through triggers and
// checkpoints, so each step happens at a known moment.
class ChallengeRun : public RideFixture {
protected:
    // Puts the starter's record straight into the session, as if its trigger had just been
    // entered. A null return means the ride itself failed. A starter that isn't found still
    // returns the ride, with a null eventProperties, so a test that depends on the record has to
    // check it separately.
    MC* RideTo(const std::string& starter) {
        MC* m = Ride();
        if (!m) return nullptr;
        auto* g = engine::Scene::Current().FindByPath("/EventsParent/" + starter + "/Starter/Trigger", true);
        m->eventProperties = g ? g->GetComponent<EventProperties>() : nullptr;
        return m;
    }
    // Looked up through mc() on each call, so it follows the current ride after another Ride() and
    // the panels a test has put in or taken away.
    ChallengePanels* panels() { return mc()->challengePanels.get(); }
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<none>"; }
    // Through the offer, the accept panel and the set-up, to the moment the clock runs.
    void StartAndWaitForGo() {
        // The order is the player's: offer, stake, start. The record must already be in the
        // session, since all three calls work on the current eventProperties.
        mc()->ActivateEventTriggerParent();
        mc()->ActivateAcceptBetParent();
        mc()->StartEvent();
        // 4.6 s in all, covering the set-up and the countdown. Checks on the clock, the points or
        // the checkpoints are meant for after this wait.
        Seconds(1.0 + 3.6);
    }
};

// The two wallets sit on either side of the 1,000 stake: 999 is one short and is refused, while
// 1000 covers it exactly and is accepted.
TEST_F(ChallengeRun, TheOfferAndTheStakeFollowTheWallet) {
    struct Case {
        int32_t cash;
        bool acceptable;
        const char* tip;
    } cases[] = {{999, false, "WATCH A VIDEO TO JOIN THE CHALLENGE!"},
                 {1000, true, "BIGGER RISKS MEANS BIGGER REWARDS!"}};
    for (const auto& c : cases) {
        keys::Cash.Set(c.cash);
        MC* m = RideTo("TimeTrial0");
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->eventProperties.get(), nullptr);
        // The case table and the "1,000" labels below are written for this reward. If the record's
        // reward changes, the test stops here rather than at a puzzling label.
        ASSERT_EQ(m->eventProperties->cashReward, 1000);
        m->ActivateEventTriggerParent();
        EXPECT_EQ(Text(panels()->offerTitleLabel), "TIME TRIAL");
        EXPECT_EQ(Text(panels()->offerWinLabel), "1,000");
        m->ActivateAcceptBetParent();
        EXPECT_EQ(panels()->acceptButton->isEnabled, c.acceptable) << c.cash;
        EXPECT_EQ(Text(panels()->acceptTipLabel), c.tip) << c.cash;
        EXPECT_EQ(Text(panels()->acceptLoseLabel), "1,000");
        // The open stake panel freezes the game and marks the menu as open. Closing it has to undo
        // both, or the ride would stay frozen.
        EXPECT_EQ(engine::Time::timeScale, 0);
        EXPECT_TRUE(m->eventMenu);
        m->DisableAcceptBetParent();
        EXPECT_EQ(engine::Time::timeScale, 1);
        EXPECT_FALSE(m->eventMenu);
        EXPECT_EQ(keys::Cash.Get(), c.cash) << "the stake is shown, never taken";
    }
}

// Only the offer is opened, never the challenge, so one ride serves every kind: the record is
// swapped and the title read again.
TEST_F(ChallengeRun, TitlesByKind) {
    struct Case {
        const char* starter;
        const char* title;
    } cases[] = {{"TimeTrial1", "TIME TRIAL"},
                 {"StreetShow0", "STREET-X"},
                 {"Parkour0", "PARKOUR"},
                 {"DriftExtreme0", "DRIFT-X"}};
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    for (const auto& c : cases) {
        auto* g = engine::Scene::Current().FindByPath(std::string("/EventsParent/") + c.starter +
                                                      "/Starter/Trigger");
        ASSERT_NE(g, nullptr) << c.starter;
        m->eventProperties = g->GetComponent<EventProperties>();
        m->ActivateEventTriggerParent();
        EXPECT_EQ(Text(panels()->offerTitleLabel), c.title);
    }
}

TEST_F(ChallengeRun, ALappedTimeTrialCountsLapsAndPaysOnceOnTheLastPass) {
    keys::Cash.Set(5000);
    MC* m = RideTo("TimeTrial0");
    ASSERT_NE(m, nullptr);
    // Two laps over the three checkpoints set below make six passes: five leave the trial one
    // short of its end, and the sixth finishes it.
    m->eventProperties->lap = 2;
    // Read before the finish, after which the level-1 starter stands in this one's place.
    const int32_t reward = m->eventProperties->cashReward;
    StartAndWaitForGo();
    ASSERT_EQ(m->runningEventType(), GameEventType::TimeTrial);
    ASSERT_NE(m->timerClass.get(), nullptr);
    EXPECT_TRUE(m->timerClass->enabled());
    m->checkpoints.resize(3); // a three-checkpoint course
    for (int pass = 0; pass < 5; ++pass)
        m->MoveCheckpointCollider();
    // Five passes traced: the first two move the checkpoint number to 1 and 2, the third completes
    // lap 1 and returns it to 0, and the fourth and fifth bring it to 2 again. The level is still
    // 0, so completing a lap pays nothing by itself.
    EXPECT_EQ(m->currentLap, 1);
    EXPECT_EQ(m->currentCheckpointNumber, 2);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::TimeTrial, "0").Get(), 0);
    m->MoveCheckpointCollider();
    EXPECT_EQ(m->currentLap, 2);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::TimeTrial, "0").Get(), 1);
    // The reward is added to the whole 5,000: the stake was not taken at the start, so there is
    // nothing to give back.
    EXPECT_EQ(keys::Cash.Get(), 5000 + reward);
    EXPECT_EQ(keys::TotalWin.Get(), 1);
    EXPECT_EQ(keys::TotalLose.Get(), 0);
    EXPECT_EQ(keys::CurrentCompletedEventCount.Get(), 1);
    EXPECT_FALSE(m->timerClass->enabled()) << "finishing stops the clock";
    // Both ways of settling the trial are tried once more, a failure and another pass. The half
    // second lets anything they might have started show before the cash and the failed panel are
    // checked.
    m->FailedEvent(); // the clock running out after the finish changes nothing
    m->MoveCheckpointCollider();
    Seconds(0.5);
    EXPECT_EQ(keys::Cash.Get(), 5000 + reward);
    EXPECT_FALSE(panels()->failedPanel->activeSelf());
    // The level-1 starter took the finished one's place, and the others of the kind are offered in order.
    EXPECT_NE(engine::Scene::Current().FindByPath("/EventsParent/TimeTrial0/Starter/Trigger", true), nullptr);
    // The whole kind is listed, numbers 0 to 6, including the trial just finished, which comes
    // first in its new level.
    ASSERT_EQ(m->sameEventList.size(), 7u);
    EXPECT_EQ(m->sameEventList.front()->eventNo, "0");
    EXPECT_EQ(m->sameEventList.back()->eventNo, "6");
}

// Time trial 6 is on the runway: started from the City (as the next challenge after a City one is), the
// set-up shows the airfield before it sets the rider down, so the rider starts on its ground.
TEST_F(ChallengeRun, AChallengeInAnotherAreaShowsThatAreaBeforeTheRiderIsSetDown) {
    keys::Cash.Set(5000);
    MC* m = RideTo("TimeTrial6");
    ASSERT_NE(m, nullptr);
    // The test proves something only if the ride begins with the City shown and the airfield
    // hidden, so both are required before the start.
    ASSERT_TRUE(Shown(m->gpm->cityParent));
    ASSERT_FALSE(Shown(m->gpm->airportParent));
    StartAndWaitForGo();
    Seconds(1);
    EXPECT_TRUE(Shown(m->gpm->airportParent));
    EXPECT_FALSE(Shown(m->gpm->cityParent));
    const engine::vec3 at = game::TheManager::carObject->transform()->position();
    // Without ground under it the motorcycle would have kept falling through the extra second
    // above. The metre below zero leaves room for the ordinary resting height.
    EXPECT_GT(at.y, -1.0f) << "fell through at " << at.x << " " << at.z;
}

TEST_F(ChallengeRun, TheResultsScreenCountsTheRewardUpAndOffersToGoOn) {
    keys::Cash.Set(5000);
    MC* m = RideTo("TimeTrial1");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    // Cut to one checkpoint, this trial ends on a single pass.
    m->checkpoints.resize(1);
    m->MoveCheckpointCollider();
    Frames(10);
    ChallengePanels* p = panels();
    EXPECT_TRUE(p->resultsParent->activeSelf());
    EXPECT_TRUE(p->finishedText->activeSelf());
    engine::Time::timeScale = 0; // the results run on real time
    // The waits add up: the total is due by about 3.5 s, the reward fully counted by 7.5 s and the
    // continue button by 10.5 s. A longer results sequence needs longer waits here.
    Seconds(3.5);
    EXPECT_TRUE(p->resultsTotal->activeSelf());
    Seconds(4.0);
    EXPECT_EQ(Text(p->resultsCashLabel), "1,000");
    Seconds(3.0);
    EXPECT_TRUE(p->continueButton->activeSelf());
    // Continuing takes two presses. The first brings up the continue-racing button and leaves no
    // further challenge of the kind listed; the second closes the results and returns to the ride.
    m->FinishedContinue();
    EXPECT_TRUE(p->continueRacingButton->activeSelf());
    EXPECT_TRUE(m->sameEventList.empty());
    m->FinishedContinue();
    Seconds(0.5);
    EXPECT_FALSE(p->resultsParent->activeSelf());
    // Cargo is what the session reports when no challenge is running, so here and in the other
    // tests it means free riding.
    EXPECT_EQ(m->runningEventType(), GameEventType::Cargo);
    // The test itself set the scale to 0, so closing the results must put it back to 1.
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ChallengeRun, RunningOutOfTimeFailsAndRetryOrLeaveRestoreTheRide) {
    keys::Cash.Set(5000);
    MC* m = RideTo("Parkour0");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    EXPECT_TRUE(game::TheManager::dontApplyDownforce) << "a parkour rides without downforce";
    // Fails the challenge directly instead of waiting for its clock to run out.
    m->FailedEvent();
    Seconds(3.5);
    ChallengePanels* p = panels();
    EXPECT_TRUE(p->failedPanel->activeSelf());
    EXPECT_TRUE(p->finalButtons->activeSelf());
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::Parkour, "0").Get(), 0);
    m->LeaveButton();
    Seconds(0.5);
    // The flag lives on TheManager, outside the challenge, so leaving must clear it or free riding
    // would go on without downforce.
    EXPECT_FALSE(game::TheManager::dontApplyDownforce);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(m->runningEventType(), GameEventType::Cargo);
    EXPECT_FALSE(p->resultsParent->activeSelf());
    EXPECT_EQ(keys::Cash.Get(), 5000) << "failing costs nothing";
}

TEST_F(ChallengeRun, StreetShowPointsPopupColoursAndTheTarget) {
    keys::Cash.Set(5000);
    MC* m = RideTo("StreetShow0");
    ASSERT_NE(m, nullptr);
    m->StreetShowPointUp(300); // outside a running show: counters only
    EXPECT_EQ(m->runningEventType(), GameEventType::Cargo);
    StartAndWaitForGo();
    ChallengePanels* p = panels();
    // The 300 points given before the start are not carried into the show.
    ASSERT_EQ(m->smashPoints, 0);
    m->StreetShowPointUp(300);
    m->StreetShowPointUp(300);
    m->StreetShowPointDown(300);
    // The popup adds up what arrives while it is open: 300 + 300 - 300 = +300, shown green because
    // the sum is positive.
    EXPECT_EQ(Text(p->pointPopupLabel), "Smash:  +300");
    EXPECT_EQ(p->pointPopupLabel->color.g, 1);
    // Once the popup has closed, its running sum starts again from 0, while the show's own total
    // keeps its 300.
    Seconds(2.2);
    EXPECT_FALSE(p->pointPopup->activeSelf());
    EXPECT_EQ(m->tempSmashPoints, 0);
    m->StreetShowPointDown(600);
    // 300 - 600 = -300: the total may go below zero, but the slider's fill stops at 0.
    EXPECT_EQ(m->smashPoints, -300);
    EXPECT_EQ(p->pointsLabel->color.r, 1) << "below zero reads red";
    EXPECT_EQ(p->pointsSlider->fillAmount, 0);
    // Kept so the real target can be put back after the check without one.
    const int32_t target = m->requiredPointsToComplete;
    m->requiredPointsToComplete = 0; // a show without a target: the slider reads empty, nothing completes
    m->StreetShowPointUp(900);
    EXPECT_EQ(p->pointsSlider->fillAmount, 0);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::StreetShow, "0").Get(), 0);
    m->requiredPointsToComplete = target;
    // The total stands at -300 + 900 = 600, so this gain carries it past the restored target and
    // completes the show.
    m->StreetShowPointUp(target + 300);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::StreetShow, "0").Get(), 1);
}

// Drives the check step by step with hand-placed positions, one ride for each distance: 12.0 m
// must not trip it and 12.1 m must.
TEST_F(ChallengeRun, TheWrongWayStartsPast12Metres) {
    for (float away : {12.0f, 12.1f}) {
        MC* m = Ride();
        ASSERT_NE(m, nullptr);
        engine::GameObject* bike = game::TheManager::carObject.get();
        engine::GameObject* marker = engine::Scene::Current().Create("Marker");
        marker->transform()->SetPosition(engine::vec3(0, 0, 100));
        m->checkpointCollider = marker;
        m->activateWrongWay = true;
        // Kinematic, so gravity and forces don't move the motorcycle away from the positions set
        // below.
        bike->GetComponent<engine::Rigidbody>()->isKinematic = true;
        bike->transform()->SetPosition(engine::vec3(0, 0.3f, 50));
        m->WrongWayStep();
        // The marker is at z 100, so this step goes from 50 m to 50.01 m away, the first move in
        // the wrong direction. The 12 m count from here: counted from the first step, the 12.0
        // case would come to 12.01 and trip the check.
        bike->transform()->SetPosition(engine::vec3(0, 0.3f, 49.99f));
        m->WrongWayStep();
        bike->transform()->SetPosition(engine::vec3(0, 0.3f, 49.99f - away));
        m->WrongWayStep();
        EXPECT_EQ(m->wrongWay, away > 12.0f) << away;
    }
}

// A jump goes through JumpX at the ramp, JumpXPopupOpened when the jump shows and JumpXLanded with
// its length. Both limits are tried at their edges: 29.9 does not open the window and 30 does.
TEST_F(ChallengeRun, JumpXOpensAt30AndAJumpOfExactlyTheTargetFails) {
    MC* m = RideTo("JumpX4");
    ASSERT_NE(m, nullptr);
    const float need = m->eventProperties->requiredMeter;
    HoldSpeed(29.9f);
    m->JumpX();
    EXPECT_FALSE(m->jumpXActivated);
    HoldSpeed(30);
    m->JumpX();
    EXPECT_TRUE(m->jumpXActivated);
    m->JumpXPopupOpened();
    // The length must be greater than the target: equal to it fails and leaves the level at 0,
    // while 0.1 more wins. A failed jump does not block the next try at the same ramp.
    m->JumpXLanded(need);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::JumpX, "4").Get(), 0);
    EXPECT_TRUE(panels()->jumpXFailedBanner->activeSelf());
    m->JumpX();
    m->JumpXPopupOpened();
    m->JumpXLanded(need + 0.1f);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::JumpX, "4").Get(), 1);
    EXPECT_TRUE(m->sameEventList.empty()) << "a jump-X never offers the next of its kind";
    Seconds(2.5);
    EXPECT_FALSE(m->jumpXActivated) << "the window is 1.5 s";
}

// The ramp's record is the one its trigger gave: a speed camera or a pickup passed in the air before the
// jump shows takes the session's record, and the jump still settles the ramp.
TEST_F(ChallengeRun, AJumpXIsSettledOnItsOwnRampWhateverIsPassedInTheAir) {
    MC* m = RideTo("JumpX4");
    ASSERT_NE(m, nullptr);
    // Read while the session still holds the ramp's record, before the speed camera's replaces it.
    const float need = m->eventProperties->requiredMeter;
    HoldSpeed(80);
    m->JumpX();
    auto* camera = engine::Scene::Current().FindByPath("/EventsParent/SpeedCamera7/Starter/Trigger", true);
    ASSERT_NE(camera, nullptr);
    m->eventProperties = camera->GetComponent<EventProperties>();
    m->JumpXPopupOpened();
    m->JumpXLanded(need + 5);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::JumpX, "4").Get(), 1);
    // The jump must not be credited to the speed camera, although its record is the session's
    // current one at landing.
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::SpeedCamera, "7").Get(), 0);
}

// Laps are a time trial's: the dashboard of the next challenge in the same ride shows none.
TEST_F(ChallengeRun, OnlyATimeTrialShowsItsLaps) {
    keys::Cash.Set(5000);
    MC* m = RideTo("TimeTrial2");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    EXPECT_TRUE(Shown(panels()->noLapParent));
    m->LeaveButton();
    Seconds(0.5);
    for (const char* next : {"StreetShow0", "DriftExtreme0"}) {
        auto* g =
            engine::Scene::Current().FindByPath(std::string("/EventsParent/") + next + "/Starter/Trigger");
        ASSERT_NE(g, nullptr) << next;
        // The same session goes on without a new Ride(), so anything the time trial left on its
        // dashboard would still show here.
        m->eventProperties = g->GetComponent<EventProperties>();
        StartAndWaitForGo();
        EXPECT_FALSE(Shown(panels()->noLapParent)) << next;
        EXPECT_FALSE(Shown(panels()->lapParent)) << next;
        m->LeaveButton();
        Seconds(0.5);
    }
}

TEST_F(ChallengeRun, BoostsCostADiamondAndWithoutOneChangeNothing) {
    keys::Cash.Set(5000);
    MC* m = RideTo("TimeTrial2");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    keys::Diamond.Set(0);
    const float before = m->timerClass->time;
    m->ExtraTime();
    // No frames run between the reading and the call, so the clock can't have moved by itself and
    // a refused boost must leave it as it was.
    EXPECT_NEAR(m->timerClass->time, before, 0.01f);
    keys::Diamond.Set(2);
    m->ExtraTime();
    // Exactly one boost of 5 s over the first reading, which also shows that the refused call
    // added nothing late. The price is one diamond, 2 down to 1.
    EXPECT_NEAR(m->timerClass->time, before + 5, 0.01f);
    EXPECT_EQ(keys::Diamond.Get(), 1);
    EXPECT_EQ(Text(panels()->extraTimeLabel), "EXTRA TIME:  +5 SECONDS!");
    m->LeaveButton();
    Seconds(0.5);

    ASSERT_NE(RideTo("DriftExtreme0"), nullptr);
    StartAndWaitForGo();
    // RideTo has begun another ride, so the session is fetched again rather than used through the
    // earlier pointer.
    m = mc();
    keys::Diamond.Set(1);
    m->DoubleDrift();
    EXPECT_EQ(m->driftMultiplier, 2);
    EXPECT_EQ(keys::Diamond.Get(), 0);
    m->LeaveButton();
    Seconds(0.5);
    EXPECT_EQ(m->driftMultiplier, 1) << "leaving ends the double drift";
}

// The one boost button buys the boost of the challenge running, and says which.
TEST_F(ChallengeRun, TheBoostButtonBuysTheKindsOwnBoost) {
    keys::Cash.Set(50000);
    MC* m = RideTo("DriftExtreme0");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    keys::Diamond.Set(3);
    ASSERT_TRUE(Shown(panels()->boostButton));
    EXPECT_EQ(Text(panels()->boostLabel), "DRIFT x2");
    EXPECT_TRUE(engine::UIEvents::Click(panels()->boostButton.get()).empty());
    EXPECT_EQ(m->driftMultiplier, 2) << "a drift-X doubles its drift";
    m->LeaveButton();
    Seconds(0.5);

    m = RideTo("Parkour0");
    StartAndWaitForGo();
    EXPECT_EQ(Text(panels()->boostLabel), "SKIP");
    EXPECT_TRUE(engine::UIEvents::Click(panels()->boostButton.get()).empty());
    EXPECT_EQ(m->currentCheckpointNumber, 1) << "a parkour skips to its next checkpoint";
    // Three diamonds less one for the double drift and one for the skip leave 1.
    EXPECT_EQ(keys::Diamond.Get(), 1);
}

// The double drift ends with the drift-X however it ends: its multiplier is back to 1 for free riding.
TEST_F(ChallengeRun, TheDoubleDriftEndsWhenTheDriftXFinishesOrIsCancelled) {
    for (bool finish : {true, false}) {
        keys::Cash.Set(50000);
        keys::Diamond.Set(2);
        MC* m = RideTo("DriftExtreme0");
        ASSERT_NE(m, nullptr);
        StartAndWaitForGo();
        m->DoubleDrift();
        ASSERT_EQ(m->driftMultiplier, 2);
        if (finish) {
            // Sets the points to exactly the target. The dashboard update is what notices it and
            // finishes the challenge, so reaching the target is enough, unlike in a jump-X.
            m->currentDriftPoints = static_cast<float>(m->requiredPointsToComplete);
            m->SetDriftExtremeDashboard();
            EXPECT_EQ(keys::ChallengeLevel(GameEventType::DriftExtreme, "0").Get(), 1);
        } else {
            m->CancelEvent();
        }
        // Checked with no frames in between: the multiplier must be reset by the finish or the
        // cancel itself, not by a timer later on.
        EXPECT_EQ(m->driftMultiplier, 1) << (finish ? "finished" : "cancelled");
        EXPECT_FALSE(Shown(panels()->doubleDriftPanel));
        // Long enough for a double-drift clock left running to reach its end and show itself.
        Seconds(31);
        EXPECT_EQ(m->driftMultiplier, 1) << "and its clock does not come back to end it again";
    }
}

// A record the session cannot use is logged and skipped: a number that is not a number, a course that
// does not exist, a ride without its progress summary or its panels.
TEST_F(ChallengeRun, ABrokenRecordOrAMissingPartIsSkipped) {
    keys::Cash.Set(50000);
    MC* m = RideTo("TimeTrial0");
    ASSERT_NE(m, nullptr);
    // An eventNo that can't be read as a number stops the start altogether, so the session stays
    // in free riding.
    m->eventProperties->eventNo = "first";
    m->StartEvent();
    EXPECT_EQ(m->runningEventType(), GameEventType::Cargo);
    // A readable number without a course gets further: the challenge does start, with an empty
    // checkpoint list. Passing a checkpoint must then do nothing, and leaving must still work.
    m->eventProperties->eventNo = "42"; // no course at any level
    StartAndWaitForGo();
    EXPECT_EQ(m->runningEventType(), GameEventType::TimeTrial);
    EXPECT_TRUE(m->checkpoints.empty());
    m->MoveCheckpointCollider(); // nothing to pass
    m->LeaveButton();
    Seconds(0.5);
    EXPECT_EQ(m->runningEventType(), GameEventType::Cargo);

    // The shared progress summary is removed, and GetEventsStatus has to return without it.
    game::EventStatus::Instance = nullptr;
    m->GetEventsStatus();
    m->eventProperties->eventNo = "0";
    // From here the offer, the stake, the start, the finish and the results all run with no panels
    // to write to.
    m->challengePanels = nullptr;
    m->ActivateEventTriggerParent();
    m->ActivateAcceptBetParent();
    m->StartEvent();
    Seconds(5);
    m->checkpoints.resize(1);
    m->MoveCheckpointCollider();
    Seconds(10);
    EXPECT_EQ(keys::ChallengeLevel(GameEventType::TimeTrial, "0").Get(), 1) << "paid without its panels";
}

// Needs no ride: it tests the text form of a ghost and the reading of a pose between two samples.
// Each pose is written as seven numbers, position then rotation, closed by a semicolon.
TEST(GhostRunText, ReadsBackWhatItWroteAndABadTextIsNoGhost) {
    std::vector<game::GhostPose> poses = {{{1.5f, 0.25f, -3}, {1, 0, 0, 0}},
                                          {{2.5f, 0.25f, -1}, {0.7071f, 0, 0.7071f, 0}}};
    const auto back = game::DecodeGhost(game::EncodeGhost(poses));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_NEAR(back[1].position.z, -1, 0.01f);
    // With samples 0.1 s apart, 0.05 s is halfway between the two poses, so x is midway from 1.5
    // to 2.5. A time past the last sample gives the last pose.
    const game::GhostPose mid = game::GhostPoseAt(back, 0.1f, 0.05f);
    EXPECT_NEAR(mid.position.x, 2.0f, 0.01f);
    EXPECT_NEAR(game::GhostPoseAt(back, 0.1f, 9).position.x, 2.5f, 0.01f) << "held at its end";
    // In turn: no closing semicolon, six numbers instead of seven, a letter for a number, a stray
    // character after one, and a value that isn't finite. Each follows a good pose, so one bad
    // pose must discard the whole text and not just itself.
    for (const char* bad :
         {"1,2,3,0,0,0,1", "1,2,3,0,0,0;", "a,2,3,0,0,0,1;", "1,2,3,0,0,0,1x;", "nan,2,3,0,0,0,1;"})
        EXPECT_TRUE(game::DecodeGhost(std::string("0,0,0,0,0,0,1;") + bad).empty()) << bad;
}

TEST_F(ChallengeRun, AFasterFinishIsTheNewBestAndRidesAsAGhostNextTime) {
    keys::Cash.Set(50000);
    MC* m = RideTo("TimeTrial3");
    ASSERT_NE(m, nullptr);
    StartAndWaitForGo();
    ASSERT_NE(m->ghostRun.get(), nullptr);
    EXPECT_TRUE(m->ghostRun->recording);
    EXPECT_FALSE(m->ghostRun->replaying) << "no best run yet";
    // The length of the run: the trial is finished right after these two seconds, so the best time
    // should be close to 2.0.
    Seconds(2);
    m->checkpoints.resize(1);
    m->MoveCheckpointCollider();
    const float best = keys::ChallengeBestTime(GameEventType::TimeTrial, "3", 0).Get();
    EXPECT_NEAR(best, 2.0f, 0.2f);
    EXPECT_FALSE(keys::ChallengeGhost(GameEventType::TimeTrial, "3", 0).Get().empty());
    // rfind from position 0 compared with 0 asks whether the text begins this way. Only the
    // leading digits are fixed, as the exact time may vary a little.
    EXPECT_EQ(panels()->resultsBestLabel->text.rfind("NEW BEST 00:0", 0), 0u)
        << panels()->resultsBestLabel->text;

    // The finish raised the level to 1, but the best time and the ghost are stored under level 0.
    // Without this reset the next ride would look for them under another level and find none.
    keys::ChallengeLevel(GameEventType::TimeTrial, "3").Set(0); // ride the same level again
    m = RideTo("TimeTrial3");
    m->ActivateEventTriggerParent();
    EXPECT_EQ(panels()->bestTimeLabel->text.rfind("BEST 00:0", 0), 0u) << panels()->bestTimeLabel->text;
    StartAndWaitForGo();
    EXPECT_TRUE(m->ghostRun->replaying);
    ASSERT_TRUE(m->ghostRun->ghost);
    EXPECT_TRUE(m->ghostRun->ghost->activeSelf());
    // A ghost with colliders could knock the rider over or block the course, so it must have none.
    EXPECT_EQ(m->ghostRun->ghost->GetComponentsInChildren<engine::Collider>(true).size(), 0u) << "looks only";
}

} // namespace
