// A collider from a Mesh asset: triangles for static geometry (roads, ramps), or the convex hull of
// its vertices when `convex` is set or it moves with a body. Built-in primitives map to their shapes.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;
    Kind kind() const override { return Kind::Mesh; }
};

} // namespace engine
