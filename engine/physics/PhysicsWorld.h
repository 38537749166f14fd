// The Bullet world behind the physics components (internal to the module): it owns every Bullet
// object, turns enabled colliders and bodies into Bullet shapes lazily, steps, and tracks the trigger
// and contact pairs whose callbacks run after each step.
#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class btTriangleInfoMap;

namespace engine {

class ConfigurableJoint;
class Rigidbody;
class WheelCollider;

// A world pose without scale.
struct Pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
};

// A point of a transform's local space with the frame's rotation, in world space (one walk up the
// parents); `scale` gets the world scale. RelativeFrame stops at `ancestor`, giving its local frame
// without the ancestor's own rotation (but with its scale).
Pose WorldFrame(const Transform* t, vec3 localPoint, vec3* scale = nullptr);
Pose RelativeFrame(const Transform* t, const Transform* ancestor, vec3 localPoint, vec3* scale = nullptr);
inline bool operator==(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

// Everything a built shape depends on; a change rebuilds the shape.
struct ShapeKey {
    Collider::Kind kind = Collider::Kind::None;
    vec3 a{0}, b{0}; // kind-specific sizes
    vec3 scale{1};
    const void* source = nullptr; // mesh asset
    bool convex = false;
    size_t dataSize = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderInternal {
    Rigidbody* owner = nullptr;              // the body it moves with, resolved at sync
    std::unique_ptr<btCollisionShape> shape; // in the collider's own frame at `center`
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    std::vector<float> heights;                // height-field samples Bullet reads in place
    std::unique_ptr<btCollisionObject> object; // static colliders and triggers stand alone
    ShapeKey key;
    vec3 offset{0};         // of the shape from the collider's centre (height fields are centred)
    bool asTrigger = false; // how it was built
    Pose placed;            // world pose of a stand-alone object, or pose in the body's frame
    float volume = 0;
    int childIndex = -1; // in the owner's compound
    bool registered = false;
    bool inWorld = false;
};

struct BodyInternal {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> shapes; // compound children, in order
    std::vector<WheelCollider*> wheels;
    vec3 com{0};
    vec3 inertia{1};
    bool comExplicit = false, inertiaExplicit = false;
    // What was last given to Bullet, to notice field changes.
    float mass = -1, drag = -1, angularDrag = -1, maxAngularVelocity = -1, sleepThreshold = -1;
    bool useGravity = true, isKinematic = false, continuous = false;
    int constraints = -1;
    vec3 gravity{0};
    float stepDt = 0;
    Pose written; // the object's pose as the last step left it
    bool placed = false;
    std::optional<vec3> movePosition;
    std::optional<quat> moveRotation;
    vec3 preVelocity{0}, preAngular{0}; // before the step, for contact reports
    bool rebuild = true;
    bool registered = false, inWorld = false;
    int depth = 0;
};

struct JointInternal {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
    bool registered = false;
    bool configured = false;       // the connected anchor and rest rotation were worked out
    quat restRotation{1, 0, 0, 0}; // of this body in the connected body's frame (or the world's)
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static bool Alive();
    ~PhysicsWorld();

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void AddJoint(ConfigurableJoint* j);
    void RemoveJoint(ConfigurableJoint* j);
    void RebuildJoints();
    void MarkStructureDirty() { structureDirty_ = true; }
    bool structureDirty() const { return structureDirty_; }

    // Brings Bullet up to date with the components (shapes, bodies, moved transforms).
    void Sync();
    // Sync, then every stand-alone collider placed at its transform whatever autoSyncTransforms says.
    void SyncAll();
    void Step(float dt);
    void DeliverEvents();
    void Clear(); // forget every pair and event (scene resets)

    vec3 gravity() const { return gravity_; }
    void SetGravity(vec3 g);
    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;
    uint32_t CollisionMaskOf(int layer) const { return collideMask_[layer & 31]; }

    struct RayQuery {
        vec3 origin{0}, direction{0, -1, 0};
        float maxDistance = 1e30f;
        uint32_t layerMask = ~0u;
        bool hitTriggers = true;
        const btCollisionObject* exclude = nullptr;
    };
    std::optional<RaycastHit> RaycastClosest(const RayQuery& q);
    std::vector<RaycastHit> RaycastAll(const RayQuery& q);

    // The collider a Bullet object (and compound child index) stands for.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* o);
    static Collider* ColliderOfContact(const btCollisionObject* o, int index);

    btDiscreteDynamicsWorld& world() { return *world_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }
    void RefreshSprungMasses(Rigidbody* rb);
    // The floor when the scene sets none: kFloorMargin below the lowest solid static collider, minus
    // infinity with none. Worked out again after static colliders come, go or move.
    static constexpr float kFloorMargin = 20;
    float DefaultFloorHeight();

private:
    PhysicsWorld();
    struct PairKey {
        uint64_t a, b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 1000003u ^ k.b); }
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        uint64_t seen = 0;
    };
    struct Event {
        enum Type { TriggerEnter, TriggerExit, CollisionEnter } type;
        Ref<Collider> a, b;
        Collision forA, forB; // collision events only
    };

    void ResolveOwners();
    void SyncBody(Rigidbody* rb);
    void RebuildBody(Rigidbody* rb);
    void ApplyBodySettings(Rigidbody* rb, bool force);
    void ApplyMoves(float dt);
    void Teleport(Rigidbody* rb, const Pose& pose);
    void SyncStandalone(Collider* c);
    ShapeKey KeyOf(const Collider* c, vec3 scale) const;
    void BuildShape(Collider* c, const ShapeKey& key, vec3 scale);
    void WakeAround(const btCollisionObject* o);
    void PlaceStandalone(Collider* c, const Pose& pose);
    void RemoveStandalone(Collider* c);
    void WriteBack();
    void CollectPairs();
    void EndPairsOf(Collider* c, bool deliverNow);
    void Deliver(const Event& e);
    void BuildJoint(ConfigurableJoint* j);
    void DropJoint(ConfigurableJoint* j);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Collider*> standalone_; // static colliders and triggers, each its own Bullet object
    std::vector<Rigidbody*> bodies_;
    std::vector<ConfigurableJoint*> joints_;
    std::vector<WheelCollider*> wheels_;
    std::unordered_map<PairKey, Pair, PairHash> pairs_;
    std::vector<Event> events_;
    uint64_t stepCount_ = 0;
    bool structureDirty_ = false;
    bool jointsDirty_ = false;
    bool floorDirty_ = true;
    float defaultFloor_ = 0;
    vec3 gravity_{0, -9.81f, 0};
    uint32_t collideMask_[32];
};

} // namespace engine
