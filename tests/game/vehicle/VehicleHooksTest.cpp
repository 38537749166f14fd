// The game's behaviour on the motorcycle controller, on a small built-in rig: lean and the drift
// set-up's steadier lean, ground classes across a jump, off-road drag and sound, the front assembly, the
// garage idle, nitrous, take-off and landing, and the crash report.
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/BikeRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using namespace engine;

class VehicleHooks : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPhysicsScene();
        TheManager::menu = false;
        TheManager::driftMode = false;
        TheManager::dontApplyDownforce = false;
        TheManager::currentOffroadAbility = 1;
        TheManager::vehicleController.reset();
        TheManager::carCollision.reset();
        TheManager::scp.reset();
        dirt = std::make_shared<PhysicMaterial>();
        road = Ground({0, -0.5f, 0}, {40, 1, 400}, nullptr);
    }
    void TearDown() override {
        Scene::ResetAll();
        TheManager::menu = false;
        TheManager::driftMode = false;
        TheManager::offroadAudioSource.reset();
        VehicleController::onCrash = nullptr;
    }

    GameObject* Ground(vec3 pos, vec3 size, std::shared_ptr<PhysicMaterial> material) {
        return testsupport::GroundBox(pos, size, std::move(material));
    }
    VehicleController* Bike(vec3 at = {0, 0.6f, 0}) {
        auto* c = testsupport::BuildBikeRig<VehicleController>(at, TheManager::defaultRigidDrag);
        c->dirtRoadMaterial = dirt;
        collision = c->gameObject()->AddComponent<CarCollision>();
        return c;
    }
    static void Seconds(float s) { testsupport::RunSeconds(s); }
    // Holds the bike at a speed (km/h) along its heading for a step, as a rider would.
    static void HoldSpeed(VehicleController* c, float kmh) {
        c->rigid()->SetVelocity(c->transform()->forward() * (kmh / 3.6f));
        FrameLoop::RunFrame();
    }

    std::shared_ptr<PhysicMaterial> dirt;
    GameObject* road = nullptr;
    CarCollision* collision = nullptr;
};

TEST_F(VehicleHooks, LeansWithSteerAndSpeed) {
    struct Case {
        float kmh, steer, lean;
    } cases[] = {{100, 1, -20.5f}, {250, 1, -41}, {0, 1, 0}, {100, -1, 20.5f}, {200, 0.5f, -20.5f}};
    for (auto c : cases) {
        SetUp();
        VehicleController* bike = Bike();
        Seconds(0.5f);
        bike->steerInput = c.steer;
        HoldSpeed(bike, c.kmh);
        HoldSpeed(bike, c.kmh);
        EXPECT_NEAR(bike->wantedRot, c.lean, 0.3f) << c.kmh << " km/h, steer " << c.steer;
        float roll = EulerAngles(bike->transform()->rotation()).z;
        if (roll > 180) roll -= 360;
        // The tyres pull the roll a little during the step that follows; the next step resets it.
        EXPECT_NEAR(roll, c.lean, 1.5f) << "the body takes the lean";
        TearDown();
    }
}

TEST_F(VehicleHooks, TheDriftSetUpSteadiesTheLeanAndTheGripSetUpGivesItBack) {
    VehicleController* bike = Bike();
    Seconds(0.5f);
    auto leanAfter = [&](int steps) {
        bike->steerInput = 0;
        for (int i = 0; i < 150; ++i)
            HoldSpeed(bike, 100); // upright again
        bike->steerInput = 1;
        for (int i = 0; i < steps; ++i)
            HoldSpeed(bike, 100);
        return bike->wantedRot;
    };
    EXPECT_NEAR(leanAfter(1), -20.5f, 0.3f) << "grip: the full lean at once";
    TheManager::driftMode = true;
    bike->ReapplyWheelSettings();
    EXPECT_GE(bike->antiRollFront, VehicleController::kDriftAntiRoll);
    EXPECT_GE(bike->antiRollRear, VehicleController::kDriftAntiRoll);
    // A lag of a quarter of a second: 8 % of the way after a step, nearly all of it after a second.
    EXPECT_NEAR(leanAfter(1), -20.5f * 0.077f, 0.3f);
    EXPECT_NEAR(leanAfter(50), -20.5f, 0.5f);
    TheManager::driftMode = false;
    bike->ReapplyWheelSettings();
    EXPECT_EQ(bike->antiRollFront, 0);
    EXPECT_EQ(bike->antiRollRear, 0);
    EXPECT_NEAR(leanAfter(1), -20.5f, 0.3f) << "grip again";
}

