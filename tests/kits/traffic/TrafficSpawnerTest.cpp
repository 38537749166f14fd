// Traffic on a small town of its own: a 3 x 3 grid of junctions 100 m apart with a lane each way, a
// player with the spawner, and a camera looking along +Z from behind the player. Vehicles appear only on
// lanes, out of the camera's view, within their number; keep their distance; stop with game time; and
// come back around the player after a hide, a move of 2 km and a show.
#include "kits/traffic/TrafficSpawner.h"
#include "engine/content/Prefab.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTypes.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficTypes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine;
using namespace kits;

class TrafficTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterCoreTypes(TypeRegistry::Global());
        RegisterPhysicsTypes(TypeRegistry::Global());
        RegisterRenderTypes(TypeRegistry::Global());
        RegisterTrafficTypes(TypeRegistry::Global());
    }
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 50.0));
        InstallPhysics();
        Time::timeScale = 1;
        manager = GameObject::Create("TrafficManager")->AddComponent<TrafficManager>();
        Grid();
        manager->carsParent = Scene::Current().Create("Cars", manager->transform());
        manager->Awake();
        GameObject* cam = GameObject::Create("Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->farClipPlane = 400;
        player = GameObject::Create("Player");
        player->transform()->SetPosition({100, 0, 100});
        spawner =
            Scene::Current().Create("TrafficSpawner", player->transform())->AddComponent<TrafficSpawner>();
        spawner->vehicleTemplates = {CarTemplate()};
        spawner->maxVehicles = 8;
        spawner->spawnMinDistance = 40;
        spawner->spawnMaxDistance = 160;
        spawner->parkDistance = 200;
        Follow();
    }
    void TearDown() override {
        Scene::ResetAll();
        Time::timeScale = 1;
    }
    // Lanes 3 m right of each street's centre, 9 m out from each junction, as the world tool lays them.
    void Grid() {
        std::map<std::tuple<int, int, int, int>, int> index;
        const int dirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        auto node = [&](int kind, int i, int j, int d, vec3 p) {
            index[{kind, i, j, d}] = static_cast<int>(manager->nodes.size());
            manager->nodes.push_back(p);
        };
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int d = 0; d < 4; ++d) {
                    int ni = i + dirs[d][0], nj = j + dirs[d][1];
                    if (ni < 0 || nj < 0 || ni > 2 || nj > 2) continue;
                    vec3 c(i * 100.0f, 0, j * 100.0f), u(dirs[d][0], 0, dirs[d][1]), right(u.z, 0, -u.x);
                    node(0, i, j, d, c + u * 9.0f + right * 3.0f); // leaving the junction
                    node(1, i, j, d, c + u * 9.0f - right * 3.0f); // arriving at it
                }
        for (auto& [key, k] : index) {
            auto [kind, i, j, d] = key;
            if (kind == 0) {
                manager->links.push_back(k);
                manager->links.push_back(index.at({1, i + dirs[d][0], j + dirs[d][1], (d + 2) % 4}));
            } else {
                for (int e = 0; e < 4; ++e)
                    if (e != d && index.count({0, i, j, e})) {
                        manager->links.push_back(k);
                        manager->links.push_back(index.at({0, i, j, e}));
                    }
            }
        }
    }
    // A car: a kinematic box with the traffic record.
    std::shared_ptr<Prefab> CarTemplate() {
        nlohmann::json doc = {{"name", "Car"},
                              {"components",
                               {{{"type", "TrafficCar"}, {"length", 4.5}},
                                {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                {{"type", "BoxCollider"}, {"size", {1.8, 1.4, 4.5}}}}}};
        auto prefab = std::make_shared<Prefab>();
        prefab->root = TemplateExpander::Expand(doc, "TestCar", "", 0);
        return prefab;
    }
    void Follow() {
        vec3 p = player->transform()->position();
        camera->transform()->SetPosition(p + vec3(0, 3, -6));
        camera->transform()->SetRotation(LookRotation({0, -0.2f, 1}));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            FrameLoop::RunFrame();
    }
    float MinimumGap() const {
        float best = 1e9f;
        auto cars = spawner->ActiveCars();
        for (size_t a = 0; a < cars.size(); ++a)
            for (size_t b = a + 1; b < cars.size(); ++b)
                best = std::min(
                    best, glm::length(cars[a]->transform()->position() - cars[b]->transform()->position()));
        return best;
    }

    TrafficManager* manager = nullptr;
    TrafficSpawner* spawner = nullptr;
    Camera* camera = nullptr;
    GameObject* player = nullptr;
};

TEST_F(TrafficTest, SpawnsOnLanesOutOfViewWithinItsCountAndApart) {
    Frustum view = Frustum::FromMatrix(camera->viewProjectionMatrix());
    std::map<const TrafficCar*, bool> seen;
    int most = 0;
    for (int step = 0; step < 50 * 40; ++step) {
        Steps(1);
        for (TrafficCar* car : spawner->ActiveCars()) {
            vec3 p = car->transform()->position();
            EXPECT_LT(manager->DistanceToLane(p), 0.05f) << "off the lanes at step " << step;
            if (!seen[car]) {
                seen[car] = true;
                EXPECT_FALSE(view.Intersects(Bounds{p - vec3(2), p + vec3(2)})) << "spawned in view";
                EXPECT_GE(glm::length(vec2(p.x - 100, p.z - 100)), 39.9f) << "spawned on the player";
            }
        }
        int n = spawner->ActiveCount();
        most = std::max(most, n);
        ASSERT_LE(n, 8);
        seen.clear();
        for (TrafficCar* car : spawner->ActiveCars())
            seen[car] = true;
    }
    EXPECT_EQ(most, 8);
    // Cars queue behind each other (and behind the standing player) rather than drive through.
    EXPECT_GT(MinimumGap(), 4.5f);
}

TEST_F(TrafficTest, StopsAtTimeScaleZeroAndAfterAHideComesBackAroundAMovedPlayer) {
    Steps(50 * 10);
    ASSERT_GT(spawner->ActiveCount(), 0);
    std::vector<vec3> before;
    for (TrafficCar* car : spawner->ActiveCars())
        before.push_back(car->transform()->position());
    Time::timeScale = 0;
    Steps(120);
    auto cars = spawner->ActiveCars();
    ASSERT_EQ(cars.size(), before.size());
    for (size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(cars[i]->transform()->position(), before[i]);
    Time::timeScale = 1;

    // Hidden: no updates, no spawning, no collisions.
    spawner->maxVehicles = 12;
    manager->carsParent->SetActive(false);
    int count = spawner->ActiveCount();
    Steps(100);
    ASSERT_EQ(spawner->ActiveCount(), count) << "spawned while hidden";
    cars = spawner->ActiveCars();
    for (size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(cars[i]->transform()->position(), before[i]) << "moved while hidden";
    // Moved 2 km (the world's grid is only 200 m across, so move along its diagonal and back onto it
    // from the far corner): every car is now out of the ring and is parked, new ones come around.
    player->transform()->SetPosition({100 + 2000, 0, 100});
    Follow();
    manager->carsParent->SetActive(true);
    Steps(5);
    EXPECT_EQ(spawner->ActiveCount(), 0) << "vehicles left behind 2 km away";
    player->transform()->SetPosition({200, 0, 0});
    Follow();
    Steps(50 * 10);
    EXPECT_GT(spawner->ActiveCount(), 0);
    for (TrafficCar* car : spawner->ActiveCars())
        EXPECT_LT(glm::length(car->transform()->position() - vec3(200, 0, 0)), 200.5f);
}

} // namespace
