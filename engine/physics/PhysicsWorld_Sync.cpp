// Keeping Bullet in step with the components: which body each collider belongs to, compound shapes
// and mass properties, body settings, transforms moved by code, and stand-alone colliders.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Climbs from the collider's own object, so the nearest registered body wins. An unregistered one
// is passed over and the search goes on above it.
Rigidbody* FindOwner(const Collider* c) {
    for (const Transform* t = c->transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->internal()->registered) return rb;
    return nullptr;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent())
        ++d;
    return d;
}

// Bullet damps by v *= (1 - d)^dt; the game's drag is v *= 1 - drag * dt per step.
float BulletDamping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Solves (1 - d)^dt = keep for d. With drag 1 and dt 0.02, keep is 0.98 and d is 1 - 0.98^50,
    // about 0.636; Bullet then multiplies the velocity by 0.98 each step.
    float keep = 1 - drag * dt;
    // Drag strong enough to use up all the speed in one step, such as 60 at dt 0.02, becomes full
    // damping rather than reversing the motion.
    if (keep <= 0) return 1;
    return 1 - std::pow(keep, 1 / dt);
}

// Called for each proxy in the tested box; returning true carries on to the next. Static and
// kinematic objects are passed over.
struct WakeCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
        auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
        if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject())
            o->activate(true);
        return true;
    }
};

} // namespace

// Carries a local point up through every parent, applying scale, then rotation, then position. A
// point at x 0.5 on a child at x 1, under a parent at x 10 with scale 2, becomes 1.5 and then 13.
// Scales multiply axis by axis, and the rotation is not normalised here.
Pose WorldFrame(const Transform* t, vec3 p, vec3* scale) {
    quat r{1, 0, 0, 0};
    vec3 s{1};
    for (const Transform* x = t; x; x = x->parent()) {
        p = x->localPosition + x->localRotation * (x->localScale * p);
        r = x->localRotation * r;
        s = x->localScale * s;
    }
    if (scale) *scale = s;
    return {p, r};
}

// Gives the pose in the ancestor's axes, measured from its origin but in world-sized units,
// because a Bullet body has no scale of its own. The scale handed back is the full world scale.
Pose RelativeFrame(const Transform* t, const Transform* ancestor, vec3 p, vec3* scale) {
    quat r{1, 0, 0, 0};
    vec3 s{1};
    for (const Transform* x = t; x && x != ancestor; x = x->parent()) {
        p = x->localPosition + x->localRotation * (x->localScale * p);
        r = x->localRotation * r;
        s = x->localScale * s;
    }
    // The scale of the ancestor and everything above it still stretches the offset: a child at x 1
    // under an ancestor of scale 2 sits at x 2.
    vec3 as{1};
    for (const Transform* x = ancestor; x; x = x->parent())
        as = x->localScale * as;
    if (scale) *scale = as * s;
    return {as * p, r};
}

