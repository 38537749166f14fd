// The Bullet world's set-up, its pair filters and material combination, registration of components,
// and the step: sync, wheels, Bullet, transforms written back, pairs collected.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

namespace engine {
namespace {

// Runs one Bullet world on behalf of the components. The Add methods only list a component and
// raise a dirty flag; Bullet objects are made at a later sync, which Step calls first. While
// Bullet steps, OverlapFilter, NearCallback and ContactAdded decide which pairs meet and with what
// friction, getting from Bullet objects back to components by user index: 1 is a Rigidbody, 2 a
// stand-alone Collider. The Remove methods cut a component's links at once, since it may be gone
// before the next step.
bool g_alive = false;

constexpr float kDefaultFriction = 0.6f;

int LayerOf(const btCollisionObject* o) {
    // A body uses its own object's layer even for colliders on child objects. The index test keeps
    // a trigger that rides on a body on the trigger's own layer, because BodyOf returns its owner.
    if (Rigidbody* rb = PhysicsWorld::BodyOf(o); rb && o->getUserIndex() == 1) return rb->gameObject()->layer;
    if (Collider* c = PhysicsWorld::ColliderOf(o, -1)) return c->gameObject()->layer;
    return 0;
}

bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Pairs that can never matter: parts of one body, or two things with no body between them.
bool PairAllowed(const btCollisionObject* o0, const btCollisionObject* o1) {
    Rigidbody* b0 = PhysicsWorld::BodyOf(o0);
    Rigidbody* b1 = PhysicsWorld::BodyOf(o1);
    if (!b0 && !b1) return false;
    // BodyOf gives the owner for a riding trigger too, so it does not meet the solid shapes of its
    // own body.
    return b0 != b1;
}

// Bullet asks this when two boxes start to overlap, in place of its own group and mask test.
// Layers are left to NearCallback, which runs for the pair at every step.
struct OverlapFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & btBroadphaseProxy::StaticFilter) &&
            (p1->m_collisionFilterGroup & btBroadphaseProxy::StaticFilter))
            return false;
        return PairAllowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                           static_cast<btCollisionObject*>(p1->m_clientObject));
    }
};

// The layer matrix is read every step, so a layer changed at run time takes effect at once.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
    // Two static or kinematic solids cannot push each other, but a trigger must still notice a
    // kinematic body.
    bool skip = !PhysicsWorld::Get().LayersCollide(LayerOf(o0), LayerOf(o1)) ||
                (!trigger && o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
    if (skip) {
        // Stale contact points would still push and report; drop them.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

float FrictionOf(const Collider* c) {
    return c && c->sharedMaterial ? c->sharedMaterial->dynamicFriction : kDefaultFriction;
}
float BounceOf(const Collider* c) {
    return c && c->sharedMaterial ? c->sharedMaterial->bounciness : 0.0f;
}

// New contact points: smooth triangle-mesh internal edges, then combine the two materials by average.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                  const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    Collider* c0 = PhysicsWorld::ColliderOfContact(w0->getCollisionObject(), index0);
    Collider* c1 = PhysicsWorld::ColliderOfContact(w1->getCollisionObject(), index1);
    // A material of friction 0.2 against none gives 0.5 * (0.2 + 0.6) = 0.4. This replaces the
    // product Bullet would use.
    cp.m_combinedFriction = 0.5f * (FrictionOf(c0) + FrictionOf(c1));
    cp.m_combinedRestitution = 0.5f * (BounceOf(c0) + BounceOf(c1));
    return true;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

// Asking does not construct the world as Get() would, and a plain bool can still be read after the
// world's destructor has run.
bool PhysicsWorld::Alive() {
    return g_alive;
}

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(&NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<OverlapFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(gravity_));
    // Static objects keep their boxes; moved ones are updated one by one.
    world_->setForceUpdateAllAabbs(false);
    world_->getSolverInfo().m_splitImpulse = true; // penetration recovery adds no bounce
    // One global pointer for the whole process; Bullet calls it just for contacts where at least
    // one object has CF_CUSTOM_MATERIAL_CALLBACK set.
    gContactAddedCallback = &ContactAdded;
    for (auto& m : collideMask_)
        m = ~0u;
    g_alive = true;
}

PhysicsWorld::~PhysicsWorld() {
    g_alive = false;
    // Bullet objects live in the components; take them out of the world before it goes.
    for (int i = world_->getNumConstraints() - 1; i >= 0; --i)
        world_->removeConstraint(world_->getConstraint(i));
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
    if (!o) return nullptr;
    if (o->getUserIndex() == 1) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == 2) return static_cast<Collider*>(o->getUserPointer())->internal()->owner;
    return nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    if (o->getUserIndex() == 2) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() == 1) {
        auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
        auto& shapes = rb->internal()->shapes;
        if (childIndex >= 0 && childIndex < static_cast<int>(shapes.size())) return shapes[childIndex];
        return shapes.size() == 1 ? shapes[0] : nullptr;
    }
    return nullptr;
}

Collider* PhysicsWorld::ColliderOfContact(const btCollisionObject* o, int index) {
    return ColliderOf(o, index);
}

void PhysicsWorld::SetGravity(vec3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet hands new gravity only to bodies that are awake, so a sleeping one would otherwise
    // keep the old value.
    for (Rigidbody* rb : bodies_)
        rb->internal()->gravity = vec3(1e30f); // re-applied at the next sync
}

