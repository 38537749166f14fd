// The open world as the riding session will use it: every riding scene builds, every object and tag the
// session reaches by name is there, each area's ground is what a downward ray on the area layer finds,
// the restart zones point at places to restart, and a scripted ride with traffic repeats exactly.
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/session/RestartCarPositions.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"
#include "tests/support/GameFixture.h"
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <set>

using namespace engine;

namespace {

constexpr int kAreaLayer = 8, kTriggerLayer = 9, kTrafficLayer = 10;
const char* const kScenes[] = {"Freeroam", "HarbourDusk", "AirfieldNoon", "BackcountryNight"};

class OpenWorld : public testsupport::GameFixture, public testing::WithParamInterface<const char*> {
protected:
    // The world as built: the riding session shows only the start's area, these tests look at all four.
    void LoadWholeWorld(const char* scene) {
        LoadScene(scene);
        for (const char* area : {"/City", "/Port", "/Airport", "/Offroad"})
            if (GameObject* g = Find(area)) g->SetActive(true);
        Physics::SyncTransforms();
    }
    std::set<std::string> Tags() const {
        std::set<std::string> tags;
        Scene::Current().ForEachObject([&](GameObject& g) { tags.insert(g.tag); }, true);
        return tags;
    }
};

TEST_P(OpenWorld, HasEveryPlaceTheSessionNames) {
    LoadScene(GetParam());
    for (const char* path : {"/City",
                             "/AreaGrounds/City",
                             "/Port",
                             "/AreaGrounds/Port",
                             "/Airport",
                             "/AreaGrounds/Airport",
                             "/Offroad",
                             "/AreaGrounds/Offroad",
                             "/PortCityConnection",
                             "/CityAirportConnection",
                             "/CityOffroadConnection",
                             "/AirportOffroadConnection",
                             "/CityDetails",
                             "/TrafficManager/Cars",
                             "/EventsParent",
                             "/CarStartPosition",
                             "/StartPoints/City",
                             "/StartPoints/Port",
                             "/StartPoints/Airport",
                             "/StartPoints/Offroad",
                             "/City/Shops/TuningShop",
                             "/City/Shops/CarShop",
                             "/LockedBorders/Border PORT/PORT",
                             "/LockedBorders/Border COUNTRYSIDE/COUNTRYSIDE",
                             "/LockedBorders/Border BUY A CAR/BUY A CAR",
                             "/LockedBorders/Border PORT/Barrier",
                             "/City/Props/CashBonusArea",
                             "/Airport/Props/NoGravityZone",
                             "/City/Props/DoubleScorePickup",
                             "/City/Props/RepairPickup"})
        EXPECT_TRUE(Find(path)) << path;
    // Each connection switches the areas at both ends.
    for (const char* path :
         {"/PortCityConnection/EnablePort", "/PortCityConnection/DisableCity",
          "/PortCityConnection/EnableCity", "/PortCityConnection/DisablePort",
          "/AirportOffroadConnection/EnableOffroad", "/AirportOffroadConnection/DisableAirport"})
        EXPECT_TRUE(Find(path)) << path;
    // Four free-money groups of at least three points; a spot for every challenge of the catalogue.
    for (int g = 0; g < 4; ++g) {
        GameObject* group = Find("/FreeMoneySpawnPositions/" + std::to_string(g));
        ASSERT_TRUE(group) << g;
        EXPECT_GE(group->transform()->childCount(), 3) << g;
    }
    for (auto [kind, count] : {std::pair{"TimeTrial", 7},
                               {"Parkour", 5},
                               {"SpeedCamera", 10},
                               {"DriftExtreme", 4},
                               {"JumpX", 7},
                               {"StreetShow", 5}})
        for (int n = 0; n < count; ++n)
            EXPECT_TRUE(Find("/EventSpots/" + std::string(kind) + "/" + std::to_string(n))) << kind << n;
    std::set<std::string> tags = Tags();
    for (const char* tag :
         {"water", "interactiveTrigger", "destructibleProp", "pointbox", "antibox", "ShopTrigger",
          "speedBoost", "tnt", "bigTnt", "restartZone", "item", "detailArea", "lockedMap", "no"})
        EXPECT_TRUE(tags.count(tag)) << tag;
    // The traffic's vehicles carry no tag the trigger handling would read.
    FrameLoop::RunFrames(120);
    auto* spawner = kits::TrafficSpawner::Instance.get();
    ASSERT_TRUE(spawner);
    for (auto* car : spawner->ActiveCars()) {
        EXPECT_TRUE(car->gameObject()->tag.empty() || car->gameObject()->tag == "Untagged");
        EXPECT_EQ(car->gameObject()->layer, kTrafficLayer) << car->gameObject()->name;
    }
    // Nor do they meet the rider's trigger volumes: a car in a detail area or over a pickup would cost
    // a contact test every step and set off what is the rider's alone.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTrafficLayer, kTriggerLayer));
    Scene::Current().ForEachObject(
        [&](GameObject& g) {
            for (auto* c : g.GetComponents<Collider>()) {
                if (c->isTrigger) {
                    EXPECT_EQ(g.layer, kTriggerLayer) << g.name;
                }
            }
        },
        true);
}

TEST_P(OpenWorld, EachAreaGroundIsWhatTheDownwardRayFinds) {
    LoadWholeWorld(GetParam());
    struct Probe {
        const char* area;
        vec3 point;
    };
    for (Probe p : {Probe{"City", {0, 200, -40}},
                    {"City", {300, 200, 300}},
                    {"Port", {650, 200, 5}},
                    {"Port", {600, 200, 0}},
                    {"Port", {1000, 200, 0}},
                    {"Airport", {0, 200, -1000}},
                    {"Offroad", {-1000, 200, -200}},
                    {"Offroad", {-700, 200, 300}}}) {
        auto hit = Physics::Raycast(p.point, {0, -1, 0}, 1000, 1u << kAreaLayer);
        EXPECT_TRUE(hit) << p.area;
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject()->name, p.area) << p.point.x << " " << p.point.z;
    }
    // Between the areas the ray finds no area: the connection roads switch them.
    EXPECT_FALSE(Physics::Raycast({460, 200, 0}, {0, -1, 0}, 1000, 1u << kAreaLayer));
}