// Sorts colliders into three groups: wheels, stand-alone objects and parts of a body's compound.
// Bodies whose parts changed are only marked here; SyncBody does the rebuild.
void PhysicsWorld::ResolveOwners() {
    structureDirty_ = false;
    for (Rigidbody* rb : bodies_)
        rb->internal()->depth = Depth(rb->transform());
    // Parents before children, so writing a parent's pose never moves a child body that was written.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](Rigidbody* a, Rigidbody* b) { return a->internal()->depth < b->internal()->depth; });
    std::unordered_map<Rigidbody*, std::vector<Collider*>> shapes, wheels;
    standalone_.clear();
    for (Collider* c : colliders_) {
        ColliderInternal* ci = c->internal();
        Rigidbody* owner = FindOwner(c);
        // Colliders of this kind are the wheels: they have no Bullet shape and are only listed
        // with their body.
        if (c->kind() == Collider::Kind::None) {
            ci->owner = owner;
            if (owner) wheels[owner].push_back(c);
            continue;
        }
        // A trigger stands alone even under a body, because Bullet's no-response flag applies to a
        // whole object and would turn the body's solid parts into triggers as well.
        bool alone = c->isTrigger || !owner;
        if (alone) {
            // A stand-alone object is static or rides on a body; switching rebuilds it.
            if (ci->object && ci->owner != owner) RemoveStandalone(c);
            standalone_.push_back(c);
        } else {
            // Its own object must go, or it would collide with the body it now belongs to.
            RemoveStandalone(c);
            shapes[owner].push_back(c);
        }
        // Set only after RemoveStandalone, which reads the old owner to tell whether static ground
        // has gone.
        ci->owner = owner;
    }
    for (Rigidbody* rb : bodies_) {
        BodyInternal* bi = rb->internal();
        // The lookup creates an empty list for a body without colliders, so losing the last one is
        // noticed as a change.
        auto& now = shapes[rb];
        if (now != bi->shapes) {
            bi->shapes = now;
            bi->rebuild = true;
        }
        std::vector<WheelCollider*> ws;
        for (Collider* c : wheels[rb])
            ws.push_back(static_cast<WheelCollider*>(c));
        if (ws != bi->wheels) {
            bi->wheels = ws;
            RefreshSprungMasses(rb);
        }
    }
}

// Order matters: owners decide the shapes, shapes decide the bodies, and joints need finished
// bodies. Each stage may raise a flag that a later one handles.
void PhysicsWorld::Sync() {
    if (structureDirty_) ResolveOwners();
    for (Rigidbody* rb : bodies_)
        SyncBody(rb);
    if (structureDirty_) ResolveOwners(); // a collider became or stopped being a trigger
    for (Collider* c : standalone_) {
        ColliderInternal* ci = c->internal();
        // Triggers are few and often moved by game code; solid static geometry is many and stays.
        if (!ci->object || ci->owner || c->isTrigger || Physics::autoSyncTransforms) SyncStandalone(c);
    }
    // RebuildBody raises this flag too, so joints come after all bodies and are built at most once
    // per call.
    if (jointsDirty_) {
        jointsDirty_ = false;
        for (ConfigurableJoint* j : joints_)
            BuildJoint(j);
    }
}

// Also refreshes static solid colliders, which Sync passes over when automatic transform syncing
// is off.
void PhysicsWorld::SyncAll() {
    Sync();
    for (Collider* c : standalone_)
        SyncStandalone(c);
}

// Settings come first because a changed mass or kinematic state asks for a rebuild, which the same
// call then carries out together with any shape changes.
void PhysicsWorld::SyncBody(Rigidbody* rb) {
    BodyInternal* bi = rb->internal();
    ApplyBodySettings(rb, false);
    for (Collider* c : bi->shapes) {
        ColliderInternal* ci = c->internal();
        // The part cannot stay in the compound; Sync resolves owners again after the body loop.
        if (c->isTrigger) {
            structureDirty_ = true;
            continue;
        }
        vec3 s;
        Pose rel = RelativeFrame(c->transform(), rb->transform(), c->center, &s);
        // The key catches a changed shape or scale; the placement catches a collider moved within
        // its body.
        if (!(KeyOf(c, s) == ci->key) || !(rel == ci->placed)) bi->rebuild = true;
    }
    if (bi->rebuild) RebuildBody(rb);
    // The written pose is the last one agreed between the body and its transform, so any
    // difference means that the transform was moved from outside.
    Pose now = WorldFrame(rb->transform(), vec3(0));
    if (!(now == bi->written)) Teleport(rb, now);
    btRigidBody* body = bi->body.get();
    // Too fast a spin is scaled down with its axis kept: 14 with a maximum of 7 is halved.
    float w = body->getAngularVelocity().length();
    if (w > rb->maxAngularVelocity && w > 0)
        body->setAngularVelocity(body->getAngularVelocity() * (rb->maxAngularVelocity / w));
}

