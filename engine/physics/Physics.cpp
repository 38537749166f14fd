// The static physics API and the frame loop's physics hooks.
#include "engine/physics/Physics.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldFloor.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Puts a static front on the one PhysicsWorld. Ray casts sync it first and then query, while a
// step and its event delivery stay two calls: Simulate makes them back to back, and the installed
// hooks make them in two phases of the frame loop. The two handles below are the state kept here,
// and zero means that no hooks are installed.
int g_stepHook = 0, g_eventsHook = 0;

PhysicsWorld::RayQuery Query(vec3 origin, vec3 direction, float maxDistance, uint32_t layerMask,
                             QueryTriggerInteraction triggers) {
    PhysicsWorld::RayQuery q;
    q.origin = origin;
    q.direction = direction;
    q.maxDistance = maxDistance;
    q.layerMask = layerMask;
    // Any value other than Collide and UseGlobal leaves triggers out, whatever queriesHitTriggers
    // says. The global is read for each query, so a change counts from the next cast.
    q.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return q;
}

} // namespace

vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(vec3 g) {
    PhysicsWorld::Get().SetGravity(g);
}

std::optional<RaycastHit> Physics::Raycast(vec3 origin, vec3 direction, float maxDistance, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // Transforms may have changed since the last step; without a sync the ray would meet bodies
    // where they were then.
    w.Sync();
    return w.RaycastClosest(Query(origin, direction, maxDistance, layerMask, triggers));
}

bool Physics::Raycast(vec3 origin, vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    auto h = Raycast(origin, direction, maxDistance, layerMask, triggers);
    // On a miss, hit keeps its old contents, so look at the result first.
    if (h) hit = *h;
    return h.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(vec3 origin, vec3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Sync();
    return w.RaycastAll(Query(origin, direction, maxDistance, layerMask, triggers));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayers(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The matrix stores which pairs collide, hence the negation.
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

float Physics::floorHeight() {
    // With neither a WorldFloor nor a solid static collider the result is minus infinity, so no
    // body counts as fallen.
    if (WorldFloor* floor = WorldFloor::active()) return floor->height;
    return PhysicsWorld::Get().DefaultFloorHeight();
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncAll();
}

void Physics::Simulate(float dt) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Step(dt);
    w.DeliverEvents();
}

nlohmann::json Physics::BodiesState() {
    // Tree order, so the same scene gives the same list whatever order bodies registered in.
    nlohmann::json out = nlohmann::json::array();
    Scene::Current().ForEachObject([&](GameObject& g) {
        for (auto& c : g.components()) {
            auto* rb = dynamic_cast<Rigidbody*>(c.get());
            if (!rb || !rb->internal()->registered) continue;
            vec3 v = rb->velocity(), w = rb->angularVelocity();
            // Linear x, y, z, then angular: a body falling at 3 without spin adds [0, -3, 0, 0, 0,
            // 0].
            out.push_back({v.x, v.y, v.z, w.x, w.y, w.z});
        }
    });
    return out;
}

int Physics::bodyCount() {
    return static_cast<int>(PhysicsWorld::Get().bodies().size());
}

void InstallPhysics() {
    UninstallPhysics(); // once only, also after FrameLoop::ClearHooks dropped the old ones
    PhysicsWorld::Get();
    // The lambda reads fixedDeltaTime at each call, so a changed value applies from the next step.
    g_stepHook =
        FrameLoop::AddHook(FramePhase::PhysicsStep, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime); });
    g_eventsHook = FrameLoop::AddHook(FramePhase::PhysicsEvents, [] { PhysicsWorld::Get().DeliverEvents(); });
}

void UninstallPhysics() {
    // Both handles are set and cleared together, so testing one is enough.
    if (!g_stepHook) return;
    FrameLoop::RemoveHook(g_stepHook);
    FrameLoop::RemoveHook(g_eventsHook);
    g_stepHook = g_eventsHook = 0;
}

} // namespace engine
