// The box's nearest point: clamp in the box's own frame.
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

vec3 BoxCollider::ClosestPoint(vec3 worldPoint) const {
    const Transform* t = transform();
    vec3 local = t->InverseTransformPoint(worldPoint) - center;
    vec3 half = glm::abs(size) * 0.5f;
    return t->TransformPoint(center + glm::clamp(local, -half, half));
}

} // namespace engine