// Moves the body at once and leaves its velocities alone. Storing the pose as written keeps the
// next SyncBody from taking the move for a new one.
void PhysicsWorld::Teleport(Rigidbody* rb, const Pose& pose) {
    BodyInternal* bi = rb->internal();
    btRigidBody* body = bi->body.get();
    quat r = glm::normalize(pose.rotation);
    // Bullet's origin is the centre of mass, so the offset is turned with the body. An object at y
    // 2 with its centre of mass at y 1, turned upside down, puts the body at y 1.
    btTransform t = ToBt(pose.position + r * bi->com, r);
    body->setWorldTransform(t);
    // Without this, interpolation would still start from the old place.
    body->setInterpolationWorldTransform(t);
    body->activate(true);
    bi->written = pose;
    bi->placed = true;
    if (bi->inWorld) world_->updateSingleAabb(body);
}

// dt must be above zero, since kinematic velocities are distances divided by it.
void PhysicsWorld::ApplyMoves(float dt) {
    for (Rigidbody* rb : bodies_) {
        BodyInternal* bi = rb->internal();
        btRigidBody* body = bi->body.get();
        if (!rb->isKinematic) {
            // A dynamic body jumps to its target. Whichever of position and rotation was not
            // requested keeps its written value, and the requests are then cleared so they apply
            // once.
            if (bi->movePosition || bi->moveRotation)
                Teleport(rb, {bi->movePosition.value_or(bi->written.position),
                              bi->moveRotation.value_or(bi->written.rotation)});
            bi->movePosition.reset();
            bi->moveRotation.reset();
            continue;
        }
        // A kinematic body sweeps to its target during the step, so what it meets is pushed.
        vec3 fromPos = FromBt(body->getWorldTransform().getOrigin());
        quat fromRot = FromBt(body->getWorldTransform().getRotation());
        // With no request the target is the written pose, so a kinematic body left alone gets a
        // velocity near zero.
        quat toRot = glm::normalize(bi->moveRotation.value_or(bi->written.rotation));
        vec3 toPos = bi->movePosition.value_or(bi->written.position) + toRot * bi->com;
        vec3 w{0};
        quat dq = toRot * glm::inverse(fromRot);
        // A quaternion and its negative are the same rotation; the one with positive w goes the
        // shorter way, so 270 degrees becomes 90 the other way.
        if (dq.w < 0) dq = -dq;
        // Rounding can push w just above 1, where acos gives NaN.
        float angle = 2 * std::acos(std::min(1.0f, dq.w));
        vec3 axis(dq.x, dq.y, dq.z);
        // With almost no rotation the axis has no direction, and normalising it would give NaN. A
        // quarter turn in 0.02 s comes to about 78.5 radians per second.
        if (glm::length(axis) > 1e-7f) w = glm::normalize(axis) * (angle / dt);
        body->setLinearVelocity(ToBt((toPos - fromPos) / dt));
        body->setAngularVelocity(ToBt(w));
        btTransform t = ToBt(toPos, toRot);
        body->setWorldTransform(t);
        body->setInterpolationWorldTransform(t);
        if (bi->inWorld) world_->updateSingleAabb(body);
    }
}

