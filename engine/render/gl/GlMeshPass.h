// Draws mesh batches: opaque groups as instanced draws, transparent meshes one by one far to near, and
// depth-only drawing for the shadow map. Each batch draws with the cheapest shader variant that has what
// it needs (a texture, highlights, the shadow map where the map reaches it, the lamps whose light reaches
// it), built the first time it is needed.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMergedDraw.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

#include <cstdint>
#include <memory>

namespace engine {

class GlMeshPass {
public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);

    void DrawOpaque(const DrawList& list, const GlView& view, RenderStats& stats);
    void DrawTransparent(const DrawList& list, const GlView& view, RenderStats& stats);
    // `towardsLight`: the direction to the light, whose back faces the shadow map holds.
    void DrawDepth(const DrawList& list, const glm::mat4& viewProj, vec3 towardsLight, RenderStats& stats);

private:
    void BeginPass(const GlView& v);
    enum Feature {
        kTextured = 1,
        kSpecular = 2,
        kShadows = 4,
        kSoftShadows = 8,
        kLights = 16,
        kUnlit = 32,
        kVariantCount = 64
    };
    struct Variant {
        std::unique_ptr<GlShader> shader;
        int pass = -1;       // the pass whose frame-wide uniforms it holds
        uint32_t lights = 0; // the view's lights it holds (a bit each), in that pass
        int lightsPass = -1;
    };
    // The program for a material drawn within `bounds` in this view, with the frame-wide uniforms set once
    // per pass and the lights that reach the bounds.
    GlShader& Use(const Material& m, bool receiveShadows, const Bounds& bounds, const GlView& view);
    void SetFrameUniforms(GlShader& s, int features, const GlView& view);
    void SetLights(GlShader& s, uint32_t lights, const GlView& view);
    void SetMaterial(GlShader& s, const Material& m, const GlView& view);
    void Draw(Mesh& mesh, const glm::mat4* models, size_t count, RenderStats& stats, bool depthOnly,
              const GlMergedDraw::Facing& facing);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    Variant variants_[kVariantCount];
    GlShader depth_;
    GlMergedDraw merged_;
    int pass_ = 0;
    GlShader* current_ = nullptr;
    int currentFeatures_ = 0;
};

} // namespace engine
