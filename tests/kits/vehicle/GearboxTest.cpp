// The gearbox on the built-in rig: the shift controls through reverse and back, a shift asked for while
// one runs, the top gear, and which box selects reverse by itself.
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "kits/vehicle/MotorcycleController.h"
#include "tests/support/BikeRig.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using kits::MotorcycleController;

namespace {

class Gearbox : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPhysicsScene();
        testsupport::GroundBox({0, -0.5f, 0}, {40, 1, 40});
        bike = testsupport::BuildBikeRig<MotorcycleController>({0, 0.6f, 0}, 0.17f);
        bike->automaticGear = false;
        bike->gearShiftingDelay = 0.3f;
        testsupport::RunSeconds(0.5f); // settled on its wheels, standing
    }
    void TearDown() override { Scene::ResetAll(); }
    // Presses "U" (up) and "D" (down) 0.1 s apart, so a second press lands inside the first's change.
    void Press(const std::string& keys) {
        for (char k : keys) {
            k == 'U' ? bike->GearUp() : bike->GearDown();
            testsupport::RunSeconds(0.1f);
        }
    }
    MotorcycleController* bike = nullptr;
};

TEST_F(Gearbox, ShiftsThroughReverseAndBack) {
    const int top = bike->totalGears() - 1;
    struct Case {
        int from;
        const char* keys;
        int gear, direction;
    } cases[] = {{0, "D", -1, -1},   // down from first is reverse
                 {-1, "D", -1, -1},  // nothing below reverse
                 {-1, "U", 0, 1},    // up from reverse is first
                 {2, "U", 3, 1},     //
                 {top, "U", top, 1}, // the top gear stays the top
                 {2, "UU", 3, 1},    // up during a change is not taken
                 {3, "UD", 2, 1},    // down during a change replaces it: one below the gear still engaged
                 {0, "UD", -1, -1},  // ... from first, that is reverse
                 {4, "DD", 3, 1},    // and a second down asks for the same gear again
                 {top - 1, "UUUU", top, 1}}; // up, one at a time, to the top and no further
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.keys);
        bike->currentGear = c.from;
        bike->direction = c.from < 0 ? -1 : 1;
        Press(c.keys);
        testsupport::RunSeconds(0.5f);
        EXPECT_FALSE(bike->changingGear);
        EXPECT_EQ(bike->currentGear, c.gear);
        EXPECT_EQ(bike->direction, c.direction);
    }
}

TEST_F(Gearbox, AReplacedChangeWaitsItsWholeDelayAndEngagesOnlyThen) {
    bike->currentGear = 3;
    bike->GearUp();
    testsupport::RunSeconds(0.2f);
    bike->GearDown(); // 0.2 s into the change to fourth
    testsupport::RunSeconds(0.2f);
    EXPECT_TRUE(bike->changingGear) << "the change to fourth would have ended by now";
    EXPECT_EQ(bike->currentGear, 3);
    testsupport::RunSeconds(0.14f);
    EXPECT_FALSE(bike->changingGear);
    EXPECT_EQ(bike->currentGear, 2);
}

TEST_F(Gearbox, OnlyTheAutomaticBoxSelectsReverseOnTheBrake) {
    // Manual: the brake at a stop only holds the motorcycle.
    bike->brakeInput = 1;
    testsupport::RunSeconds(1);
    EXPECT_EQ(bike->currentGear, 0);
    EXPECT_EQ(bike->direction, 1);
    // In reverse gear the brake drives it backwards, as the automatic's reverse does.
    bike->GearDown();
    testsupport::RunSeconds(2);
    ASSERT_EQ(bike->currentGear, -1);
    float backward = -glm::dot(bike->rigid()->velocity(), bike->transform()->forward()) * 3.6f;
    EXPECT_GT(backward, 3);
    // Automatic: stopped with the brake held it selects reverse, and gas takes first again.
    bike->brakeInput = 0;
    bike->GearUp();
    testsupport::RunSeconds(3);
    bike->automaticGear = true;
    bike->brakeInput = 1;
    testsupport::RunSeconds(1);
    EXPECT_EQ(bike->currentGear, -1);
    EXPECT_EQ(bike->direction, -1);
    bike->brakeInput = 0;
    bike->gasInput = 1;
    testsupport::RunSeconds(0.1f);
    EXPECT_EQ(bike->currentGear, 0);
    EXPECT_EQ(bike->direction, 1);
}

} // namespace