// Passes on only the settings that differ from the stored copies. A rebuild forces all of them,
// because the mass, shape and world membership they depend on have just been replaced.
void PhysicsWorld::ApplyBodySettings(Rigidbody* rb, bool force) {
    BodyInternal* bi = rb->internal();
    btRigidBody* body = bi->body.get();
    // Mass and kinematic state affect the inertia, flags and collision group, so they are left to
    // RebuildBody.
    if (rb->mass != bi->mass || rb->isKinematic != bi->isKinematic) bi->rebuild = true;
    float dt = Time::fixedDeltaTime;
    // The step length is compared too, because the converted damping depends on it.
    if (force || rb->drag != bi->drag || rb->angularDrag != bi->angularDrag || dt != bi->stepDt) {
        bi->drag = rb->drag;
        bi->angularDrag = rb->angularDrag;
        bi->stepDt = dt;
        body->setDamping(BulletDamping(rb->drag, dt), BulletDamping(rb->angularDrag, dt));
    }
    vec3 g = rb->useGravity ? gravity_ : vec3(0);
    if (force || rb->useGravity != bi->useGravity || g != bi->gravity) {
        bi->useGravity = rb->useGravity;
        bi->gravity = g;
        int flags = body->getFlags();
        // The flag stops the world from putting its own gravity back when the body is added.
        body->setFlags(rb->useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(g));
    }
    if (force || rb->constraints != bi->constraints) {
        bi->constraints = rb->constraints;
        int k = rb->constraints;
        // Bullet multiplies motion on each axis by this factor, so 0 freezes the axis and 1 leaves
        // it free.
        auto free = [k](int flag) { return (k & flag) ? 0.0f : 1.0f; };
        body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                        free(RigidbodyConstraints::FreezePositionY),
                                        free(RigidbodyConstraints::FreezePositionZ)));
        body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                         free(RigidbodyConstraints::FreezeRotationY),
                                         free(RigidbodyConstraints::FreezeRotationZ)));
    }
    if (force || rb->sleepThreshold != bi->sleepThreshold) {
        bi->sleepThreshold = rb->sleepThreshold;
        // Energy per kg E = v^2 / 2 gives the speed below which the body may sleep.
        float v = std::sqrt(2 * std::max(0.0f, rb->sleepThreshold));
        body->setSleepingThresholds(v, v);
        // A kinematic body keeps the no-sleep state that RebuildBody gave it. For the others a
        // threshold of zero or less rules out sleeping, and leaving that state takes the forcing
        // call, as Bullet ignores an ordinary change.
        if (!rb->isKinematic) {
            if (rb->sleepThreshold <= 0)
                body->forceActivationState(DISABLE_DEACTIVATION);
            else if (body->getActivationState() == DISABLE_DEACTIVATION)
                body->forceActivationState(ACTIVE_TAG);
        }
    }
    bool continuous = rb->collisionDetectionMode == CollisionDetectionMode::Continuous;
    if (force || continuous != bi->continuous) {
        bi->continuous = continuous;
        btVector3 mn, mx;
        body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 e = mx - mn;
        // A body whose thinnest side is 0.2 starts swept tests once it moves more than 0.1 in a
        // step, with a sphere of radius 0.08. Zero turns them off.
        float smallest = std::max(0.01f, std::min({e.x(), e.y(), e.z()}));
        body->setCcdMotionThreshold(continuous ? 0.5f * smallest : 0);
        body->setCcdSweptSphereRadius(continuous ? 0.4f * smallest : 0);
    }
}

