// A sphere collider around `center`; the largest axis of the world scale scales the radius.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    Kind kind() const override { return Kind::Sphere; }
    vec3 ClosestPoint(vec3 worldPoint) const override;
    float WorldRadius() const;
};

} // namespace engine
