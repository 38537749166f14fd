// Ray casts (layer masks, triggers, all hits), static meshes and terrains: heights and layer weights.
#include "PhysicsFixture.h"

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

using namespace physicstest;

namespace {

class QueryTest : public PhysicsFixture {
protected:
    // Three floors stacked along -Y at heights 0, -2, -4 on layers 0, 8, 9, and a trigger above them.
    void Floors() {
        const int layers[] = {0, 8, 9};
        for (int i = 0; i < 3; ++i)
            floor[i] = StaticBox({0, -2.0f * i - 0.5f, 0}, {10, 1, 10}, "Floor");
        for (int i = 0; i < 3; ++i)
            floor[i]->layer = layers[i];
        cloud = StaticBox({0, 3, 0}, {10, 1, 10}, "Cloud");
        cloud->GetComponent<BoxCollider>()->isTrigger = true;
    }
    GameObject* floor[3] = {};
    GameObject* cloud = nullptr;
};

TEST_F(QueryTest, RaycastHonoursLayerMasksAndTriggers) {
    Floors();
    struct Case {
        uint32_t mask;
        QueryTriggerInteraction triggers;
        int expectedFloor; // -1: the trigger, 3: nothing
    } cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, 0},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, -1},
        {1u << 8, QueryTriggerInteraction::Ignore, 1},
        {1u << 9, QueryTriggerInteraction::Ignore, 2},
        {(1u << 8) | (1u << 9), QueryTriggerInteraction::Ignore, 1},
        {1u << 5, QueryTriggerInteraction::Collide, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, c.mask, c.triggers);
        if (c.expectedFloor == 3) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        GameObject* want = c.expectedFloor < 0 ? cloud : floor[c.expectedFloor];
        EXPECT_EQ(hit->collider->gameObject(), want);
        EXPECT_EQ(hit->transform, want->transform());
        float top = c.expectedFloor < 0 ? 3.5f : -2.0f * c.expectedFloor;
        EXPECT_NEAR(hit->point.y, top, 1e-3f);
        EXPECT_NEAR(hit->distance, 10 - top, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
        EXPECT_EQ(hit->rigidbody, nullptr);
    }
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5, Physics::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore))
        << "the first floor is 10 m away";
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    Floors();
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 100, Physics::kDefaultRaycastLayers,
                                    QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider->gameObject(), cloud);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hits[i + 1].collider->gameObject(), floor[i]);
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(QueryTest, MovedStaticCollidersAreSeenAsDocumented) {
    GameObject* wall = StaticBox({0, 0, 0}, vec3(1), "Wall");
    GameObject* gate = StaticBox({0, 0, 0}, vec3(1), "Gate");
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    gate->layer = 8;
    auto hits = [](vec3 at, uint32_t mask) {
        return Physics::Raycast(at + vec3(0, 5, 0), {0, -1, 0}, 10, mask, QueryTriggerInteraction::Collide)
            .has_value();
    };
    ASSERT_TRUE(hits({0, 0, 0}, 1u) && hits({0, 0, 0}, 1u << 8));
    wall->transform()->SetPosition({10, 0, 0});
    gate->transform()->SetPosition({20, 0, 0});
    EXPECT_TRUE(hits({20, 0, 0}, 1u << 8)) << "a trigger follows its transform at once";
    EXPECT_TRUE(hits({0, 0, 0}, 1u)) << "solid static geometry stays until synced";
    Physics::SyncTransforms();
    EXPECT_TRUE(hits({10, 0, 0}, 1u));
    EXPECT_FALSE(hits({0, 0, 0}, 1u));
    Physics::autoSyncTransforms = true;
    wall->transform()->SetPosition({30, 0, 0});
    EXPECT_TRUE(hits({30, 0, 0}, 1u));
    Physics::autoSyncTransforms = false;
}

