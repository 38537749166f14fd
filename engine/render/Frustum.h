// The six planes of a view (or a shadow map's box), taken from a clip-space matrix, for culling.
#pragma once

#include "engine/render/Bounds.h"

#include <array>

namespace engine {

struct Frustum {
    std::array<vec4, 6> planes{}; // inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum FromMatrix(const glm::mat4& clipFromWorld) {
        Frustum f;
        glm::mat4 t = glm::transpose(clipFromWorld);
        f.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (vec4& p : f.planes)
            p /= glm::length(vec3(p));
        return f;
    }
    bool Intersects(const Bounds& b) const {
        vec3 c = b.center(), e = b.extents();
        for (const vec4& p : planes) {
            float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
            if (glm::dot(vec3(p), c) + p.w < -r) return false;
        }
        return true;
    }
};

} // namespace engine
