// Smooth edges for flat interface shapes without multisampling: every outer edge of a triangle mesh
// gets a one-pixel strip that fades to transparent, the way vector user interfaces are usually drawn.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct FringeVertex {
    vec2 position; // screen pixels
    vec2 uv;
    float alpha; // 1 on the shape, 0 at the outer rim of the strip
};

// Appends the mesh's own triangles (alpha 1) and the fading strips around its outline to `out`.
// `triangles` and `uvs` are triangle lists in screen pixels; edges shared by two triangles are inside.
void AppendWithFringe(const std::vector<vec2>& triangles, const std::vector<vec2>& uvs, float width,
                      std::vector<FringeVertex>& out);

} // namespace engine
