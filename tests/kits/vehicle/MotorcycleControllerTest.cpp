// The motorcycle controller on a built-in rig: standing still, accelerating to its top speed with more
// torque giving more pace, braking within the tyres' limit, steering and gears, and the anti-lock brakes
// and traction control on a slippery road.
#include "kits/vehicle/MotorcycleController.h"
#include "engine/content/Asset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/BikeRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using kits::MotorcycleController;

namespace {

class MotorcycleTest : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPhysicsScene();
        // A road 6 km long, in tiles (one box that long would be a poor fit for a physics engine).
        road.clear();
        for (int i = -1; i < 30; ++i)
            road.push_back(testsupport::GroundBox({0, -0.5f, i * 200.0f}, {200, 1, 200}));
    }
    // The whole road as slippery as `friction` (wet paint, say).
    void Slippery(float friction) {
        auto m = std::make_shared<PhysicMaterial>();
        m->dynamicFriction = friction;
        for (GameObject* g : road)
            g->GetComponent<Collider>()->sharedMaterial = m;
    }
    std::vector<GameObject*> road;
    void TearDown() override { Scene::ResetAll(); }

    MotorcycleController* Bike(float torque, float maxspeed) {
        auto* c = testsupport::BuildBikeRig<MotorcycleController>({0, 0.6f, 0}, 0.01f);
        c->engineTorque = torque;
        c->maxspeed = maxspeed;
        return c;
    }
    static void Seconds(float s) { testsupport::RunSeconds(s); }
    // Seconds of full throttle until the speed reaches `kmh` (or the limit).
    static float TimeTo(MotorcycleController* c, float kmh, float limit = 60) {
        c->gasInput = 1;
        for (float t = 0; t < limit; t += 0.02f) {
            FrameLoop::RunFrame();
            if (c->speed >= kmh) return t;
        }
        return limit;
    }
};

} // namespace

TEST_F(MotorcycleTest, StandsStillAtRest) {
    MotorcycleController* c = Bike(1500, 200);
    Seconds(1);
    vec3 start = c->transform()->position();
    Seconds(10);
    EXPECT_LT(glm::length(c->transform()->position() - start), 0.01f);
    EXPECT_LT(std::abs(EulerAngles(c->transform()->rotation()).z - 0), 0.5f) << "upright";
    EXPECT_LT(c->speed, 0.1f);
}

TEST_F(MotorcycleTest, MoreTorqueIsQuickerAndTopSpeedHolds) {
    MotorcycleController* slow = Bike(1100, 150);
    float slowTime = TimeTo(slow, 100);
    Scene::ResetAll();
    SetUp();
    MotorcycleController* fast = Bike(2400, 260);
    float fastTime = TimeTo(fast, 100);
    EXPECT_LT(fastTime, slowTime) << slowTime << " s against " << fastTime << " s";
    RecordProperty("zeroTo100Starter", std::to_string(slowTime));
    RecordProperty("zeroTo100Superbike", std::to_string(fastTime));
    EXPECT_LT(slowTime, 15) << "the starter still gets to 100 km/h";
    // Held flat out, the speed settles at the limit within 3 %.
    Seconds(40);
    EXPECT_NEAR(fast->speed, 260, 0.03f * 260) << "gear " << fast->currentGear;
    EXPECT_EQ(fast->currentGear, fast->totalGears() - 1);
}

TEST_F(MotorcycleTest, BrakesWithinTheTyresLimit) {
    MotorcycleController* c = Bike(2400, 260);
    TimeTo(c, 101);
    c->gasInput = 0;
    c->brakeInput = 1;
    float v = c->speed / 3.6f;
    vec3 from = c->transform()->position();
    for (int i = 0; i < 1500 && c->speed > 0.5f; ++i)
        FrameLoop::RunFrame();
    float distance = glm::length(c->transform()->position() - from);
    float mu = c->frontWheelCollider->forwardFriction.Peak(), g = 9.81f;
    float limit = v * v / (2 * mu * g);
    EXPECT_GE(distance, limit * 0.98f);
    EXPECT_LE(distance, 2 * limit) << "from " << v << " m/s with mu " << mu;
    RecordProperty("brakingOverFrictionLimit", std::to_string(distance / limit));
}

TEST_F(MotorcycleTest, SteersAndReverses) {
    MotorcycleController* c = Bike(1500, 200);
    TimeTo(c, 40);
    c->steerInput = 1;
    float yaw0 = c->transform()->eulerAngles().y;
    Seconds(1);
    EXPECT_GT(DeltaAngle(yaw0, c->transform()->eulerAngles().y), 10) << "full right turns right";
    c->steerInput = 0;
    c->gasInput = 0;
    c->brakeInput = 1;
    Seconds(6);
    EXPECT_EQ(c->direction, -1) << "held brake at a stop goes into reverse";
    Seconds(2);
    float backward = -glm::dot(c->rigid()->velocity(), c->transform()->forward()) * 3.6f;
    EXPECT_GT(backward, 3);
    EXPECT_LE(backward, c->maxReverseSpeed + 1);
}

