// Every motorcycle off the test track's 15 degree ramp at 80 km/h: it flies like a point mass launched
// at the ramp's lip with the body's own drag, and lands on its wheels without bouncing back into the air.
#include "app/types/AllTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/game/vehicle/RideFixture.h"

#include <cmath>

using namespace engine;
using game::TheManager;

namespace {

class RampFlight : public RideFixture {
protected:
    // The lip: the top front edge of the ramp's last part (a unit box scaled to the part).
    vec3 Lip(const std::string& ramp) const {
        Transform* last = nullptr;
        for (Transform* t : Find(ramp)->transform()->children())
            if (t->gameObject()->name.rfind("Part", 0) == 0) last = t;
        return last->TransformPoint({0, 0.5f, 0.5f});
    }
};

bool Airborne(const game::VehicleController* c) {
    return !c->frontWheelCollider->isGrounded() && !c->rearWheelCollider->isGrounded();
}

} // namespace

TEST_F(RampFlight, LandsWhereAPointMassFromTheLipWouldAndStaysDown) {
    const float slope = glm::radians(15.0f), dt = 0.02f, g = 9.81f;
    for (const char* id : {"010", "020", "030", "040", "050", "060"}) {
        SCOPED_TRACE(id);
        Ride(id);
        game::VehicleController* c = TheManager::vehicleController.get();
        ASSERT_TRUE(c);
        Rigidbody* rb = c->rigid();
        const vec3 lip = Lip("Ramp15");
        // Lined up 100 m before the ramp's foot, then held at 80 km/h.
        TheManager::carObject->transform()->SetPosition({lip.x, 0.1f, -10});
        TheManager::carObject->transform()->SetRotation(quat(1, 0, 0, 0));
        Physics::SyncTransforms();
        Seconds(1);
        float rideHeight = 0, heightOnRamp = 0, lipSpeed = 0, landedZ = 0;
        int takeOffs = 0;
        bool wasAirborne = false;
        for (int i = 0; i < 60 * 20 && TheManager::carObject->transform()->position().z < lip.z + 60; ++i) {
            c->gasInput = c->speed < 80 ? 1.0f : 0.0f;
            FrameLoop::RunFrame();
            vec3 p = rb->worldCenterOfMass();
            if (p.z < lip.z - 20) rideHeight = p.y;
            // The centre of mass's height above the ramp's surface, on its straight run.
            if (p.z > lip.z - 3 && p.z < lip.z - 2)
                heightOnRamp = (p.y - lip.y + (lip.z - p.z) * std::tan(slope)) * std::cos(slope);
            if (lipSpeed == 0 && p.z >= lip.z) lipSpeed = glm::length(rb->velocity());
            bool air = Airborne(c);
            if (air && !wasAirborne) ++takeOffs;
            if (!air && wasAirborne && landedZ == 0) landedZ = p.z;
            wasAirborne = air;
        }
        ASSERT_GT(lipSpeed, 0) << "reached the lip";
        ASSERT_GT(landedZ, 0) << "came down";
        EXPECT_NEAR(lipSpeed * 3.6f, 80, 6) << "at the ramp speed";
        // The point mass leaves the lip along the ramp at the body's speed, as high above the lip as the
        // body rode above the ramp, and comes down to the body's ride height; each step
        // v <- v (1 - drag dt) + g dt, then x <- x + v dt, as the body's own.
        vec3 p = lip + vec3(0, std::cos(slope), -std::sin(slope)) * heightOnRamp;
        vec3 v = vec3(0, std::sin(slope), std::cos(slope)) * lipSpeed;
        while (!(v.y < 0 && p.y <= rideHeight)) {
            v = v * (1 - rb->drag * dt) + vec3(0, -g, 0) * dt;
            p += v * dt;
        }
        float from = lip.z - heightOnRamp * std::sin(slope);
        float body = landedZ - from, point = p.z - from;
        EXPECT_NEAR(body, point, 0.05f * point) << "body " << body << " m, point mass " << point << " m";
        EXPECT_EQ(takeOffs, 1) << "no bounce back into the air after landing";
        EXPECT_GT(TheManager::carObject->transform()->up().y, std::cos(glm::radians(10.0f)))
            << "rides on upright";
        RecordProperty(std::string("rampFlightOverPointMass") + id, std::to_string(body / point));
    }
}
