// Ray casts against the world, filtered per collider by layer mask and trigger flag; compound bodies
// report the child collider that was hit.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bullet's convex ray cast is iterative and misses big boxes by up to a centimetre, which a wheel
// resting on a long road box would feel as noise; boxes get the exact slab answer instead.
bool ExactBoxHit(const btCollisionObject* o, int child, const btVector3& from, const btVector3& to,
                 float& fraction, btVector3& normal) {
    const btCollisionShape* shape = o->getCollisionShape();
    btTransform t = o->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        // Without a valid child the caller keeps Bullet's own answer.
        if (child < 0 || child >= compound->getNumChildShapes()) return false;
        t = t * compound->getChildTransform(child);
        shape = compound->getChildShape(child);
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // The margin lies inside the box, so the half extents must include it to give the real
    // surface.
    btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    btTransform inv = t.inverse();
    // The ray is moved into the box's axes. Its direction is left unnormalised, so slab parameters
    // are fractions of the whole ray, as Bullet's hit fractions are.
    btVector3 a = inv * from, d = inv * to - a;
    float enter = -1e30f, leave = 1e30f;
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot cross them: it misses if it starts outside
        // them, and otherwise they set no bound.
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        // Entry and exit for one pair of faces. With half 1, start -3 and direction 4, t0 is 0.5
        // and t1 is 1, and the ray enters through the negative face, so the normal's sign is -1.
        float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        float s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > enter) enter = t0, axis = i, sign = s;
        leave = std::min(leave, t1);
    }
    // The latest entry must come before the earliest exit. A negative entry means that the ray
    // starts inside the box or past it, and one above 1 lies beyond the ray's end.
    if (axis < 0 || enter > leave || enter < 0 || enter > 1) return false;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = t.getBasis() * n;
    return true;
}

// Bullet first asks needsCollision for each object whose bounds the ray meets, then passes hits to
// addSingleResult. In closest mode hits holds at most one entry; in all mode it gathers every
// accepted hit.
struct Filtered : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::RayQuery& q;
    btVector3 from, to;
    bool all;
    std::vector<RaycastHit> hits;

    Filtered(const PhysicsWorld::RayQuery& query, const btVector3& f, const btVector3& t, bool everything)
        : q(query), from(f), to(t), all(everything) {}

    // Replaces Bullet's group and mask test. Layers cannot be checked yet, because the children of
    // one compound may be on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == q.exclude || o->getUserIndex() == 0) return false;
        if (!q.hitTriggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return false;
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* o = r.m_collisionObject;
        // For a compound this index is the child's number; for a stand-alone mesh it is the
        // triangle's.
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        bool compound = o->getUserIndex() == 1;
        Collider* c = PhysicsWorld::ColliderOf(o, compound ? part : -1);
        // Returning the unchanged fraction drops the hit and lets the search go on behind it. The
        // mask keeps the shift in range: layer 33 tests bit 1.
        if (!c || !((q.layerMask >> (c->gameObject()->layer & 31)) & 1u)) return m_closestHitFraction;
        if (!q.hitTriggers && c->isTrigger) return m_closestHitFraction;
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float fraction = r.m_hitFraction;
        float exact;
        btVector3 exactNormal;
        if (ExactBoxHit(o, compound ? part : -1, from, to, exact, exactNormal)) {
            fraction = exact;
            n = exactNormal;
        }
        // The exact box fraction may lie further off than Bullet's estimate, so it is compared
        // again with the best hit so far.
        if (fraction > m_closestHitFraction && !all) return m_closestHitFraction;
        RaycastHit h;
        h.point = FromBt(from.lerp(to, fraction));
        h.normal = glm::normalize(FromBt(n));
        h.distance = fraction * (to - from).length();
        h.collider = c;
        h.rigidbody = c->internal()->owner;
        h.transform = c->transform();
        h.triangleIndex = compound ? -1 : part;
        if (all) {
            hits.push_back(h);
            // The fraction stays at its starting value, so the ray is not shortened and hits
            // further on are still reported.
            return m_closestHitFraction; // keep looking
        }
        // Shortening the ray here lets Bullet skip whatever lies beyond this hit.
        m_closestHitFraction = fraction;
        m_collisionObject = o;
        hits.assign(1, h);
        return fraction;
    }
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::RaycastClosest(const RayQuery& q) {
    float len = glm::length(q.direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (len <= 0 || !(q.maxDistance > 0)) return std::nullopt;
    vec3 dir = q.direction / len;
    // An infinite distance would turn the end point, and every position interpolated from it, into
    // infinity or NaN.
    float reach = std::min(q.maxDistance, 1e5f);
    btVector3 from = ToBt(q.origin), to = ToBt(q.origin + dir * reach);
    Filtered cb(q, from, to, false);
    world_->rayTest(from, to, cb);
    if (cb.hits.empty()) return std::nullopt;
    return cb.hits[0];
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const RayQuery& q) {
    float len = glm::length(q.direction);
    if (len <= 0 || !(q.maxDistance > 0)) return {};
    vec3 dir = q.direction / len;
    float reach = std::min(q.maxDistance, 1e5f);
    btVector3 from = ToBt(q.origin), to = ToBt(q.origin + dir * reach);
    Filtered cb(q, from, to, true);
    world_->rayTest(from, to, cb);
    // Bullet reports hits in its own traversal order. A mesh can appear several times, once for
    // each triangle crossed, and equal distances keep the order in which they were found.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

} // namespace engine