void PhysicsWorld::IgnoreLayers(int a, int b, bool ignore) {
    // Masking wraps out-of-range layers: 33 becomes 1. Both rows are written because LayersCollide
    // reads just one; ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    a &= 31;
    b &= 31;
    if (ignore) {
        collideMask_[a] &= ~(1u << b);
        collideMask_[b] &= ~(1u << a);
    } else {
        collideMask_[a] |= 1u << b;
        collideMask_[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (collideMask_[a & 31] >> (b & 31)) & 1u;
}

void PhysicsWorld::AddCollider(Collider* c) {
    ColliderInternal* ci = c->internal();
    if (ci->registered) return;
    ci->registered = true;
    colliders_.push_back(c);
    if (auto* w = dynamic_cast<WheelCollider*>(c)) wheels_.push_back(w);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderInternal* ci = c->internal();
    if (!ci->registered) return;
    // Cleared before EndPairsOf, so a callback that removes this collider again stops at the check
    // above.
    ci->registered = false;
    EndPairsOf(c, true);
    std::erase(colliders_, c);
    std::erase(standalone_, c);
    if (auto* w = dynamic_cast<WheelCollider*>(c)) std::erase(wheels_, w);
    RemoveStandalone(c);
    if (ci->owner) {
        BodyInternal* bi = ci->owner->internal();
        std::erase(bi->wheels, c);
        // Wheels and riding triggers are not compound children, so losing one leaves the body's
        // shape as it is.
        if (std::find(bi->shapes.begin(), bi->shapes.end(), c) != bi->shapes.end()) {
            std::erase(bi->shapes, c);
            bi->rebuild = true;
        }
        ci->owner = nullptr;
    }
    structureDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    BodyInternal* bi = rb->internal();
    if (bi->registered) return;
    bi->registered = true;
    bi->rebuild = true;
    bi->placed = false;
    bodies_.push_back(rb);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyInternal* bi = rb->internal();
    if (!bi->registered) return;
    bi->registered = false;
    // Loops over a copy because exit callbacks may remove colliders and so change bi->shapes.
    for (Collider* c : std::vector<Collider*>(bi->shapes))
        EndPairsOf(c, true);
    // The constraints hold pointers to this btRigidBody, so they must go before it leaves the
    // world. The joints themselves stay listed.
    for (ConfigurableJoint* j : joints_)
        if (j->internal()->bodyA == bi->body.get() || j->internal()->bodyB == bi->body.get()) DropJoint(j);
    jointsDirty_ = true;
    if (bi->inWorld) world_->removeRigidBody(bi->body.get());
    bi->inWorld = false;
    // The colliders stay registered without an owner; those for which no other body is found
    // become static.
    for (Collider* c : bi->shapes)
        c->internal()->owner = nullptr;
    for (Collider* c : bi->wheels)
        c->internal()->owner = nullptr;
    bi->shapes.clear();
    bi->wheels.clear();
    std::erase(bodies_, rb);
    // Its trigger colliders stand alone but followed it; they look for a new owner too.
    for (Collider* c : colliders_)
        if (c->internal()->owner == rb) c->internal()->owner = nullptr;
    structureDirty_ = true;
}

void PhysicsWorld::AddJoint(ConfigurableJoint* j) {
    if (j->internal()->registered) return;
    j->internal()->registered = true;
    joints_.push_back(j);
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(ConfigurableJoint* j) {
    if (!j->internal()->registered) return;
    j->internal()->registered = false;
    DropJoint(j);
    std::erase(joints_, j);
}

void PhysicsWorld::Step(float dt) {
    Sync();
    ApplyMoves(dt);
    // Taken after the kinematic moves and before wheels and solver, so contact reports can use
    // speeds the impact has not changed yet. Sync must have given every listed body its Bullet
    // object by now.
    for (Rigidbody* rb : bodies_) {
        BodyInternal* bi = rb->internal();
        bi->preVelocity = FromBt(bi->body->getLinearVelocity());
        bi->preAngular = FromBt(bi->body->getAngularVelocity());
    }
    for (WheelCollider* w : wheels_)
        w->Step(dt);
    // Zero substeps makes Bullet advance by dt in a single step, with no accumulator or
    // interpolation of its own: 0.02 moves the world by 0.02.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    WriteBack();
    // Triggers that ride on bodies follow them, and ray casts after the step see where bodies are now.
    for (Collider* c : standalone_)
        if (c->internal()->owner) SyncStandalone(c);
    // Bullet worked out its boxes before moving the bodies, so they are stale by now.
    world_->updateAabbs();
    CollectPairs();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        BodyInternal* bi = rb->internal();
        if (!bi->inWorld) continue;
        btRigidBody* body = bi->body.get();
        // A kinematic body's transform leads, so it is written only after a requested move; a
        // sleeping body has not changed.
        bool moved = rb->isKinematic ? bi->movePosition || bi->moveRotation : body->isActive();
        bi->movePosition.reset();
        bi->moveRotation.reset();
        if (!moved) continue;
        const btTransform& t = body->getWorldTransform();
        quat rot = glm::normalize(FromBt(t.getRotation()));
        // Bullet's origin is the centre of mass. With com (0, 1, 0), origin (0, 5, 0) and a
        // quarter turn about z, rot * com is (-1, 0, 0) and the object sits at (1, 5, 0).
        vec3 pos = FromBt(t.getOrigin()) - rot * bi->com;
        Transform* tr = rb->transform();
        tr->SetPosition(pos);
        tr->SetRotation(rot);
        // Read back rather than copied from pos and rot: a trip through the parent's space can
        // round them, and Pose compares exactly, so the rounding could pass for a move by game
        // code.
        bi->written = {tr->position(), tr->rotation()};
    }
}

// Sends no exit callbacks, and the components stay registered.
void PhysicsWorld::Clear() {
    pairs_.clear();
    events_.clear();
}

} // namespace engine
