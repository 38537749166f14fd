// Rides Freeroam the way a player would: along each connection road both ways and along each area's
// main roads, steered at the lines' points. Every ride must arrive without the motorcycle stopping
// for good or dropping through the ground, and a connection must switch the areas in the order that
// shows the area ahead before it hides the one behind. The rides are free rides (no traffic, as the
// garage's FREE RIDE starts them): the autopilot keeps to its line and does not avoid a bus, and
// where the traffic is on a road depends on every random draw of the ride's start. The riding session
// runs as in the game; a ride set down in another area switches to it, as a challenge's start does.
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/Autopilot.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Names the switching triggers the motorcycle enters, in order; the session's trigger handling does
// the switching itself.
class EnterLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override {
        auto* bike = game::TheManager::vehicleController.get();
        if (bike && other.transform()->IsChildOf(bike->transform())) {
            if (log->empty() || log->back() != gameObject()->name) log->push_back(gameObject()->name);
        }
    }
};

struct Ride {
    const char* name;
    const char* area; // where the line starts
    std::vector<vec2> line;
    const char* connection = nullptr; // whose switching triggers to log
    std::vector<std::string> switches = {};
};

// The four triggers riding a connection from `a` to `b` passes.
std::vector<std::string> Switches(const std::string& a, const std::string& b) {
    return {"Disable" + b, "Enable" + a, "Enable" + b, "Disable" + a};
}

// Whether the session shows the area of the given name.
bool AreaShown(const game::GamePlayManager& w, const std::string& area) {
    const engine::Ref<GameObject>* g = area == "City"      ? &w.cityParent
                                       : area == "Port"    ? &w.portParent
                                       : area == "Airport" ? &w.airportParent
                                                           : &w.offroadParent;
    return *g && (*g)->activeSelf();
}

std::vector<Ride> Rides() {
    std::vector<Ride> r;
    auto both = [&](const char* name, const char* a, const char* b, std::vector<vec2> line) {
        r.push_back({name, a, line, name, Switches(a, b)});
        std::reverse(line.begin(), line.end());
        r.push_back({name, b, line, name, Switches(b, a)});
    };
    // Each from 40 m inside one area to 40 m inside the other, on the right of the road.
    both("PortCityConnection", "City", "Port", {{330, -3}, {374, -3}, {540, -3}, {580, -3}});
    both("CityAirportConnection", "City", "Airport", {{3, -330}, {3, -374}, {3, -600}, {3, -640}});
    both("CityOffroadConnection", "City", "Offroad", {{-330, 3}, {-374, 3}, {-560, 3}, {-600, 3}});
    both("AirportOffroadConnection", "Airport", "Offroad",
         {{-520, -760}, {-560, -760}, {-640, -680}, {-720, -600}, {-720, -400}, {-720, -360}});
    // The areas' own roads.
    r.push_back({"City ring",
                 "City",
                 {{-357, -300}, {-357, 357}, {357, 357}, {357, -357}, {-357, -357}, {-357, -300}}});
    r.push_back(
        {"City avenue and tunnel", "City", {{3, -300}, {3, -93}, {-87, -93}, {-87, -183}, {-87, -300}}});
    r.push_back(
        {"Port quays", "Port", {{580, 0}, {740, 0}, {740, -280}, {886, -280}, {886, -120}, {760, -120}}});
    r.push_back({"Airport runway", "Airport", {{-450, -1080}, {450, -1080}, {450, -960}, {-450, -960}}});
    r.push_back(
        {"Offroad dirt road",
         "Offroad",
         {{-600, 0}, {-700, 0}, {-820, 120}, {-980, 160}, {-1120, 40}, {-1200, -120}, {-1320, -148}}});
    r.push_back({"Offroad branch", "Offroad", {{-700, 0}, {-760, -200}, {-720, -380}}});
    return r;
}

class OpenWorldRoute : public testsupport::GameFixture, public testing::WithParamInterface<Ride> {
protected:
    // A free ride, as the garage starts one (a scene opened with no garage before it rides in traffic).
    void LoadFreeRide() {
        game::TheManager::currentScene = "MainGarage";
        game::TheManager::trafficMode = false;
        LoadScene("Freeroam");
    }
    void TearDown() override {
        game::TheManager::currentScene.clear();
        testsupport::GameFixture::TearDown();
    }
};

class OpenWorldRouteReset : public OpenWorldRoute {};

