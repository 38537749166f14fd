// A camera's image effects over its offscreen picture: ambient occlusion, depth of field, then blur,
// the last pass writing straight into the camera's real target.
#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlView.h"

namespace engine {

class Camera;

class GlPostEffects {
public:
    GlPostEffects();
    ~GlPostEffects();

    // Whether the camera has an effect to run this frame (then it draws offscreen first).
    static bool Wants(const Camera& camera);
    // Runs the effects over `scene` into framebuffer `dest` (0: the window) of the view's size.
    void Apply(const Camera& camera, const GlView& view, GlRenderTarget& scene, GLuint dest,
               RenderStats& stats);

private:
    GlShader copy_, blur_, dof_, ao_;
    GlRenderTarget full_[2], half_[2]; // blur runs at half size: four times cheaper, and smoother
    GLuint vao_ = 0;
};

} // namespace engine