TEST_F(QueryTest, StaticMeshIsHitOnItsTriangles) {
    // A ramp of two triangles rising 1 m over 4 m along +Z.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, 0, 0}, {2, 0, 0}, {2, 1, 4}, {-2, 1, 4}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->boundsMin = {-2, 0, 0};
    mesh->boundsMax = {2, 1, 4};
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->SetPosition({0, 0, 10});
    ramp->AddComponent<MeshCollider>()->sharedMesh = mesh;
    auto hit = Physics::Raycast({0, 5, 12}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_GE(hit->triangleIndex, 0);
    EXPECT_NEAR(glm::dot(hit->normal, glm::normalize(vec3(0, 4, -1))), 1, 1e-3f);
    // A ball rolls down it instead of falling through.
    Rigidbody* ball = SphereBody({0, 1.5f, 13.5f}, 0.25f);
    Seconds(1);
    EXPECT_LT(ball->transform()->position().z, 13.4f);
    EXPECT_GT(ball->transform()->position().y, 0);
}

TEST_F(QueryTest, TerrainHeightsAndLayerWeightsAtWorldPoints) {
    // 3 x 3 height samples over 20 x 20 m, 2 m high: a ridge along Z at x = 10. Alphamap 2 x 2 cells
    // of 10 m with two layers: the +X half is sand (layer 1), the cell at +X +Z half and half.
    GameObject* g = GameObject::Create("Terrain");
    g->transform()->SetPosition({-10, 1, -10});
    TerrainCollider* terrain = g->AddComponent<TerrainCollider>();
    TerrainData& d = terrain->terrainData;
    d.size = {20, 2, 20};
    d.heightmapResolution = 3;
    d.heights = {0, 1, 0, 0, 1, 0, 0, 1, 0};
    d.alphamapResolution = 2;
    d.alphamapLayers = 2;
    d.alphamaps = {1, 0, 0, 1, 1, 0, 0.5f, 0.5f};
    struct Case {
        vec3 at;
        float height;
        float sand;
    } cases[] = {
        {{0, 0, -5}, 3, 1},     // on the ridge, +X cell of the first row
        {{-5, 0, -5}, 2, 0},    // half-way down the -X slope
        {{-10, 0, 0}, 1, 0},    // the west edge
        {{5, 0, 5}, 2, 0.5f},   // +X +Z cell
        {{50, 0, 50}, 1, 0.5f}, // outside: clamped to the nearest cell, base height at the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        EXPECT_NEAR(terrain->SampleHeight(c.at), c.height, 1e-4f);
        std::vector<float> w = terrain->GetLayerWeights(c.at);
        ASSERT_EQ(w.size(), 2u);
        EXPECT_FLOAT_EQ(w[1], c.sand);
        EXPECT_FLOAT_EQ(w[0] + w[1], 1);
    }
    EXPECT_EQ(terrain->GetDominantLayer({5, 0, -5}), 1);
    // The collision surface is the surface the heights describe, down to how each cell is split:
    // a single peak makes the two halves of every cell differ.
    GameObject* hill = GameObject::Create("Hill");
    hill->transform()->SetPosition({100, 0, 0});
    TerrainCollider* peak = hill->AddComponent<TerrainCollider>();
    peak->terrainData.size = {20, 4, 20};
    peak->terrainData.heightmapResolution = 3;
    peak->terrainData.heights = {0, 0, 0, 0, 1, 0, 0, 0.5f, 0};
    for (vec3 at : {vec3(103, 10, 7), vec3(108, 10, 3), vec3(114, 10, 12), vec3(106, 10, 16)}) {
        auto hit = Physics::Raycast(at, {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, peak);
        EXPECT_NEAR(hit->point.y, peak->SampleHeight(at), 1e-3f) << at.x << " " << at.z;
    }
}

TEST_F(QueryTest, FarPointsAndATerrainOfNoExtentReadAnEdgeCell) {
    // Positions, and sizes set at run time, may be anything: the cell is found before it is an int.
    TerrainCollider* terrain = GameObject::Create("Terrain")->AddComponent<TerrainCollider>();
    TerrainData& d = terrain->terrainData;
    d.size = {20, 2, 20};
    d.heights = {0, 1, 0, 1}; // rises along +X
    d.alphamapResolution = 2;
    d.alphamapLayers = 2;
    d.alphamaps = {1, 0, 0, 1, 1, 0, 0, 1}; // the +X half is layer 1
    EXPECT_EQ(terrain->GetDominantLayer({1e30f, 0, 0}), 1);
    EXPECT_EQ(terrain->GetDominantLayer({-1e30f, 0, 1e30f}), 0);
    EXPECT_NEAR(terrain->SampleHeight({1e30f, 0, 0}), 2, 1e-4f);
    d.size = {0, 2, 0};
    EXPECT_EQ(terrain->GetDominantLayer({5, 0, 5}), 0);
    EXPECT_EQ(terrain->SampleHeight({0, 0, 0}), 0);
    d.heightmapResolution = INT32_MAX; // no heights to match: flat
    d.size = {20, 2, 20};
    EXPECT_EQ(terrain->SampleHeight({20, 0, 20}), 0);
}

} // namespace
