// Trigger and contact pairs: found in Bullet's contact manifolds after each step, compared with the
// last step's pairs, and reported once on entering (and for triggers on leaving) to both objects.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <map>

namespace engine {
namespace {

// Contact points further apart than this are Bullet's look-ahead, not a touch.
constexpr float kTouchDistance = 0.01f;

// Behaviours that hear about a collider: its own object's, and its body's object's when that differs.
// Handles, not pointers: a handler may destroy the next receiver at once.
std::vector<Ref<Behaviour>> ReceiversOf(Collider* c) {
    std::vector<Ref<Behaviour>> out;
    auto collect = [&](GameObject* g) {
        if (!g || g->IsPendingDestroy()) return;
        for (auto& comp : g->components())
            if (comp->IsBehaviour()) out.emplace_back(static_cast<Behaviour*>(comp.get()));
    };
    collect(c->gameObject());
    Rigidbody* rb = c->internal()->owner;
    if (rb && rb->gameObject() != c->gameObject()) collect(rb->gameObject());
    return out;
}

// A handler may destroy either side at once; the other collider is checked before every call.
template <class F>
void Notify(const Ref<Collider>& self, const Ref<Collider>& other, const char* hook, F&& call) {
    if (!self || !other) return;
    for (const Ref<Behaviour>& b : ReceiversOf(self.get())) {
        if (!other || !b || !b->isActiveAndEnabled()) continue;
        Scene::SafeCall(b.get(), hook, [&] { call(*b, *other.get()); });
    }
}

vec3 PointVelocity(const Rigidbody* rb, vec3 point) {
    if (!rb) return vec3(0);
    const BodyInternal* bi = rb->internal();
    vec3 com = FromBt(bi->body->getCenterOfMassPosition());
    return bi->preVelocity + glm::cross(bi->preAngular, point - com);
}

} // namespace

void PhysicsWorld::CollectPairs() {
    struct Found {
        Collider* a;
        Collider* b;
        bool trigger;
        std::vector<ContactPoint> points; // as seen from a
        vec3 impulse{0};                  // on a
    };
    // Kept between steps so a busy scene does not allocate its lists every step.
    static std::vector<Found> found;
    static std::unordered_map<PairKey, size_t, PairHash> index;
    found.clear();
    index.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger =
            (o0->getCollisionFlags() | o1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            Collider* c0 = ColliderOfContact(o0, pt.m_index0);
            Collider* c1 = ColliderOfContact(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool swap = c0->GetInstanceID() > c1->GetInstanceID();
            PairKey key = swap ? PairKey{c1->GetInstanceID(), c0->GetInstanceID()}
                               : PairKey{c0->GetInstanceID(), c1->GetInstanceID()};
            auto [it, fresh] = index.try_emplace(key, found.size());
            if (fresh) found.push_back({swap ? c1 : c0, swap ? c0 : c1, trigger, {}, vec3(0)});
            Found& f = found[it->second];
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0.
            vec3 normal = FromBt(pt.m_normalWorldOnB);
            if (swap) normal = -normal;
            f.points.push_back({FromBt(pt.getPositionWorldOnB()), normal, pt.getDistance(), f.a, f.b});
            f.impulse += normal * pt.getAppliedImpulse();
        }
    }
    for (Found& f : found) {
        PairKey key{f.a->GetInstanceID(), f.b->GetInstanceID()};
        auto [it, fresh] = pairs_.try_emplace(key);
        it->second.seen = stepCount_;
        if (!fresh) continue;
        it->second.a = f.a;
        it->second.b = f.b;
        it->second.trigger = f.trigger;
        Event e{f.trigger ? Event::TriggerEnter : Event::CollisionEnter, f.a, f.b, {}, {}};
        if (!f.trigger) {
            Rigidbody* ra = f.a->internal()->owner;
            Rigidbody* rb = f.b->internal()->owner;
            vec3 at = f.points.empty() ? vec3(0) : f.points[0].point;
            vec3 rel = PointVelocity(rb, at) - PointVelocity(ra, at);
            e.forA = {f.b, rb, f.b->gameObject(), f.b->transform(), rel, f.impulse, f.points};
            std::vector<ContactPoint> flipped;
            for (const ContactPoint& p : f.points)
                flipped.push_back({p.point, -p.normal, p.separation, f.b, f.a});
            e.forB = {f.a, ra, f.a->gameObject(), f.a->transform(), -rel, -f.impulse, std::move(flipped)};
        }
        events_.push_back(std::move(e));
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen == stepCount_) {
            ++it;
            continue;
        }
        if (it->second.trigger) events_.push_back({Event::TriggerExit, it->second.a, it->second.b, {}, {}});
        it = pairs_.erase(it);
    }
}

void PhysicsWorld::EndPairsOf(Collider* c, bool deliverNow) {
    std::vector<Pair> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == c || it->second.b.get() == c) {
            ended.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // While the collider goes, both it and its object still exist: say so now, to whoever is listening.
    for (Pair& p : ended)
        if (p.trigger && deliverNow) Deliver({Event::TriggerExit, p.a, p.b, {}, {}});
}

void PhysicsWorld::DeliverEvents() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events)
        Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
    switch (e.type) {
    case Event::TriggerEnter:
        Notify(e.a, e.b, "OnTriggerEnter", [](Behaviour& h, Collider& other) { h.OnTriggerEnter(other); });
        Notify(e.b, e.a, "OnTriggerEnter", [](Behaviour& h, Collider& other) { h.OnTriggerEnter(other); });
        break;
    case Event::TriggerExit:
        Notify(e.a, e.b, "OnTriggerExit", [](Behaviour& h, Collider& other) { h.OnTriggerExit(other); });
        Notify(e.b, e.a, "OnTriggerExit", [](Behaviour& h, Collider& other) { h.OnTriggerExit(other); });
        break;
    case Event::CollisionEnter: {
        Collision forA = e.forA, forB = e.forB;
        Notify(e.a, e.b, "OnCollisionEnter", [&](Behaviour& h, Collider&) { h.OnCollisionEnter(forA); });
        Notify(e.b, e.a, "OnCollisionEnter", [&](Behaviour& h, Collider&) { h.OnCollisionEnter(forB); });
        break;
    }
    }
}

} // namespace engine
