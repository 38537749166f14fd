// Collider registration with the physics world, and the shape queries every collider answers.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Ties a collider to the physics world: enabling adds it, disabling removes it, and the destructor
// removes it if it is still registered and the world still exists. The queries read what the world
// stored in ColliderInternal, so their answers depend on its last update.
Collider::Collider() : internal_(std::make_unique<ColliderInternal>()) {}

Collider::~Collider() {
    if (PhysicsWorld::Alive() && internal_->registered) PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The stored owner counts only while the world has no structural change pending.
    if (internal_->registered && !PhysicsWorld::Get().structureDirty()) return internal_->owner;
    // Not resolved yet: the nearest enabled body up the hierarchy is where it will go.
    for (const Transform* t = transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->internal()->registered) return rb;
    return nullptr;
}

vec3 Collider::WorldCenter() const {
    return transform()->TransformPoint(center);
}

vec3 Collider::ClosestPoint(vec3 worldPoint) const {
    // Shapes without an exact answer use their bounds.
    Bounds b = bounds();
    // A collider without a placed shape has zero-sized bounds, so the answer is then its centre.
    return glm::clamp(worldPoint, b.min(), b.max());
}

Bounds Collider::bounds() const {
    const ColliderInternal* ci = internal_.get();
    btVector3 mn, mx;
    if (ci->object) {
        ci->object->getCollisionShape()->getAabb(ci->object->getWorldTransform(), mn, mx);
    } else if (ci->owner && ci->childIndex >= 0 && ci->shape) {
        const BodyInternal* bi = ci->owner->internal();
        if (!bi->compound || ci->childIndex >= bi->compound->getNumChildShapes())
            return {WorldCenter(), vec3(0)};
        // A compound's child is stored relative to the body, so the two transforms are multiplied,
        // body first, to reach world space.
        btTransform t = bi->body->getWorldTransform() * bi->compound->getChildTransform(ci->childIndex);
        ci->shape->getAabb(t, mn, mx);
    } else {
        return {WorldCenter(), vec3(0)};
    }
    vec3 lo = FromBt(mn), hi = FromBt(mx);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace engine