// Builds the compound, mass and inertia anew while the body is out of the world, so Bullet keeps
// no contacts or bounds from the old shape.
void PhysicsWorld::RebuildBody(Rigidbody* rb) {
    BodyInternal* bi = rb->internal();
    btRigidBody* body = bi->body.get();
    if (bi->inWorld) world_->removeRigidBody(body);
    bi->inWorld = false;
    // A body already placed returns to its last agreed pose; SyncBody then compares that with the
    // transform and applies any move made by code. A new body starts from its transform.
    Pose obj = bi->placed ? bi->written : WorldFrame(rb->transform(), vec3(0));

    struct Part {
        Pose rel;
        btCollisionShape* shape;
        float volume;
    };
    // Stands in for colliders without a shape, so that child numbers still match positions in the
    // shapes list.
    static btEmptyShape nothing;
    std::vector<Part> parts;
    float totalVolume = 0;
    vec3 weighted{0};
    for (Collider* c : bi->shapes) {
        ColliderInternal* ci = c->internal();
        vec3 s;
        Pose rel = RelativeFrame(c->transform(), rb->transform(), c->center, &s);
        ShapeKey key = KeyOf(c, s);
        if (!ci->shape || !(key == ci->key)) BuildShape(c, key, s);
        // Stored before the shape's own offset is added, because SyncBody compares it with the
        // plain relative pose.
        ci->placed = rel;
        ci->asTrigger = false;
        rel.position += rel.rotation * ci->offset;
        rel.rotation = glm::normalize(rel.rotation);
        parts.push_back({rel, ci->shape ? ci->shape.get() : &nothing, ci->shape ? ci->volume : 0});
        totalVolume += parts.back().volume;
        weighted += parts.back().volume * rel.position;
    }
    // The average of part positions weighted by volume: volume 1 at x 0 and volume 3 at x 4 give x
    // 3. A centre set explicitly is kept.
    if (!bi->comExplicit) bi->com = totalVolume > 0 ? weighted / totalVolume : vec3(0);
    // Bullet takes a mass of zero to mean static, so a tiny one is used instead.
    float mass = std::max(rb->mass, 1e-6f);
    if (!bi->inertiaExplicit) {
        // Each part's share of the mass by volume, its own inertia turned into the body's axes, moved
        // to the centre of mass; off-diagonal products are left out (the body's axes are taken as principal).
        vec3 inertia{0};
        for (const Part& p : parts) {
            if (p.volume <= 0) continue;
            float m = mass * p.volume / totalVolume;
            btVector3 local;
            p.shape->calculateLocalInertia(m, local);
            glm::mat3 r = glm::mat3_cast(p.rel.rotation);
            vec3 d = p.rel.position - bi->com;
            for (int axis = 0; axis < 3; ++axis) {
                float sum = 0;
                // glm stores columns, so r[k] is the part's own axis k seen in the body's axes,
                // and its squared component is the share of that inertia felt about this axis.
                for (int k = 0; k < 3; ++k)
                    sum += r[k][axis] * r[k][axis] * local[k];
                // The parallel axis rule: mass 2 at distance 3 along x adds 18 about y and z and
                // nothing about x.
                inertia[axis] += sum + m * (glm::dot(d, d) - d[axis] * d[axis]);
            }
        }
        if (totalVolume <= 0) inertia = vec3(0.1f * mass);
        // Bullet reads zero inertia on an axis as no rotation about it, so a small floor keeps the
        // body able to turn.
        bi->inertia = glm::max(inertia, vec3(1e-6f * mass));
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    // Children are placed relative to the centre of mass, in the same order as the shapes list.
    for (const Part& p : parts)
        compound->addChildShape(ToBt(p.rel.position - bi->com, p.rel.rotation), p.shape);
    // The body gets its new shape before the old compound is freed on assignment, so it does not
    // hold a dangling pointer.
    body->setCollisionShape(parts.empty() ? static_cast<btCollisionShape*>(bi->empty.get()) : compound.get());
    bi->compound = std::move(compound);

    bi->mass = rb->mass;
    bi->isKinematic = rb->isKinematic;
    // This flag makes Bullet call the contact-added callback for the body's contacts.
    int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb->isKinematic) {
        // Setting zero mass makes Bullet mark the body static, so that flag is cleared and the
        // kinematic one set afterwards.
        body->setMassProps(0, btVector3(0, 0, 0));
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setMassProps(mass, ToBt(bi->inertia));
        body->setCollisionFlags(
            flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body->forceActivationState(rb->sleepThreshold <= 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
    body->updateInertiaTensor();
    quat r = glm::normalize(obj.rotation);
    btTransform t = ToBt(obj.position + r * bi->com, r);
    body->setWorldTransform(t);
    body->setInterpolationWorldTransform(t);
    world_->addRigidBody(
        body, rb->isKinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter,
        btBroadphaseProxy::AllFilter);
    bi->inWorld = true;
    bi->placed = true;
    bi->written = obj;
    bi->rebuild = false;
    // Comes after adding, because the world may give a body its own gravity at that point.
    ApplyBodySettings(rb, true);
    // The world-space inertia depends on the orientation, which was set after the earlier call.
    body->updateInertiaTensor();
    // Contacts and ray hits name a child by number; this keeps each collider's number in line with
    // the new compound.
    for (size_t i = 0; i < bi->shapes.size(); ++i)
        bi->shapes[i]->internal()->childIndex = static_cast<int>(i);
    // The centre of mass or the mass may have changed, and wheel loads depend on both.
    RefreshSprungMasses(rb);
    // Joint frames are measured from the centre of mass, so they must be built again.
    jointsDirty_ = true;
}

// Creates the collider's own Bullet object, replaces it when its key changes, or just moves it
// when only the pose differs.
void PhysicsWorld::SyncStandalone(Collider* c) {
    ColliderInternal* ci = c->internal();
    if (c->isTrigger != ci->asTrigger && ci->object) {
        // A trigger that became solid may now belong to a body's compound.
        RemoveStandalone(c);
        // The object removed here is built again below in its new role; the next Sync then
        // resolves who owns it.
        structureDirty_ = true;
    }
    vec3 s;
    Pose pose = WorldFrame(c->transform(), c->center, &s);
    ShapeKey key = KeyOf(c, s);
    if (!ci->object || !(key == ci->key)) {
        // The old object points at the old shape, so it goes before BuildShape frees that shape.
        RemoveStandalone(c);
        BuildShape(c, key, s);
        // No object is made, so each Sync comes back here until the collider yields a shape.
        if (!ci->shape) return;
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(ci->shape.get());
        o->setUserPointer(c);
        // Ray queries skip objects with index 0 and read index 1 as a compound; 2 marks a collider
        // with its own object.
        o->setUserIndex(2);
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // One that rides on a body moves every step, so it is kinematic; the rest count as static.
        flags |= ci->owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o->setCollisionFlags(flags);
        ci->object = std::move(o);
        ci->asTrigger = c->isTrigger;
        ci->placed = {vec3(1e30f), quat(1, 0, 0, 0)};
        // Placed before being added, so that Bullet computes its first bounds at the right spot.
        PlaceStandalone(c, pose);
        // Static objects start asleep, while those that follow a body are kept from sleeping.
        ci->object->forceActivationState(ci->owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        world_->addCollisionObject(ci->object.get(),
                                   ci->owner ? btBroadphaseProxy::KinematicFilter
                                             : btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter);
        ci->inWorld = true;
        // Sleeping bodies would otherwise not notice a solid object appearing among them.
        if (!c->isTrigger) WakeAround(ci->object.get());
        return;
    }
    if (!(pose == ci->placed)) {
        // Wakes what rested on it at the old place, so that it can fall; the second call wakes
        // what the object now touches.
        if (!ci->owner && !c->isTrigger) WakeAround(ci->object.get());
        PlaceStandalone(c, pose);
        if (!ci->owner && !c->isTrigger) WakeAround(ci->object.get());
    }
}

// Needs an existing object. The stored pose leaves out the shape's offset, so it can be compared
// directly with WorldFrame's result.
void PhysicsWorld::PlaceStandalone(Collider* c, const Pose& pose) {
    ColliderInternal* ci = c->internal();
    ci->placed = pose;
    if (!ci->owner && !ci->asTrigger) floorDirty_ = true; // solid static ground moved: the floor may too
    quat r = glm::normalize(pose.rotation);
    ci->object->setWorldTransform(ToBt(pose.position + r * ci->offset, r));
    if (ci->inWorld) world_->updateSingleAabb(ci->object.get());
}

// Does nothing when there is no object, so callers need not check. The role the object was built
// with, not the collider's current setting, decides whether the floor is marked as changed.
void PhysicsWorld::RemoveStandalone(Collider* c) {
    ColliderInternal* ci = c->internal();
    if (!ci->object) return;
    if (!ci->owner && !ci->asTrigger) floorDirty_ = true;
    if (ci->inWorld) {
        // Comes before removal, while the object still has bounds to search around.
        if (!c->isTrigger) WakeAround(ci->object.get());
        world_->removeCollisionObject(ci->object.get());
    }
    ci->inWorld = false;
    // Freed only after the world has let go of its pointer.
    ci->object.reset();
}

// The bounds grow by 0.05 each way to catch bodies resting against the surface without overlapping
// it.
void PhysicsWorld::WakeAround(const btCollisionObject* o) {
    btVector3 mn, mx;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
    WakeCallback wake;
    broadphase_->aabbTest(mn - btVector3(0.05f, 0.05f, 0.05f), mx + btVector3(0.05f, 0.05f, 0.05f), wake);
}

// Splits the body's mass among its wheels according to where each stands around the centre of
// mass. It reads the stored centre of mass, so it runs after that is computed.
void PhysicsWorld::RefreshSprungMasses(Rigidbody* rb) {
    BodyInternal* bi = rb->internal();
    size_t n = bi->wheels.size();
    if (n == 0) return;
    std::vector<vec2> p;
    for (WheelCollider* w : bi->wheels) {
        // Only positions in the body's xz plane matter, so the y of each vec2 holds z.
        vec3 local = RelativeFrame(w->transform(), rb->transform(), w->center).position;
        p.push_back({local.x, local.z});
    }
    vec2 c{bi->com.x, bi->com.z};
    float m = rb->mass;
    // The even split also remains for a single wheel and for layouts that cannot be solved.
    std::vector<float> share(n, m / n);
    if (n == 2) {
        // The lever rule along the line between the two wheels.
        vec2 d = p[1] - p[0];
        float len2 = glm::dot(d, d);
        // With 1000 kg, wheels at z 0 and z 2 and the centre at z 0.5, t is 0.25 and the loads are
        // 750 and 250. A centre beyond a wheel puts everything on that wheel, and wheels at the
        // same spot share equally.
        float t = len2 > 1e-8f ? Clamp01(glm::dot(c - p[0], d) / len2) : 0.5f;
        share = {(1 - t) * m, t * m};
    } else if (n > 2) {
        // The least-norm loads that hold the centre of mass: sum w = m, sum w p = m c.
        glm::mat3 aat(0);
        for (size_t i = 0; i < n; ++i) {
            vec3 a(1, p[i].x, p[i].y);
            // Sums a times its transpose over all wheels, with a = (1, x, z). Each load is then a
            // dot lambda, where lambda solves this 3 by 3 system.
            aat += glm::outerProduct(a, a);
        }
        // Wheels in one line make the matrix singular, so they keep the even split.
        if (std::abs(glm::determinant(aat)) > 1e-8f) {
            // Four wheels at x and z of plus or minus 1, with 1000 kg centred at z 0.5, give
            // lambda (250, 0, 125): 375 on each wheel at z 1 and 125 on each at z -1.
            vec3 lambda = glm::inverse(aat) * vec3(m, m * c.x, m * c.y);
            float sum = 0;
            for (size_t i = 0; i < n; ++i) {
                // A centre of mass outside the wheels can ask for a negative load. Wheels do not
                // pull down, so it becomes zero and the rest are scaled below to add up to the
                // full mass again.
                share[i] = std::max(0.0f, glm::dot(vec3(1, p[i].x, p[i].y), lambda));
                sum += share[i];
            }
            for (auto& s : share)
                s = sum > 0 ? s * m / sum : m / n;
        }
    }
    for (size_t i = 0; i < n; ++i)
        bi->wheels[i]->sprungMass_ = share[i];
}

} // namespace engine