TEST_F(MotorcycleTest, FlightOffARampFollowsAPointMassWithTheBodysDrag) {
    // A 15 degree ramp rising along +Z, its foot flush with the road 120 m ahead.
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->SetRotation(Euler(-15, 0, 0));
    ramp->AddComponent<BoxCollider>()->size = {6, 1, 12};
    vec3 foot = ramp->transform()->TransformPoint({0, 0.5f, -6});
    ramp->transform()->SetPosition(vec3(0, 0, 120) - foot + vec3(0, -0.02f, 0));
    Physics::SyncTransforms();
    float lip = ramp->transform()->TransformPoint({0, 0.5f, 6}).z;

    MotorcycleController* c = Bike(2400, 80); // the limiter holds 80 km/h
    Rigidbody* rb = c->rigid();
    c->gasInput = 1;
    vec3 launchPos{0}, launchVel{0};
    bool flying = false;
    float landedAt = 0;
    for (int i = 0; i < 1500; ++i) {
        FrameLoop::RunFrame();
        bool air = !c->frontWheelCollider->isGrounded() && !c->rearWheelCollider->isGrounded();
        if (!flying && air && rb->worldCenterOfMass().z > lip - 1) {
            flying = true;
            launchPos = rb->worldCenterOfMass();
            launchVel = rb->velocity();
        } else if (flying && !air) {
            landedAt = rb->worldCenterOfMass().z;
            break;
        }
    }
    ASSERT_TRUE(flying) << "left the lip";
    ASSERT_GT(landedAt, 0) << "came down";
    EXPECT_NEAR(glm::length(launchVel) * 3.6f, 80, 8) << "launched at about the ramp speed";
    // The same flight for a point mass: each step v <- v (1 - drag dt) + g dt, then x <- x + v dt.
    vec3 p = launchPos, v = launchVel;
    float landingHeight = rb->worldCenterOfMass().y;
    while (!(v.y < 0 && p.y <= landingHeight)) {
        v = v * (1 - rb->drag * 0.02f) + vec3(0, -9.81f, 0) * 0.02f;
        p += v * 0.02f;
    }
    float body = landedAt - launchPos.z, point = p.z - launchPos.z;
    EXPECT_NEAR(body, point, 0.05f * point) << "body " << body << " m, point mass " << point << " m";
    RecordProperty("rampFlightBodyOverPointMass", std::to_string(body / point));
}

TEST_F(MotorcycleTest, AntiLockBrakesKeepTheFrontWheelTurningAndStopShort) {
    // Brakes strong enough to lock the front tyre on a wet road from 100 km/h: without the anti-lock
    // brakes it locks and slides; with them it rolls most of the time and stops near the grip's limit.
    const float mu = 0.6f;
    struct Stop {
        float lockedShare, overLimit;
    };
    auto brake = [&](bool abs) {
        Scene::ResetAll();
        SetUp();
        Slippery(mu);
        MotorcycleController* c = Bike(2400, 260);
        c->ABS = abs;
        c->brakeTorque = 8000;
        TimeTo(c, 100);
        c->gasInput = 0;
        c->brakeInput = 1;
        float v = c->speed / 3.6f;
        vec3 from = c->transform()->position();
        int locked = 0, steps = 0;
        WheelCollider* front = c->frontWheelCollider.get();
        for (int i = 0; i < 1500 && c->speed > 5; ++i) {
            FrameLoop::RunFrame();
            WheelHit hit;
            if (!front->GetGroundHit(hit)) continue;
            ++steps;
            locked += hit.forwardSlip < -front->forwardFriction.extremumSlip;
        }
        float limit = v * v / (2 * mu * front->forwardFriction.Peak() * 9.81f);
        return Stop{locked / std::max(1.0f, float(steps)),
                    glm::length(c->transform()->position() - from) / limit};
    };
    Stop without = brake(false), with = brake(true);
    EXPECT_GT(without.lockedShare, 0.9f) << "the brakes lock the wheel";
    EXPECT_LT(with.lockedShare, 0.5f) << "the anti-lock brakes let it turn";
    EXPECT_LT(with.overLimit, 1.25f) << "and still stop close to the grip's limit";
    EXPECT_LT(with.overLimit, without.overLimit);
}

TEST_F(MotorcycleTest, TractionControlHoldsTheRearTyreNearItsPeakGrip) {
    // Far more torque than a slippery road takes: without traction control the tyre spins; with it the
    // slip stays near the curve's peak and the bike gets away quicker.
    struct Launch {
        float meanSlip, kmh;
    };
    auto launch = [&](bool tcs) {
        Scene::ResetAll();
        SetUp();
        Slippery(0.5f);
        MotorcycleController* c = Bike(6000, 260);
        c->TCS = tcs;
        Seconds(0.5f);
        c->gasInput = 1;
        float sum = 0;
        int n = 0;
        for (int i = 0; i < 150; ++i) {
            FrameLoop::RunFrame();
            WheelHit hit;
            if (!c->rearWheelCollider->GetGroundHit(hit)) continue;
            sum += std::abs(hit.forwardSlip);
            ++n;
        }
        return Launch{sum / std::max(1, n), c->speed};
    };
    Launch without = launch(false), with = launch(true);
    EXPECT_GT(without.meanSlip, 0.8f) << "the tyre spins";
    EXPECT_LT(with.meanSlip, 0.6f) << "traction control holds it";
    EXPECT_GT(with.kmh, without.kmh * 1.3f) << "and gets away quicker";
}