TEST_P(OpenWorld, RestartZonesPointAtGroundAboveThem) {
    LoadWholeWorld(GetParam());
    int zones = 0;
    Scene::Current().ForEachObject(
        [&](GameObject& g) {
            if (!g.CompareTag("restartZone")) return;
            ++zones;
            auto* r = g.GetComponent<game::RestartCarPositions>();
            ASSERT_TRUE(r) << g.name;
            ASSERT_FALSE(r->restartPositions.empty()) << g.name;
            for (auto& t : r->restartPositions) {
                ASSERT_TRUE(t) << g.name;
                vec3 p = t->position();
                EXPECT_GT(p.y, g.transform()->position().y + 3) << g.name;
                EXPECT_TRUE(Physics::Raycast(p + vec3(0, 2, 0), {0, -1, 0}, 6))
                    << g.name << " restarts over nothing";
            }
        },
        true);
    EXPECT_GE(zones, 2);
}

INSTANTIATE_TEST_SUITE_P(RidingScenes, OpenWorld, testing::ValuesIn(kScenes));

// The same scripted ride through the city with traffic on, twice: the same hash.
TEST(OpenWorldRide, RepeatsExactlyWithTraffic) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("moto-world-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string script =
        "frames 10\ncall MenuController ActivateArrowsController\nkey down W\nseconds 8\n"
        "key down D\nseconds 3\nget TrafficSpawner Instance.activeCount\nhash\n";
    std::vector<std::string> args{"--headless", "--memory-save", "--scene", "Freeroam", "--seed",
                                  "7",          "--script",      "-"};
    std::string first, second;
    for (std::string* out : {&first, &second}) {
        auto o = testsupport::RunMoto(dir, args, script);
        ASSERT_EQ(o.code, 0) << o.err;
        auto lines = o.Lines();
        ASSERT_GE(lines.size(), 2u);
        auto count = nlohmann::json::parse(lines[lines.size() - 2]);
        EXPECT_GT(count["value"].get<int>(), 0) << "no traffic on the ride";
        *out = lines.back();
    }
    EXPECT_EQ(first, second);
    fs::remove_all(dir);
}

} // namespace