TEST_F(VehicleHooks, SandCountsPerWheelAndAJumpClearsIt) {
    Scene::Current().DestroyImmediate(road);
    Ground({0, -0.5f, 0}, {40, 1, 40}, dirt);
    VehicleController* bike = Bike();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bike->sandValue, 0.5f) << "both wheels on the dirt road";
    EXPECT_TRUE(bike->onSand);
    // Lift the front wheel off the ground: one wheel leaves.
    bike->frontWheelCollider->transform()->localPosition.y = 2;
    FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(bike->sandValue, 0.25f);
    // Up in the air: no contact, no sand.
    bike->rigid()->transform()->SetPosition({0, 30, 0});
    FrameLoop::RunFrame();
    FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(bike->sandValue, 0);
}

TEST_F(VehicleHooks, OffRoadDragFollowsTheOffRoadAbility) {
    VehicleController* bike = Bike();
    Seconds(0.2f);
    struct Case {
        float ability, extra;
    } cases[] = {{1, 0.0714f}, {2, 0.0357f}};
    for (auto c : cases) {
        TheManager::currentOffroadAbility = c.ability;
        bike->offroadValue = 0.5f;
        FrameLoop::RunFrame();
        EXPECT_NEAR(bike->rigid()->drag, TheManager::defaultRigidDrag + c.extra, 1e-4f)
            << "ability " << c.ability;
    }
    bike->offroadValue = 0;
    FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(bike->rigid()->drag, TheManager::defaultRigidDrag);
}

TEST_F(VehicleHooks, OffRoadSoundIsHeardOnSandAtTheLouderOfTheTwo) {
    GameObject* speaker = Scene::Current().Create("OffroadSound");
    auto* sound = speaker->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    TheManager::offroadAudioSource = sound;
    VehicleController* bike = Bike();
    Seconds(0.2f);
    struct Case {
        float sand, offroad, kmh, volume;
    } cases[] = {
        {0.5f, 0, 50, 0.5f}, {0.25f, 0.5f, 50, 0.5f}, {0.5f, 0.25f, 25, 0.25f}, {0, 0.25f, 100, 0.25f}};
    for (Case c : cases) {
        bike->sandValue = c.sand;
        bike->offroadValue = c.offroad;
        HoldSpeed(bike, c.kmh);
        EXPECT_TRUE(speaker->activeSelf()) << c.sand << " " << c.offroad;
        EXPECT_NEAR(sound->volume, c.volume, 0.01f) << c.sand << " " << c.offroad;
    }
    bike->sandValue = bike->offroadValue = 0;
    HoldSpeed(bike, 50);
    EXPECT_FALSE(speaker->activeSelf()) << "silent on the road";
}

TEST_F(VehicleHooks, FrontAssemblyTurnsHalfTheWheelAt70) {
    VehicleController* bike = Bike();
    GameObject* fork = Scene::Current().Create("Fork", bike->transform());
    bike->frontSteerParent = fork;
    Seconds(0.2f);
    bike->steerAngle = bike->highspeedsteerAngle = 20; // the wheel angle is 20 degrees at any speed
    bike->steerLateralLimit = 0;
    bike->steerInput = 1;
    HoldSpeed(bike, 70);
    HoldSpeed(bike, 70);
    EXPECT_NEAR(bike->frontWheelCollider->steerAngle, 20, 1e-3f);
    EXPECT_NEAR(bike->lastY, 10, 0.3f);
    EXPECT_NEAR(fork->transform()->localEulerAngles().y, 10, 0.3f);
}

TEST_F(VehicleHooks, InTheGarageNothingIsPushedSteadiedOrClassified) {
    Scene::Current().DestroyImmediate(road);
    Ground({0, -0.5f, 0}, {40, 1, 40}, dirt);
    TheManager::menu = true;
    VehicleController* bike = Bike({0, 3, 0}); // dropped: in the air first, then on the dirt
    bike->gasInput = 1;
    bike->offroadValue = 0; // untouched
    Seconds(2);
    EXPECT_EQ(bike->sandValue, 0);
    EXPECT_EQ(bike->rigid()->drag, TheManager::defaultRigidDrag) << "no surface effects";
    EXPECT_LT(bike->speed, 0.5f) << "no drive";
    // No downforce: the suspension carries only the bike's weight.
    WheelHit front, rear;
    ASSERT_TRUE(bike->frontWheelCollider->GetGroundHit(front) && bike->rearWheelCollider->GetGroundHit(rear));
    EXPECT_NEAR(front.force + rear.force, 220 * 9.81f, 0.05f * 220 * 9.81f);
}

TEST_F(VehicleHooks, DownforcePressesABikeOnTheGround) {
    VehicleController* bike = Bike();
    Seconds(1);
    WheelHit front, rear;
    ASSERT_TRUE(bike->frontWheelCollider->GetGroundHit(front) && bike->rearWheelCollider->GetGroundHit(rear));
    // 100 x g of extra push on top of the weight.
    EXPECT_NEAR(front.force + rear.force, (220 + 100) * 9.81f, 0.05f * 320 * 9.81f);
}

