// The base of every collider: trigger flag, shared physics material, centre, the body it belongs to.
// A collider joins the physics world while it is enabled on an active object; colliders on a body's
// object and its children (down to the next body) make one compound shape of that body.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

class Rigidbody;
struct ColliderInternal;

struct Bounds {
    vec3 center{0};
    vec3 extents{0};
    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
};

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    // Shared, compared by identity: every collider that names the same asset holds the same object,
    // so editing it changes them all. Null means the default surface (friction 0.6, no bounce).
    std::shared_ptr<PhysicMaterial> sharedMaterial;
    vec3 center{0}; // in the collider object's local space

    // The nearest body up the hierarchy that this collider moves with (null for static colliders).
    Rigidbody* attachedRigidbody() const;
    // The point of this collider nearest to `worldPoint` (the point itself when inside).
    virtual vec3 ClosestPoint(vec3 worldPoint) const;
    // World-space box around the collider, as the physics world last placed it.
    Bounds bounds() const;

    // Shape kinds the world builds; wheels have none (they are ray casts of their own).
    enum class Kind { None, Box, Sphere, Capsule, Mesh, Terrain };
    virtual Kind kind() const { return Kind::None; }

    void OnEnable() override;
    void OnDisable() override;

    ColliderInternal* internal() const { return internal_.get(); }

protected:
    // Centre and world scale of the collider's frame, for shape queries.
    vec3 WorldCenter() const;

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderInternal> internal_;
};

} // namespace engine
