// The world's floor: by default a margin below the lowest solid static collider (bodies and triggers
// do not count, and it follows the colliders as they come and go), or the scene's own WorldFloor.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldFloor.h"

using namespace physicstest;

namespace {

class WorldFloorTest : public PhysicsFixture {};

TEST_F(WorldFloorTest, LiesBelowTheLowestSolidStaticColliderUnlessTheSceneSetsIt) {
    const float margin = PhysicsWorld::kFloorMargin;
    EXPECT_EQ(Physics::floorHeight(), -Physics::kInfinity) << "nothing to stand on, nothing to fall off";

    StaticBox({0, -0.5f, 0}, {100, 1, 100});
    BoxBody({0, -50, 0}, 1, vec3(4)); // a body is no ground
    GameObject* trigger = StaticBox({0, -80, 0}, vec3(2), "Zone");
    trigger->GetComponent<Collider>()->isTrigger = true;
    EXPECT_NEAR(Physics::floorHeight(), -1 - margin, 1e-4f);

    GameObject* pit = StaticBox({30, -10, 0}, {5, 2, 5}, "Pit");
    EXPECT_NEAR(Physics::floorHeight(), -11 - margin, 1e-4f) << "a lower collider lowers it";
    pit->transform()->SetPosition({30, -20, 0});
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::floorHeight(), -21 - margin, 1e-4f) << "and follows it when it moves";
    Scene::Current().DestroyImmediate(pit);
    EXPECT_NEAR(Physics::floorHeight(), -1 - margin, 1e-4f) << "and goes with it";

    GameObject* setting = GameObject::Create("Floor");
    setting->AddComponent<WorldFloor>()->height = -5;
    EXPECT_EQ(Physics::floorHeight(), -5) << "the scene's own floor";
    setting->SetActive(false);
    EXPECT_NEAR(Physics::floorHeight(), -1 - margin, 1e-4f);
}

} // namespace
