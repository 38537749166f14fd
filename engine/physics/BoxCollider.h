// A box collider: `size` along the object's local axes around `center`, scaled by the transform.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    vec3 size{1, 1, 1};
    Kind kind() const override { return Kind::Box; }
    vec3 ClosestPoint(vec3 worldPoint) const override;
};

} // namespace engine
