// What one camera (or the shadow map, or a projector) draws this frame: visible renderers culled by
// their bounds and layers, opaque ones grouped by mesh and material so each group is one instanced draw
// (groups and instances near to far), transparent ones sorted far to near.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"

#include <glm/mat4x4.hpp>

#include <functional>
#include <vector>

namespace engine {

class MeshRenderer;

// How a material is drawn, from its shader name.
enum class ShaderKind {
    Lit,
    Unlit,
    LitTransparent,
    UnlitTransparent,
    ProjectorMultiply,
    ProjectorAdditive,
    ParticlesAdditive,
    ParticlesAlpha
};
ShaderKind ShaderKindOf(const Material& m);
bool IsTransparent(ShaderKind k);

struct DrawInstance {
    const MeshRenderer* renderer = nullptr;
    glm::mat4 model{1};
    Bounds bounds;
};

struct DrawBatch {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    bool receiveShadows = true;
    std::vector<glm::mat4> models;
    Bounds bounds; // around every instance: which lights and whether the shadow map reach it
};

struct DrawItem {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    glm::mat4 model{1};
    float distance = 0; // from the eye, for sorting
    bool receiveShadows = true;
    Bounds bounds;
};

struct DrawList {
    std::vector<DrawBatch> opaque;     // near to far by each group's nearest instance
    std::vector<DrawItem> transparent; // far to near
    Bounds visibleBounds;              // around every opaque instance drawn (fits the shadow map)
    bool anyVisible = false;
    void Clear();
};

// Every enabled renderer with a mesh, its world matrix and bounds (built-in meshes get their geometry).
void GatherRenderers(std::vector<DrawInstance>& out);

struct CullSettings {
    Frustum frustum;
    int layerMask = -1;
    vec3 eye{0};
    bool shadowCastersOnly = false;
    // Coarser round meshes for what covers few pixels: the camera's pixels per metre at 1 m and its eye
    // (the shadow map passes its camera's, so shadows match what they fall from); 0: full detail.
    float lodPixelsPerMetre = 0;
    vec3 lodEye{0};
    // Extra test (a projector's ignored layers); null: none.
    std::function<bool(const MeshRenderer&)> accept;
};

// Culls the gathered renderers into a draw list.
void BuildDrawList(const std::vector<DrawInstance>& renderers, const CullSettings& settings, DrawList& out);

} // namespace engine
