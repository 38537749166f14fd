// Camera-facing sprites: particles of every particle system in view, and lens flares over the image
// (each hidden when an occlusion query finds its light covered, fading in and out).
#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

#include <unordered_map>
#include <vector>

namespace engine {

class LensFlare;

class GlBillboardPass {
public:
    explicit GlBillboardPass(GlTextureCache& textures);
    ~GlBillboardPass();

    void DrawParticles(const GlView& view, RenderStats& stats);
    // After everything else of the view: tests whether each light is covered, then draws the flares.
    void DrawFlares(const GlView& view, float deltaSeconds, RenderStats& stats);

private:
    struct Sprite {
        vec4 centre; // xyz and size
        vec4 color;
        vec4 shape; // kind, screen-space flag
    };
    struct FlareState {
        std::weak_ptr<ObjectLife> life;
        GLuint query = 0;
        bool pending = false;
        bool visible = false;
    };
    void Submit(const std::vector<Sprite>& sprites, RenderStats& stats);

    GlTextureCache& textures_;
    GlShader shader_;
    GLuint vao_ = 0, buffer_ = 0;
    std::vector<Sprite> sprites_;
    std::unordered_map<const LensFlare*, FlareState> flares_;
};

} // namespace engine