TEST_F(VehicleHooks, NitrousEndsBelowThreeAndRefillsIn500Seconds) {
    VehicleController* bike = Bike();
    Seconds(0.2f);
    bike->NoS = 4;
    bike->NoSConsumption = 10;
    bike->gasInput = 1;
    bike->boostInput = 2;
    FrameLoop::RunFrame(); // 4 - 0.2 = 3.8
    EXPECT_TRUE(bike->isBoosting);
    for (int i = 0; i < 10 && bike->isBoosting; ++i)
        FrameLoop::RunFrame();
    EXPECT_FALSE(bike->isBoosting) << "a tank below 3 ends the boost";
    EXPECT_LE(bike->NoS, 3.0f);
    EXPECT_GT(bike->NoS, 2.7f);
    // Refill from empty at consumption 10: 0.2 per second, 500 s to 100.
    bike->boostInput = 1;
    bike->gasInput = 0;
    bike->NoS = 0;
    Seconds(250);
    EXPECT_NEAR(bike->NoS, 50, 0.1f);
    Seconds(250);
    EXPECT_NEAR(bike->NoS, 100, 0.1f);
}

TEST_F(VehicleHooks, TakeOffNeedsBothWheelsOffAndLandingBothOn) {
    collision = nullptr;
    VehicleController* bike = Bike();
    Seconds(0.5f);
    ASSERT_TRUE(collision->grounded);
    ASSERT_TRUE(collision->firstTimeGrounded);
    vec3 recorded = collision->jumpedPoint;
    collision->AirborneTest(true, false); // one wheel up: nothing
    EXPECT_TRUE(collision->grounded);
    EXPECT_EQ(collision->jumpedPoint, recorded);
    collision->AirborneTest(false, false);
    EXPECT_FALSE(collision->grounded);
    EXPECT_EQ(collision->jumpedPoint, bike->transform()->position());
    collision->touched = true;
    collision->AirborneTest(false, true); // one wheel down: still flying
    EXPECT_FALSE(collision->grounded);
    collision->AirborneTest(true, true);
    EXPECT_TRUE(collision->grounded);
    EXPECT_FALSE(collision->touched) << "a landing clears the touch";
}

TEST_F(VehicleHooks, BrakingPushOnlySlowsForwardMotionOnTheGround) {
    // Gas and brake held together keep the bike in forward gear, so the push stays on. High in the air,
    // drifting backwards while it falls, nothing may speed it up beyond what gravity does.
    VehicleController* bike = Bike({0, 1500, 0});
    bike->gasInput = bike->brakeInput = 1;
    const vec3 v0{0, -30, -15};
    bike->rigid()->SetVelocity(v0);
    float fastestAcross = 0, fastestDown = 0;
    for (int i = 0; i < 600; ++i) {
        FrameLoop::RunFrame();
        vec3 v = bike->rigid()->velocity();
        fastestAcross = std::max(fastestAcross, glm::length(vec3(v.x, 0, v.z)));
        fastestDown = std::max(fastestDown, -v.y);
    }
    EXPECT_LE(fastestAcross, 15.01f) << "pushed along in the air";
    EXPECT_LE(fastestDown, 30 + 9.81f * 12 + 0.1f) << "faster than a free fall";
    // Standing on the ground with both pedals held it does not creep backwards.
    Scene::ResetAll();
    SetUp();
    bike = Bike();
    Seconds(0.5f);
    bike->gasInput = bike->brakeInput = 1;
    Seconds(5);
    EXPECT_GT(glm::dot(bike->rigid()->velocity(), bike->transform()->forward()), -0.1f);
}

TEST_F(VehicleHooks, CrashReportFiresOnceAndRearmsAboveMinusFour) {
    VehicleController* bike = Bike();
    std::vector<float> crashes;
    VehicleController::onCrash = [&](float size) { crashes.push_back(size); };
    Seconds(0.5f);
    auto step = [&](float ms) {
        bike->rigid()->SetVelocity({0, 0, ms});
        FrameLoop::RunFrame();
    };
    step(20);
    step(20);
    step(0); // a stop from 20 m/s in one step
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_NEAR(crashes[0], 20, 0.6f);
    step(20);
    step(14); // -6: fires again, since the rise to 20 re-armed it
    EXPECT_EQ(crashes.size(), 2u);
    step(8); // -6 again, right after a crash: disarmed
    EXPECT_EQ(crashes.size(), 2u);
    step(7); // -1 re-arms
    step(0); // -7
    EXPECT_EQ(crashes.size(), 3u);
}

} // namespace
} // namespace game::test
