// Free-ride scoring: jumps and drifts named on the score popup, the best jump, the cash bonus paid once
// and in full a second after its score ends, and a drift lost to a collision.
#include "ScoringFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"

#include <limits>

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

namespace {

const Color kWhite{1, 1, 1, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1}, kGreen{0, 1, 0, 1},
    kRed{1, 0, 0, 1}, kMagenta{1, 0, 1, 1}, kCyan{0, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

struct Named {
    float score;
    const char* type; // nullptr: the label stays as it was
    Color color;
    bool bonus;
};

} // namespace

TEST_F(ScoringFixture, JumpsAreNamedBySize) {
    MC* m = HeldRide();
    for (const Named& row : {Named{10, nullptr, kWhite, false}, Named{10.01f, "GOOD JUMP!", kYellow, true},
                             Named{55, "AMAZING JUMP!", kRed, true},
                             Named{600, "YOU ARE FLYING!", kGrey, true}, Named{4, "JUMP", kWhite, false}}) {
        m->scoreTypeLabel->text = "before";
        m->scoreTypeLabel->color = kCyan;
        m->cashBonusActive = false;
        m->jumpScore = row.score;
        m->JumpedScore();
        EXPECT_EQ(m->scoreTypeLabel->text, row.type ? row.type : "before") << row.score;
        EXPECT_EQ(m->scoreTypeLabel->color, row.type ? row.color : kCyan) << row.score;
        EXPECT_EQ(m->cashBonusActive, row.bonus) << row.score;
    }
    m->jumpScore = 1234.6f;
    m->JumpedScore();
    EXPECT_EQ(m->scoreLabel->text, "1,235 m");
}

TEST_F(ScoringFixture, DriftsAreNamedBySize) {
    MC* m = HeldRide();
    for (const Named& row :
         {Named{4, "DRIFT", kWhite, false}, Named{21, "GOOD DRIFT!", kYellow, true},
          Named{60, "AWESOME DRIFT!", kGreen, true}, Named{150, "AMAZING DRIFT!", kRed, true},
          Named{300, "INSANE DRIFT!", kMagenta, true}, Named{600, "OUTRAGEOUS DRIFT!", kCyan, true},
          Named{1200, "WOW!!!", kRed, true}}) {
        m->cashBonusActive = false;
        m->scoreToShow = row.score;
        m->DriftingScore();
        EXPECT_EQ(m->scoreTypeLabel->text, row.type) << row.score;
        EXPECT_EQ(m->scoreTypeLabel->color, row.color) << row.score;
        EXPECT_EQ(m->cashBonusActive, row.bonus) << row.score;
        EXPECT_EQ(m->scoreLabel->color, kWhite);
    }
}

TEST_F(ScoringFixture, AFortyMetreJumpPaysAfterASecondAndTheBestJumpStays) {
    keys::Cash.Set(1000);
    MC* m = HeldRide();
    for (float d = 1; d <= 40; d += 3)
        Fly(d);
    Fly(40);
    EXPECT_TRUE(m->scorePopup->activeSelf());
    EXPECT_EQ(m->scoreTypeLabel->text, "AWESOME JUMP!");
    EXPECT_EQ(m->bonusCashLabel->text, "120");
    Land();
    EXPECT_FLOAT_EQ(m->bestJump, 40);
    EXPECT_FLOAT_EQ(keys::BestJump("010").Get(), 40);
    EXPECT_NEAR(m->jumpKM, 0.040f, 1e-4f);
    Seconds(0.9);
    EXPECT_EQ(cash(), 1000) << "paid a second after the landing";
    Seconds(0.2);
    EXPECT_EQ(cash(), 1120);
    // A shorter jump keeps the best one.
    Fly(15);
    Land();
    Seconds(1.2);
    EXPECT_FLOAT_EQ(m->bestJump, 40);
    EXPECT_EQ(cash(), 1120 + 45);
}

TEST_F(ScoringFixture, ADriftPausingHalfASecondGoesOnAndOneStoppingForASecondEnds) {
    MC* m = HeldRide();
    Drift(30); // 15 m
    EXPECT_EQ(m->scoreType, "drift");
    EXPECT_TRUE(m->scorePopup->activeSelf());
    Coast(0.5);
    Drift(30);
    EXPECT_TRUE(m->driftActivated);
    EXPECT_NEAR(m->scoreToShow, 30.0f, 0.6f) << "the second run adds to the first";
    Coast(0.9);
    EXPECT_TRUE(m->driftActivated) << "the routines of the pause do not end it early";
    Coast(0.3);
    EXPECT_FALSE(m->driftActivated);
    EXPECT_EQ(m->scoreToShow, 0);
    EXPECT_NEAR(m->driftKM, 0.030f, 6e-4f);
    EXPECT_FALSE(m->scorePopup->activeSelf());
}

TEST_F(ScoringFixture, ADriftBonusPaysTheDistanceBeyondItsStart) {
    keys::Cash.Set(0);
    MC* m = HeldRide();
    m->scoreType = "drift";
    m->cashBonusActive = true;
    m->bonusStartedScore = 20.5f;
    m->scoreToShow = 350;
    m->CashBonusArea();
    EXPECT_EQ(m->bonusCashTemp, 330) << "329.5 to the even neighbour";
    EXPECT_EQ(m->bonusCashLabel->text, "330");
    m->FinishedScore();
    Seconds(1.1);
    EXPECT_EQ(cash(), 330);
}

TEST_F(ScoringFixture, ACollisionLosesTheDriftAndItsBonus) {
    keys::Cash.Set(500);
    MC* m = HeldRide();
    Drift(60); // 30 m: a good drift, its bonus counting from 20 m
    ASSERT_TRUE(m->cashBonusActive);
    m->CollidedCar();
    EXPECT_EQ(m->scoreTypeLabel->text, "LOST!");
    EXPECT_EQ(m->scoreTypeLabel->color, kRed);
    EXPECT_EQ(m->scoreLabel->color, kRed);
    EXPECT_EQ(m->scoreToShow, 0);
    Frames(1);
    EXPECT_TRUE(m->scorePopup->activeSelf()) << "LOST! stays a second";
    EXPECT_EQ(m->bonusCashTemp, 0) << "never below nothing";
    Coast(1.2);
    EXPECT_FALSE(m->collidedDrifting);
    EXPECT_FALSE(m->scorePopup->activeSelf());
    EXPECT_EQ(cash(), 500);
}

// A bonus that starts within the second the previous one is being paid counts on its own.
TEST_F(ScoringFixture, EachBonusIsPaidOnceAndInFull) {
    keys::Cash.Set(0);
    MC* m = HeldRide();
    Fly(40);
    Land(); // 120 owed
    Seconds(0.3);
    m->CashBonusAreaEnter();
    Drift(31); // 15 m inside the bonus area
    EXPECT_EQ(m->bonusCashTemp, 15);
    Seconds(0.5);
    EXPECT_EQ(cash(), 120);
    m->CashBonusAreaExit();
    m->CashBonusAreaExit(); // leaving twice pays nothing more
    Seconds(1.2);
    EXPECT_EQ(cash(), 135);
    EXPECT_EQ(m->pendingBonusCash, 0);
}

TEST_F(ScoringFixture, ABonusOwedWhenTheRideEndsIsPaidBeforeTheGarage) {
    keys::Cash.Set(50);
    MC* m = HeldRide();
    Fly(40);
    Land();
    m->PauseGame(); // time stands still: the paying second never ends in the ride
    m->BackToGarageButton();
    for (int i = 0; i < 600 && SceneManager::activeSceneName() != "MainGarage"; ++i)
        Frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "MainGarage");
    EXPECT_EQ(cash(), 170);
}

