// The physics world as the game sees it: gravity, ray casts, the layer collision matrix, and the
// frame loop's physics hooks (InstallPhysics).
#pragma once

#include "engine/physics/RaycastHit.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class TypeRegistry;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer except "Ignore Raycast" (layer 2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static vec3 gravity();
    static void SetGravity(vec3 g);
    static inline bool queriesHitTriggers = true;
    // Bodies, the colliders on them and static triggers follow their transforms at every step. Solid
    // static colliders (no body) are placed when enabled and at SyncTransforms(); set this to check
    // them every step too (a pose check per collider per step). Things that move belong on a body,
    // kinematic if code moves them.
    static inline bool autoSyncTransforms = false;

    // The nearest hit along a ray, within maxDistance, on a layer in layerMask.
    static std::optional<RaycastHit>
    Raycast(vec3 origin, vec3 direction, float maxDistance = kInfinity,
            uint32_t layerMask = kDefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(vec3 origin, vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(vec3 origin, vec3 direction, float maxDistance = kInfinity,
               uint32_t layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: colliders on ignored layer pairs pass through each other and raise
    // no trigger or contact events. Symmetric.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Below this height a body has fallen out of the world: the scene's WorldFloor, or by default
    // PhysicsWorld::kFloorMargin (20 m) under the lowest solid static collider.
    static float floorHeight();

    // Places every collider and body at its transform now (the step does this by itself).
    static void SyncTransforms();
    // One physics step of dt seconds with its events (what each fixed step does); for tools and tests.
    static void Simulate(float dt);

    // The velocities of every rigid body in tree order, for the console's state hash.
    static nlohmann::json BodiesState();
    static int bodyCount();
};

// Joins the frame loop: one physics step in each fixed step, then trigger and contact callbacks.
// Calling it again leaves one pair of hooks (so tests may clear the loop's hooks and install again).
void InstallPhysics();
void UninstallPhysics();
// Every physics component and struct, for content and the console.
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace engine
