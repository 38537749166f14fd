// Draws mesh batches: opaque groups as instanced draws, transparent meshes one by one far to near, and
// depth-only drawing for the shadow map.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace engine {

class GlMeshPass {
public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);

    void DrawOpaque(const DrawList& list, const GlView& view, RenderStats& stats);
    void DrawTransparent(const DrawList& list, const GlView& view, RenderStats& stats);
    void DrawDepth(const DrawList& list, const glm::mat4& viewProj, RenderStats& stats);

private:
    GlShader& Begin(const GlView& view);
    void SetMaterial(GlShader& s, const Material& m, bool receiveShadows, const GlView& view);
    void Draw(Mesh& mesh, const glm::mat4* models, size_t count, RenderStats& stats);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlShader lit_, litShadowed_, depth_;
};

} // namespace engine