TEST_P(OpenWorldRoute, ArrivesWithoutStickingOrFalling) {
    const Ride& ride = GetParam();
    LoadFreeRide();
    auto* bike = game::TheManager::vehicleController.get();
    ASSERT_TRUE(bike);
    auto* session = game::MenuController::Instance.get();
    ASSERT_TRUE(session);
    session->CheckCurrentArea(ride.area);
    std::vector<std::string> entered;
    if (ride.connection) {
        GameObject* road = Find("/" + std::string(ride.connection));
        ASSERT_TRUE(road);
        for (const std::string& name : ride.switches) {
            GameObject* t = Find("/" + std::string(ride.connection) + "/" + name);
            ASSERT_TRUE(t) << name;
            t->AddComponent<EnterLog>()->log = &entered;
        }
    }
    // Set down at the line's start on whatever ground is there, facing along the line.
    vec2 a = ride.line[0], b = ride.line[1];
    auto ground = Physics::Raycast({a.x, 300, a.y}, {0, -1, 0}, 600, ~((1u << 9) | (1u << 2)));
    ASSERT_TRUE(ground) << ride.name;
    float startY = ground->point.y;
    Transform* t = bike->transform();
    t->SetPosition({a.x, startY + 0.3f, a.y});
    t->SetRotation(Euler(0, glm::degrees(std::atan2(b.x - a.x, b.y - a.y)), 0));
    if (auto* rb = bike->GetComponent<Rigidbody>()) {
        rb->SetVelocity(vec3(0));
        rb->SetAngularVelocity(vec3(0));
    }
    Frames(5);

    testsupport::Autopilot pilot(ride.line, 80);
    float stoppedFor = 0, lowest = 1e9f;
    double length = 0;
    for (size_t i = 1; i < ride.line.size(); ++i)
        length += glm::length(ride.line[i] - ride.line[i - 1]);
    const int maxFrames = static_cast<int>((length / 12 + 20) * 60); // well under the cruise, plus corners
    game::GamePlayManager* world = session->gpm.get();
    ASSERT_TRUE(world);
    GameObject* road = ride.connection ? Find("/" + std::string(ride.connection)) : nullptr;
    const std::string from = ride.area, to = ride.connection ? ride.switches[2].substr(6) : from;
    bool lostSight = false; // the road ridden, or both areas at its ends, hidden at some frame
    int frame = 0;
    for (; frame < maxFrames && pilot.Steer(*bike); ++frame) {
        FrameLoop::RunFrame();
        if (road && (!road->activeInHierarchy() || (!AreaShown(*world, from) && !AreaShown(*world, to))))
            lostSight = true;
        vec3 p = t->position();
        lowest = std::min(lowest, p.y);
        stoppedFor = bike->speed < 3 ? stoppedFor + Time::deltaTime : 0;
        if (stoppedFor > 4 || p.y < startY - 15) break;
    }
    vec3 p = t->position();
    EXPECT_EQ(pilot.reached(), ride.line.size())
        << ride.name << ": stopped at " << p.x << " " << p.y << " " << p.z << " after " << frame / 60.0
        << " s, stopped for " << stoppedFor << " s, lowest " << lowest;
    EXPECT_GT(lowest, startY - 15) << ride.name << ": fell at " << p.x << " " << p.z;
    if (ride.connection) {
        EXPECT_EQ(entered, ride.switches) << ride.name;
        // Arrived, the area ahead is shown and the one behind hidden, the road ridden still shown.
        EXPECT_TRUE(AreaShown(*world, to)) << ride.name;
        EXPECT_FALSE(AreaShown(*world, from)) << ride.name;
        EXPECT_FALSE(lostSight) << ride.name;
    } else {
        EXPECT_TRUE(AreaShown(*world, ride.area)) << ride.name;
    }
}

// A reset puts the motorcycle down at a new heading, as the test drive's reset and the restart zones do.
// The lean of the next step must start from the new heading, not turn the body back to the old one
// while the inside camera's body, jointed to it, stays turned: a quarter turn made the joint's angles
// degenerate and the whole motorcycle went to NaN.
TEST_F(OpenWorldRouteReset, KeepsTheNewHeadingAndStaysFinite) {
    LoadFreeRide();
    auto* bike = game::TheManager::vehicleController.get();
    ASSERT_TRUE(bike);
    for (float yaw : {90.0f, -90.0f, 45.0f, 180.0f, 0.0f}) {
        Transform* t = bike->transform();
        t->SetPosition({3, 0.3f, -300});
        t->SetRotation(Euler(0, yaw, 0));
        if (auto* rb = bike->GetComponent<Rigidbody>()) {
            rb->SetVelocity(vec3(0));
            rb->SetAngularVelocity(vec3(0));
        }
        Frames(30);
        vec3 p = t->position(), f = t->forward();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << yaw;
        float heading = glm::degrees(std::atan2(f.x, f.z));
        EXPECT_NEAR(std::remainder(heading - yaw, 360.0f), 0, 2) << yaw;
        EXPECT_NEAR(p.x, 3, 0.5) << yaw;
    }
}

std::string RideName(const testing::TestParamInfo<Ride>& info) {
    std::string n = std::to_string(info.index) + "_" + info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Freeroam, OpenWorldRoute, testing::ValuesIn(Rides()), RideName);

} // namespace
