// An axis-aligned box in world space, for culling renderers and fitting the shadow map.
#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

namespace engine {

struct Bounds {
    vec3 min{0}, max{0};

    vec3 center() const { return (min + max) * 0.5f; }
    vec3 extents() const { return (max - min) * 0.5f; }
    float radius() const { return glm::length(extents()); }
    // The box around a local box carried through a matrix.
    static Bounds Transformed(vec3 localMin, vec3 localMax, const glm::mat4& m) {
        vec3 c = vec3(m * vec4((localMin + localMax) * 0.5f, 1));
        vec3 e = (localMax - localMin) * 0.5f;
        vec3 r{0};
        for (int i = 0; i < 3; ++i)
            r[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
        return {c - r, c + r};
    }
};

} // namespace engine
