// The scene's floor setting and the default floor under the lowest solid static collider.
#include "engine/physics/WorldFloor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {
Ref<WorldFloor> g_active;
}

WorldFloor* WorldFloor::active() {
    return g_active.get();
}

void WorldFloor::OnEnable() {
    g_active = this;
}

void WorldFloor::OnDisable() {
    if (g_active.get() == this) g_active = nullptr;
}

float PhysicsWorld::DefaultFloorHeight() {
    if (structureDirty_) Sync(); // colliders enabled since the last step count too
    if (floorDirty_) {
        floorDirty_ = false;
        float lowest = Physics::kInfinity;
        for (Collider* c : standalone_) {
            ColliderInternal* ci = c->internal();
            if (!ci->object || !ci->inWorld || ci->owner || ci->asTrigger) continue;
            btVector3 mn, mx;
            ci->object->getCollisionShape()->getAabb(ci->object->getWorldTransform(), mn, mx);
            lowest = std::min(lowest, static_cast<float>(mn.y()));
        }
        defaultFloor_ = lowest - kFloorMargin; // no solid ground at all: nothing to fall off
        if (lowest == Physics::kInfinity) defaultFloor_ = -Physics::kInfinity;
    }
    return defaultFloor_;
}

} // namespace engine