TEST_F(ScoringFixture, WalletAdditionsStopAtTheTop) {
    keys::Cash.Set(std::numeric_limits<int32_t>::max() - 100);
    keys::Diamond.Set(std::numeric_limits<int32_t>::max());
    MC* m = HeldRide();
    m->GeneralCash(200);
    m->DiamondCollect("4242");
    EXPECT_EQ(cash(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(keys::Diamond.Get(), std::numeric_limits<int32_t>::max());
}

// A reset lifts the motorcycle and lets it drop: the drop is no jump, and the landing ends the reset so
// the next real jump scores again.
TEST_F(ScoringFixture, JumpsScoreAgainOnceAResetHasLanded) {
    keys::Cash.Set(0);
    MC* m = Ride();
    Seconds(1); // settled on its wheels
    m->ResetCar();
    ASSERT_TRUE(m->resetingCar);
    Seconds(2); // dropped and landed
    EXPECT_FALSE(m->resetingCar) << "the landing ends the reset";
    EXPECT_FLOAT_EQ(m->jumpScore, 0);
    EXPECT_EQ(cash(), 0) << "the drop pays nothing";
    // Now held, and flown by hand as the other scoring tests do.
    HoldSpeed(0);
    cc()->SetEnabled(false);
    body()->isKinematic = true;
    cc()->grounded = true;
    Frames(1);
    Fly(20);
    Fly(40);
    EXPECT_EQ(m->scoreTypeLabel->text, "AWESOME JUMP!");
    Land();
    Seconds(1.2);
    EXPECT_FLOAT_EQ(m->bestJump, 40);
    EXPECT_EQ(cash(), 120);
}
